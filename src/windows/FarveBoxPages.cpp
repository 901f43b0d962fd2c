// The colour box's behaviour: its panels and shafts, the RGB page (shafts and edits, the colour
// store and its file, "Anvend") and the tool-colour page (copying and mixing the tool colours).
#include "windows/FarveBox.h"

#include "controls/ColorPan.h"
#include "controls/FramedControls.h"
#include "controls/Rulskakt.h"
#include "picture/ImagePic.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

// Wires the colour box's panels, shafts, edits and buttons to their handlers, and carries out what
// those handlers ask for. Clicks on the colour panels pass a colour to ColourClicked. Clicks on
// the fade strip go to FadeStripClicked, and clicks on the tool and mix panels go to SetOutFarve.
// The shafts and the RGB edits keep each other and FShaftPos in step, and shafts 1 to 3 give the
// output colour. Apply hands FOutFarve to the active picture's checked tool colours. The store
// panel fills as a ring counted by FLagerNr and is saved to or loaded from a file in the data
// folder. GemKnap is enabled after a change and disabled after a save or load. The tool-colour
// page copies between the pen, middle and fill colours and mixes two colours into the mix panel's
// third field.
void TFarveform::ConnectControls()
{
    ConnectPanels();
    ConnectShafts();
    ConnectButtons();
    ConnectHints();
}

void TFarveform::ConnectPanels()
{
    // A click on a source hands its colour on; empty fields do nothing.
    const auto Source = [this](TColorPan* Pan) {
        // Pan is captured so each handler reads the colour from the panel that was clicked.
        Pan->OnMus = [this, Pan](TKnapPan*, TMouseButton Button, int FeltNr) {
            const TColor C = Pan->GetColor(FeltNr);
            // clNone marks an empty field.
            if (C != clNone)
                ColourClicked(Button, C);
        };
    };
    for (TColorPan* Pan : { BigSpal, Lagerpal, Hukpal, InOutPal })
        Source(Pan);
    // The fade strip reports the mouse X rather than a field number.
    BWPal->OnMouseDown
        = [this](TFadeCompo*, TMouseButton Button, TShiftState, int X, int) { FadeStripClicked(Button, X); };
    // The tool colours and the mix panel only make the colour current.
    PFpal->OnMus = [this](TKnapPan*, TMouseButton Button, int FeltNr) {
        const TColor C = PFpal->GetColor(FeltNr);
        SetOutFarve(C, true, true);
        SetFadeFelt(Button, C);
    };
    // Mix panel fields 0 and 1 copy tool colours, so any change here recomputes the mix.
    PFpal->OnPaletteChange = [this](TColorPan*, int, TColor, TColor) { UpdateMix(); };
    mixPal->OnMus = [this](TKnapPan*, TMouseButton, int FeltNr) {
        SetOutFarve(mixPal->GetColor(FeltNr), true, true);
        // Field 1 is named the mix colour; any other field is named the result colour.
        Context().InfoHint(FeltNr == 1
                ? Tekst(QStringLiteral("Mixfarven"), QStringLiteral("The mixcolor"))
                : Tekst(QStringLiteral("Resultatfarven"), QStringLiteral("The resultcolor")));
    };
    // Leaving any of the six panels calls Informa with -1.
    for (TColorPan* Pan : { BigSpal, Lagerpal, Hukpal, InOutPal, PFpal, mixPal }) {
        Pan->OnMusOver = [this](TKnapPan* Sender, int FeltNr) { PanelHover(Sender, FeltNr); };
        Pan->OnMouseLeave = [this](TPreFelter*) { Informa(-1); };
    }
}

void TFarveform::ConnectShafts()
{
    // BWRul is stored in slot 0 before the loop, so the fade shaft gets its OnPosition handler
    // too. Slots 1 to 3 are red, green and blue, as SetRGB uses them.
    FShafts[0] = BWRul;
    for (int I = 0; I < 4; ++I)
        FShafts[std::size_t(I)]->OnPosition
            = [this, I](TPreRulskakt*, int Position) { ShaftMoved(I, Position); };
    // Edits start at index 1; the fade shaft at index 0 has no edit.
    for (int I = 1; I < 4; ++I)
        connect(FEdits[std::size_t(I)], &QLineEdit::textEdited, this,
            [this, I](const QString& Text) { EditTyped(I, Text); });
}

void TFarveform::ConnectButtons()
{
    // Buttons 0 to 3 select palettes 1 to 4.
    for (int I = 0; I < 4; ++I)
        connect(PalKnap[std::size_t(I)], &QToolButton::clicked, this, [this, I] { SetPal(I + 1); });
    connect(FadeKnap1, &QToolButton::clicked, this, [this] { MakeFadePalette(false); });
    connect(FadeKnap2, &QToolButton::clicked, this, [this] { MakeFadePalette(true); });
    connect(SortKnap, &QToolButton::clicked, this, [this] { SortPalette(); });
    connect(VaelgPalKnap, &QPushButton::clicked, this, [this] { ChoosePaletteFile(); });
    connect(udvCheck, &QPushButton::clicked, this, [this] { SetBoxSize(!FBigBox); });
    connect(IndsaetKnap, &QPushButton::clicked, this, [this] { InsertColour(); });
    connect(ToemKnap, &QPushButton::clicked, this, [this] { ClearStore(); });
    connect(GemKnap, &QToolButton::clicked, this, [this] { SaveStore(); });
    connect(HentKnap, &QToolButton::clicked, this, [this] { LoadStore(); });
    connect(AnvendKnap, &QPushButton::clicked, this, [this] { Apply(); });
    // Pen → middle, pen → fill, middle → pen, middle → fill, fill → pen, fill → middle.
    const int Copies[6][2] = { { 0, 1 }, { 0, 2 }, { 1, 0 }, { 1, 2 }, { 2, 0 }, { 2, 1 } };
    // Each button captures its own From and To pair by value.
    for (int I = 0; I < 6; ++I)
        connect(KopierKnap[std::size_t(I)], &QToolButton::clicked, this,
            [this, From = Copies[I][0], To = Copies[I][1]] { CopyToolColour(From, To); });
    // A change in any of the four choice groups recomputes the mix preview.
    for (QButtonGroup* Group : { GrundGruppe, MixGruppe, ResultatGruppe, MetodeGruppe })
        connect(Group, &QButtonGroup::idClicked, this, [this] { UpdateMix(); });
    connect(UdfoerKnap, &QPushButton::clicked, this, [this] { PerformMix(); });
}

// ---- shafts and edits ----

void TFarveform::ShaftMoved(int Index, int Position)
{
    if (Position == FShaftPos[std::size_t(Index)])
        return; // a repaint reporting where the shaft already stands
    // setText below does not raise textEdited, because Qt emits that signal only for user edits.
    // So writing the edit does not re-enter EditTyped.
    FShaftPos[std::size_t(Index)] = Position;
    // Index 0 is the fade shaft; it touches neither an edit nor the RGB colour.
    if (Index == 0) {
        FadeShaftMoved(Position);
        return;
    }
    QLineEdit* Edit = FEdits[std::size_t(Index)];
    Edit->setText(QString::number(Position));
    Edit->setCursorPosition(int(Edit->text().size()));
    // The output colour is always built from all three stored positions, not just the shaft that
    // moved.
    SetOutFarve(RGB(FShaftPos[1], FShaftPos[2], FShaftPos[3]), false, false);
}

void TFarveform::EditTyped(int Index, const QString& Text)
{
    // The edit is kept to the number EditByte gives. When that number does not read back as the
    // typed text, the edit is rewritten with the cursor at its end. An empty edit stays empty, yet
    // its value still goes to the shaft.
    const int Value = FPF.EditByte(Text);
    QLineEdit* Edit = FEdits[std::size_t(Index)];
    const QString Shown = Text.isEmpty() ? QString() : QString::number(Value);
    if (Shown != Text) {
        Edit->setText(Shown);
        Edit->setCursorPosition(int(Shown.size()));
    }
    // The shaft moves and the move takes effect also when the shaft has not been painted yet
    // (a shaft reports its moves only once it has been).
    FShafts[std::size_t(Index)]->NyPosition(Value);
    // If NyPosition already reported the move through OnPosition, the equality check in ShaftMoved
    // turns this second call into a no-op.
    ShaftMoved(Index, Value);
}

// Sets shaft, stored position and edit without changing the output colour; SetRGB does that once
// after all three channels. Storing the position first means a later OnPosition report of the same
// value is ignored.
void TFarveform::MoveShaft(int Index, int Position)
{
    FShafts[std::size_t(Index)]->NyPosition(Position);
    FShaftPos[std::size_t(Index)] = Position;
    if (QLineEdit* Edit = FEdits[std::size_t(Index)])
        Edit->setText(QString::number(Position));
}

// Out-of-range values are clamped per channel. For example, SetRGB(300, -5, 128) moves the shafts
// to 255, 0 and 128.
void TFarveform::SetRGB(int Red, int Green, int Blue)
{
    const int Values[] = { Red, Green, Blue };
    for (int I = 0; I < 3; ++I)
        MoveShaft(I + 1, std::clamp(Values[I], 0, 255));
    SetOutFarve(RGB(FShaftPos[1], FShaftPos[2], FShaftPos[3]), false, false);
}

// ---- "Anvend" ----

bool TFarveform::CanApply() const
{
    // Applying needs an active picture whose Selected() is false.
    const TImagePic* Image = Context().ActiveImage();
    return Image && !Image->Selected();
}

void TFarveform::UpdateButtons()
{
    // The file-choice and sort buttons are enabled only while their handlers are assigned.
    AnvendKnap->setEnabled(CanApply());
    VaelgPalKnap->setEnabled(bool(OnChoosePalette));
    SortKnap->setEnabled(bool(OnSortPalette));
}

void TFarveform::Apply()
{
    // Checked again here because Apply is also reachable without the button.
    if (!CanApply())
        return;
    TImagePic* Image = Context().ActiveImage();
    // Tool field numbers are 0 for pen, 1 for middle and 2 for fill. Each checked box updates both
    // the picture and the matching field.
    if (Penfelt->isChecked()) {
        Image->SetPenColor(FOutFarve);
        SetToolField(0, FOutFarve);
    }
    if (Fillfelt->isChecked()) {
        Image->SetBrushColor(FOutFarve);
        SetToolField(2, FOutFarve);
    }
    if (Middlefelt->isChecked()) {
        Image->SetMellemFarve(FOutFarve);
        SetToolField(1, FOutFarve);
    }
    // The applied colour becomes the input colour and is remembered, even when no box was checked.
    FInFarve = FOutFarve;
    Remember(FOutFarve);
}

// ---- the colour store ----

QString TFarveform::LagerFilnavn() const
{
    // The store file lives in the program's data folder.
    return Context().Folder(TProgramFolder::Data) + QStringLiteral("/Lagerpal.txt");
}

void TFarveform::InsertColour()
{
    // On a refused insert the ring counter stays where it is.
    if (!Lagerpal->NewColor(FOutFarve, true, FLagerNr))
        return;
    // The counter wraps after the last field. The insert at index LagerAntal - 1 sends the next
    // insert to 0, overwriting the oldest entry.
    FLagerNr = FLagerNr + 1 >= LagerAntal ? 0 : FLagerNr + 1;
    Context().InfoHint(
        Tekst(QStringLiteral("Der blev indsat en farve"), QStringLiteral("A color was inserted")));
    GemKnap->setEnabled(true);
}

void TFarveform::ClearStore()
{
    // Every field becomes empty and the next insert goes to field 0. Save is enabled because the
    // panel now differs from the file.
    for (int I = 0; I < LagerAntal; ++I)
        Lagerpal->FarveFelt(I, clNone);
    FLagerNr = 0;
    GemKnap->setEnabled(true);
}

bool TFarveform::SaveStore()
{
    const QString File = LagerFilnavn();
    QString Error;
    // On failure the message names the file and the error, and GemKnap stays enabled so the user
    // can retry.
    if (!WriteFileAtomically(File, LagerBytes(Lagerpal->FeltCol()), &Error)) {
        ShowMessage(Tekst(QStringLiteral("Fejl: Filen kunne ikke gemmes!"),
                        QStringLiteral("Error: The file was not saved!"))
            + u'\n' + File + u'\n' + Error);
        return false;
    }
    Context().InfoHint(Tekst(QStringLiteral("Paletten er gemt til senere anvendelse"),
        QStringLiteral("The palette is saved for later use")));
    GemKnap->setEnabled(false);
    return true;
}

void TFarveform::LoadStore()
{
    const QString File = LagerFilnavn();
    // Save is disabled and the counter reset before the file check. With no file, the panel keeps
    // its colours.
    GemKnap->setEnabled(false);
    FLagerNr = 0;
    if (!QFileInfo(File).isFile())
        return;
    TColFelt Colours;
    QString Error;
    if (!ReadPaletteFile(File, Colours, LagerAntal, &Error)) {
        ShowMessage(Tekst(QStringLiteral("Fejl: Filen kunne ikke læses!"),
                        QStringLiteral("Error: The file could not be read!"))
            + u'\n' + File + u'\n' + Error);
        return;
    }
    // Padding with clNone leaves the fields a short file lacks empty.
    Colours.resize(LagerAntal, clNone);
    int Filled = 0;
    for (int I = 0; I < LagerAntal; ++I) {
        Lagerpal->FarveFelt(I, Colours[std::size_t(I)]);
        if (Colours[std::size_t(I)] != clNone)
            ++Filled;
    }
    // The next insert goes after the count of filled fields. For example, 5 filled fields send it
    // to index 5. A full store sends it to 0.
    FLagerNr = Filled >= LagerAntal ? 0 : Filled;
}

// ---- the tool-colour page ----

void TFarveform::CopyToolColour(int From, int To)
{
    // Only tool numbers 0 to 2 are accepted, and copying a colour onto itself is ignored.
    if (From < 0 || From > 2 || To < 0 || To > 2 || From == To)
        return;
    // The panel field is updated even when no picture is active.
    SetToolField(To, PFpal->GetColor(From));
    TImagePic* Image = Context().ActiveImage();
    if (!Image)
        return;
    // The picture's copy reads its source from the picture, not from the panel.
    const auto Get = [Image](int Nr) {
        return Nr == 0 ? Image->PenColor() : Nr == 1 ? Image->MellemFarve() : Image->BrushColor();
    };
    const TColor C = Get(From);
    if (To == 0)
        Image->SetPenColor(C);
    else if (To == 1)
        Image->SetMellemFarve(C);
    else
        Image->SetBrushColor(C);
}

void TFarveform::UpdateMix()
{
    // Returns quietly while the page's controls do not exist yet.
    if (!mixPal || !GrundGruppe || !MixGruppe || !MetodeGruppe)
        return;
    // An unchecked group gives -1, read here as field 0.
    const int Grund = std::max(GrundGruppe->checkedId(), 0);
    const int Mix = std::max(MixGruppe->checkedId(), 0);
    const TColor Base = PFpal->GetColor(Grund);
    // Mix choice 3 means white instead of a tool colour.
    const TColor Other = Mix == 3 ? clWhite : PFpal->GetColor(Mix);
    mixPal->FarveFelt(0, Base);
    mixPal->FarveFelt(1, Other);
    const int Metode = MetodeGruppe->checkedId();
    // With no method checked, the result field gets TColor(0).
    mixPal->FarveFelt(2, Metode < 0 ? TColor(0) : MixColour(Base, Other, TMixMetode(Metode)));
}

void TFarveform::PerformMix()
{
    // Recomputed first so the result matches the current choices.
    UpdateMix();
    const TColor Result = mixPal->GetColor(2);
    static constexpr TMouseButton Buttons[] = { mbLeft, mbMiddle, mbRight };
    // Result choices 0 to 2 pick the left, middle or right button. An unchecked group (-1) is
    // clamped to the left button.
    const TMouseButton Button = Buttons[std::clamp(ResultatGruppe->checkedId(), 0, 2)];
    SetOutFarve(Result, true, true);
    SetFadeFelt(Button, Result);
    PenFyldFarver(Button, Result);
}
