// Paints the images of Vimlo's commands and tool buttons into 24 x 24 PNG files, one per
// command name, in the folder given as the only argument (the program reads them from
// data/Vimlo/Programfiler/Ikoner). Build and run by hand when an image changes:
//
//   g++ -std=c++20 -fPIC tools/icons/MakeIcons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/MakeIcons
//   QT_QPA_PLATFORM=offscreen /tmp/MakeIcons data/Vimlo/Programfiler/Ikoner
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Builds a table that maps each command name to a drawing function; main then paints every entry
// onto a transparent, antialiased Side by Side image and saves it as NAME.png. All drawing uses
// pixel coordinates where 0..Side spans the image. Helpers that translate or rotate wrap that in
// save/restore, so the caller's later drawing stays upright. Helpers that only set a pen and brush
// leave them set, and later drawing in the same icon inherits them. Each image gets a fresh
// QPainter, so no state carries from one icon to the next.
constexpr int Side = 24;
// Ink is the outline and text colour used by InkPen. Fill, Warm, Green and Yellow are the accent
// colours. Paper is the near-white used for pages and backgrounds.
const QColor Ink(40, 44, 52);
const QColor Fill(66, 133, 244);
const QColor Warm(234, 88, 52);
const QColor Green(52, 168, 83);
const QColor Yellow(251, 188, 5);
const QColor Paper(250, 250, 250);

using TPainter = std::function<void(QPainter&)>;

// Returns an Ink pen with round caps and joins. Width is in image pixels, and Style gives dashed
// or dotted outlines.
QPen InkPen(double Width = 1.6, Qt::PenStyle Style = Qt::SolidLine)
{
    QPen Pen(Ink, Width, Style, Qt::RoundCap, Qt::RoundJoin);
    return Pen;
}

// Sets the standard outline pen and either a solid Colour brush or no brush, then runs Draw. This
// lets an outlined icon and a filled icon share one drawing lambda: ARekt and ARektF differ only
// in Filled. The pen and brush stay set after the call.
void Shape(QPainter& P, const std::function<void(QPainter&)>& Draw, bool Filled, QColor Colour = Fill)
{
    P.setPen(InkPen());
    P.setBrush(Filled ? QBrush(Colour) : Qt::NoBrush);
    Draw(P);
}

QPolygonF Pentagon(QPointF C, double R)
{
    QPolygonF Poly;
    for (int I = 0; I < 5; ++I) {
        // The first angle is -pi/2, which points up because y grows downward, and each step adds
        // 72 degrees. For example, I = 1 gives -18 degrees, the upper-right vertex.
        const double A = -M_PI / 2 + I * 2 * M_PI / 5;
        Poly << QPointF(C.x() + R * std::cos(A), C.y() + R * std::sin(A));
    }
    return Poly;
}

// Returns a seven-point block arrow pointing right and centred horizontally. The shaft spans y
// 9..15, and the head is the last 7 pixels, spanning y 5..19 with its tip at y 12. With Length 18,
// X0 = 3, the shaft ends at x 14 and the tip sits at x 21.
QPolygonF Arrow(double Length = 18)
{
    const double X0 = (Side - Length) / 2;
    return QPolygonF(
        { QPointF(X0, 9), QPointF(X0 + Length - 7, 9), QPointF(X0 + Length - 7, 5), QPointF(X0 + Length, 12),
            QPointF(X0 + Length - 7, 19), QPointF(X0 + Length - 7, 15), QPointF(X0, 15) });
}

// Draws the pencil about the image centre, turned 45 degrees counterclockwise, so its wooden point
// faces lower left and the Warm end band faces upper right. The body spans local x -6..7, the
// point reaches -11 and the band covers 7..10. The save/restore lets ARedBlyant add its dots
// afterwards in unrotated coordinates.
void Pencil(QPainter& P, QColor Body = Yellow)
{
    P.save();
    P.translate(12, 12);
    P.rotate(-45);
    P.setPen(InkPen(1.2));
    P.setBrush(Body);
    P.drawRect(QRectF(-6, -3, 13, 6));
    P.setBrush(QColor(240, 200, 160));
    P.drawPolygon(QPolygonF({ QPointF(-6, -3), QPointF(-11, 0), QPointF(-6, 3) }));
    P.setBrush(Warm);
    P.drawRect(QRectF(7, -3, 3, 6));
    P.restore();
}

// Draws a Paper bucket tilted 30 degrees about (10,12), then an upright Fill drop to its right.
// The call ends with no pen and a Fill brush.
void Bucket(QPainter& P)
{
    P.setPen(InkPen(1.3));
    P.setBrush(Paper);
    P.save();
    P.translate(10, 12);
    P.rotate(-30);
    P.drawRect(QRectF(-5, -5, 10, 11));
    P.restore();
    P.setBrush(Fill);
    P.setPen(Qt::NoPen);
    QPainterPath Drop;
    // The two cubics meet at the point (19,12) and bulge to a round bottom near y 20, forming the
    // drop.
    Drop.moveTo(19, 12);
    Drop.cubicTo(22, 17, 22, 20, 19, 20);
    Drop.cubicTo(16, 20, 16, 17, 19, 12);
    P.drawPath(Drop);
}

// Draws the dropper turned 45 degrees clockwise about the centre. Its dark bulb ends up at upper
// right and its Tip-coloured point at lower left. Qt's rotation maps the local point (0,8) to
// about (-5.7,5.7).
void Dropper(QPainter& P, QColor Tip = Fill)
{
    P.save();
    P.translate(12, 12);
    P.rotate(45);
    P.setPen(InkPen(1.2));
    P.setBrush(Paper);
    P.drawRect(QRectF(-2, -9, 4, 10));
    P.setBrush(Ink);
    P.drawRoundedRect(QRectF(-3.5, -11, 7, 4), 1.5, 1.5);
    P.setBrush(Tip);
    P.drawPolygon(QPolygonF({ QPointF(-2, 1), QPointF(2, 1), QPointF(0, 8) }));
    P.restore();
}

// Draws a Paper rectangle with a thin Ink outline and leaves that pen and brush set for the
// caller.
void Page(QPainter& P, QRectF R)
{
    P.setPen(InkPen(1.2));
    P.setBrush(Paper);
    P.drawRect(R);
}

// Fills R with Cell-sized squares and then outlines R. The loops run while X * Cell is still
// inside R, so the last row and column are cut short. For an 11-pixel width and Cell 3, columns
// start at 0, 3, 6 and 9, and the last is min(3, 11 - 9) = 2 wide.
void Checker(QPainter& P, QRectF R, int Cell = 3)
{
    P.setPen(Qt::NoPen);
    for (int Y = 0; Y * Cell < R.height(); ++Y)
        for (int X = 0; X * Cell < R.width(); ++X) {
            // An odd X + Y gives grey and an even one gives Paper, which alternates like a
            // chessboard.
            P.setBrush((X + Y) % 2 ? QColor(200, 200, 200) : Paper);
            P.drawRect(QRectF(R.x() + X * Cell, R.y() + Y * Cell,
                std::min<double>(Cell, R.width() - X * Cell), std::min<double>(Cell, R.height() - Y * Cell)));
        }
    // Clears the brush before the border so the outline does not paint over the squares.
    P.setBrush(Qt::NoBrush);
    P.setPen(InkPen(1.2));
    P.drawRect(R);
}

// Draws a board with a grey clip on top and a page over its lower right from (10,9) to (21,22).
// APasteTrans and the repeat variants draw their extras over exactly that page rectangle.
void Clipboard(QPainter& P)
{
    P.setPen(InkPen(1.2));
    P.setBrush(QColor(205, 160, 110));
    P.drawRoundedRect(QRectF(4, 4, 13, 17), 1.5, 1.5);
    P.setBrush(QColor(160, 160, 160));
    P.drawRect(QRectF(7.5, 2.5, 6, 3));
    Page(P, QRectF(10, 9, 11, 13));
}

// Draws two handle rings at the bottom, each with a line crossing to the opposite top corner as
// the blades.
void Scissors(QPainter& P)
{
    P.setPen(InkPen(1.5));
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(QPointF(7, 17), 3, 3);
    P.drawEllipse(QPointF(17, 17), 3, 3);
    P.drawLine(QPointF(9, 15), QPointF(17, 3));
    P.drawLine(QPointF(15, 15), QPointF(7, 3));
}

// Draws the undo arrow. For the other direction, the translate by Side and the x scale of -1
// mirror everything about the vertical centre line, mapping x to 24 - x.
void Curved(QPainter& P, bool Left)
{
    P.save();
    if (!Left) {
        P.translate(Side, 0);
        P.scale(-1, 1);
    }
    P.setPen(InkPen(2.0));
    P.setBrush(Qt::NoBrush);
    QPainterPath Path;
    Path.moveTo(7, 9);
    Path.cubicTo(15, 5, 22, 10, 19, 18);
    P.drawPath(Path);
    P.setBrush(Ink);
    P.setPen(Qt::NoPen);
    // The filled triangle is the arrowhead at the curve's start (7,9), pointing left before any
    // mirroring.
    P.drawPolygon(QPolygonF({ QPointF(3, 9), QPointF(9, 4), QPointF(10, 13) }));
    P.restore();
}

// drawArc takes angles in sixteenths of a degree. Here it starts at 30 degrees and spans 280,
// leaving a gap at upper right where the triangular head sits. The label is then centred in bold
// 8-pixel type.
void Rotate(QPainter& P, const QString& Text)
{
    P.setPen(InkPen(1.8));
    P.setBrush(Qt::NoBrush);
    P.drawArc(QRectF(3, 3, 18, 18), 30 * 16, 280 * 16);
    P.setBrush(Ink);
    P.setPen(Qt::NoPen);
    P.drawPolygon(QPolygonF({ QPointF(16, 1), QPointF(22, 6), QPointF(15, 9) }));
    QFont Font;
    Font.setPixelSize(8);
    Font.setBold(true);
    P.setFont(Font);
    P.setPen(Ink);
    P.drawText(QRectF(0, 0, Side, Side), Qt::AlignCenter, Text);
}

// Draws a lens of radius 7 at (10,10) and a thick handle running to lower right. The solid form
// adds a Fill grid inside the lens. The dashed form draws a dashed rim and no grid.
void Magnifier(QPainter& P, bool Dashed)
{
    P.setPen(InkPen(1.4, Dashed ? Qt::DashLine : Qt::SolidLine));
    P.setBrush(QColor(220, 235, 255));
    P.drawEllipse(QPointF(10, 10), 7, 7);
    if (!Dashed) {
        P.setPen(QPen(Fill, 0.8));
        for (int I = 6; I <= 14; I += 4) {
            P.drawLine(QPointF(I, 4), QPointF(I, 16));
            P.drawLine(QPointF(4, I), QPointF(16, I));
        }
    }
    P.setPen(InkPen(3));
    P.drawLine(QPointF(15, 15), QPointF(21, 21));
}

// Fills the 3..21 square with a linear gradient from A at From to B at To. The From-to-To
// direction sets diagonal, horizontal or vertical shading.
void Gradient(QPainter& P, QPointF From, QPointF To, QColor A, QColor B)
{
    QLinearGradient G(From, To);
    G.setColorAt(0, A);
    G.setColorAt(1, B);
    P.setPen(InkPen(1.2));
    P.setBrush(G);
    P.drawRect(QRectF(3, 3, 18, 18));
}

// Lays the colours out row by row in the 18-pixel square at (3,3). Rows rounds up: 9 colours in 3
// columns give 3 rows of 6 x 6 cells, and 4 colours in 2 columns give 2 rows of 9 x 9 cells. A
// short last row leaves empty space, and Columns is used as a divisor.
void Blocks(QPainter& P, std::initializer_list<QColor> Colours, int Columns)
{
    const int N = int(Colours.size());
    const int Rows = (N + Columns - 1) / Columns;
    const double W = 18.0 / Columns;
    const double H = 18.0 / Rows;
    int I = 0;
    P.setPen(InkPen(0.8));
    for (const QColor& C : Colours) {
        P.setBrush(C);
        P.drawRect(QRectF(3 + (I % Columns) * W, 3 + (I / Columns) * H, W, H));
        ++I;
    }
}

// Draws the square twice, first in Paper and then with the patterned Fill brush. The pattern's
// gaps therefore show white instead of transparent.
void BrushStyle(QPainter& P, Qt::BrushStyle Style)
{
    P.setPen(InkPen(1.2));
    P.setBrush(Paper);
    P.drawRect(QRectF(3, 3, 18, 18));
    P.setBrush(QBrush(Fill, Style));
    P.drawRect(QRectF(3, 3, 18, 18));
}

// Flat caps keep dash ends square and stop the line reaching past x 2..22.
void PenStyle(QPainter& P, Qt::PenStyle Style)
{
    QPen Pen(Ink, 2.2, Style, Qt::FlatCap);
    P.setPen(Pen);
    P.drawLine(QPointF(2, 12), QPointF(22, 12));
}

// The polygon is an arrow whose tip is at local (-8,0), pointing left. Angle turns it clockwise: 0
// points left, 180 right, 90 up and 270 down. Action4 to Action7 use these four directions.
void MoveArrow(QPainter& P, double Angle)
{
    P.save();
    P.translate(12, 12);
    P.rotate(Angle);
    P.setPen(InkPen(1.2));
    P.setBrush(Green);
    P.drawPolygon(QPolygonF({ QPointF(-8, 0), QPointF(0, -8), QPointF(0, -3), QPointF(8, -3), QPointF(8, 3),
        QPointF(0, 3), QPointF(0, 8) }));
    P.restore();
}

// The object placed over a coloured area: Mode 0 in front, 1 only on the colour, 2 outside it.
void Placement(QPainter& P, int Mode)
{
    P.setPen(InkPen(1.2));
    P.setBrush(Yellow);
    P.drawRect(QRectF(2, 2, 13, 13));
    QPainterPath Object;
    Object.addEllipse(QRectF(8, 8, 14, 14));
    QPainterPath Area;
    Area.addRect(QRectF(2, 2, 13, 13));
    // Any Mode other than 0 or 1 takes the part of the circle outside the square.
    QPainterPath Drawn = Mode == 0 ? Object : Mode == 1 ? Object.intersected(Area) : Object.subtracted(Area);
    P.setBrush(Fill);
    P.setPen(Qt::NoPen);
    P.drawPath(Drawn);
    P.setBrush(Qt::NoBrush);
    // The full circle's dotted outline is drawn in every mode, so the part cut away stays visible.
    P.setPen(InkPen(1.0, Qt::DotLine));
    P.drawEllipse(QRectF(8, 8, 14, 14));
}

// Returns the table of icons. std::map keeps the names sorted, so main writes files in name order.
// Assigning a name a second time would replace the earlier lambda. Each name is used verbatim as
// the file name.
std::map<QString, TPainter> Painters()
{
    std::map<QString, TPainter> M;
    // ---- tools ----
    M["AFocus"] = [](QPainter& P) {
        P.setPen(InkPen(1.4, Qt::DashLine));
        P.drawRect(QRectF(3, 5, 18, 14));
    };
    M["ASelCopy"] = [](QPainter& P) {
        P.setPen(InkPen(1.3, Qt::DashLine));
        QPainterPath Lasso;
        Lasso.moveTo(4, 12);
        Lasso.cubicTo(2, 2, 20, 1, 20, 10);
        Lasso.cubicTo(20, 17, 10, 15, 8, 20);
        P.drawPath(Lasso);
        P.setPen(InkPen(1.2));
        P.setBrush(Paper);
        P.drawRect(QRectF(13, 13, 8, 9));
        P.drawRect(QRectF(15, 15, 8, 8));
    };
    M["ABlyant"] = [](QPainter& P) { Pencil(P); };
    M["ARedBlyant"] = [](QPainter& P) {
        Pencil(P, Warm);
        P.setPen(Qt::NoPen);
        P.setBrush(Ink);
        for (QPointF D : { QPointF(3, 20), QPointF(7, 22), QPointF(3, 15) })
            P.drawEllipse(D, 1.2, 1.2);
    };
    M["AStreg"] = [](QPainter& P) {
        P.setPen(InkPen(2.2));
        P.drawLine(QPointF(3, 20), QPointF(21, 4));
    };
    M["ARekt"] = [](QPainter& P) {
        Shape(
            P, [](QPainter& Q) { Q.drawRect(QRectF(3, 5, 18, 14)); }, false);
    };
    M["ARektF"] = [](QPainter& P) {
        Shape(
            P, [](QPainter& Q) { Q.drawRect(QRectF(3, 5, 18, 14)); }, true);
    };
    M["ARundtRekt"] = [](QPainter& P) {
        Shape(
            P, [](QPainter& Q) { Q.drawRoundedRect(QRectF(3, 5, 18, 14), 5, 5); }, false);
    };
    M["ARundtRektF"] = [](QPainter& P) {
        Shape(
            P, [](QPainter& Q) { Q.drawRoundedRect(QRectF(3, 5, 18, 14), 5, 5); }, true);
    };
    M["AEllipse"] = [](QPainter& P) {
        Shape(
            P, [](QPainter& Q) { Q.drawEllipse(QRectF(2, 5, 20, 14)); }, false);
    };
    M["AEllipseF"] = [](QPainter& P) {
        Shape(
            P, [](QPainter& Q) { Q.drawEllipse(QRectF(2, 5, 20, 14)); }, true);
    };
    M["APoly"] = [](QPainter& P) {
        Shape(
            P, [](QPainter& Q) { Q.drawPolygon(Pentagon(QPointF(12, 13), 9.5)); }, false);
    };
    M["APolyF"] = [](QPainter& P) {
        Shape(
            P, [](QPainter& Q) { Q.drawPolygon(Pentagon(QPointF(12, 13), 9.5)); }, true);
    };
    M["AFyld"] = [](QPainter& P) { Bucket(P); };
    M["AFyldTil"] = [](QPainter& P) {
        P.setPen(QPen(Warm, 1.5));
        P.drawRect(QRectF(1.5, 1.5, 21, 21));
        Bucket(P);
    };
    M["ASpray"] = [](QPainter& P) {
        P.setPen(InkPen(1.2));
        P.setBrush(QColor(150, 150, 160));
        P.drawRoundedRect(QRectF(12, 9, 8, 13), 2, 2);
        P.setBrush(Ink);
        P.drawRect(QRectF(14, 6, 4, 3));
        P.setPen(Qt::NoPen);
        P.setBrush(Fill);
        for (QPointF D : { QPointF(4, 4), QPointF(8, 6), QPointF(5, 9), QPointF(9, 2), QPointF(3, 12),
                 QPointF(10, 9), QPointF(7, 12) })
            P.drawEllipse(D, 1.1, 1.1);
    };
    M["ARamme"] = [](QPainter& P) {
        P.setPen(QPen(Fill, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        P.drawRect(QRectF(4, 5, 16, 14));
        P.setPen(InkPen(0.8));
        P.drawRect(QRectF(2.5, 3.5, 19, 17));
    };
    // Draws a bevel: a light top-left band and a dark bottom-right band around an inner 6..18 by
    // 7..17 rectangle, with an optional Fill centre. Both frame-style entries capture this lambda
    // by value.
    const auto Bevel = [](QPainter& P, bool Filled) {
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(230, 230, 230));
        P.drawPolygon(QPolygonF({ QPointF(2, 3), QPointF(22, 3), QPointF(18, 7), QPointF(6, 7),
            QPointF(6, 17), QPointF(2, 21) }));
        P.setBrush(QColor(120, 120, 120));
        P.drawPolygon(QPolygonF({ QPointF(22, 3), QPointF(22, 21), QPointF(2, 21), QPointF(6, 17),
            QPointF(18, 17), QPointF(18, 7) }));
        if (Filled) {
            P.setBrush(Fill);
            P.drawRect(QRectF(6, 7, 12, 10));
        }
        P.setPen(InkPen(0.8));
        P.setBrush(Qt::NoBrush);
        P.drawRect(QRectF(2, 3, 20, 18));
    };
    M["ARammeArt"] = [Bevel](QPainter& P) { Bevel(P, false); };
    M["ARammeArtF"] = [Bevel](QPainter& P) { Bevel(P, true); };
    M["APil"] = [](QPainter& P) {
        Shape(
            P, [](QPainter& Q) { Q.drawPolygon(Arrow()); }, false);
    };
    M["APilF"] = [](QPainter& P) {
        Shape(
            P, [](QPainter& Q) { Q.drawPolygon(Arrow()); }, true);
    };
    M["ATekst"] = [](QPainter& P) {
        QFont Font(QStringLiteral("DejaVu Serif"));
        Font.setPixelSize(20);
        Font.setBold(true);
        P.setFont(Font);
        P.setPen(Ink);
        P.drawText(QRectF(0, 0, Side, Side), Qt::AlignCenter, QStringLiteral("A"));
    };
    M["FadeAction1"] = [](QPainter& P) {
        const QColor Colours[] = { Warm, Yellow, Green, Fill };
        for (int I = 0; I < 4; ++I) {
            P.setPen(QPen(Colours[I], 3, Qt::SolidLine, Qt::FlatCap));
            P.drawLine(QPointF(3 + I * 4.5, 20 - I * 4), QPointF(7.5 + I * 4.5, 16 - I * 4));
        }
    };
    M["FadeAction2"] = [](QPainter& P) {
        const QColor Colours[] = { Warm, Yellow, Green, Fill, Ink };
        P.setPen(Qt::NoPen);
        unsigned Seed = 7;
        for (int I = 0; I < 45; ++I) {
            // A fixed seed and this linear congruential step, wrapping in unsigned 32-bit
            // arithmetic, give the same scatter on every run. Each square takes one step for X and
            // one for Y, each in 0..18, so squares stay within 2.5..22.5.
            Seed = Seed * 1103515245u + 12345u;
            const int X = int((Seed >> 8) % 19);
            Seed = Seed * 1103515245u + 12345u;
            const int Y = int((Seed >> 8) % 19);
            P.setBrush(Colours[I % 5]);
            P.drawRect(QRectF(2.5 + X, 2.5 + Y, 2, 2));
        }
    };
    M["FadeAction3"] = [](QPainter& P) {
        const QColor Colours[] = { Warm, Yellow, Green, Fill };
        // The modulo arithmetic scatters the lines deterministically. For example, I = 1 draws
        // from (8,10) to (12,9).
        for (int I = 0; I < 8; ++I) {
            P.setPen(QPen(Colours[I % 4], 1.5));
            P.drawLine(
                QPointF(3 + (I * 5) % 18, 3 + (I * 7) % 16), QPointF(3 + (I * 9) % 18, 6 + (I * 3) % 16));
        }
    };
    M["FadeAction4"] = [](QPainter& P) {
        const QColor Colours[] = { Warm, Yellow, Green, Fill };
        P.setPen(InkPen(0.6));
        for (int I = 0; I < 6; ++I) {
            P.setBrush(Colours[I % 4]);
            // For I = 2 the rectangle starts at (12,3). The largest offsets, 13 and 12, keep the 8
            // x 7 rectangles within the image.
            P.drawRect(QRectF(2 + (I * 5) % 14, 2 + (I * 7) % 13, 8, 7));
        }
    };
    M["FadeAction5"] = [](QPainter& P) {
        const QColor Colours[] = { Warm, Yellow, Green, Fill, Ink };
        for (int I = 0; I < 5; ++I) {
            P.setPen(QPen(Colours[I], 1.2));
            // Each rectangle is inset by 2 on every side from the previous one, so I = 4 gives a 4
            // x 2 rectangle at (10,11).
            P.drawRect(QRectF(2 + I * 2, 3 + I * 2, 20 - I * 4, 18 - I * 4));
        }
    };
    M["FadeAction6"] = [](QPainter& P) {
        const QColor Colours[] = { Warm, Yellow, Green, Fill };
        int I = 0;
        // X takes 2, 6, ..., 22, six columns, each with a ray to the top edge and one to the
        // bottom: 12 rays from the centre, colours cycling.
        for (int X = 2; X <= 22; X += 4)
            for (QPointF End : { QPointF(X, 3), QPointF(X, 21) }) {
                P.setPen(QPen(Colours[I++ % 4], 1.0));
                P.drawLine(QPointF(12, 12), End);
            }
        P.setPen(InkPen(0.8));
        P.drawRect(QRectF(2, 3, 20, 18));
    };
    M["FadeAction7"] = [](QPainter& P) {
        for (int Row = 0; Row < 3; ++Row) {
            QPainterPath Wave;
            for (int X = 0; X <= 20; ++X) {
                // Draws a sine wave with amplitude 3 and a period of 10 pixels around rows centred
                // at y 6, 12 and 18. X = 0, 5, 10, 15 and 20 fall on the centre line.
                const QPointF Pt(2 + X, 6 + Row * 6 + 3 * std::sin(X * M_PI / 5));
                if (X == 0)
                    Wave.moveTo(Pt);
                else
                    Wave.lineTo(Pt);
            }
            P.setPen(QPen(Row == 0 ? Warm : Row == 1 ? Green : Fill, 1.6));
            P.drawPath(Wave);
        }
    };
    M["FadeAction8"] = [](QPainter& P) {
        const QColor Colours[] = { Warm, Yellow, Green, Fill };
        P.setPen(InkPen(0.6));
        for (int I = 0; I < 5; ++I) {
            P.setBrush(Colours[I % 4]);
            P.drawEllipse(QRectF(2 + (I * 5) % 13, 2 + (I * 7) % 12, 9, 8));
        }
    };
    M["FadeAction9"] = [](QPainter& P) {
        const QColor Colours[] = { Warm, Yellow, Green, Fill, Ink };
        for (int I = 0; I < 5; ++I) {
            P.setPen(QPen(Colours[I], 1.2));
            P.drawEllipse(QRectF(2 + I * 2, 3 + I * 2, 20 - I * 4, 18 - I * 4));
        }
    };
    M["FadeAction10"] = [](QPainter& P) {
        const QColor Colours[] = { Warm, Yellow, Green, Fill };
        // Draws 16 rays at 22.5-degree steps, each 9.5 long so they end just inside the radius-10
        // circle drawn after.
        for (int I = 0; I < 16; ++I) {
            const double A = I * 2 * M_PI / 16;
            P.setPen(QPen(Colours[I % 4], 1.0));
            P.drawLine(QPointF(12, 12), QPointF(12 + 9.5 * std::cos(A), 12 + 9.5 * std::sin(A)));
        }
        P.setPen(InkPen(0.8));
        P.drawEllipse(QPointF(12, 12), 10, 10);
    };
    M["APixelInfo"] = [](QPainter& P) { Dropper(P); };
    // ---- canvas ----
    M["ASolid"] = [](QPainter& P) { PenStyle(P, Qt::SolidLine); };
    M["ADot"] = [](QPainter& P) { PenStyle(P, Qt::DotLine); };
    M["ADash"] = [](QPainter& P) { PenStyle(P, Qt::DashLine); };
    M["ADashDot"] = [](QPainter& P) { PenStyle(P, Qt::DashDotLine); };
    M["ADashDotDot"] = [](QPainter& P) { PenStyle(P, Qt::DashDotDotLine); };
    M["ASolidB"] = [](QPainter& P) { BrushStyle(P, Qt::SolidPattern); };
    M["AHorizontal"] = [](QPainter& P) { BrushStyle(P, Qt::HorPattern); };
    M["AVertical"] = [](QPainter& P) { BrushStyle(P, Qt::VerPattern); };
    M["AFDiagonal"] = [](QPainter& P) { BrushStyle(P, Qt::FDiagPattern); };
    M["ABDiagonal"] = [](QPainter& P) { BrushStyle(P, Qt::BDiagPattern); };
    M["ACross"] = [](QPainter& P) { BrushStyle(P, Qt::CrossPattern); };
    M["ADiagCross"] = [](QPainter& P) { BrushStyle(P, Qt::DiagCrossPattern); };
    // Defines PenWidth1 to PenWidth8. K is captured by value, so each lambda keeps its own line
    // width of K pixels.
    for (int K = 1; K <= 8; ++K)
        M[QStringLiteral("PenWidth%1").arg(K)] = [K](QPainter& P) {
            P.setPen(QPen(Ink, K, Qt::SolidLine, Qt::FlatCap));
            P.drawLine(QPointF(3, 12), QPointF(21, 12));
        };
    // ---- colour rule ----
    M["AMetaNormal"] = [](QPainter& P) { Placement(P, 0); };
    M["AMetaFarve"] = [](QPainter& P) { Placement(P, 1); };
    M["AMetaNotFarve"] = [](QPainter& P) { Placement(P, 2); };
    M["AMetaPick"] = [](QPainter& P) {
        P.setPen(InkPen(1.0));
        P.setBrush(Yellow);
        P.drawRect(QRectF(2, 14, 8, 8));
        Dropper(P, Yellow);
    };
    // Blocks leaves its 0.8 pen set. The thicker pen drawn over it outlines a yellow square across
    // the lower-right block.
    M["AMetaBox"] = [](QPainter& P) {
        Blocks(P, { Warm, Yellow, Green, Fill }, 2);
        P.setPen(InkPen(1.6));
        P.setBrush(Yellow);
        P.drawRect(QRectF(12, 12, 9, 9));
    };
    M["ATransColor"] = [](QPainter& P) { Checker(P, QRectF(3, 3, 18, 18)); };
    M["ASetColorFromPic"] = [](QPainter& P) {
        Blocks(P, { Warm, Yellow, Green, Fill }, 2);
        Dropper(P, Warm);
    };
    // ---- objects ----
    M["Action1"] = [](QPainter& P) { Placement(P, 0); };
    M["Action2"] = [](QPainter& P) { Placement(P, 1); };
    M["Action3"] = [](QPainter& P) { Placement(P, 2); };
    M["Action4"] = [](QPainter& P) { MoveArrow(P, 0); };
    M["Action5"] = [](QPainter& P) { MoveArrow(P, 180); };
    M["Action6"] = [](QPainter& P) { MoveArrow(P, 90); };
    M["Action7"] = [](QPainter& P) { MoveArrow(P, 270); };
    // Action8 is a thick green plus sign, and Action9 below is the matching Warm minus sign.
    M["Action8"] = [](QPainter& P) {
        P.setPen(QPen(Green, 4, Qt::SolidLine, Qt::FlatCap));
        P.drawLine(QPointF(5, 12), QPointF(19, 12));
        P.drawLine(QPointF(12, 5), QPointF(12, 19));
    };
    M["Action9"] = [](QPainter& P) {
        P.setPen(QPen(Warm, 4, Qt::SolidLine, Qt::FlatCap));
        P.drawLine(QPointF(5, 12), QPointF(19, 12));
    };
    M["ObjektDup"] = [](QPainter& P) {
        P.setPen(InkPen(1.2, Qt::DashLine));
        P.drawRect(QRectF(2, 2, 12, 12));
        P.setPen(InkPen(1.2));
        P.setBrush(QColor(220, 235, 255));
        P.drawRect(QRectF(9, 9, 12, 12));
    };
    M["ObjektNone"] = [](QPainter& P) {
        P.setPen(InkPen(1.2, Qt::DotLine));
        P.drawEllipse(QRectF(4, 4, 16, 16));
        P.setPen(QPen(Warm, 2));
        P.drawLine(QPointF(5, 19), QPointF(19, 5));
    };
    M["ObjektHeld"] = [](QPainter& P) {
        P.setPen(InkPen(1.2));
        P.setBrush(Green);
        P.drawEllipse(QRectF(4, 4, 16, 16));
    };
    // ---- edit ----
    M["AUndo"] = [](QPainter& P) { Curved(P, true); };
    M["ARedo"] = [](QPainter& P) { Curved(P, false); };
    M["ACopy"] = [](QPainter& P) {
        Page(P, QRectF(3, 3, 12, 14));
        Page(P, QRectF(9, 7, 12, 14));
    };
    M["ACut"] = [](QPainter& P) { Scissors(P); };
    M["APaste"] = [](QPainter& P) { Clipboard(P); };
    M["APasteTrans"] = [](QPainter& P) {
        Clipboard(P);
        Checker(P, QRectF(10, 9, 11, 13));
    };
    M["APasteRep"] = [](QPainter& P) {
        Clipboard(P);
        P.setPen(QPen(Fill, 1));
        for (int Y = 11; Y < 21; Y += 4)
            for (int X = 12; X < 20; X += 4)
                P.drawRect(QRectF(X, Y, 2, 2));
    };
    M["APasteRepTrans"] = [](QPainter& P) {
        Clipboard(P);
        Checker(P, QRectF(10, 9, 11, 13));
        P.setPen(QPen(Fill, 1));
        for (int Y = 11; Y < 21; Y += 4)
            for (int X = 12; X < 20; X += 4)
                P.drawRect(QRectF(X, Y, 2, 2));
    };
    M["ASelectAll"] = [](QPainter& P) {
        P.setPen(InkPen(1.2));
        P.setBrush(QColor(220, 235, 255));
        P.drawRect(QRectF(3, 3, 18, 18));
        P.setPen(InkPen(1.4, Qt::DashLine));
        P.setBrush(Qt::NoBrush);
        P.drawRect(QRectF(1.5, 1.5, 21, 21));
    };
    // Draws two L-shaped crop marks, a top-left and a bottom-right corner, overlapping at the
    // centre.
    M["ACutToFocus"] = [](QPainter& P) {
        P.setPen(InkPen(2.2));
        P.drawPolyline(QPolygonF({ QPointF(6, 1), QPointF(6, 18), QPointF(23, 18) }));
        P.drawPolyline(QPolygonF({ QPointF(1, 6), QPointF(18, 6), QPointF(18, 23) }));
    };
    // ---- picture ----
    M["AFlip1"] = [](QPainter& P) {
        // The filled and outlined triangles are mirror images across the dashed vertical axis at x
        // 12. AFlip2 does the same across a horizontal axis.
        P.setPen(InkPen(1.2));
        P.setBrush(Fill);
        P.drawPolygon(QPolygonF({ QPointF(10, 4), QPointF(10, 20), QPointF(2, 20) }));
        P.setBrush(Qt::NoBrush);
        P.drawPolygon(QPolygonF({ QPointF(14, 4), QPointF(14, 20), QPointF(22, 20) }));
        P.setPen(InkPen(1, Qt::DashLine));
        P.drawLine(QPointF(12, 1), QPointF(12, 23));
    };
    M["AFlip2"] = [](QPainter& P) {
        P.setPen(InkPen(1.2));
        P.setBrush(Fill);
        P.drawPolygon(QPolygonF({ QPointF(4, 10), QPointF(20, 10), QPointF(20, 2) }));
        P.setBrush(Qt::NoBrush);
        P.drawPolygon(QPolygonF({ QPointF(4, 14), QPointF(20, 14), QPointF(20, 22) }));
        P.setPen(InkPen(1, Qt::DashLine));
        P.drawLine(QPointF(1, 12), QPointF(23, 12));
    };
    M["ADrej1"] = [](QPainter& P) { Rotate(P, QStringLiteral("90")); };
    M["ADrej2"] = [](QPainter& P) { Rotate(P, QStringLiteral("180")); };
    M["ADrej3"] = [](QPainter& P) { Rotate(P, QStringLiteral("270")); };
    M["AScale"] = [](QPainter& P) {
        Page(P, QRectF(2, 10, 9, 9));
        P.setPen(InkPen(1.2, Qt::DashLine));
        P.drawRect(QRectF(2, 3, 19, 16));
        P.setPen(InkPen(1.6));
        P.drawLine(QPointF(9, 12), QPointF(18, 6));
        P.drawPolyline(QPolygonF({ QPointF(13, 5), QPointF(18, 6), QPointF(17, 11) }));
    };
    M["AScaleToWidth"] = [](QPainter& P) {
        Page(P, QRectF(5, 6, 14, 12));
        P.setPen(InkPen(1.6));
        P.drawLine(QPointF(1, 21), QPointF(23, 21));
        P.drawPolyline(QPolygonF({ QPointF(4, 18.5), QPointF(1, 21), QPointF(4, 23.5) }));
        P.drawPolyline(QPolygonF({ QPointF(20, 18.5), QPointF(23, 21), QPointF(20, 23.5) }));
    };
    M["AScaleToHeight"] = [](QPainter& P) {
        Page(P, QRectF(6, 5, 12, 14));
        P.setPen(InkPen(1.6));
        P.drawLine(QPointF(21, 1), QPointF(21, 23));
        P.drawPolyline(QPolygonF({ QPointF(18.5, 4), QPointF(21, 1), QPointF(23.5, 4) }));
        P.drawPolyline(QPolygonF({ QPointF(18.5, 20), QPointF(21, 23), QPointF(23.5, 20) }));
    };
    M["AFlyt"] = [](QPainter& P) {
        P.setPen(InkPen(1.6));
        P.drawLine(QPointF(12, 2), QPointF(12, 22));
        P.drawLine(QPointF(2, 12), QPointF(22, 12));
        P.setBrush(Ink);
        P.setPen(Qt::NoPen);
        P.drawPolygon(QPolygonF({ QPointF(12, 1), QPointF(9, 5), QPointF(15, 5) }));
        P.drawPolygon(QPolygonF({ QPointF(12, 23), QPointF(9, 19), QPointF(15, 19) }));
        P.drawPolygon(QPolygonF({ QPointF(1, 12), QPointF(5, 9), QPointF(5, 15) }));
        P.drawPolygon(QPolygonF({ QPointF(23, 12), QPointF(19, 9), QPointF(19, 15) }));
    };
    M["AMiniPix"] = [](QPainter& P) { Magnifier(P, false); };
    M["AFocusZoom"] = [](QPainter& P) { Magnifier(P, true); };
    // ---- colour ----
    M["AGray"] = [](QPainter& P) { Gradient(P, QPointF(3, 3), QPointF(21, 21), Qt::white, Qt::black); };
    // Nine 6 x 6 blocks in a 3 x 3 grid, using only two colours.
    M["ARedu"] = [](QPainter& P) { Blocks(P, { Warm, Warm, Fill, Fill, Warm, Fill, Fill, Warm, Fill }, 3); };
    M["AColChange"] = [](QPainter& P) { Gradient(P, QPointF(3, 3), QPointF(21, 21), Yellow, Fill); };
    M["AToning"] = [](QPainter& P) {
        // darker(120) divides the colour's value by 1.2, giving rays a shade deeper than the
        // yellow disc.
        P.setPen(QPen(Yellow.darker(120), 1.6));
        for (int I = 0; I < 8; ++I) {
            // Draws eight rays at 45-degree steps, from radius 7 out to 10.5, around the radius-5
            // disc drawn after.
            const double A = I * M_PI / 4;
            P.drawLine(QPointF(12 + 7 * std::cos(A), 12 + 7 * std::sin(A)),
                QPointF(12 + 10.5 * std::cos(A), 12 + 10.5 * std::sin(A)));
        }
        P.setBrush(Yellow);
        P.setPen(InkPen(1.0));
        P.drawEllipse(QPointF(12, 12), 5, 5);
    };
    M["AToningDark"] = [](QPainter& P) {
        QPainterPath Moon;
        Moon.addEllipse(QPointF(12, 12), 9, 9);
        QPainterPath Cut;
        Cut.addEllipse(QPointF(17, 8), 8, 8);
        P.setPen(InkPen(1.0));
        P.setBrush(QColor(70, 80, 110));
        // Subtracting a smaller circle set off to the upper right leaves a crescent.
        P.drawPath(Moon.subtracted(Cut));
    };
    M["AIntfadeV"] = [](QPainter& P) { Gradient(P, QPointF(3, 12), QPointF(21, 12), Ink, Fill); };
    M["AIntfadeL"] = [](QPainter& P) { Gradient(P, QPointF(12, 3), QPointF(12, 21), Ink, Fill); };
    M["AInverter"] = [](QPainter& P) {
        P.setPen(InkPen(1.2));
        P.setBrush(Paper);
        P.drawEllipse(QPointF(12, 12), 9, 9);
        P.setBrush(Ink);
        // drawPie also takes sixteenths of a degree. Starting at 90 (the top) and sweeping 180
        // counterclockwise fills the left half.
        P.drawPie(QRectF(3, 3, 18, 18), 90 * 16, 180 * 16);
    };
    M["AOmrids"] = [](QPainter& P) {
        P.setPen(Qt::NoPen);
        P.setBrush(Yellow);
        P.drawEllipse(QRectF(4, 4, 16, 16));
        P.setPen(QPen(Warm, 2));
        P.setBrush(Qt::NoBrush);
        P.drawEllipse(QRectF(4, 4, 16, 16));
    };
    M["AOmridsAlt"] = [](QPainter& P) {
        P.setPen(Qt::NoPen);
        P.setBrush(Yellow);
        P.drawRect(QRectF(2, 2, 11, 20));
        P.setBrush(Fill);
        P.drawRect(QRectF(13, 2, 9, 20));
        P.setPen(QPen(Ink, 2));
        P.drawLine(QPointF(13, 2), QPointF(13, 22));
        P.setBrush(Qt::NoBrush);
        P.drawRect(QRectF(2, 2, 20, 20));
    };
    M["AReducer"] = [](QPainter& P) {
        Blocks(P, { Warm, Yellow, Fill, Green }, 2);
        P.setPen(QPen(Paper, 2));
        P.drawLine(QPointF(6, 12), QPointF(18, 12));
    };
    M["AAdjust"] = [](QPainter& P) {
        const QColor Bars[] = { QColor(220, 50, 50), QColor(50, 170, 70), QColor(50, 90, 220) };
        for (int I = 0; I < 3; ++I) {
            P.setPen(QPen(Bars[I], 2));
            P.drawLine(QPointF(6 + I * 6, 3), QPointF(6 + I * 6, 21));
            P.setPen(InkPen(1));
            P.setBrush(Paper);
            // Each knob sits on its own bar at a different height, y 6, 11 and 16, with its centre
            // on the bar's x.
            P.drawRect(QRectF(3.5 + I * 6, 6 + I * 5, 5, 3));
        }
    };
    // ---- the recent-files submenu: its header and one numbered picture per entry ----
    M["Filliste"] = [](QPainter& P) {
        Page(P, QRectF(4, 2, 16, 20));
        P.setPen(QPen(Fill, 2, Qt::SolidLine, Qt::FlatCap));
        for (int Row = 0; Row < 4; ++Row)
            P.drawLine(QPointF(7, 6.5 + Row * 4), QPointF(17, 6.5 + Row * 4));
    };
    // Defines Reopen1 to Reopen10. The font drops to 10 pixels for K = 10 so two digits fit the
    // 18-pixel label area above the green band.
    for (int K = 1; K <= 10; ++K)
        M[QStringLiteral("Reopen%1").arg(K)] = [K](QPainter& P) {
            Page(P, QRectF(3, 2, 18, 20));
            P.setPen(Qt::NoPen);
            P.setBrush(Green);
            P.drawRect(QRectF(5, 16, 14, 4));
            QFont Font(QStringLiteral("DejaVu Sans"));
            Font.setPixelSize(K < 10 ? 12 : 10);
            Font.setBold(true);
            P.setFont(Font);
            P.setPen(Ink);
            P.drawText(QRectF(3, 2, 18, 14), Qt::AlignCenter, QString::number(K));
        };
    return M;
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object comes before the argument check and before any QPainter use, since
    // text drawing needs the GUI application's font setup.
    QGuiApplication App(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeIcons FOLDER\n");
        return 2;
    }
    const QString Folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates missing parent folders. Its result is not checked, so a folder that
    // could not be made shows up as save failures below.
    QDir().mkpath(Folder);
    int Failed = 0;
    for (const auto& [Name, Paint] : Painters()) {
        // Premultiplied ARGB filled with transparent leaves every undrawn pixel clear in the saved
        // PNG.
        QImage Image(Side, Side, QImage::Format_ARGB32_Premultiplied);
        Image.fill(Qt::transparent);
        {
            // Scoping the painter ends painting on the image before it is saved.
            QPainter P(&Image);
            P.setRenderHint(QPainter::Antialiasing);
            Paint(P);
        }
        // The .png suffix picks the file format. A failure is reported and counted, and the loop
        // goes on with the remaining icons.
        if (!Image.save(Folder + u'/' + Name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(Name));
            ++Failed;
        }
    }
    // Exits with 1 if any file failed and 0 if all were written. The usage error above returns 2.
    return Failed == 0 ? 0 : 1;
}
