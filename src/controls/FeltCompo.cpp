// The field grid, its images and its captions.
#include "controls/PreFelter.h"

#include <algorithm>

namespace {

// Right and Bottom are exclusive, so a point on a field's right or bottom edge is outside it.
bool Holds(const TRect& R, int X, int Y)
{
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

// Size and start of N fields with gaps of Gap in Span pixels: the pixels left over are
// shared out before the first field and after the last.
struct TSpan
{
    int Size = 0;
    int Start = 0;
};

// For example Span 100, N 3, Gap 5 leaves Free 90, so Size is 30 and Start is 0. Span 102 leaves
// Free 92, so Size is 30 and Start is (92 % 3) / 2 = 1. When the gaps use up the span, the result
// is a zero size at 0. N must be at least 1, which the grid setters ensure.
TSpan ShareOut(int Span, int N, int Gap)
{
    const int Free = Span - (N - 1) * Gap;
    if (Free <= 0)
        return {};
    return { Free / N, (Free % N) / 2 };
}

} // namespace

TFCompo::TFCompo(QWidget* Parent)
    : TPreFelter(Parent)
{
    // Sizes F for the default grid so the field array is valid before the first layout.
    ResizeFields();
}

void TFCompo::SetRammeFelt(TRammeFeltX* Value)
{
    FRammeFelt = Value;
    InvalidateLayout();
}

void TFCompo::SetAutoDim(bool Value)
{
    FAutoDim = Value;
    InvalidateLayout();
}

void TFCompo::SetNumLodret(bool Value)
{
    FNumLodret = Value;
    InvalidateLayout();
}

void TFCompo::SetFeltBredde(int Value)
{
    // With AutoDim on, the layout computes the field width itself, so a set value is ignored.
    if (FAutoDim)
        return;
    FFeltBredde = std::max(Value, 0);
    InvalidateLayout();
}

void TFCompo::SetFeltHojde(int Value)
{
    if (FAutoDim)
        return;
    // The height is kept at least 1 because the fixed-height layout divides by it as the row step.
    FFeltHojde = std::max(Value, 1);
    InvalidateLayout();
}

void TFCompo::SetAntalVandret(int Value)
{
    // A column count outside 1..MaxFeltSide is clamped. ResizeFields rebuilds F and trims Antal to
    // the new capacity.
    FAntalVandret = std::clamp(Value, 1, MaxFeltSide);
    ResizeFields();
    InvalidateLayout();
}

void TFCompo::SetAntalLodret(int Value)
{
    FAntalLodret = std::clamp(Value, 1, MaxFeltSide);
    ResizeFields();
    InvalidateLayout();
}

void TFCompo::SetAntal(int Value)
{
    // Antal is the number of fields shown, capped by the grid capacity. For example a 4×3 grid
    // with SetAntal(20) shows 12. The total is raised so it is never below the number shown.
    FAntal = std::clamp(Value, 0, FAntalVandret * FAntalLodret);
    FAntalIalt = std::max(FAntalIalt, FAntal);
    KeepStartInRange();
    RequestRedraw();
}

void TFCompo::SetAntalIalt(int Value)
{
    FAntalIalt = std::max(Value, 0);
    // For example a total of 30 on a 12-field grid shows 12 fields, and StartNr may range from 0
    // to 18. OnAntalIalt is only called once the control has painted.
    FAntal = std::min(FAntalIalt, FAntalVandret * FAntalLodret);
    KeepStartInRange();
    RequestRedraw();
    if (FCompoPainted && OnAntalIalt)
        OnAntalIalt(this, FAntalIalt);
}

void TFCompo::SetStartNr(int Value)
{
    const int Old = FStartNr;
    FStartNr = Value;
    KeepStartInRange();
    // The fields are only repainted when the start actually moved after clamping.
    if (FStartNr != Old)
        RepaintFelter();
}

void TFCompo::KeepStartInRange()
{
    // The upper bound keeps the last page full. With a total of 30 and 12 shown, the highest start
    // is 18. A total below the number shown pins the start to 0.
    FStartNr = std::clamp(FStartNr, 0, std::max(FAntalIalt - FAntal, 0));
}

// The array always has columns x rows entries; Antal follows the grid. New fields start normal.
void TFCompo::ResizeFields()
{
    const std::size_t Count = std::size_t(FAntalVandret) * std::size_t(FAntalLodret);
    F.resize(Count);
    for (std::size_t I = 0; I < Count; ++I)
        F[I].Nummer = int(I);
    FAntal = std::min(FAntalIalt, int(Count));
    KeepStartInRange();
}

void TFCompo::InvalidateLayout()
{
    FFeltBeregnet = false;
    TPreFelter::InvalidateLayout();
}

void TFCompo::EnsureLayout()
{
    // The base layout runs first because the field grid is laid out inside FFeltRekt, which that
    // step computes.
    TPreFelter::EnsureLayout();
    if (!FFeltBeregnet)
        ComputeFieldLayout();
}

void TFCompo::ComputeFieldLayout()
{
    if (!FCompoBeregnet)
        ComputeLayout();
    const int FW = std::max(FFeltRekt.Right - FFeltRekt.Left, 0);
    const int FH = std::max(FFeltRekt.Bottom - FFeltRekt.Top, 0);
    // The column gap comes from AfstandLodret and the row gap from AfstandVandret. Negative values
    // count as 0, and without a frame there are no gaps.
    const int Gx = FRammeFelt ? std::max(FRammeFelt->AfstandLodret(), 0) : 0;
    const int Gy = FRammeFelt ? std::max(FRammeFelt->AfstandVandret(), 0) : 0;
    const TSpan Across = ShareOut(FW, FAntalVandret, Gx);
    FFeltBredde = Across.Size;
    const int X0 = FFeltRekt.Left + Across.Start;
    int Y0 = FFeltRekt.Top;
    if (FAutoDim) {
        const TSpan Down = ShareOut(FH, FAntalLodret, Gy);
        FFeltHojde = Down.Size;
        Y0 += Down.Start;
    } else {
        // The rows follow from the fixed field height.
        const int H = std::max(FFeltHojde, 1);
        // A framed grid also loses one gap from its height. For example FH 110, H 20, Gy 4 gives
        // Free 106 and Step 24. That makes 4 rows with 10 pixels left over, so the grid is offset
        // down by 5.
        const int Free = FRammeFelt ? FH - Gy : FH;
        const int Step = FRammeFelt ? Gy + H : H;
        const int Rows = Free > 0 ? Free / Step : 0;
        Y0 += Free > 0 ? (Free % Step) / 2 : 0;
        FFeltHojde = H;
        // At least one row is kept even when none fits. ResizeFields then rebuilds F, which can
        // change Antal and StartNr.
        FAntalLodret = std::clamp(Rows, 1, MaxFeltSide);
        ResizeFields();
    }
    const int Bf = FRammeFelt ? std::max(FRammeFelt->Bredde(), 0) : 0;
    const int M = FRammeFelt ? FRammeFelt->Margen() : 0;
    for (int I = 0; I < int(F.size()); ++I) {
        // Numbering down the columns with 3 rows puts index 4 at column 1, row 1. Numbering across
        // with 4 columns puts index 5 at column 1, row 1.
        const int Col = FNumLodret ? I / FAntalLodret : I % FAntalVandret;
        const int Row = FNumLodret ? I % FAntalLodret : I / FAntalVandret;
        const int X = X0 + Col * (FFeltBredde + Gx);
        const int Y = Y0 + Row * (FFeltHojde + Gy);
        TFeltRec& Felt = F[std::size_t(I)];
        Felt.YR = Rect(X, Y, X + FFeltBredde, Y + FFeltHojde);
        if (FRammeFelt) {
            // IR is the field inset by the frame width plus the margin, with one pixel added on
            // the right and bottom. The next two lines keep IR from turning inside out on small
            // fields.
            Felt.IR = Rect(X + Bf + M, Y + Bf + M, X + FFeltBredde - Bf - M + 1, Y + FFeltHojde - Bf - M + 1);
            Felt.IR.Right = std::max(Felt.IR.Right, Felt.IR.Left);
            Felt.IR.Bottom = std::max(Felt.IR.Bottom, Felt.IR.Top);
        } else {
            Felt.IR = Felt.YR;
        }
    }
    // The field layout is only kept as computed in auto-dimension mode with a frame that does not
    // ask for TilpasAlign. Otherwise every EnsureLayout lays the fields out again.
    FFeltBeregnet = FAutoDim && FRammeFelt && !FRammeFelt->TilpasAlign();
}

int TFCompo::FieldAt(int X, int Y) const
{
    // Returns a grid index; add FStartNr to get the list item. The gaps and frame borders are
    // outside every IR, so a point there returns -1.
    for (int I = 0; I < FAntal && I < int(F.size()); ++I)
        if (Holds(F[std::size_t(I)].IR, X, Y))
            return I;
    return -1;
}

void TFCompo::PaintPanel(TCanvas& Can)
{
    TPreFelter::PaintPanel(Can);
    PaintFelter(Can);
}

void TFCompo::PaintFrame(TCanvas& Can, int Index)
{
    if (!FRammeFelt)
        return;
    const TFeltRec& Felt = F[std::size_t(Index)];
    // The focus look is only asked for when the field has focus and its state ranks above
    // tsNormal.
    FRammeFelt->MakeRamme(Can, Felt.YR, Felt.Sit, Felt.Fokus && Felt.Sit > tsNormal);
}

void TFCompo::PaintFelter(TCanvas& Can)
{
    for (int I = 0; I < FAntal; ++I)
        PaintFrame(Can, I);
}

void TFCompo::PaintFelt(TCanvas& Can, int Index, bool)
{
    // At this level the frame is all that is drawn, so FrameOnly makes no difference.
    PaintFrame(Can, Index);
}

void TFCompo::RepaintFelt(int Index, bool FrameOnly)
{
    if (!FCompoPainted || !ValidFelt(Index))
        return;
    // A stale or wrongly sized buffer cannot be patched, so the whole control is painted again
    // instead.
    if (FNeedsPaint || FScreen.size() != size()) {
        Redraw();
        return;
    }
    {
        TPaintScope Scope;
        TCanvas Can(&FScreen);
        PaintFelt(Can, Index, FrameOnly);
    }
    // A pressed image or caption moves a pixel right and down.
    TRect Shown = F[std::size_t(Index)].YR;
    Shown.Right += 1;
    Shown.Bottom += 1;
    ShowRect(Shown);
}

// Paints every shown field into the buffer and then asks Qt to show the whole widget. It falls
// back to a full Redraw just as RepaintFelt does.
void TFCompo::RepaintFelter()
{
    if (!FCompoPainted)
        return;
    if (FNeedsPaint || FScreen.size() != size()) {
        Redraw();
        return;
    }
    {
        TPaintScope Scope;
        TCanvas Can(&FScreen);
        PaintFelter(Can);
    }
    update();
}

void TFCompo::EnabledChanged()
{
    // Disabling marks every shown field inactive. Enabling restores tsNede for fields that are
    // down and tsNormal for the rest. Focus is cleared either way, and nothing is repainted here.
    const bool On = isEnabled();
    for (int I = 0; I < FAntal; ++I) {
        TFeltRec& Felt = F[std::size_t(I)];
        Felt.Sit = On ? (Felt.Down ? tsNede : tsNormal) : tsInaktiv;
        Felt.Fokus = false;
    }
}

TBFCompo::TBFCompo(QWidget* Parent)
    : TFCompo(Parent)
{
}

void TBFCompo::SetBitmapFelt(TBitmapX* Value)
{
    FBitmapFelt = Value;
    if (FBitmapFelt) {
        QPointer<TBFCompo> Self(this);
        // Setting the handler replaces any handler already on the bitmap object. The QPointer
        // makes a call after this panel is destroyed do nothing. Changes reported while any panel
        // is painting are ignored.
        FBitmapFelt->OnChange = [Self](TBitGrundX*) {
            if (Self && !AnyPanelPainting())
                Self->RequestRedraw();
        };
    }
    RequestRedraw();
}

void TBFCompo::SetBitmapIndex(int Value)
{
    FBitmapIndex = Value;
    RequestRedraw();
}

void TBFCompo::PaintImage(TCanvas& Can, int Index)
{
    const TFeltRec& Felt = F[std::size_t(Index)];
    // The image number is the grid index plus FStartNr, so paging shifts the images with the
    // captions.
    FBitmapFelt->PutBitmap(Index + FStartNr, Can, Felt.IR, Felt.Sit);
}

void TBFCompo::PaintFelter(TCanvas& Can)
{
    TFCompo::PaintFelter(Can);
    if (!FBitmapFelt)
        return;
    // The base image index is set before each paint of the images.
    FBitmapFelt->SetStartIndex(FBitmapIndex);
    for (int I = 0; I < FAntal; ++I)
        PaintImage(Can, I);
}

void TBFCompo::PaintFelt(TCanvas& Can, int Index, bool FrameOnly)
{
    TFCompo::PaintFelt(Can, Index, FrameOnly);
    if (FrameOnly || !FBitmapFelt)
        return;
    FBitmapFelt->SetStartIndex(FBitmapIndex);
    PaintImage(Can, Index);
}

TBTFCompo::TBTFCompo(QWidget* Parent)
    : TBFCompo(Parent)
{
}

void TBTFCompo::SetTekstFelt(TTekstX* Value)
{
    FTekstFelt = Value;
    if (FTekstFelt) {
        QPointer<TBTFCompo> Self(this);
        // Follows the same pattern as SetBitmapFelt: the handler replaces any earlier one, is
        // guarded against a destroyed panel, and is ignored during painting.
        FTekstFelt->OnChange = [Self](TTekstGrundX*) {
            if (Self && !AnyPanelPainting())
                Self->RequestRedraw();
        };
    }
    RequestRedraw();
}

void TBTFCompo::SetTekst(const QStringList& Value)
{
    FTekst = Value;
    RequestRedraw();
}

void TBTFCompo::SetTekstUdskriv(TTekstUdskriv Value)
{
    FTekstUdskriv = Value;
    RequestRedraw();
}

void TBTFCompo::SetFont(const TFont& Value)
{
    FFont.Assign(Value);
    RequestRedraw();
}

void TBTFCompo::NyTekst(int FeltNr, const QString& S)
{
    // FeltNr is a list index. A number past the end appends instead, so FeltNr 50 on a list of 10
    // stores at index 10. The repaint gets the grid index, Index - FStartNr, and RepaintFelt skips
    // it when it is not a valid shown field.
    if (FeltNr < 0)
        return;
    int Index = FeltNr;
    if (FeltNr >= FTekst.size()) {
        FTekst.append(S);
        Index = int(FTekst.size()) - 1;
    } else {
        FTekst[FeltNr] = S;
    }
    RepaintFelt(Index - FStartNr, false);
}

int TBTFCompo::TekstBredde() const
{
    if (FTekst.isEmpty())
        return 0;
    // Text is measured on a 1×1 scratch image, so no painted buffer is needed. The stored text is
    // measured, not the form ShownCaption shows.
    QImage Scratch(1, 1, QImage::Format_RGB32);
    TCanvas Can(&Scratch);
    Can.Font().Assign(FFont);
    int Widest = 0;
    for (const QString& S : FTekst)
        Widest = std::max(Widest, Can.TextWidth(S));
    return Widest;
}

int TBTFCompo::TekstHojde() const
{
    if (FTekst.isEmpty())
        return 0;
    QImage Scratch(1, 1, QImage::Format_RGB32);
    TCanvas Can(&Scratch);
    Can.Font().Assign(FFont);
    // One sample with high and low letters gives the same height for every caption. An empty list
    // gives 0.
    return Can.TextHeight(QStringLiteral("Aykj"));
}

QString TBTFCompo::ShownCaption(int Index) const
{
    // An index outside the list gives an empty caption.
    if (Index < 0 || Index >= FTekst.size())
        return QString();
    const QString& Stored = FTekst[Index];
    switch (FTekstUdskriv) {
    case tuExtractFilename:
        return ExtractFileName(Stored);
    case tuFilecaption:
        return FilCaption(Stored);
    case tuNormal:
        break;
    }
    return Stored;
}

void TBTFCompo::PaintCaption(TCanvas& Can, int Index)
{
    const int ListIndex = Index + FStartNr;
    // When the list is shorter than the fields shown, the remaining fields get no caption.
    if (ListIndex >= FTekst.size())
        return;
    const TFeltRec& Felt = F[std::size_t(Index)];
    FTekstFelt->SkrivTekst(Can, Felt.IR, FFont, ShownCaption(ListIndex), Felt.Sit);
}

void TBTFCompo::PaintFelter(TCanvas& Can)
{
    // Frames and images are painted first, so the captions are drawn over them.
    TBFCompo::PaintFelter(Can);
    if (!FTekstFelt)
        return;
    for (int I = 0; I < FAntal; ++I)
        PaintCaption(Can, I);
}

void TBTFCompo::PaintFelt(TCanvas& Can, int Index, bool FrameOnly)
{
    TBFCompo::PaintFelt(Can, Index, FrameOnly);
    if (!FrameOnly && FTekstFelt)
        PaintCaption(Can, Index);
}
