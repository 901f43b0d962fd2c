// The lowest panel level: frames, background images, rectangles, the screen and the file
// name helpers.
#include "controls/PreFelter.h"

#include "controls/FramedControls.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Counts the TPaintScope objects alive across all panels, so AnyPanelPainting answers for every
// panel at once, not just one.
int PaintDepth = 0;

// Keeps a rectangle from turning inside out when a panel is smaller than its frames.
TRect Ordered(TRect R)
{
    R.Right = std::max(R.Right, R.Left);
    R.Bottom = std::max(R.Bottom, R.Top);
    return R;
}

} // namespace

TPreFelter::TPaintScope::TPaintScope()
{
    ++PaintDepth;
}
TPreFelter::TPaintScope::~TPaintScope()
{
    --PaintDepth;
}

bool TPreFelter::AnyPanelPainting()
{
    return PaintDepth > 0;
}

TPreFelter::TPreFelter(QWidget* Parent)
    : QWidget(Parent)
{
    // Opaque painting fits paintEvent, which covers the damaged rectangle from the buffer image.
    // The panel takes no focus until TabStop is set.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(64, 64);
}

TPreFelter::~TPreFelter() = default;

void TPreFelter::SetRammeYdre(TRammeGrundX* Value)
{
    // A new frame changes the rectangles and the margins, so InvalidateLayout is called rather
    // than only a repaint.
    FRammeYdre = Value;
    InvalidateLayout();
}

void TPreFelter::SetRammeIndre(TRammeIndreX* Value)
{
    FRammeIndre = Value;
    InvalidateLayout();
}

void TPreFelter::SetBitmapGrund(const TBitmap& Value)
{
    FBitmapGrund.Assign(Value);
    RequestRedraw();
}

void TPreFelter::SetBitmapIndre(const TBitmap& Value)
{
    FBitmapIndre.Assign(Value);
    RequestRedraw();
}

void TPreFelter::SetBitmapUaGray(bool Value)
{
    FBitmapUaGray = Value;
    RequestRedraw();
}

void TPreFelter::SetColor(TColor Value)
{
    FColor = Value;
    RequestRedraw();
}

void TPreFelter::SetTabStop(bool Value)
{
    FTabStop = Value;
    // The focus handlers below do nothing while FTabStop is false.
    setFocusPolicy(Value ? Qt::StrongFocus : Qt::NoFocus);
}

void TPreFelter::ComputeLayout()
{
    const int W = width();
    const int H = height();
    // The rectangles nest. GrundRekt is the whole widget, right and bottom inclusive. IndreRekt
    // lies inside the outer frame's width, ClientRekt lies further in by the client distances, and
    // CompoRekt lies inside the frame's own distances. BitRekt and FeltRekt lie inside the inner
    // frame. Example: 100 wide with frame width 2 and AfstandV and AfstandH 3, CompoRekt runs from
    // 5 to 94.
    FGrundRekt = Ordered(Rect(0, 0, W - 1, H - 1));
    FClientRekt = FGrundRekt;
    if (!FRammeYdre) {
        FIndreRekt = FClientRekt;
        FCompoRekt = FGrundRekt;
        FCompoBeregnet = false;
    } else {
        const int B = std::max(FRammeYdre->Bredde(), 0);
        const int CL = FRammeYdre->ClientLodret();
        const int CV = FRammeYdre->ClientVandret();
        FClientRekt = Ordered(Rect(B + CL, B + CV, W - B - CL, H - B - CV));
        FIndreRekt = Ordered(Rect(B, B, W - B, H - B));
        FCompoRekt = Ordered(Rect(B + FRammeYdre->AfstandV(), B + FRammeYdre->AfstandO(),
            W - B - FRammeYdre->AfstandH() - 1, H - B - FRammeYdre->AfstandN() - 1));
        // With TilpasAlign set, FCompoBeregnet stays false and EnsureLayout recomputes the layout
        // at every paint; without an outer frame it is recomputed every time too.
        FCompoBeregnet = !FRammeYdre->TilpasAlign();
    }
    if (FRammeIndre) {
        const int B2 = std::max(FRammeIndre->Bredde(), 0);
        const int AL = FRammeIndre->AfstandLodret();
        const int AV = FRammeIndre->AfstandVandret();
        const TRect& C = FCompoRekt;
        FBitRekt = Ordered(Rect(C.Left + B2, C.Top + B2, C.Right - B2 + 1, C.Bottom - B2 + 1));
        FFeltRekt = Ordered(Rect(C.Left + B2 + AL, C.Top + B2 + AV, C.Right - B2 - AL, C.Bottom - B2 - AV));
    } else {
        FBitRekt = FCompoRekt;
        FFeltRekt = FCompoRekt;
    }
}

TRect TPreFelter::ClientArea()
{
    const TRect Proposed = Rect(0, 0, width(), height());
    if (!FRammeYdre)
        return Proposed;
    // Without NytClientRect only the frame width is taken off and the layout is left as it was.
    // Otherwise the layout is recomputed and the descendant's LaidOutClientArea decides.
    if (!FRammeYdre->NytClientRect()) {
        const int B = std::max(FRammeYdre->Bredde(), 0);
        return Ordered(Rect(B, B, width() - B, height() - B));
    }
    ComputeLayout();
    return LaidOutClientArea();
}

void TPreFelter::UpdateClientMargins()
{
    const TRect Area = ClientArea();
    // Example: 100 wide with Area.Right 96 gives a right margin of 4; negative margins become 0.
    setContentsMargins(std::max(Area.Left, 0), std::max(Area.Top, 0), std::max(width() - Area.Right, 0),
        std::max(height() - Area.Bottom, 0));
}

void TPreFelter::InvalidateLayout()
{
    FCompoBeregnet = false;
    UpdateClientMargins();
    RequestRedraw();
}

// A widget that is not shown hears of no resize, so the size is compared at every paint.
void TPreFelter::EnsureLayout()
{
    if (size() != FLayoutSize) {
        FLayoutSize = size();
        InvalidateLayout();
    }
    if (!FCompoBeregnet)
        ComputeLayout();
}

void TPreFelter::RequestRedraw()
{
    FNeedsPaint = true;
    update();
}

void TPreFelter::Redraw()
{
    // FScreen is at least 1 by 1 and is replaced only when the size changes. Painting happens
    // inside a TPaintScope, and update() then copies the buffer to the screen.
    const QSize Size(std::max(width(), 1), std::max(height(), 1));
    if (FScreen.size() != Size)
        FScreen = QImage(Size, QImage::Format_RGB32);
    EnsureLayout();
    {
        TPaintScope Scope;
        TCanvas Can(&FScreen);
        PaintPanel(Can);
    }
    FNeedsPaint = false;
    update();
}

void TPreFelter::PaintPanel(TCanvas& Can)
{
    // The order is the paint order: background colour, outer frame, outer bitmap, inner frame,
    // inner bitmap, each drawn over the last. FCompoPainted tells the rest of the code that the
    // buffer holds a full paint.
    Can.Brush().SetStyle(bsSolid);
    Can.Brush().SetColor(FColor);
    Can.FillRect(Rect(0, 0, FScreen.width(), FScreen.height()));
    const int State = isEnabled() ? tsNormal : tsInaktiv;
    if (FRammeYdre)
        FRammeYdre->MakeRamme(Can, FGrundRekt, State, FFocus);
    DrawBackground(Can, FBitmapGrund, FIndreRekt);
    if (FRammeIndre)
        FRammeIndre->MakeRamme(Can, FCompoRekt, State, FFocus);
    DrawBackground(Can, FBitmapIndre, FBitRekt);
    FCompoPainted = true;
}

// Stretches the bitmap into R (right and bottom excluded); on a disabled panel with
// BitmapUaGray every pixel whose x + y is even is then covered with grey.
void TPreFelter::DrawBackground(TCanvas& Can, const TBitmap& Bitmap, const TRect& R) const
{
    if (Bitmap.Empty() || R.IsEmpty())
        return;
    Can.StretchDraw(R, Bitmap);
    if (isEnabled() || !FBitmapUaGray)
        return;
    QImage* Target = Can.Target();
    const QRgb Grey = ToQRgb(clGray);
    const int X0 = std::max(R.Left, 0);
    const int X1 = std::min(R.Right, Target->width());
    for (int Y = std::max(R.Top, 0); Y < std::min(R.Bottom, Target->height()); ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(Target->scanLine(Y));
        // The start shifts by one when X0 + Y is odd, so only pixels with an even x + y turn grey:
        // with X0 3 on row 4, the row starts at 4.
        for (int X = X0 + ((X0 + Y) & 1); X < X1; X += 2)
            Line[X] = Grey;
    }
}

void TPreFelter::ShowRect(const TRect& R)
{
    // TRect is inclusive here, hence the +1 on width and height.
    update(QRect(R.Left, R.Top, R.Right - R.Left + 1, R.Bottom - R.Top + 1));
}

void TPreFelter::RedrawFocusFrames()
{
    const bool YdreShows = FRammeYdre && FRammeYdre->FocusRamme();
    const bool IndreShows = FRammeIndre && FRammeIndre->FocusRamme();
    // A frame losing its focus ring has one ring fewer, so the whole control is painted again.
    if (FCompoPainted && (YdreShows || IndreShows))
        Redraw();
}

void TPreFelter::paintEvent(QPaintEvent* Event)
{
    // The buffer is painted again only when a repaint was asked for or the size changed; otherwise
    // the damaged rectangle is just copied from it.
    if (FNeedsPaint || FScreen.size() != size())
        Redraw();
    QPainter Painter(this);
    Painter.drawImage(Event->rect(), FScreen, Event->rect());
}

void TPreFelter::resizeEvent(QResizeEvent*)
{
    InvalidateLayout();
}

void TPreFelter::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::EnabledChange) {
        // EnabledChanged runs before the repaint, so the new state shows in the same paint; a
        // panel not yet painted only asks for a paint.
        EnabledChanged();
        if (FCompoPainted)
            Redraw();
        else
            RequestRedraw();
    }
    QWidget::changeEvent(Event);
}

void TPreFelter::focusInEvent(QFocusEvent* Event)
{
    // The base handler runs first. FFocus is set before FocusEntered and the frame repaint, so
    // both see the new state.
    QWidget::focusInEvent(Event);
    if (!FTabStop)
        return;
    FFocus = true;
    FocusEntered();
    RedrawFocusFrames();
}

void TPreFelter::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    if (!FTabStop)
        return;
    FFocus = false;
    FocusLeft();
    RedrawFocusFrames();
}

void TPreFelter::enterEvent(QEnterEvent*)
{
    PointerEntered();
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TPreFelter::leaveEvent(QEvent*)
{
    PointerLeft();
    if (OnMouseLeave)
        OnMouseLeave(this);
}

// A double click is first the double-click event, then a press like any other.
void TPreFelter::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (OndblClick)
        OndblClick(this);
    // The press goes through the virtual mousePressEvent, so a descendant handles the second press
    // as a normal one.
    mousePressEvent(Event);
}

QString TPreFelter::ExtractFileName(const QString& FNavn)
{
    // Either separator counts. Without one, lastIndexOf gives -1 and the whole string is returned.
    const qsizetype Slash
        = std::max(FNavn.lastIndexOf(QLatin1Char('/')), FNavn.lastIndexOf(QLatin1Char('\\')));
    return FNavn.mid(Slash + 1);
}

QString TPreFelter::FilCaption(const QString& FNavn)
{
    const QString Name = ExtractFileName(FNavn);
    // The name is cut at its first dot, so "b.tar.gz" gives "b"; a name starting with a dot gives
    // an empty caption.
    const qsizetype Dot = Name.indexOf(QLatin1Char('.'));
    return Dot < 0 ? Name : Name.left(Dot);
}

bool TPreFelter::KunBitmap(const QString& FNavn, TBitmap& Bitmap)
{
    // Anything that is not a regular file, a directory included, is reported as ftFilIkkeFundet
    // through OnFejl before the base loader is asked.
    if (!QFileInfo(FNavn).isFile()) {
        if (OnFejl)
            OnFejl(this, ftFilIkkeFundet, FNavn);
        return false;
    }
    return TPreGrundCompo::KunBitmap(FNavn, Bitmap);
}
