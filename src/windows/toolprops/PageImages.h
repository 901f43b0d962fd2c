// The small pictures of the tool properties pages, drawn in code: the sides of a border, the
// sweep directions of the multi-colour tools and the kinds of special border.
#pragma once

#include "controls/RammeX.h"
#include "picture/ImageDraw.h"
#include "picture/ImageProdu.h"

#include <QIcon>

// A square with the sides of Lines drawn thick and the others dotted.
QIcon BorderSidesIcon(TBorderLines Lines);
// Lines across a square in the sweep direction.
QIcon DirectionIcon(TRepRet Retning);
// A frame of the kind, light and dark as a special border of that kind.
QIcon FrameKindIcon(TRammeXType Art);
