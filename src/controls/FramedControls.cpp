/*
 * Implements a family of self-painted controls that draw into an off-screen image, FScreen, and
 * copy it to the widget in paintEvent. TPreGrundCompo owns the buffer: RequestRedraw marks it
 * stale, and paintEvent rebuilds it through the virtual PaintCompo before copying the exposed
 * part. TPreRammeCompo adds an outer frame, three layout rectangles, a background colour or
 * picture, and focus tracking. Its layout is computed lazily: InvalidateLayout clears the flags
 * and EnsureLayout recomputes before painting. The subclasses extend PaintCompo to draw a scaled
 * picture, a stepped progress bar with a caption, a grooved separator, or a three-colour gradient.
 */
#include "controls/FramedControls.h"

#include "platform/Numerics.h"
#include "util/PictureFiles.h"
#include "util/ScopedValue.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Keeps a rectangle from turning inside out when a control is smaller than its frame.
TRect Ordered(TRect R)
{
    R.Right = std::max(R.Right, R.Left);
    R.Bottom = std::max(R.Bottom, R.Top);
    return R;
}

// R with its right column and bottom row included, for the fills that take exclusive edges.
TRect Inclusive(const TRect& R)
{
    return Rect(R.Left, R.Top, R.Right + 1, R.Bottom + 1);
}

} // namespace

// --- TPreGrundCompo ---

TPreGrundCompo::TPreGrundCompo(QWidget* Parent)
    : QWidget(Parent)
{
    // paintEvent covers every exposed pixel from the buffer, so Qt need not erase the widget
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(64, 64);
}

void TPreGrundCompo::SetJpgKvalitet(int Value)
{
    FJpgKvalitet = std::clamp(Value, 1, 100);
}

bool TPreGrundCompo::KunBitmap(const QString& FNavn, TBitmap& Bitmap)
{
    // No file over 256 MiB: the controls show previews, not posters.
    return LoadPictureFile(
        FNavn, Bitmap, { .IconTransparent = TransparentColour, .MaxFileBytes = qint64(256) << 20 });
}

void TPreGrundCompo::Redraw()
{
    // A zero-sized widget still gets a 1×1 buffer. The buffer is only reallocated when the size
    // changes, and FPainting is set while PaintCompo runs.
    const QSize Size(std::max(width(), 1), std::max(height(), 1));
    if (FScreen.size() != Size)
        FScreen = QImage(Size, QImage::Format_RGB32);
    {
        const TFlagScope Busy(FPainting);
        TCanvas Can(&FScreen);
        PaintCompo(Can);
    }
    FCompoPainted = true;
    FNeedsPaint = false;
    update();
}

void TPreGrundCompo::RequestRedraw()
{
    // Defers the work to the next paintEvent, unlike Redraw, which paints the buffer at once.
    FNeedsPaint = true;
    update();
}

void TPreGrundCompo::PaintCompo(TCanvas& Can)
{
    Can.Brush().SetStyle(bsSolid);
    Can.Brush().SetColor(clBtnFace);
    Can.FillRect(Rect(0, 0, FScreen.width(), FScreen.height()));
}

void TPreGrundCompo::ShowRect(const TRect& R)
{
    // The TRect is taken as inclusive here, hence the extra pixel in each direction.
    update(QRect(R.Left, R.Top, R.Right - R.Left + 1, R.Bottom - R.Top + 1));
}

void TPreGrundCompo::paintEvent(QPaintEvent* Event)
{
    // Only the exposed rectangle is copied from the buffer.
    if (FNeedsPaint || FScreen.size() != size())
        Redraw();
    QPainter Painter(this);
    Painter.drawImage(Event->rect(), FScreen, Event->rect());
}

// --- TPreRammeCompo ---

TPreRammeCompo::TPreRammeCompo(QWidget* Parent)
    : TPreGrundCompo(Parent)
{
}

void TPreRammeCompo::SetRammeYdre(TRammeGrundX* Value)
{
    FRammeYdre = Value;
    InvalidateLayout();
}

void TPreRammeCompo::SetBitmapGrund(const TBitmap& Value)
{
    FBitmapGrund.Assign(Value);
    RequestRedraw();
}

void TPreRammeCompo::SetBitmapUaGray(bool Value)
{
    FBitmapUaGray = Value;
    RequestRedraw();
}

void TPreRammeCompo::SetColor(TColor Value)
{
    FColor = Value;
    RequestRedraw();
}

void TPreRammeCompo::SetTabStop(bool Value)
{
    FTabStop = Value;
    setFocusPolicy(Value ? Qt::StrongFocus : Qt::NoFocus);
}

void TPreRammeCompo::ComputeLayout()
{
    const int W = width();
    const int H = height();
    // GrundRekt uses inclusive corners, IndreRekt lies inside the frame border, and CompoRekt is
    // further inset by the four distances. For example W 100, H 40, border 2 and every distance 3
    // give Grund (0,0,99,39), Indre (2,2,98,38) and Compo (5,5,94,34).
    FGrundRekt = Ordered(Rect(0, 0, W - 1, H - 1));
    if (FRammeYdre) {
        const int B = std::max(FRammeYdre->Bredde(), 0);
        FIndreRekt = Ordered(Rect(B, B, W - B, H - B));
        FCompoRekt = Ordered(Rect(B + FRammeYdre->AfstandV(), B + FRammeYdre->AfstandO(),
            W - B - FRammeYdre->AfstandH() - 1, H - B - FRammeYdre->AfstandN() - 1));
        // The layout is only kept as computed with a frame that does not ask for TilpasAlign.
        // FYdreForandret tells subclasses that the frame layout changed.
        FCompoBeregnet = !FRammeYdre->TilpasAlign();
    } else {
        FIndreRekt = Rect(0, 0, W, H);
        FCompoRekt = FGrundRekt;
        FCompoBeregnet = false;
    }
    FYdreForandret = true;
}

void TPreRammeCompo::UpdateClientMargins()
{
    int L = 0;
    int T = 0;
    int R = 0;
    int B = 0;
    if (FRammeYdre) {
        ComputeLayout();
        if (FCompoBeregnet) {
            L = FCompoRekt.Left;
            T = FCompoRekt.Top;
            R = width() - 1 - FCompoRekt.Right;
            B = height() - 1 - FCompoRekt.Bottom;
        } else if (!FRammeYdre->NytClientRect()) {
            L = T = R = B = std::max(FRammeYdre->Bredde(), 0);
        }
    }
    setContentsMargins(std::max(L, 0), std::max(T, 0), std::max(R, 0), std::max(B, 0));
}

void TPreRammeCompo::InvalidateLayout()
{
    FCompoBeregnet = false;
    UpdateClientMargins();
    // The flag is cleared again because UpdateClientMargins may have set it, so the next
    // EnsureLayout lays out afresh.
    FCompoBeregnet = false;
    RequestRedraw();
}

// A control that is not shown hears of no resize, so the size is compared at every paint.
void TPreRammeCompo::EnsureLayout()
{
    if (size() != FLayoutSize) {
        FLayoutSize = size();
        InvalidateLayout();
    }
    if (!FCompoBeregnet)
        ComputeLayout();
}

void TPreRammeCompo::PaintCompo(TCanvas& Can)
{
    // The frame is drawn in the normal or inactive state, with the focus look when FFocus is set.
    // The background picture is then drawn over the inner rectangle.
    FCompoPainted = true;
    EnsureLayout();
    Can.Brush().SetStyle(bsSolid);
    Can.Brush().SetColor(FColor);
    Can.FillRect(Rect(0, 0, FScreen.width(), FScreen.height()));
    if (FRammeYdre)
        FRammeYdre->MakeRamme(Can, FGrundRekt, isEnabled() ? tsNormal : tsInaktiv, FFocus);
    DrawBackground(Can);
}

// Stretches the background picture into IndreRekt; on a disabled control with BitmapUaGray
// every pixel whose x + y is even is then covered with grey.
void TPreRammeCompo::DrawBackground(TCanvas& Can)
{
    if (FBitmapGrund.Empty() || FIndreRekt.IsEmpty())
        return;
    Can.StretchDraw(FIndreRekt, FBitmapGrund);
    if (isEnabled() || !FBitmapUaGray)
        return;
    QImage* Target = Can.Target();
    const QRgb Grey = ToQRgb(clGray);
    // Drawing is clipped to the image. Each row starts at the parity that makes x + y even: for
    // row 3 with X0 = 2 it starts at x = 3.
    const int X0 = std::max(FIndreRekt.Left, 0);
    const int X1 = std::min(FIndreRekt.Right, Target->width());
    for (int Y = std::max(FIndreRekt.Top, 0); Y < std::min(FIndreRekt.Bottom, Target->height()); ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(Target->scanLine(Y));
        for (int X = X0 + ((X0 + Y) & 1); X < X1; X += 2)
            Line[X] = Grey;
    }
}

void TPreRammeCompo::OpfriskGrund(TCanvas& Can)
{
    // Repaints only the content area. A background picture is redrawn whole; otherwise CompoRekt,
    // including its edges, is filled with the frame's field colour when MedFeltFarve is set, or
    // with FColor.
    if (!FBitmapGrund.Empty()) {
        DrawBackground(Can);
        return;
    }
    const bool FrameFill = FRammeYdre && FRammeYdre->MedFeltFarve();
    Can.Brush().SetStyle(bsSolid);
    Can.Brush().SetColor(FrameFill ? FRammeYdre->FarveFelt() : FColor);
    Can.FillRect(Inclusive(FCompoRekt));
}

void TPreRammeCompo::OpfriskGrund()
{
    DrawOnScreen([this](TCanvas& Can) { OpfriskGrund(Can); });
}

void TPreRammeCompo::FocusChanged()
{
    // Focus only changes the look of frames that draw a focus frame, so other frames are not
    // repainted.
    if (FCompoPainted && FRammeYdre && FRammeYdre->FocusRamme())
        Redraw();
}

void TPreRammeCompo::resizeEvent(QResizeEvent*)
{
    InvalidateLayout();
}

void TPreRammeCompo::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::EnabledChange) {
        FTilstand = isEnabled() ? 1 : 0;
        FOldTilstand = -1;
        // A control that has already painted is redrawn at once; otherwise the redraw waits for
        // its first paintEvent.
        if (FCompoPainted)
            Redraw();
        else
            RequestRedraw();
    }
    QWidget::changeEvent(Event);
}

void TPreRammeCompo::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    // Focus on a control without TabStop, or focus gained while it paints, leaves FFocus and the
    // frame as they are.
    if (!FTabStop || FPainting)
        return;
    FFocus = true;
    FocusChanged();
}

void TPreRammeCompo::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    if (!FTabStop)
        return;
    FFocus = false;
    FocusChanged();
}

// --- TRammeCompo ---

TRammeCompo::TRammeCompo(QWidget* Parent)
    : TPreRammeCompo(Parent)
{
}

// --- TBilCompo ---

TBilCompo::TBilCompo(QWidget* Parent)
    : TPreRammeCompo(Parent)
{
}

void TBilCompo::TakePicture(TBitmap&& Picture)
{
    // The control takes the moved picture. Its real size is taken from the picture, replacing any
    // size set earlier.
    FBitmapBil = std::make_unique<TBitmap>(std::move(Picture));
    FRealBredde = FBitmapBil->Width();
    FRealHojde = FBitmapBil->Height();
    NewPaint();
}

void TBilCompo::SetBitmapBil(const TBitmap& Value)
{
    TBitmap Copy;
    // The caller's bitmap is copied, not taken.
    Copy.Assign(Value);
    TakePicture(std::move(Copy));
}

void TBilCompo::SetRealBredde(int Value)
{
    FRealBredde = std::max(Value, 0);
    NewPaint();
}

void TBilCompo::SetRealHojde(int Value)
{
    FRealHojde = std::max(Value, 0);
    NewPaint();
}

bool TBilCompo::LoadBitmap(const QString& FNavn)
{
    TBitmap Picture;
    // A failed load leaves the current picture as it was.
    if (!KunBitmap(FNavn, Picture))
        return false;
    TakePicture(std::move(Picture));
    return true;
}

void TBilCompo::FreeBitmap()
{
    FBitmapBil.reset();
    FRealBredde = 0;
    FRealHojde = 0;
    NewPaint();
}

void TBilCompo::NewPaint()
{
    // The placement is computed before painting, so it is ready even when the redraw is deferred.
    ComputePlacement();
    if (FCompoPainted)
        Redraw();
    else
        RequestRedraw();
}

// Shrinks the picture to fit (never enlarging it) and centres it; a picture without size
// gets an empty place.
void TBilCompo::ComputePlacement()
{
    EnsureLayout();
    const int W = std::max(FCompoRekt.Right - FCompoRekt.Left, 0);
    const int H = std::max(FCompoRekt.Bottom - FCompoRekt.Top, 0);
    int SW = 0;
    int SH = 0;
    if (FRealBredde > 0 && FRealHojde > 0) {
        // The scale is the smaller of the two ratios, capped at 1. For example a 200×100 area with
        // a 400×100 picture gives min(0.5, 1) = 0.5, so the picture is drawn 200×50 starting 25
        // pixels down. A picture without size gets a zero-sized rectangle at the centre, so
        // nothing is drawn.
        const double Scale
            = std::min(std::min(double(W) / FRealBredde, 1.0), std::min(double(H) / FRealHojde, 1.0));
        SW = Round(FRealBredde * Scale);
        SH = Round(FRealHojde * Scale);
    }
    const int X = FCompoRekt.Left + (W - SW) / 2;
    const int Y = FCompoRekt.Top + (H - SH) / 2;
    FDrect = Rect(X, Y, X + SW, Y + SH);
    FRektBeregnet = true;
    FYdreForandret = false;
}

void TBilCompo::InvalidateLayout()
{
    FRektBeregnet = false;
    TPreRammeCompo::InvalidateLayout();
}

void TBilCompo::PaintCompo(TCanvas& Can)
{
    TPreRammeCompo::PaintCompo(Can);
    // The placement is computed again when the frame layout changed since it was last placed.
    if (!FRektBeregnet || FYdreForandret)
        ComputePlacement();
    if (FBitmapBil && !FBitmapBil->Empty() && !FDrect.IsEmpty())
        Can.StretchDraw(FDrect, *FBitmapBil);
}

// --- TPreTekst ---

TPreTekst::TPreTekst(QWidget* Parent)
    : TPreRammeCompo(Parent)
{
}

void TPreTekst::SetTekstBog(TTekstX* Value)
{
    FTekstBog = Value;
    if (FTekstBog) {
        QPointer<TPreTekst> Self(this);
        // Only painting of this control itself suppresses the redraw request.
        FTekstBog->OnChange = [Self](TTekstGrundX*) {
            if (Self && !Self->Painting())
                Self->RequestRedraw();
        };
    }
    RequestRedraw();
}

void TPreTekst::SetFont(const TFont& Value)
{
    FFont.Assign(Value);
    RequestRedraw();
}

// Clears the content area, writes S over it, then reports S through OnChange.
void TPreTekst::UdskrivTekst(const QString& S)
{
    DrawOnScreen([&](TCanvas& Can) {
        OpfriskGrund(Can);
        if (FTekstBog)
            FTekstBog->SkrivTekst(Can, FCompoRekt, FFont, S, isEnabled() ? tsNormal : tsInaktiv);
    });
    if (OnChange)
        OnChange(this, S);
}

// --- TProgressCompo ---

TProgressCompo::TProgressCompo(QWidget* Parent)
    : TPreTekst(Parent)
{
    resize(110, 30);
}

void TProgressCompo::ResetRange()
{
    // Any change of Min, Max or Trin puts both the stepped value and the position back to Min.
    FStepPos = FMin;
    FPosition = FMin;
    if (FCompoPainted)
        Redraw();
    else
        RequestRedraw();
}

void TProgressCompo::SetMin(int Value)
{
    if (Value == FMin)
        return;
    FMin = Value;
    ResetRange();
}

void TProgressCompo::SetMax(int Value)
{
    if (Value == FMax)
        return;
    FMax = Value;
    ResetRange();
}

void TProgressCompo::SetTrin(int Value)
{
    if (Value == FTrin)
        return;
    FTrin = Value;
    ResetRange();
}

void TProgressCompo::SetStepBitmap(const TBitmap& Value)
{
    FStepBitmap.Assign(Value);
    RequestRedraw();
}

void TProgressCompo::SetPosition(int Value)
{
    ApplyPosition(Value);
}

// The bar follows the position only in whole steps: growing, once the position has gone a
// step past the shown value; shrinking, once it has gone a step below it (clearing first).
void TProgressCompo::ApplyPosition(int Value)
{
    if (FComponentMade && Value == FPosition)
        return;
    // FPosition keeps the raw value while A is clamped to Min..Max. For example Min 0, Max 100,
    // Trin 10 and a stepped value of 20: 25 is stored without drawing, and 34 steps to 30 and
    // draws, clearing only when FOpfrisk is set. Falling from 30, 25 does nothing, but 12 steps to
    // 10 and clears first.
    const int A = std::max(FMin, std::min(Value, FMax));
    if (A == FPosition)
        return;
    const int Old = FPosition;
    FPosition = Value;
    const long long Step = std::max(FTrin, 1);
    bool Clear = true;
    if (A > Old) {
        if (A < FStepPos + Step)
            return;
        Clear = FOpfrisk;
    } else if (A > FStepPos - Step) {
        return;
    }
    // For non-negative values this rounds down to a multiple of the step: 34 becomes 30.
    FStepPos = int((A / Step) * Step);
    // Before the first paint only the state changes; the first PaintCompo draws the bar.
    if (FComponentMade)
        DrawBarNow(Clear);
}

TRect TProgressCompo::BarRect() const
{
    const TRect& C = FCompoRekt;
    // The stepped value sets the length. A horizontal bar grows from the left, a vertical one from
    // the bottom. For example 30 of 0..100 in a 200-pixel area gives 60 pixels.
    const double Share = FMax == FMin ? 0.0 : (double(FStepPos) - FMin) / (double(FMax) - FMin);
    if (FOrientering == coVandret) {
        const int Full = std::max(C.Right - C.Left, 0);
        const int Length = std::clamp(Round(Full * Share), 0, Full);
        return Rect(C.Left, C.Top, C.Left + Length, C.Bottom);
    }
    const int Full = std::max(C.Bottom - C.Top, 0);
    const int Length = std::clamp(Round(Full * Share), 0, Full);
    return Rect(C.Left, C.Bottom - Length, C.Right, C.Bottom);
}

void TProgressCompo::DrawBar(TCanvas& Can)
{
    if (FMax == FMin)
        return;
    const TRect R = BarRect();
    if (FStepBitmap.Empty()) {
        Can.Brush().SetStyle(bsSolid);
        Can.Brush().SetColor(FColorStep);
        Can.FillRect(R);
    } else if (!R.IsEmpty()) {
        Can.StretchDraw(R, FStepBitmap);
    }
    if (OnProgress) {
        // The percentage uses the raw position, not the stepped one, clamped to 0..100: a position
        // of 34 reports 34 while the bar shows 30. It is reported on every bar draw.
        const double Share = (double(FPosition) - FMin) / (double(FMax) - FMin);
        OnProgress(this, std::uint8_t(std::clamp(Round(Share * 100), 0, 100)));
    }
}

void TProgressCompo::WriteTekst(TCanvas& Can)
{
    if (FTekstBog && !FTekst.isEmpty())
        FTekstBog->SkrivTekst(Can, FCompoRekt, FFont, FTekst, tsNormal);
}

void TProgressCompo::DrawBarNow(bool ClearFirst)
{
    DrawOnScreen([&](TCanvas& Can) {
        if (ClearFirst)
            OpfriskGrund(Can);
        DrawBar(Can);
        WriteTekst(Can);
    });
}

void TProgressCompo::SetTekst(const QString& Value)
{
    if (Value == FTekst)
        return;
    FTekst = Value;
    // The new caption replaces the old one: the content is cleared and the bar drawn again.
    if (FComponentMade)
        DrawBarNow(true);
}

void TProgressCompo::PaintCompo(TCanvas& Can)
{
    TPreTekst::PaintCompo(Can);
    // The pending position is applied before the control is marked made, so ApplyPosition cannot
    // call DrawBarNow from within painting. The bar is drawn directly below.
    if (!FComponentMade) {
        ApplyPosition(FPosition);
        FComponentMade = true;
    }
    DrawBar(Can);
    WriteTekst(Can);
}

// --- TSeperator ---

TSeperator::TSeperator(QWidget* Parent)
    : TPreRammeCompo(Parent)
{
    resize(8, 22);
}

void TSeperator::SetMedRille(bool Value)
{
    Change(FMedRille, Value);
}
void TSeperator::SetOrientering(TSplitOrientering Value)
{
    Change(FOrientering, Value);
}
void TSeperator::SetRetning(TSplitRetning Value)
{
    Change(FRetning, Value);
}
void TSeperator::SetRilleBredde(int Value)
{
    Change(FRilleBredde, Value);
}
void TSeperator::SetRilleSpace(int Value)
{
    Change(FRilleSpace, Value);
}
void TSeperator::SetFarveLys(TColor Value)
{
    Change(FFarveLys, Value);
}
void TSeperator::SetFarveSkygge(TColor Value)
{
    Change(FFarveSkygge, Value);
}

void TSeperator::PaintCompo(TCanvas& Can)
{
    TPreRammeCompo::PaintCompo(Can);
    if (!FMedRille)
        return;
    // Draws two parallel lines of pen width RilleBredde, RilleBredde apart and inset RilleSpace
    // from the ends. Sunken (srInd) draws the first line in the shadow colour and the second in
    // the light colour; the other direction swaps them. For example a vertical groove in a width
    // of 8 uses x = 3 and x = 3 + RilleBredde.
    const int W = width();
    const int H = height();
    const int RB = FRilleBredde;
    const int RS = FRilleSpace;
    struct TLine
    {
        TPoint From;
        TPoint To;
    };
    TLine First;
    TLine Second;
    switch (FOrientering) {
    case soLodret: {
        const int X0 = W / 2 - 1;
        First = { Point(X0, RS), Point(X0, H - RS) };
        Second = { Point(X0 + RB, RS), Point(X0 + RB, H - RS) };
        break;
    }
    case soVandret: {
        const int Y0 = H / 2 - 1;
        First = { Point(RS, Y0), Point(W - RS, Y0) };
        Second = { Point(RS, Y0 + RB), Point(W - RS, Y0 + RB) };
        break;
    }
    // The rising diagonal runs from bottom left to top right, and the second line is shifted down
    // by the groove width.
    case soOpHojre:
        First = { Point(RS, H - RS), Point(W - RS, RS) };
        Second = { Point(RS, H - RS + RB), Point(W - RS, RS + RB) };
        break;
    case soNedHojre:
        First = { Point(RS, RS + RB), Point(W - RS, H - RS + RB) };
        Second = { Point(RS, RS), Point(W - RS, H - RS) };
        break;
    }
    const bool Sunken = FRetning == srInd;
    Can.Pen().SetStyle(psSolid);
    Can.Pen().SetMode(pmCopy);
    Can.Pen().SetWidth(RB);
    for (const auto& [Line, Colour] : { std::pair { First, Sunken ? FFarveSkygge : FFarveLys },
             std::pair { Second, Sunken ? FFarveLys : FFarveSkygge } }) {
        Can.Pen().SetColor(Colour);
        Can.MoveTo(Line.From.X, Line.From.Y);
        Can.LineTo(Line.To.X, Line.To.Y);
    }
    // The pen width is put back to 1 for the painting that follows.
    Can.Pen().SetWidth(1);
}

// --- TPreFadeCompo ---

TPreFadeCompo::TPreFadeCompo(QWidget* Parent)
    : TPreRammeCompo(Parent)
{
}

void TPreFadeCompo::SetStartFarve(TColor Value)
{
    FStartFarve = Value;
    ColourChanged();
}

void TPreFadeCompo::SetMellemFarve(TColor Value)
{
    FMellemFarve = Value;
    ColourChanged();
}

void TPreFadeCompo::SetSlutFarve(TColor Value)
{
    FSlutFarve = Value;
    ColourChanged();
}

void TPreFadeCompo::ColourChanged()
{
    DrawOnScreen([this](TCanvas& Can) { DrawGradient(Can); });
}

void TPreFadeCompo::PaintCompo(TCanvas& Can)
{
    TPreRammeCompo::PaintCompo(Can);
    DrawGradient(Can);
}

// Column 0 is the start colour, the middle column the middle colour and the last column the
// end colour; the columns between are graded over half the width each.
void TPreFadeCompo::DrawGradient(TCanvas& Can)
{
    const TRect& C = FCompoRekt;
    // For example N = 9 gives Half = 4. Columns 1–3 grade from start to middle in quarters, column
    // 4 is the middle colour, columns 5–7 grade from middle to end, and column 8 is the end
    // colour. With N = 1 the loops are skipped and the end colour is painted last, so no division
    // by a zero Half happens.
    const int N = C.Right - C.Left + 1;
    if (N <= 0)
        return;
    const int Half = N / 2;
    const TColor S = ColorToRGB(FStartFarve);
    const TColor M = ColorToRGB(FMellemFarve);
    const TColor E = ColorToRGB(FSlutFarve);
    Can.Pen().SetStyle(psSolid);
    Can.Pen().SetMode(pmCopy);
    Can.Pen().SetWidth(1);
    auto Column = [&](int Q, TColor Colour) {
        Can.Pen().SetColor(Colour);
        Can.MoveTo(C.Left + Q, C.Top);
        Can.LineTo(C.Left + Q, C.Bottom);
    };
    auto Graded = [Half](TColor From, TColor To, int Step) {
        auto Channel = [&](int A, int B) { return Round(A + double(Step) * (B - A) / Half); };
        return RGB(Channel(GetRValue(From), GetRValue(To)), Channel(GetGValue(From), GetGValue(To)),
            Channel(GetBValue(From), GetBValue(To)));
    };
    Column(0, S);
    for (int Q = 1; Q <= Half - 1; ++Q)
        Column(Q, Graded(S, M, Q));
    Column(Half, M);
    for (int Q = Half + 1; Q <= N - 2; ++Q)
        Column(Q, Graded(M, E, Q - Half));
    Column(N - 1, E);
}

TColor TPreFadeCompo::GetColor(int Pos) const
{
    // Reads the painted buffer on the middle row of the content area, Pos pixels from its left
    // edge. It returns clInvalid before the first paint or outside the buffer.
    const int X = FCompoRekt.Left + Pos;
    const int Y = FCompoRekt.Top + (FCompoRekt.Bottom - FCompoRekt.Top) / 2;
    if (FScreen.isNull() || X < 0 || Y < 0 || X >= FScreen.width() || Y >= FScreen.height())
        return clInvalid;
    return FromQRgb(FScreen.pixel(X, Y));
}

// --- TFadeCompo ---

TFadeCompo::TFadeCompo(QWidget* Parent)
    : TPreFadeCompo(Parent)
{
}

void TFadeCompo::mousePressEvent(QMouseEvent* Event)
{
    // A press is only reported when a handler is set. The position is rounded to whole pixels in
    // widget coordinates.
    if (!OnMouseDown)
        return;
    const QPoint P = Event->position().toPoint();
    OnMouseDown(this, MouseButtonOf(Event->button()), ShiftStateOf(*Event), P.x(), P.y());
}
