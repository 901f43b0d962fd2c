/*
 * Provides the picture control's tool cursors and its screen, the backing image that follows
 * whatever part of the control can be seen. The cursor table is filled lazily: ScreenCursor draws
 * a tool cursor, a shared cross plus a per-name sign, the first time its index is asked for.
 * CursorOfTool turns a tool number into an index through the tool's cursor name. The screen is
 * made over WantedScreenRect on show and resize and dropped on hide. Move, paint and mouse events
 * call FollowSeenPart, which rebuilds it only when the seen part is uncovered or the screen is far
 * too large, and paintEvent copies it into the window.
 */
#include "picture/ImageCurs.h"

#include "picture/ToolTable.h"
#include "platform/PictureMemory.h"

#include "platform/Numerics.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <optional>

namespace {

// The tool cursors in the order of the application's table, from index 4.
constexpr std::array<const char*, 36> CursorNames = { "CUFOCUS", "CUBLYANT", "CULINIE", "CUREKT", "CUELIP",
    "CUREKTFYLD", "CUELIPFYLD", "CUPOLY", "CUPOLYFYLD", "CUFYLD", "CUFYLDTIL", "CUINFO", "CUPRIKKER",
    "CUSTREGER", "CUREKTANGEL", "CUEllipse", "CUZOOMREKT", "CUZOOMELIP", "CUFUNKTION", "CUREKTVIFTE",
    "CUCIRKELVIFTE", "CURAMME", "CUELIPLINIE", "CURAMMEFYLD", "CURREKT", "CURREKTFYLD", "CUTEKST", "CUSPRAY",
    "CUKTEKST", "CUFADESTREG", "CUPIL", "CUPILFYLD", "CUVARRAMME", "CUFADE50", "CUFHFOCUS", "CUREDBLYANT" };

// Each cursor pixmap is 32 x 32, and its hot spot (7, 7) is the centre of the cross, whose arms
// run from 0 to 14.
constexpr int CursorSize = 32;
constexpr int HotSpot = 7;

// The screen reaches this far beyond what can be seen, so that a short scroll shows pixels
// the screen has already and only a longer one paints the screen anew.
constexpr int ScreenMargin = 128;
// A screen more than this many times the size it would take now (the window became smaller)
// is made anew at that size, giving the memory back.
constexpr qint64 ScreenSlack = 2;

// An empty rectangle counts as area 0. qint64 keeps large products from overflowing int: 50000 x
// 50000 is 2.5e9.
qint64 AreaOf(const QRect& R)
{
    return R.isEmpty() ? 0 : qint64(R.width()) * R.height();
}

// The cross every tool cursor shares: black arms with a white edge, centred on the hot spot.
void DrawCross(QPainter& P)
{
    // The 3-pixel white pen goes first and the 1-pixel black pen over it, so a white rim stays on
    // both sides of each black arm.
    P.setPen(QPen(Qt::white, 3));
    P.drawLine(HotSpot, 0, HotSpot, 2 * HotSpot);
    P.drawLine(0, HotSpot, 2 * HotSpot, HotSpot);
    P.setPen(QPen(Qt::black, 1));
    P.drawLine(HotSpot, 0, HotSpot, 2 * HotSpot);
    P.drawLine(0, HotSpot, 2 * HotSpot, HotSpot);
}

// The sign of the tool, drawn into the 14 x 14 box below and right of the cross.
void DrawSign(QPainter& P, const QString& Name)
{
    // Width and height are 13; drawn with a 1-pixel pen, the outline covers 16..29, which is the
    // 14 x 14 box.
    const QRect Box(16, 16, 13, 13);
    P.setPen(QPen(Qt::black, 1));
    P.setBrush(Qt::NoBrush);
    // Any name containing FYLD gets a grey brush for its closed shapes; the CUFYLD branch below
    // sets its own brush.
    const bool Filled = Name.contains(QStringLiteral("FYLD"));
    if (Filled)
        P.setBrush(Qt::gray);
    // The branches are tried in order, and prefix tests such as "CUELIP" also catch CUELIPFYLD and
    // CUELIPLINIE.
    if (Name == QStringLiteral("CUFOCUS") || Name == QStringLiteral("CUFHFOCUS")) {
        P.setPen(QPen(Qt::black, 1, Qt::DotLine));
        if (Name == QStringLiteral("CUFOCUS"))
            P.drawRect(Box);
        else
            P.drawEllipse(Box);
    } else if (Name == QStringLiteral("CUBLYANT") || Name == QStringLiteral("CUREDBLYANT")) {
        P.setPen(QPen(Name == QStringLiteral("CUREDBLYANT") ? Qt::red : Qt::black, 2));
        P.drawLine(Box.bottomLeft(), Box.topRight());
    } else if (Name == QStringLiteral("CULINIE") || Name == QStringLiteral("CUFADESTREG")) {
        if (Name == QStringLiteral("CUFADESTREG"))
            P.setPen(QPen(Qt::blue, 2));
        P.drawLine(Box.topLeft(), Box.bottomRight());
    } else if (Name.startsWith(QStringLiteral("CUELIP")) || Name == QStringLiteral("CUEllipse")) {
        P.drawEllipse(Box);
        if (Name == QStringLiteral("CUELIPLINIE"))
            P.drawLine(Box.left(), Box.center().y(), Box.right(), Box.center().y());
    } else if (Name.startsWith(QStringLiteral("CURREKT"))) {
        P.drawRoundedRect(Box, 4, 4);
    } else if (Name.startsWith(QStringLiteral("CUPOLY"))) {
        P.drawPolygon(QPolygon({ Box.topLeft() + QPoint(6, 0), Box.bottomRight(), Box.bottomLeft() }));
    } else if (Name == QStringLiteral("CUFYLD") || Name == QStringLiteral("CUFYLDTIL")) {
        P.setBrush(Name == QStringLiteral("CUFYLD") ? Qt::black : Qt::gray);
        P.drawPolygon(QPolygon({ QPoint(18, 22), QPoint(23, 17), QPoint(28, 22), QPoint(23, 27) }));
    } else if (Name == QStringLiteral("CUINFO")) {
        P.drawText(Box, Qt::AlignCenter, QStringLiteral("i"));
    } else if (Name == QStringLiteral("CUPRIKKER") || Name == QStringLiteral("CUSPRAY")) {
        // A fixed scatter of nine points; for example, I = 2 gives (left + 10, top + 1), because
        // 14 mod 13 is 1.
        for (int I = 0; I < 9; ++I)
            P.drawPoint(Box.left() + (I * 5) % 13, Box.top() + (I * 7) % 13);
    } else if (Name == QStringLiteral("CUSTREGER")) {
        // Four slanted strokes, each 3 pixels apart.
        for (int I = 0; I < 4; ++I)
            P.drawLine(Box.left() + I * 3, Box.bottom(), Box.left() + I * 3 + 4, Box.top());
    } else if (Name == QStringLiteral("CUREKTANGEL") || Name == QStringLiteral("CUZOOMREKT")) {
        P.drawRect(Box);
        P.drawRect(Box.adjusted(3, 3, -3, -3));
    } else if (Name == QStringLiteral("CUZOOMELIP")) {
        P.drawEllipse(Box);
        P.drawEllipse(Box.adjusted(3, 3, -3, -3));
    } else if (Name == QStringLiteral("CUFUNKTION") || Name == QStringLiteral("CUFADE50")) {
        QPainterPath Wave(QPointF(Box.left(), Box.center().y()));
        Wave.cubicTo(Box.left() + 4, Box.top(), Box.left() + 8, Box.bottom(), Box.right(), Box.center().y());
        P.drawPath(Wave);
    } else if (Name == QStringLiteral("CUREKTVIFTE") || Name == QStringLiteral("CUCIRKELVIFTE")) {
        // For I = 0, 4, 8 and 12, one ray runs from the centre to the top edge and one to the
        // bottom edge.
        for (int I = 0; I <= 12; I += 4) {
            P.drawLine(Box.center(), QPoint(Box.left() + I, Box.top()));
            P.drawLine(Box.center(), QPoint(Box.left() + I, Box.bottom()));
        }
    } else if (Name.startsWith(QStringLiteral("CURAMME")) || Name == QStringLiteral("CUVARRAMME")) {
        P.drawRect(Box);
        // The inner frame stays unfilled, so a FYLD frame shows its grey only between the two
        // outlines.
        P.setBrush(Qt::NoBrush);
        P.drawRect(Box.adjusted(2, 2, -2, -2));
    } else if (Name == QStringLiteral("CUTEKST") || Name == QStringLiteral("CUKTEKST")) {
        P.drawText(Box, Qt::AlignCenter,
            Name == QStringLiteral("CUTEKST") ? QStringLiteral("T") : QStringLiteral("t"));
    } else if (Name.startsWith(QStringLiteral("CUPIL"))) {
        P.drawLine(Box.left(), Box.center().y(), Box.right() - 4, Box.center().y());
        P.drawPolygon(QPolygon({ QPoint(Box.right(), Box.center().y()),
            QPoint(Box.right() - 5, Box.top() + 2), QPoint(Box.right() - 5, Box.bottom() - 2) }));
    } else {
        // Any name not matched above, CUREKT and CUREKTFYLD among them, gets a plain square,
        // filled grey for FYLD.
        P.drawRect(Box);
    }
}

QCursor MakeToolCursor(const QString& Name)
{
    QPixmap Image(CursorSize, CursorSize);
    // Filling with transparent leaves only the cross and the sign opaque in the cursor.
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    DrawCross(P);
    DrawSign(P, Name);
    // Painting is finished before the pixmap is handed to QCursor.
    P.end();
    return QCursor(Image, HotSpot, HotSpot);
}

// The application's cursor table: the tool cursors, made the first time they are asked for.
std::array<std::optional<QCursor>, LastToolCursor + 1>& CursorTable()
{
    // The table is indexed by cursor index itself, so slots 0..3 stay empty and only tool cursors
    // are stored.
    static std::array<std::optional<QCursor>, LastToolCursor + 1> Table;
    return Table;
}

} // namespace

QString ToolCursorName(TCursor Index)
{
    if (Index < FirstToolCursor || Index > LastToolCursor)
        return {};
    // Index 4 maps to CursorNames[0], "CUFOCUS", and index 39 to the last name.
    return QString::fromLatin1(CursorNames[std::size_t(Index - FirstToolCursor)]);
}

QCursor ScreenCursor(TCursor Index)
{
    // crHourGlass is negative, so it has to be tested before the range check sends it to the
    // arrow.
    if (Index == crHourGlass)
        return QCursor(Qt::WaitCursor);
    if (Index < FirstToolCursor || Index > LastToolCursor)
        return QCursor(Qt::ArrowCursor);
    // Each tool cursor is drawn at most once and reused after that.
    auto& Slot = CursorTable()[std::size_t(Index)];
    if (!Slot)
        Slot = MakeToolCursor(ToolCursorName(Index));
    return *Slot;
}

TCursor CursorOfTool(int ToolNr)
{
    // The tool's cursor name is matched against the table; "CULINIE" at position 2 gives 4 + 2 =
    // 6. A null name or no match gives -1.
    if (const char* Name = ToolInfo(ToolNr).Cursor)
        for (std::size_t I = 0; I < CursorNames.size(); ++I)
            if (qstrcmp(CursorNames[I], Name) == 0)
                return FirstToolCursor + TCursor(I);
    return -1;
}

TImageCurs::TImageCurs(QWidget* Parent)
    : QWidget(Parent)
{
    Randomize();
    setMouseTracking(true);
    // paintEvent fills every rectangle of the region, either from the screen or with the
    // background, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // There is no screen until showEvent makes one.
    FScreenCanvas.SetTarget(nullptr);
    // Every change drawn on the screen canvas schedules a repaint that copies the screen to the
    // window.
    FScreenCanvas.OnChange = [this](TCanvas*) { update(); };
    UpdateToolCursor();
}

void TImageCurs::SetToolNr(int Value)
{
    FToolNr = Value;
    UpdateToolCursor();
}

void TImageCurs::UpdateToolCursor()
{
    const TCursor Index = CursorOfTool(FToolNr);
    // -1 keeps the previous cursor, but OnCursor still fires with it.
    if (Index >= 0) {
        FCursor = Index;
        setCursor(ScreenCursor(Index));
    }
    if (OnCursor)
        OnCursor(this, FCursor);
}

QString TImageCurs::Tekst(const char* Dansk, const char* Engelsk) const
{
    // Any Sprog other than stEngelsk picks the Danish text.
    return QString::fromUtf8(FSprog == stEngelsk ? Engelsk : Dansk);
}

void TImageCurs::SetObjekt(bool Value, int Nr)
{
    Objekt = Value;
    FObjektNr = Nr;
    if (OnObjekt)
        OnObjekt(this, Value, Nr);
}

void TImageCurs::DoMusPos(int X, int Y)
{
    if (OnMusPos)
        OnMusPos(this, X, Y);
}

void TImageCurs::DoPosition(int X, int Y)
{
    if (OnPosition)
        OnPosition(this, X, Y);
}

void TImageCurs::Invalidate()
{
    if (HasScreen())
        Paint();
}

void TImageCurs::Paint()
{
    // The base level only clears the screen; update then copies it to the window.
    if (HasScreen())
        FScreen.fill(palette().color(backgroundRole()));
    update();
}

void TImageCurs::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { }

void TImageCurs::MouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    DoMusPos(X, Y);
}

void TImageCurs::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { }

QRect TImageCurs::ScreenRect() const
{
    const TRect R = FScreenCanvas.TargetRect();
    // TRect's Right and Bottom are exclusive, so Right - Left is the width.
    return R.IsEmpty() ? QRect() : QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
}

QRect TImageCurs::SeenPart() const
{
    QRect Seen = rect();
    // Each parent's rectangle is mapped into this control's coordinates and intersected. A control
    // at x = -300 in a 200-wide viewport sees x 300..499.
    for (const QWidget* W = this; !W->isWindow() && W->parentWidget(); W = W->parentWidget()) {
        const QWidget* Parent = W->parentWidget();
        Seen &= QRect(mapFrom(Parent, QPoint(0, 0)), Parent->size());
    }
    return Seen;
}

QRect TImageCurs::WantedScreenRect() const
{
    const QRect Seen = SeenPart();
    if (Seen.isEmpty())
        return {};
    // Seen 300..499 grows to 172..627 and is then cut to the control's own rectangle.
    return Seen.adjusted(-ScreenMargin, -ScreenMargin, ScreenMargin, ScreenMargin) & rect();
}

void TImageCurs::FollowSeenPart()
{
    // Remaking while Sketching would erase what exists only on the screen.
    if (!isVisible() || Sketching())
        return;
    const QRect Seen = SeenPart();
    if (Seen.isEmpty())
        return; // nothing can be seen: the screen stays as it is until something can
    const QRect Covered = ScreenRect();
    const QRect Wanted = WantedScreenRect();
    // The screen is kept if it covers all of Seen and is at most twice the wanted area. For
    // example, 1000 x 1000 against a wanted 456 x 456 (about 208 000) exceeds 416 000, so it is
    // rebuilt smaller.
    if (Covered.contains(Seen) && AreaOf(Covered) <= ScreenSlack * AreaOf(Wanted))
        return;
    MakeScreen(Wanted);
}

void TImageCurs::MakeScreen(const QRect& Area)
{
    // The canvas is detached before the image it points at is released.
    FScreenCanvas.SetTarget(nullptr);
    FScreen = QImage(); // the old screen goes first, so that both are never held at once
    if (Area.isEmpty())
        return;
    FScreen = NewPictureImage(Area.width(), Area.height());
    if (FScreen.isNull())
        return; // no memory for the screen: drawing on it does nothing
    // With this origin, drawing at (Area.left, Area.top) in control coordinates lands at image
    // pixel (0, 0).
    FScreenCanvas.SetOrigin(Point(Area.left(), Area.top()));
    FScreenCanvas.SetTarget(&FScreen);
    Paint();
}

void TImageCurs::DropScreen()
{
    FScreenCanvas.SetTarget(nullptr);
    FScreen = QImage();
}

void TImageCurs::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    MakeScreen(WantedScreenRect());
}

void TImageCurs::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    DropScreen();
}

void TImageCurs::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // A resize while hidden waits for showEvent to make the screen.
    if (isVisible())
        MakeScreen(WantedScreenRect());
}

void TImageCurs::moveEvent(QMoveEvent* Event)
{
    QWidget::moveEvent(Event);
    FollowSeenPart();
}

void TImageCurs::paintEvent(QPaintEvent* Event)
{
    // A request reaching outside the screen, as after a scroll, moves the screen first.
    if (!ScreenRect().contains(Event->rect()))
        FollowSeenPart();
    QPainter Painter(this);
    // The rectangle is read again because FollowSeenPart may have replaced the screen.
    const QRect Covered = ScreenRect();
    for (const QRect& R : Event->region()) {
        const QRect Shown = R & Covered;
        if (!Shown.isEmpty())
            Painter.drawImage(Shown.topLeft(), FScreen, Shown.translated(-Covered.topLeft()));
        if (Shown != R)
            for (const QRect& Rest : QRegion(R) - QRegion(Shown))
                PaintOutsideScreen(Painter, Rest);
    }
}

void TImageCurs::PaintOutsideScreen(QPainter& Painter, const QRect& Area)
{
    Painter.fillRect(Area, palette().color(backgroundRole()));
}

void TImageCurs::mousePressEvent(QMouseEvent* Event)
{
    // The screen catches up with any scroll before the stroke begins, since Sketching may block
    // this later.
    FollowSeenPart();
    const QPoint P = Event->position().toPoint();
    MouseDown(Event->button(), Event->modifiers(), P.x(), P.y());
}

void TImageCurs::mouseMoveEvent(QMouseEvent* Event)
{
    // During a drag the screen is left where it is.
    if (Event->buttons() == Qt::NoButton)
        FollowSeenPart();
    const QPoint P = Event->position().toPoint();
    MouseMove(Event->modifiers(), P.x(), P.y());
}

void TImageCurs::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint P = Event->position().toPoint();
    MouseUp(Event->button(), Event->modifiers(), P.x(), P.y());
    // This is called after MouseUp, so Sketching is checked once the stroke's own handling has
    // run.
    FollowSeenPart(); // a scroll during the stroke may have left part of the window uncovered
}
