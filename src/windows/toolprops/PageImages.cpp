/*
 * Draws the small page icons into transparent pixmaps: a 20-pixel square for border sides and
 * sweep directions, and a 28 x 18 frame for the special border kinds. Each function paints its
 * pixmap with a local painter and wraps it in an icon. DirectionIcon relies on DrawLines, which
 * builds each crossed pattern by drawing its two single directions one after the other.
 */
#include "windows/toolprops/PageImages.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int Side = 20;

QPixmap Blank(int Width, int Height)
{
    QPixmap Pixmap(Width, Height);
    Pixmap.fill(Qt::transparent);
    return Pixmap;
}

void DrawLines(QPainter& P, TRepRet Retning)
{
    // A and B are the first and last drawn pixel, 3 and 16; with a step of 4 the straight lines
    // fall at 3, 7, 11 and 15.
    const int A = 3;
    const int B = Side - 4;
    switch (Retning) {
    case rrVandret:
        for (int Y = A; Y <= B; Y += 4)
            P.drawLine(A, Y, B, Y);
        break;
    case rrLodret:
        for (int X = A; X <= B; X += 4)
            P.drawLine(X, A, X, B);
        break;
    case rrKryds:
        DrawLines(P, rrVandret);
        DrawLines(P, rrLodret);
        break;
    case rrDia1: // from the top edge down to the left edge
        // Each diagonal spans B - A = 13 pixels both ways. X runs 7, 12, 17, 22, 27 (below 16 + 13
        // = 29), so lines that start right of the square still cross into it, and DirectionIcon's
        // clip cuts them off.
        for (int X = A + 4; X < B + (B - A); X += 5)
            P.drawLine(X, A, X - (B - A), B);
        break;
    case rrDia2: // from the top edge down to the right edge
        // The mirror of rrDia1: X runs 12, 7, 2, -3, -8 (above 3 - 13 = -10), and each line ends
        // 13 pixels to the right.
        for (int X = B - 4; X > A - (B - A); X -= 5)
            P.drawLine(X, A, X + (B - A), B);
        break;
    case rrDiaKryds:
        DrawLines(P, rrDia1);
        DrawLines(P, rrDia2);
        break;
    }
}

} // namespace

QIcon BorderSidesIcon(TBorderLines Lines)
{
    QPixmap Pixmap = Blank(Side, Side);
    QPainter P(&Pixmap);
    const int A = 3;
    const int B = Side - 4;
    P.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    // The dotted outline marks all four sides; the sides in Lines are drawn over it with a 3-pixel
    // pen.
    P.drawRect(A, A, B - A, B - A);
    P.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap));
    if (HasBorderLine(Lines, blTop))
        P.drawLine(A, A, B, A);
    if (HasBorderLine(Lines, blBottom))
        P.drawLine(A, B, B, B);
    if (HasBorderLine(Lines, blLeft))
        P.drawLine(A, A, A, B);
    if (HasBorderLine(Lines, blRight))
        P.drawLine(B, A, B, B);
    return QIcon(Pixmap);
}

QIcon DirectionIcon(TRepRet Retning)
{
    QPixmap Pixmap = Blank(Side, Side);
    QPainter P(&Pixmap);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(QColor(0, 0, 160), 1.5));
    // Clips to the 16 x 16 square from (2,2), so the long diagonals end at its border.
    P.setClipRect(2, 2, Side - 4, Side - 4);
    DrawLines(P, Retning);
    return QIcon(Pixmap);
}

QIcon FrameKindIcon(TRammeXType Art)
{
    const int Width = 28;
    const int Height = 18;
    QPixmap Pixmap = Blank(Width, Height);
    QPainter P(&Pixmap);
    const QColor Light(Qt::white);
    const QColor Dark(Qt::darkGray);
    const QColor Flat(Qt::gray);
    // The rings from the outside in: each drawn light at the top left and dark at the bottom
    // right (raised) or the other way round (sunken).
    const auto Ring = [&](int Inset, const QColor& TopLeft, const QColor& BottomRight) {
        const int L = Inset;
        const int T = Inset;
        const int R = Width - 1 - Inset;
        const int B = Height - 1 - Inset;
        P.setPen(TopLeft);
        P.drawLine(L, T, R, T);
        P.drawLine(L, T, L, B);
        P.setPen(BottomRight);
        P.drawLine(L, B, R, B);
        P.drawLine(R, T, R, B);
    };
    P.fillRect(0, 0, Width, Height, QColor(212, 208, 200));
    // Insets 0 to 3. For the two grooved kinds, rings 0 and 1 are the outer half and rings 2 and 3
    // the inner half, with light and dark swapped between the halves.
    for (int I = 0; I < 4; ++I) {
        const bool Outer = I < 2;
        switch (Art) {
        case rtIngen:
            Ring(I, Flat, Flat);
            break;
        case rtUd:
            Ring(I, Light, Dark);
            break;
        case rtInd:
            Ring(I, Dark, Light);
            break;
        case rtRifletUd:
            Ring(I, Outer ? Light : Dark, Outer ? Dark : Light);
            break;
        case rtRifletInd:
            Ring(I, Outer ? Dark : Light, Outer ? Light : Dark);
            break;
        }
    }
    P.setPen(Qt::black);
    // Drawn last on the pixmap's edge, the black outline covers ring 0, so only insets 1 to 3 stay
    // visible.
    P.drawRect(0, 0, Width - 1, Height - 1);
    return QIcon(Pixmap);
}
