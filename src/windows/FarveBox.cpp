/*
 * Builds the colour box and carries a chosen colour from any source to the active picture.
 * ColourClicked and FadeStripClicked make it current through SetOutFarve and write the fade field
 * the mouse button selects. PenFyldFarver then sets the picture's pen, fill or middle colour,
 * shows it through SetToolField and keeps it in the memory. PFfarver runs on each change of active
 * picture and on opening, and decides whether the picture or the box gives the tool colours.
 * SetPal fills the large palette by number, and Opened runs once each time the window's own
 * visibility turns on, tracked by FOpen.
 */
#include "windows/FarveBox.h"

#include "app/Options.h"
#include "controls/ColorPan.h"
#include "controls/FramedControls.h"
#include "controls/Rulskakt.h"
#include "picture/ImagePic.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The colour picker's tool number.
constexpr int PickerTool = 100;

// The fade shaft's middle: the strip shows the current colour there.
constexpr int FadeMiddle = 128;

} // namespace

// ---- free functions ----

QByteArray LagerBytes(const TColFelt& Colours)
{
    // At most LagerAntal colours are taken, then padded with clNone, so the bytes always hold 24
    // records (96 bytes): 30 colours keep the first 24, 5 colours get 19 empty fields.
    TColFelt Fields(Colours.begin(), Colours.begin() + std::min<std::ptrdiff_t>(Colours.size(), LagerAntal));
    Fields.resize(LagerAntal, clNone);
    QByteArray Data;
    Data.reserve(4 * LagerAntal);
    // Each colour is written low byte first: 0x00FF8040 gives the bytes 40 80 FF 00.
    for (const TColor C : Fields)
        for (int Shift = 0; Shift < 32; Shift += 8)
            Data.append(char((std::uint32_t(C) >> Shift) & 0xFF));
    return Data;
}

TColFelt LagerFraBytes(const QByteArray& Data)
{
    TColFelt Fields = PaletteFromBytes(Data, LagerAntal);
    // Pads with empty fields to exactly LagerAntal, whatever count PaletteFromBytes returns.
    Fields.resize(LagerAntal, clNone);
    return Fields;
}

TColor MixColour(TColor Base, TColor Mix, TMixMetode Metode)
{
    // System colours are resolved to RGB values first, so the bit operation works on real channel
    // values; white Xor white gives 0.
    const TColor A = ColorToRGB(Base);
    const TColor B = ColorToRGB(Mix);
    switch (Metode) {
    case TMixMetode::Xor:
        return A ^ B;
    case TMixMetode::And:
        return A & B;
    case TMixMetode::Or:
        return A | B;
    }
    // Reached only for a value outside the enum.
    return 0;
}

// ---- creation ----

TFarveform::TFarveform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Farveboks"), QStringLiteral("Colorbox"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.FBoxX,
        .Y = &O.FBoxY,
        .Shown = &O.FBoxVis,
        .Panel = TDockPanel::dropbog,
        .Dock = &O.ColDock,
        .StartShow = TStartShow::WhenShown });
    // The painters come before the controls that use them, and every later step needs the
    // controls.
    SetupPainters();
    MakeControls();
    ConnectControls();

    SetPal(O.Fpal);
    ClearStore();
    GemKnap->setEnabled(false);
    for (int I = 0; I < HukAntal; ++I)
        Hukpal->FarveFelt(I, clNone);
    // Indexed left 0, middle 1, right 2 as FadeFeltNr maps buttons; the mix panel holds base, mix
    // and result.
    const TColor FadeStart[] = { clWhite, clRed, clBlack };
    const TColor MixStart[] = { clBlack, clWhite, clWhite };
    for (int I = 0; I < 3; ++I) {
        Fadepal->FarveFelt(I, FadeStart[I]);
        mixPal->FarveFelt(I, MixStart[I]);
    }
    // The tool fields show InFarve until a picture is followed.
    for (int I = 0; I < 3; ++I)
        PFpal->FarveFelt(I, FInFarve);
    // Both flags set, so the fade shaft goes to the middle and the RGB shafts match the colour.
    SetOutFarve(FOutFarve, true, true);
    ApplyPlace();
    SetBoxSize(O.BigColBox);
    InOutPal->FarveFelt(0, clBlack);
    UpdateMix();
    SetSprog(Context.Engelsk());

    Context.Subscribe(TContextEvent::ActivePictureChanged, this, [this] {
        PFfarver();
        UpdateButtons();
    });
    // The panels' fields are drawn by the shared field painter.
    Context.Subscribe(TContextEvent::LookChanged, this, [this] {
        // Only panels already painted are redrawn; the others paint when first shown.
        for (TColorPan* Pan : { BigSpal, InOutPal, Fadepal, PFpal, Hukpal, Lagerpal, mixPal })
            if (Pan->CompoPainted())
                Pan->Redraw();
    });
}

TFarveform::~TFarveform()
{
    // The controls go before the painters they point at.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// ---- the current colour ----

void TFarveform::SetOutFarve(TColor F, bool MedRulbar, bool MedRGB)
{
    FOutFarve = F;
    InOutPal->FarveFelt(0, F);
    FFarveNavn = InOutPal->GetFarveNavn(F);
    navnFelt->setText(FFarveNavn);
    if (MedRulbar) {
        BWPal->SetMellemFarve(F);
        // Position 128 is where the strip, just rebuilt around F, shows F itself.
        MoveShaft(0, FadeMiddle);
    }
    if (MedRGB) {
        // Pure red gives the red, green and blue shafts 255, 0 and 0.
        const TColor C = ColorToRGB(F);
        MoveShaft(1, GetRValue(C));
        MoveShaft(2, GetGValue(C));
        MoveShaft(3, GetBValue(C));
    }
    TImagePic* Image = Context().ActiveImage();
    if (Image && Image->ToolNr() == PickerTool && OnNewPixelColour)
        OnNewPixelColour(this, F);
}

int TFarveform::FadeFeltNr(TMouseButton Button)
{
    switch (Button) {
    case mbLeft:
        return 0;
    case mbMiddle:
        return 1;
    case mbRight:
        return 2;
    }
    // Any other button value falls back to the left button's field.
    return 0;
}

void TFarveform::SetFadeFelt(TMouseButton Button, TColor Col)
{
    Fadepal->FarveFelt(FadeFeltNr(Button), Col);
}

// ---- handing colours to the picture ----

void TFarveform::SetToolField(int FeltNr, TColor Col)
{
    PFpal->FarveFelt(FeltNr, Col);
    if (OnToolColour)
        OnToolColour(this, FeltNr, Col);
}

void TFarveform::CheckOnly(QCheckBox* Target)
{
    // Works like radio buttons: only the target stays checked.
    for (QCheckBox* Box : { Penfelt, Middlefelt, Fillfelt })
        Box->setChecked(Box == Target);
}

// The memory keeps each colour once; its insert position runs round its 36 fields.
void TFarveform::Remember(TColor Col)
{
    // The insert position advances only when NewColor returns true, wrapping from 35 back to 0.
    if (Hukpal->NewColor(Col, true, FHukNr))
        FHukNr = FHukNr + 1 >= HukAntal ? 0 : FHukNr + 1;
}

void TFarveform::PenFyldFarver(TMouseButton Button, TColor Col)
{
    TImagePic* Image = Context().ActiveImage();
    // Without a picture not even the memory is updated.
    if (!Image)
        return;
    switch (Button) {
    case mbLeft:
        Image->SetPenColor(Col);
        SetToolField(0, Col);
        CheckOnly(Penfelt);
        break;
    case mbRight:
        Image->SetBrushColor(Col);
        SetToolField(2, Col);
        CheckOnly(Fillfelt);
        break;
    case mbMiddle:
        Image->SetMellemFarve(Col);
        SetToolField(1, Col);
        CheckOnly(Middlefelt);
        break;
    }
    Remember(Col);
}

void TFarveform::ColourClicked(TMouseButton Button, TColor Col)
{
    SetOutFarve(Col, true, true);
    SetFadeFelt(Button, Col);
    PenFyldFarver(Button, Col);
}

void TFarveform::PFfarver()
{
    TImagePic* Image = Context().ActiveImage();
    if (!Image) {
        for (int I = 0; I < 3; ++I)
            SetToolField(I, FInFarve);
        return;
    }
    // After the first picture, with SameColors on, a newly active picture takes the box's three
    // colours; the first picture always gives its colours to the box.
    if (!FFirstPic && Context().Opt().SameColors) {
        Image->SetPenColor(PFpal->GetColor(0));
        Image->SetMellemFarve(PFpal->GetColor(1));
        Image->SetBrushColor(PFpal->GetColor(2));
        if (OnFollowPicture)
            OnFollowPicture(this, *Image, true);
        return;
    }
    SetToolField(0, Image->PenColor());
    SetToolField(1, Image->MellemFarve());
    SetToolField(2, Image->BrushColor());
    if (OnFollowPicture)
        OnFollowPicture(this, *Image, false);
    // Cleared only on this branch, which the first picture always takes.
    FFirstPic = false;
}

// ---- the fade strip and its shaft ----

// The strip's colour at a position: read from its screen, which is painted first when it has
// not been (the window may not have been shown yet).
TColor TFarveform::ShadeAt(int Position)
{
    // Repaints when the strip was never painted or its screen no longer matches the widget size
    // after a resize.
    if (!BWPal->CompoPainted() || BWPal->Screen().size() != BWPal->size())
        BWPal->Redraw();
    const TColor C = BWPal->GetColor(std::clamp(Position, 0, 255));
    // An unreadable position keeps the current colour.
    return C == clInvalid ? FOutFarve : C;
}

void TFarveform::FadeShaftMoved(int Position)
{
    SetOutFarve(ShadeAt(Position), false, true);
}

void TFarveform::FadeStripClicked(TMouseButton Button, int X)
{
    // Converts from panel to strip coordinates: X 140 with a left edge of 12 gives 128, the
    // middle.
    const int Position = std::clamp(X - BWPal->CompoRekt().Left, 0, 255);
    const TColor C = ShadeAt(Position);
    MoveShaft(0, Position);
    // MedRulbar is false so the strip keeps its middle colour and the shaft stays at the clicked
    // position; only the RGB shafts follow.
    SetOutFarve(C, false, true);
    SetFadeFelt(Button, C);
    PenFyldFarver(Button, C);
}

// ---- the large palette ----

void TFarveform::SetPal(int PalNr)
{
    TOptions& O = Context().Opt();
    // Any number outside 1 to 4 gives palette 1.
    if (PalNr < 1 || PalNr > 4)
        PalNr = 1;
    O.Fpal = PalNr;
    // Set again only when palette 4 reads a file, so the caption names a file just then.
    FPalFile.clear();
    const auto Grid = [this](int Columns, int Rows, int Count) {
        BigSpal->SetAntalVandret(Columns);
        BigSpal->SetAntalLodret(Rows);
        BigSpal->SetAntalIalt(Count);
        BigSpal->SetAntal(Count);
    };
    switch (PalNr) {
    case 1:
        Grid(10, 2, 20);
        BigSpal->SetSorMetode(csNone);
        BigSpal->Named20();
        break;
    case 2:
    case 3:
        Grid(7, 4, 28);
        BigSpal->SetSorMetode(PalNr == 2 ? csIntens : csNone);
        BigSpal->Named28();
        break;
    default: {
        Grid(16, 4, 64);
        BigSpal->SetSorMetode(csNone);
        const QString File = Context().Settings().PalFilnavn;
        // A file that cannot be read, or holds no colour, counts as missing.
        if (!File.isEmpty() && QFileInfo(File).isFile() && BigSpal->HentPalette(File)
            && BigSpal->AntalIalt() > 0) {
            FPalFile = QFileInfo(File).fileName();
        } else {
            Grid(16, 4, 64);
            // The stored number becomes 2, so a later SetPal(O.Fpal) gives palette 2 rather than
            // trying the file again.
            O.Fpal = 2;
            BigSpal->Standard64(true);
        }
        break;
    }
    }
    // An unpainted palette picks up the change when it first paints.
    if (BigSpal->CompoPainted())
        BigSpal->Redraw();
    ShowCaption();
}

void TFarveform::MakeFadePalette(bool ThroughMiddle)
{
    // The left, middle and right fade colours become the palette's start, middle and end colours.
    BigSpal->SetFarve(Fadepal->GetColor(0));
    BigSpal->SetMidtFarve(Fadepal->GetColor(1));
    BigSpal->SetFarveBg(Fadepal->GetColor(2));
    BigSpal->SetMidtFarveType(ThroughMiddle ? cfSelvValgt : cfIngen);
    BigSpal->NyRanIntPal(false, false);
    BigSpal->ColorControl();
}

void TFarveform::ChoosePaletteFile()
{
    if (!OnChoosePalette)
        return;
    const QString File = OnChoosePalette(this);
    // An empty name means the dialog was cancelled; the palette stays.
    if (File.isEmpty())
        return;
    Context().Settings().PalFilnavn = File;
    SetPal(4);
}

void TFarveform::SortPalette()
{
    if (OnSortPalette)
        OnSortPalette(this, BigSpal);
}

void TFarveform::ShowCaption()
{
    const QString Word = Engelsk() ? QStringLiteral("Colorbox") : QStringLiteral("Farveboks");
    // With a file it reads, for example, "Colorbox: my.pal".
    setWindowTitle(FPalFile.isEmpty() ? Word : Word + QStringLiteral(": ") + FPalFile);
}

// ---- size ----

void TFarveform::SetBoxSize(bool Big)
{
    FBigBox = Big;
    Bog->setVisible(Big);
    Context().Opt().BigColBox = Big;
    udvCheck->setText(Big ? Tekst(QStringLiteral("Lille Boks"), QStringLiteral("Small box"))
                          : Tekst(QStringLiteral("Stor Boks"), QStringLiteral("Big box")));
    adjustSize();
}

// ---- showing and closing ----

// The show steps run when the window's own visibility turns on, not when a dock page holding
// it comes to the front again.
void TFarveform::showEvent(QShowEvent* Event)
{
    TToolWindow::showEvent(Event);
    // FOpen keeps a dock page coming to the front from running Opened again.
    if (FOpen)
        return;
    FOpen = true;
    Opened();
}

void TFarveform::setVisible(bool Visible)
{
    TToolWindow::setVisible(Visible);
    // Reset only when hidden and the window's own visibility is off, so the next show runs Opened.
    if (!Visible && !this->Visible())
        FOpen = false;
}

void TFarveform::Opened()
{
    // Each opening starts from InFarve, dropping any current colour left from before.
    InOutPal->FarveFelt(0, FInFarve);
    SetOutFarve(FInFarve, true, true);
    PFfarver();
    UpdateButtons();
}

// The pointer comes to the window before any of its buttons can be pressed.
void TFarveform::enterEvent(QEnterEvent* Event)
{
    TToolWindow::enterEvent(Event);
    UpdateButtons();
}

void TFarveform::closeEvent(QCloseEvent* Event)
{
    TToolWindow::closeEvent(Event);
    // A single space clears the main window's information line.
    Context().InfoHint(QStringLiteral(" "));
}
