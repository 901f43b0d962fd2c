/*
 * Keeps window frames on screen: KeepOnScreen takes the screens' available areas, picks the one
 * holding most of the frame, then moves and shrinks the frame to fit it.
 */
#include "platform/Screens.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

QRect FitWithin(const QRect& Frame, const QRect& Area)
{
    if (Area.isEmpty())
        return Frame;
    const int Width = std::min(Frame.width(), Area.width());
    const int Height = std::min(Frame.height(), Area.height());
    // Shrinking first keeps the clamp range valid. For example, a 400-wide frame at left 1900 in
    // an area 0..1920 gets Left = clamp(1900, 0, 1520) = 1520.
    const int Left = std::clamp(Frame.left(), Area.left(), Area.left() + Area.width() - Width);
    const int Top = std::clamp(Frame.top(), Area.top(), Area.top() + Area.height() - Height);
    return QRect(Left, Top, Width, Height);
}

QRect AreaFor(const QRect& Frame, const QList<QRect>& Areas)
{
    if (Areas.isEmpty())
        return {};
    QRect Best = Areas.first();
    qint64 BestShare = 0;
    for (const QRect& Area : Areas) {
        const QRect Common = Area.intersected(Frame);
        const qint64 Share = Common.isEmpty() ? 0 : qint64(Common.width()) * Common.height();
        // The comparison is strict from zero, so ties keep the earlier area and no overlap keeps
        // the first.
        if (Share > BestShare) {
            BestShare = Share;
            Best = Area;
        }
    }
    return Best;
}

QList<QRect> AvailableScreenAreas()
{
    QList<QRect> Areas;
    if (const QScreen* Primary = QGuiApplication::primaryScreen())
        Areas << Primary->availableGeometry();
    for (const QScreen* Screen : QGuiApplication::screens())
        if (Screen != QGuiApplication::primaryScreen())
            Areas << Screen->availableGeometry();
    return Areas;
}

QRect KeepOnScreen(const QRect& Frame)
{
    return FitWithin(Frame, AreaFor(Frame, AvailableScreenAreas()));
}
