#include "picture/ImageTekst.h"

#include "controls/TekstX.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// The text measured for the height of a line: it reaches from the ascenders to the descenders.
const QString LineHeightSample = QStringLiteral("Fbjkgf");

// Text coordinates are kept within this distance of the origin, so that the painter's and the
// canvas's arithmetic on them (a rectangle's width, a position plus a text width) stays in int.
constexpr std::int64_t CoordinateLimit = std::int64_t(1) << 29;

int Clamped(std::int64_t Value)
{
    return int(std::clamp(Value, -CoordinateLimit, CoordinateLimit));
}

TRect RectOf(std::int64_t Left, std::int64_t Top, std::int64_t Right, std::int64_t Bottom)
{
    return Rect(Clamped(Left), Clamped(Top), Clamped(Right), Clamped(Bottom));
}

} // namespace

TImageTekst::TImageTekst(QWidget* Parent)
    : TImageDraw(Parent)
{
    FMerFont.Assign(FFont);
}

int TImageTekst::TextWidthIn(const TFont& Font, const QString& Text) const
{
    if (MeasureWidth)
        return MeasureWidth(Font, Text);
    TCanvas Can;
    Can.Font().Assign(Font);
    return Can.TextWidth(Text);
}

int TImageTekst::TextHeightIn(const TFont& Font, const QString& Text) const
{
    if (MeasureHeight)
        return MeasureHeight(Font, Text);
    TCanvas Can;
    Can.Font().Assign(Font);
    return Can.TextHeight(Text);
}

QString TImageTekst::ExtraText(int I) const
{
    return I >= 0 && I < FMerTekst.size() ? FMerTekst[I] : QString();
}

void TImageTekst::WriteText()
{
    TTekstX* Painter = TekstBog();
    if (!Painter || FTekstListe.isEmpty())
        return;
    THourglass Hourglass;
    NormaliseFocus();
    const bool OldMetaTrans = MetaTrans();
    SetMetaTrans(true);
    StartMeta(true);
    const TBlock Block = PlaceBlock();
    Painter->SetFarveNormal(PenColor());
    Painter->SetFarveSkygge(BrushColor());
    const std::vector<TPiece> Laid
        = FAnvendMerFont && FSomEnLinie ? LayOutOneLine(Block) : LayOutLines(Block);
    const std::vector<TPiece> Written = WritePieces(MetaBitmap.Canvas(), Laid);
    if (MetaMetode() == mmNormal) {
        WritePieces(Picture().Canvas(), Laid);
        WritePieces(Canvas(), Laid);
        SetWrittenArea(Written);
    } else {
        SetWrittenArea(Written);
        const TRect Area = FR;
        ApplyMetaRule();
        DefFocusRect(Area.Left, Area.Top, Area.Right, Area.Bottom);
    }
    SetModified(true);
    SetMetaTrans(OldMetaTrans);
}

TImageTekst::TBlock TImageTekst::PlaceBlock() const
{
    const TTekstX& Painter = *TekstBog();
    const std::int64_t H = std::int64_t(Y2) - Y1;
    const int N = int(std::min<qsizetype>(FTekstListe.size(), INT_MAX));
    TBlock Block;
    Block.Lines = FAnvendMerFont && FSomEnLinie ? 1 : N;
    Block.Top = Y1;
    if (!FAutolinier) {
        Block.LineHeight = H / Block.Lines;
        return Block;
    }
    // A line is at least one pixel high, whatever the extra line distance.
    Block.LineHeight = std::max<std::int64_t>(
        std::int64_t(TextHeightIn(FFont, LineHeightSample)) + Painter.LinieAfstand(), 1);
    const std::int64_t BlockHeight = Block.LineHeight * N;
    if (BlockHeight < H) {
        if (Painter.AlignLodret() == alCentrer)
            Block.Top = Y1 + (H - BlockHeight) / 2;
        else if (Painter.AlignLodret() == alNede)
            Block.Top = Y2 - BlockHeight;
    } else {
        Block.Lines = int(std::max<std::int64_t>(H, 0) / Block.LineHeight);
    }
    return Block;
}

std::vector<TImageTekst::TPiece> TImageTekst::LayOutLines(const TBlock& Block) const
{
    const TAlignVandretX Align = TekstBog()->AlignVandret();
    std::vector<TPiece> Pieces;
    for (int I = 0; I < Block.Lines; ++I) {
        const std::int64_t T = Block.Top + I * Block.LineHeight;
        const QString& Line = FTekstListe[I];
        const std::int64_t W1 = TextWidthIn(FFont, Line);
        std::int64_t Left = X1;
        std::int64_t Right = std::int64_t(X1) + W1;
        const QString Extra = ExtraText(I);
        if (!FAnvendMerFont || Extra.isEmpty()) {
            Pieces.push_back({ RectOf(Left, T, Right, T + Block.LineHeight), &FFont, Line });
            continue;
        }
        const std::int64_t W2 = TextWidthIn(FMerFont, Extra);
        // Centred, the line and its extra text share the line's centre; right aligned, they end
        // where the line alone would have ended.
        if (Align == avCentrer || Align == avHojre)
            Left -= W2;
        if (Align == avHojre)
            Right -= W2;
        // The extra text's band is the line's band moved by MerForskydning, so that it keeps its
        // offset from the line under every vertical alignment.
        const std::int64_t ExtraTop = T + FMerForskydning;
        Pieces.push_back({ RectOf(Left, T, Right, T + Block.LineHeight), &FFont, Line });
        Pieces.push_back(
            { RectOf(Left + W1, ExtraTop, Right + W2, ExtraTop + Block.LineHeight), &FMerFont, Extra });
    }
    return Pieces;
}

std::vector<TImageTekst::TPiece> TImageTekst::LayOutOneLine(const TBlock& Block)
{
    if (Block.Lines == 0)
        return {}; // the area is lower than one line
    const TTekstX& Painter = *TekstBog();
    const std::int64_t Top = Block.Top;
    const std::int64_t ExtraTop = Top + FMerForskydning;
    Y1 = Clamped(Top);
    Y2 = Clamped(Top + Block.LineHeight);
    std::int64_t X = X1;
    std::vector<TPiece> Pieces;
    for (int I = 0; I < FTekstListe.size(); ++I) {
        const QString& Line = FTekstListe[I];
        const std::int64_t W1 = TextWidthIn(FFont, Line);
        Pieces.push_back({ RectOf(X, Top, X + W1, Top + Block.LineHeight), &FFont, Line });
        X += W1;
        const QString Extra = ExtraText(I);
        const std::int64_t W2 = TextWidthIn(FMerFont, Extra);
        const std::int64_t H2 = TextHeightIn(FMerFont, Extra);
        Pieces.push_back({ RectOf(X, ExtraTop, X + W2, ExtraTop + H2), &FMerFont, Extra });
        X += W2 + Painter.LinieAfstand();
    }
    std::int64_t Shift = 0;
    if (X < X2) {
        if (Painter.AlignVandret() == avCentrer)
            Shift = (X2 - X) / 2;
        else if (Painter.AlignVandret() == avHojre)
            Shift = X2 - X;
    }
    if (Shift != 0) {
        for (TPiece& P : Pieces)
            P.R = RectOf(
                std::int64_t(P.R.Left) + Shift, P.R.Top, std::int64_t(P.R.Right) + Shift, P.R.Bottom);
        X1 = Clamped(X1 + Shift);
        FR.Left = X1;
    }
    return Pieces;
}

std::vector<TImageTekst::TPiece> TImageTekst::WritePieces(TCanvas& Can, std::vector<TPiece> Pieces)
{
    TTekstX& Painter = *TekstBog();
    for (TPiece& P : Pieces)
        P.R = Painter.SkrivTekst(Can, P.R, *P.Font, P.Text, 1);
    return Pieces;
}

void TImageTekst::SetWrittenArea(const std::vector<TPiece>& Pieces)
{
    const TTekstX& Painter = *TekstBog();
    // The area holds every written rectangle, also an extra text raised above the first line
    // or a centred pair reaching left of the area.
    std::int64_t Left = X1;
    std::int64_t Top = Y1;
    std::int64_t Right = X1;
    std::int64_t Bottom = Y1;
    for (const TPiece& P : Pieces) {
        Left = std::min<std::int64_t>(Left, P.R.Left);
        Top = std::min<std::int64_t>(Top, P.R.Top);
        Right = std::max<std::int64_t>(Right, P.R.Right);
        Bottom = std::max<std::int64_t>(Bottom, P.R.Bottom);
    }
    // A shadow widens the area by the painter's shift: to the left when it is not positive.
    if (Painter.SkyggeTekst()) {
        if (Painter.AktivVandret() < 1)
            Left += Painter.AktivVandret();
        else
            Right += Painter.AktivVandret();
    }
    DefFocusRect(Clamped(Left - 2), Clamped(Top - 2), Clamped(Right + 6), Clamped(Bottom + 6));
}
