// Where windows may be placed: the screens' available areas (without panels and docks).
#pragma once

#include <QList>
#include <QRect>

// Frame moved, and shrunk where it is larger, so that it lies within Area.
QRect FitWithin(const QRect& Frame, const QRect& Area);

// The area of Areas that holds the largest part of Frame; when Frame lies on none of them
// (a monitor that is gone), the first area. An empty list gives an empty rectangle.
QRect AreaFor(const QRect& Frame, const QList<QRect>& Areas);

// The available areas of the screens, the primary screen's first.
QList<QRect> AvailableScreenAreas();

// Frame held within the available area of the screen it lies on most.
QRect KeepOnScreen(const QRect& Frame);
