/*
 * Shows a part of a picture as enlarged square cells and passes mouse input over them back to the
 * picture control. TPixFelt holds the cell settings, clamps them, and fires OnChange, which makes
 * the magnifier lay itself out again. TPrePixelPic computes each cell's rectangle from its column
 * and row. It caches colours only for the cells that can be seen, with 0 marking one not read yet.
 * Transfer reads what the picture control shows and repaints each row's changed cells once.
 * paintEvent builds the frame, the ring and the cells in an off-screen buffer and fills unread
 * cells from the picture. TPixelPic maps a mouse position to a cell's pixel, forwards the press,
 * move or release to the picture control, then calls Transfer.
 */
#include "picture/PixelPic.h"

#include "picture/ImagePic.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

// Division rounding towards minus infinity (a pixel left of the cells is in column -1).
int FloorDiv(int A, int B)
{
    // C++ division truncates towards zero. One is subtracted when there is a remainder and the
    // signs differ. Example: FloorDiv(-1, 8) gives Q = 0, remainder -1, so the result is -1.
    // FloorDiv(7, 8) stays 0.
    const int Q = A / B;
    return (A % B != 0 && (A < 0) != (B < 0)) ? Q - 1 : Q;
}

QRect ToQRect(const TRect& R)
{
    // TRect's Right and Bottom are exclusive, so the width is Right - Left.
    return QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
}

// Fills Box (control coordinates) in Buffer, which holds the control's area at Offset.
void FillBox(QImage& Buffer, const QPoint& Offset, const TRect& Box, QRgb Colour)
{
    // The box is moved into buffer coordinates and clamped to the buffer. A box wholly off the
    // buffer gives an empty range.
    const int Left = std::max(Box.Left - Offset.x(), 0);
    const int Right = std::min(Box.Right - Offset.x(), Buffer.width());
    const int Top = std::max(Box.Top - Offset.y(), 0);
    const int Bottom = std::min(Box.Bottom - Offset.y(), Buffer.height());
    for (int Y = Top; Y < Bottom; ++Y) {
        QRgb* Line = reinterpret_cast<QRgb*>(Buffer.scanLine(Y));
        // std::max(Left, Right) keeps the end from falling before the start when the box lies left
        // of the buffer.
        std::fill(Line + Left, Line + std::max(Left, Right), Colour);
    }
}

// The picture control's painting flag is set while the magnifier paints, and put back after.
class TPaintingScope
{
public:
    explicit TPaintingScope(TImagePic* Picture)
        : FPicture(Picture)
    {
        // The old value is kept and put back, not cleared, so a paint inside another paint leaves
        // the outer one's flag set.
        if (FPicture) {
            FOld = FPicture->Painting();
            FPicture->SetPainting(true);
        }
    }
    ~TPaintingScope()
    {
        if (FPicture)
            FPicture->SetPainting(FOld);
    }
    // Copying is deleted so the flag is restored exactly once.
    TPaintingScope(const TPaintingScope&) = delete;
    TPaintingScope& operator=(const TPaintingScope&) = delete;

private:
    TImagePic* FPicture;
    bool FOld = false;
};

} // namespace

// ---- cell settings ----

void TPixFelt::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TPixFelt::SetFeltDim(int Value)
{
    // Example: 0 becomes 1 and 5000 becomes 1024. Changed fires even when the stored value did not
    // change.
    FFeltDim = std::clamp(Value, 1, MaxFeltDim);
    Changed();
}

void TPixFelt::SetAntalV(int Value)
{
    FAntalV = std::clamp(Value, 1, MaxAntal);
    Changed();
}

void TPixFelt::SetAntalL(int Value)
{
    FAntalL = std::clamp(Value, 1, MaxAntal);
    Changed();
}

// ---- the magnifier's cells ----

TPrePixelPic::TPrePixelPic(QWidget* Parent)
    : QWidget(Parent)
{
    // paintEvent covers its whole area with a buffer that is filled with the background first, so
    // Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(128, 128);
    // FFelter is a member, so the lambda cannot outlive the widget it captures.
    FFelter.OnChange = [this](TPixFelt*) { ForgetLayout(); };
}

void TPrePixelPic::SetNulX(int Value)
{
    if (Value == FNulX)
        return;
    FNulX = Value;
    // Before the first layout there are no cells to read; the next paint reads them.
    if (CompoBeregnet)
        Transfer();
}

void TPrePixelPic::SetNulY(int Value)
{
    if (Value == FNulY)
        return;
    FNulY = Value;
    if (CompoBeregnet)
        Transfer();
}

void TPrePixelPic::SetRamme(TRammeIndreX* Value)
{
    FRamme = Value;
    ForgetLayout();
}

void TPrePixelPic::SetGrafik(TImagePic* Value)
{
    FGrafik = Value;
    ForgetLayout();
}

void TPrePixelPic::ForgetLayout()
{
    // FreeDim clears IsCreated and every cached colour, so the next paint reads all cells from the
    // picture.
    CompoBeregnet = false;
    FreeDim();
    // The size is known at once, so that whoever lays the magnifier out can use it.
    BeregnCompo();
    update();
}

void TPrePixelPic::BeregnCompo()
{
    resize(GetWidth(), GetHeight());
    CompoBeregnet = true;
}

int TPrePixelPic::OriginX() const
{
    // Without a frame the cells start at 0. A negative sum is held at 0.
    return FRamme ? std::max(FRamme->Bredde() + FRamme->AfstandLodret(), 0) : 0;
}

int TPrePixelPic::OriginY() const
{
    return FRamme ? std::max(FRamme->Bredde() + FRamme->AfstandVandret(), 0) : 0;
}

int TPrePixelPic::GetWidth() const
{
    // Uses 64 bits so a large count times a large cell cannot overflow before it is capped.
    // Example: AntalV 20, FeltDim 8 and OriginX 3 give 22 * 8 + 6 = 182.
    const qint64 W = qint64(FFelter.AntalV() + 2) * FFelter.FeltDim() + 2 * qint64(OriginX());
    return int(std::min<qint64>(W, QWIDGETSIZE_MAX));
}

int TPrePixelPic::GetHeight() const
{
    const qint64 H = qint64(FFelter.AntalL() + 2) * FFelter.FeltDim() + 2 * qint64(OriginY());
    return int(std::min<qint64>(H, QWIDGETSIZE_MAX));
}

TRect TPrePixelPic::FeltRekt() const
{
    const int D = FFelter.FeltDim();
    const int X0 = OriginX();
    const int Y0 = OriginY();
    // The two extra columns and rows are the ring.
    return Rect(X0, Y0, X0 + (FFelter.AntalV() + 2) * D, Y0 + (FFelter.AntalL() + 2) * D);
}

TRect TPrePixelPic::CellRect(int V, int L) const
{
    const int D = FFelter.FeltDim();
    // Example: OriginX 3, D 8 and V 2 give Left 19 and Right 27.
    const int Left = OriginX() + V * D;
    const int Top = OriginY() + L * D;
    return Rect(Left, Top, Left + D, Top + D);
}

bool TPrePixelPic::GridShown() const
{
    // With D of 2 or less, shrinking by one on each side would leave no pixel for the colour.
    return FFelter.Grids() && FFelter.FeltDim() >= 3;
}

TRect TPrePixelPic::InnerRect(int V, int L) const
{
    const TRect R = CellRect(V, L);
    return GridShown() ? Rect(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1) : R;
}

bool TPrePixelPic::CellAt(int X, int Y, int& V, int& L) const
{
    const int D = FFelter.FeltDim();
    const int DX = X - OriginX();
    const int DY = Y - OriginY();
    // Pixels count from 1 past the origin, giving Left < X <= Right. Example with D 8: DX 1..8 is
    // column 0 (ring) and DX 9 is column 1.
    if (DX < 1 || DY < 1 || DX > (FFelter.AntalV() + 2) * D || DY > (FFelter.AntalL() + 2) * D)
        return false;
    V = (DX - 1) / D;
    L = (DY - 1) / D;
    return true;
}

QRect TPrePixelPic::CellsUnder(const QRect& Area) const
{
    if (Area.isEmpty())
        return {};
    const int D = FFelter.FeltDim();
    // QRect's right() and bottom() are inclusive, and FloorDiv keeps pixels left of the origin in
    // column -1. The result is limited to inner cells 1..AntalV and 1..AntalL, so the ring is
    // never cached. Example: left 0, OriginX 3, D 8 give FloorDiv(-3, 8) = -1, raised to 1.
    const int V1 = std::max(FloorDiv(Area.left() - OriginX(), D), 1);
    const int V2 = std::min(FloorDiv(Area.right() - OriginX(), D), FFelter.AntalV());
    const int L1 = std::max(FloorDiv(Area.top() - OriginY(), D), 1);
    const int L2 = std::min(FloorDiv(Area.bottom() - OriginY(), D), FFelter.AntalL());
    if (V1 > V2 || L1 > L2)
        return {};
    return QRect(QPoint(V1, L1), QPoint(V2, L2));
}

// ---- colours ----

QRgb TPrePixelPic::PictureColour(int X, int Y) const
{
    if (FGrafik) {
        const QImage& Image = FGrafik->Picture().Image();
        // This is the picture's stored pixel, made opaque. Because it is opaque it is never 0,
        // which would mean not read yet.
        if (X >= 0 && Y >= 0 && X < Image.width() && Y < Image.height())
            return reinterpret_cast<const QRgb*>(Image.constScanLine(Y))[X] | 0xFF000000u;
    }
    return ToQRgb(FFelter.Farve());
}

QRgb TPrePixelPic::ShownColour(int X, int Y) const
{
    if (FGrafik) {
        const TBitmap& Picture = FGrafik->Picture();
        const TColor Shown = FGrafik->ScreenPixel(X, Y);
        // The control's screen pixel wins where it is valid. Elsewhere the picture pixel or Farve
        // is used.
        if (X >= 0 && Y >= 0 && X < Picture.Width() && Y < Picture.Height() && Shown != clInvalid)
            return ToQRgb(Shown) | 0xFF000000u;
    }
    return PictureColour(X, Y);
}

QRect TPrePixelPic::SeenArea(const QRect& Fallback) const
{
    // Empty while the widget is hidden or fully covered.
    const QRect Seen = visibleRegion().boundingRect();
    return Seen.isEmpty() ? Fallback : Seen;
}

void TPrePixelPic::KeepSeen(const QRect& Cells)
{
    if (Cells == FSeenCells)
        return;
    // Starts every new cell at 0 (not read), then copies the overlap of the old and new rectangles
    // row by row, so each kept colour stays with its cell. Example: old (1,1)-(10,10) and new
    // (5,1)-(14,10) keep columns 5..10; columns 11..14 start unread.
    std::vector<QRgb> Kept(std::size_t(Cells.width()) * std::size_t(std::max(Cells.height(), 0)), 0);
    const QRect Both = Cells & FSeenCells;
    for (int L = Both.top(); L <= Both.bottom() && !Both.isEmpty(); ++L) {
        const QRgb* From = &FSeen[std::size_t(L - FSeenCells.top()) * FSeenCells.width()
            + std::size_t(Both.left() - FSeenCells.left())];
        std::copy(From, From + Both.width(),
            &Kept[std::size_t(L - Cells.top()) * Cells.width() + std::size_t(Both.left() - Cells.left())]);
    }
    FSeen = std::move(Kept);
    FSeenCells = Cells;
}

QRgb* TPrePixelPic::SeenColour(int V, int L)
{
    // Returns null for cells outside the cache, such as the ring or unseen cells. The pointer is
    // valid only until the next KeepSeen or ForgetColours.
    if (!FSeenCells.contains(V, L))
        return nullptr;
    return &FSeen[std::size_t(L - FSeenCells.top()) * FSeenCells.width()
        + std::size_t(V - FSeenCells.left())];
}

void TPrePixelPic::ForgetColours()
{
    FSeen = {};
    FSeenCells = QRect();
}

void TPrePixelPic::FreeDim()
{
    IsCreated = false;
    ForgetColours();
}

// While hidden the picture may change without a Transfer: a shown magnifier reads anew.
void TPrePixelPic::showEvent(QShowEvent* Event)
{
    ForgetColours();
    QWidget::showEvent(Event);
}

void TPrePixelPic::hideEvent(QHideEvent* Event)
{
    // Colours read while hidden could go stale before the next show.
    ForgetColours();
    QWidget::hideEvent(Event);
}

void TPrePixelPic::PixelFelt(int V, int L, TColor Farve)
{
    // Ring cells and cells past the counts are ignored.
    if (V < 1 || L < 1 || V > FFelter.AntalV() || L > FFelter.AntalL())
        return;
    // A cell that cannot be seen takes its colour from the picture when it is painted.
    if (QRgb* Seen = SeenColour(V, L))
        *Seen = ToQRgb(Farve);
    // Only the inner rectangle is repainted, so the grid lines stay.
    update(ToQRect(InnerRect(V, L)));
}

void TPrePixelPic::Transfer()
{
    // Covers pixels NulX..NulX + AntalV - 1; Right and Bottom are exclusive.
    Transfer(Rect(FNulX, FNulY, FNulX + FFelter.AntalV(), FNulY + FFelter.AntalL()));
}

void TPrePixelPic::Transfer(const TRect& Area)
{
    if (!FGrafik)
        return;
    // The seen area decides which cells get a cache. A hidden or covered magnifier keeps none and
    // reads everything at its next paint.
    const QRect Seen = isVisible() ? SeenArea(QRect()) : QRect();
    if (Seen.isEmpty()) {
        ForgetColours(); // nothing is shown: every cell is read when it is painted
        return;
    }
    KeepSeen(CellsUnder(Seen));
    // Pixel x belongs to cell x - NulX + 1. Example: NulX 10 with Area.Left 12 and Right 15 gives
    // cells 3..5. Only cells that are cached are read.
    const QRect Cells = FSeenCells
        & QRect(QPoint(Area.Left - FNulX + 1, Area.Top - FNulY + 1),
            QPoint(Area.Right - FNulX, Area.Bottom - FNulY));
    for (int L = Cells.top(); L <= Cells.bottom() && !Cells.isEmpty(); ++L) {
        int First = -1;
        int Last = -1;
        for (int V = Cells.left(); V <= Cells.right(); ++V) {
            const TPoint P = PixelOf(V, L);
            const QRgb Colour = ShownColour(P.X, P.Y);
            QRgb* Shown = SeenColour(V, L);
            // Never null: Cells lies inside FSeenCells after KeepSeen.
            if (*Shown == Colour)
                continue;
            *Shown = Colour;
            if (First < 0)
                First = V;
            Last = V;
        }
        // One repaint for the changed cells of a row: the unchanged ones between them look the same.
        if (First >= 0) {
            const TRect A = InnerRect(First, L);
            const TRect B = InnerRect(Last, L);
            update(ToQRect(Rect(A.Left, A.Top, B.Right, B.Bottom)));
        }
    }
}

void TPrePixelPic::FornyRamme(TColor Farve)
{
    // Written directly, which skips OnChange and the full relayout.
    FFelter.FRammeFarve = Farve;
    const TRect All = FeltRekt();
    const int D = FFelter.FeltDim();
    QRegion Ring(ToQRect(All));
    // The ring is FeltRekt minus the rectangle inset by one cell on each side.
    Ring -= ToQRect(Rect(All.Left + D, All.Top + D, All.Right - D, All.Bottom - D));
    update(Ring);
}

void TPrePixelPic::FornyGrid(TColor Farve)
{
    // While grid lines are off the colour is not stored either.
    if (!FFelter.Grids())
        return;
    FFelter.FGridFarve = Farve;
    update();
}

void TPrePixelPic::SetFeltDim(int Dim)
{
    // Same limits as TPixFelt::SetFeltDim, but no OnChange fires; the layout is redone here.
    FFelter.FFeltDim = std::clamp(Dim, 1, TPixFelt::MaxFeltDim);
    ForgetLayout();
}

// ---- painting ----

void TPrePixelPic::paintEvent(QPaintEvent* Event)
{
    // Scoped so the picture's painting flag is restored on every return below.
    const TPaintingScope Painting(FGrafik);
    IsCreated = false;
    if (!CompoBeregnet)
        BeregnCompo();
    const QRect Area = Event->rect() & rect();
    if (Area.isEmpty())
        return;
    // Falls back to the painted area when nothing is seen, so a paint while hidden (a grab) still
    // caches its cells.
    KeepSeen(CellsUnder(SeenArea(Area)));
    QImage Buffer(Area.size(), QImage::Format_RGB32);
    // A null buffer means it could not be allocated; nothing is drawn and Created stays false.
    if (Buffer.isNull())
        return;
    // Order matters: the frame fills the background, then the ring and the cells draw over it.
    PaintFrame(Buffer, Area.topLeft());
    PaintRing(Buffer, Area.topLeft());
    PaintCells(Buffer, Area.topLeft(), CellsUnder(Area));
    QPainter(this).drawImage(Area.topLeft(), Buffer);
    IsCreated = true;
}

void TPrePixelPic::PaintFrame(QImage& Buffer, const QPoint& Offset)
{
    Buffer.fill(palette().color(backgroundRole()));
    if (!FRamme)
        return;
    TCanvas Can(&Buffer);
    // The frame is given the whole control in buffer coordinates, so only its visible part lands
    // in the buffer.
    FRamme->KunRamme(
        Can, Rect(-Offset.x(), -Offset.y(), width() - 1 - Offset.x(), height() - 1 - Offset.y()));
}

void TPrePixelPic::PaintRing(QImage& Buffer, const QPoint& Offset) const
{
    const TRect All = FeltRekt();
    const int D = FFelter.FeltDim();
    const QRgb Colour = ToQRgb(FFelter.RammeFarve());
    // Draws four strips one cell deep: top and bottom across the full width, left and right
    // between them. Ring cells always show RammeFarve.
    FillBox(Buffer, Offset, Rect(All.Left, All.Top, All.Right, All.Top + D), Colour);
    FillBox(Buffer, Offset, Rect(All.Left, All.Bottom - D, All.Right, All.Bottom), Colour);
    FillBox(Buffer, Offset, Rect(All.Left, All.Top + D, All.Left + D, All.Bottom - D), Colour);
    FillBox(Buffer, Offset, Rect(All.Right - D, All.Top + D, All.Right, All.Bottom - D), Colour);
}

void TPrePixelPic::PaintCells(QImage& Buffer, const QPoint& Offset, const QRect& Cells)
{
    const bool Grid = GridShown();
    const QRgb GridColour = ToQRgb(FFelter.GridFarve());
    for (int L = Cells.top(); L <= Cells.bottom() && !Cells.isEmpty(); ++L)
        for (int V = Cells.left(); V <= Cells.right(); ++V) {
            QRgb* Seen = SeenColour(V, L);
            QRgb Colour = Seen ? *Seen : 0;
            // 0 means not read. The picture's own pixel is used here, not the control's screen,
            // and it is cached when the cell has a cache slot.
            if (Colour == 0) {
                const TPoint P = PixelOf(V, L);
                Colour = PictureColour(P.X, P.Y);
                if (Seen)
                    *Seen = Colour;
            }
            // The whole cell takes the grid colour, then the inner rectangle covers it, leaving a
            // one-pixel border.
            if (Grid)
                FillBox(Buffer, Offset, CellRect(V, L), GridColour);
            FillBox(Buffer, Offset, InnerRect(V, L), Colour);
        }
}

// ---- the mouse ----

TPixelPic::TPixelPic(QWidget* Parent)
    : TPrePixelPic(Parent)
{
    // Moves with no button pressed must also arrive, so OnMus can report the position.
    setMouseTracking(true);
}

void TPixelPic::DoMus(int X, int Y)
{
    if (OnMus)
        OnMus(this, X, Y);
}

void TPixelPic::NearestCell(int X, int Y, int& V, int& L) const
{
    const int D = Felter().FeltDim();
    const TRect All = FeltRekt();
    // Uses the same one-pixel offset as CellAt, clamped to the ring at 0..AntalV + 1. Example with
    // D 8: X - All.Left = -20 gives column 0.
    V = std::clamp(FloorDiv(X - All.Left - 1, D), 0, Felter().AntalV() + 1);
    L = std::clamp(FloorDiv(Y - All.Top - 1, D), 0, Felter().AntalL() + 1);
}

void TPixelPic::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    // Set even outside the cells, so the matching release still ends the stroke.
    MusNede = true;
    int V = 0;
    int L = 0;
    if (!CellAt(X, Y, V, L) || !Grafik())
        return;
    // The picture control's handler may destroy this magnifier; Transfer runs only while it still
    // exists.
    const QPointer<TPixelPic> Self(this);
    const TPoint P = PixelOf(V, L);
    Grafik()->MouseDown(Button, Shift, P.X, P.Y);
    if (Self)
        Transfer();
}

void TPixelPic::MouseMove(Qt::KeyboardModifiers Shift, int X, int Y)
{
    int V = 0;
    int L = 0;
    if (!CellAt(X, Y, V, L))
        return;
    const TPoint P = PixelOf(V, L);
    if (!MusNede) {
        // Positions are reported only once a complete paint has laid out the cells.
        if (IsCreated)
            DoMus(P.X, P.Y);
        return;
    }
    const QPointer<TPixelPic> Self(this);
    if (Grafik())
        Grafik()->MouseMove(Shift, P.X, P.Y);
    if (!Self)
        return;
    // The picture is read back before OnMus fires, so listeners see the updated cells.
    Transfer();
    DoMus(P.X, P.Y);
}

void TPixelPic::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    if (!MusNede) {
        // Even a release with no stroke refreshes the cells from the picture.
        Transfer();
        return;
    }
    MusNede = false;
    // A release beside the cells still ends the stroke, at the nearest cell: the picture
    // control would otherwise stay in the middle of it.
    int V = 0;
    int L = 0;
    if (!CellAt(X, Y, V, L))
        NearestCell(X, Y, V, L);
    const QPointer<TPixelPic> Self(this);
    const TPoint P = PixelOf(V, L);
    if (Grafik())
        Grafik()->MouseUp(Button, Shift, P.X, P.Y);
    if (Self)
        Transfer();
}

void TPixelPic::mousePressEvent(QMouseEvent* Event)
{
    // position() is fractional; toPoint rounds it to the control pixel the steps expect.
    const QPoint P = Event->position().toPoint();
    MouseDown(Event->button(), Event->modifiers(), P.x(), P.y());
}

void TPixelPic::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint P = Event->position().toPoint();
    MouseMove(Event->modifiers(), P.x(), P.y());
}

void TPixelPic::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint P = Event->position().toPoint();
    MouseUp(Event->button(), Event->modifiers(), P.x(), P.y());
}
