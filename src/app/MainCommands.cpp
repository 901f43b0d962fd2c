// The commands of the main window besides the file commands and the layout presets: editing,
// the picture commands, the view and window commands, the object commands and the hidden
// view commands. Every command that acts on a picture looks up the active picture window
// when it runs and again after anything that lets the event loop run.
#include "app/CommandIcons.h"
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "util/Utf8.h"
#include "windows/FarveBox.h"
#include "windows/JustUnit.h"
#include "windows/ReguUnit.h"
#include "windows/TekstUnit.h"
#include "windows/ToolWindow.h"
#include "windows/ZoomUnit.h"
#include "windows/toolprops/ToolPropUnit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTimer>

namespace {

using K = QKeySequence;

// The texts of one command: caption and hint, Danish and English.
struct TCommandText
{
    // Object name of the action. It is also the key looked up in CommandKeys for the shortcuts and
    // passed to CommandIcon for the icon.
    const char* Name;
    // An empty caption leaves a button with its icon only, and SetSprog puts the caption in the
    // tooltip when the hint is empty.
    const char* DaCaption;
    const char* DaHint;
    const char* EnCaption;
    const char* EnHint;
};

// Edit commands.
const TCommandText EditTexts[] = {
    { "AUndo", "Annuller", "Annuller sidste handling: Ctrl+Z", "Undo", "Undo last action: Ctrl+Z" },
    { "ARedo", "Gendan", "Fortryd annullering: Ctrl+Y", "Redo", "Undo undo: Ctrl+Y" },
    { "ACopy", "Kopier", "Kopier valgte område eller hele billedet til klipbord: Ctrl+C", "Copy",
        "Copy selected area or hole picture to clipboard: Ctrl+C" },
    { "ACut", "Klip", "Udklip valgte område eller hele billedet: Ctrl+X", "Cut",
        "Cut selected area or hole picture: Ctrl+X" },
    { "APaste", "Indsæt", "Indsæt fra klipbord: Ctrl+V", "Paste", "Insert from clipboard: Ctrl+V" },
    { "APasteTrans", "Indsæt transparent",
        "Indsæt fra klipbord ved anvendelse af billedets transparent farve: Ctrl+W", "Paste transparent",
        "Insert from clipboard using the transparent color of the picture: Ctrl+W" },
    { "APasteRep", "Reproducer", "Indsæt reproducerende fra klipbord: Ctrl+R", "Reproduce",
        "Insert from clipboard and reproduce the picture in the area: Ctrl+R" },
    { "APasteRepTrans", "Reproducer transparent",
        "Indsæt reproducerende fra klipbord ved anvendelse af billedets transparent farve: Ctrl+Alt+R",
        "Reproduce transparent",
        "Insert from clipboard and reproduce using the transparent color of the picture: Ctrl+Alt+R" },
    { "ASelectAll", "Vælg alt", "Fokuser hele billedet: Ctrl+A", "Select all",
        "Select hole picture: Ctrl+A" },
    { "ACutToFocus", "Klip til fokus", "Klip billedet til fokusrektangel: Ctrl+Alt+X", "Cut to focus",
        "Cut the picture to focusrectangle: Ctrl+Alt+X" },
    { "AfokuserObjekt", "Objekt", "Fokuser aktuelle objekt: Ctrl+Alt+F", "Object",
        "Select object: Ctrl+Alt+F" },
    { "aRemoveFocus", "Fjern fokus", "Fjern fokus fra billedet: Esc", "Fjern fokus",
        "Fjern fokus fra billedet: Esc" },
};

// Picture commands.
const TCommandText PictureTexts[] = {
    { "AFlip1", "Spejlvend lodret", "Spejlvend om lodret akse", "Flip horizontal",
        "Turn around vertical axe" },
    { "AFlip2", "Spejlvend vandret", "Spejlvend om vandret akse", "Flip vertical",
        "Turn around horizontal axe" },
    { "ADrej1", "Drej 90 grader", "Drej 90 grader", "Rotate 90 degree", "Rotate 90 degree" },
    { "ADrej2", "Drej 180 grader", "Drej 180 grader", "Rotate 180 degree", "Rotate 180 degree" },
    { "ADrej3", "Drej 270 grader", "Drej 270 grader", "Rotate 270 degree", "Rotate 270 degree" },
    { "AScale", "Skaler...", "Skaler billedet", "Scale...", "Scale the picture" },
    { "AScaleToWidth", "Skaler til bredde...", "Skaler billedet til breddeangivelse", "Scale to width...",
        "Scale height in relation to width" },
    { "AScaleToHeight", "Skaler til højde...", "Skaler billedet til højdeangivelse", "Scale to height...",
        "Scale width in relation to height" },
    { "AFlyt", "Flyt billede...", "Forskyd billedets position", "Move picture...",
        "Move the position of the picture" },
    { "ASizeToPic", "Tilpas størelse", "Tilpas formstørelse til billede", "Fit to picture",
        "Fit the form to the picture" },
    { "AInverter", "Inverter farver", "Inverter farver med fyldfarven i hele billedet eller valgte del",
        "Invert colors", "Invert colors with the brush color in selected part or hole picture" },
    { "AOmrids", "Specifikfarveomrids", "Tegn omrids i forhold til specifikfarven", "Specifikcolor outline",
        "Draw borderline in relation to the specifik-color" },
    { "AOmridsAlt", "Farveomrids", "Tegn omrids i forhold til farver", "Color outline",
        "Draw outline in relation to the colors" },
    { "AGray", "Gråtoning", "Gråtoning af valgte område eller hele billedet", "Gray scale colors",
        "Gray scale colors in selected area or hole picture" },
    { "ARedu", "Reducer farveantal", "Reducer farveantal i valgte område eller hele billedet",
        "Reduce numbers of colors", "Reduce number of colors in selected area or hole picture" },
    { "AColChange", "Reguler farver", "Reguler farver i forhold til pen og brush farve", "Regulate colors",
        "Regulate colors in relation to pen and brush color" },
    { "AToning", "Forøg intensiteten", "Gør farverne lysere", "Increase intensity",
        "Make the colors more light" },
    { "AToningDark", "Formindsk intensiteten", "Gør farverne mørkere", "Decrease intensity",
        "Make the colors more dark" },
    { "AIntfadeV", "Intervallys vandret", "Vandret: Mixer farverne med overgange mellem pen og fyld farve",
        "Horizontal fade", "Horisontal: Mixes colors with fade from pen color to fill color" },
    { "AIntfadeL", "Intervallys lodret", "Lodret: Mixer farverne med overgange mellem pen og fyld farve",
        "Vertical fade", "Vertical: Mixes colors with fade from pen color to fill color" },
    { "AReducer", "Farve reducering...", "Sæt værdier for farve reducering", "Color reducement...",
        "Set color reducement degree" },
    { "AAdjust", "Juster farver...", "Reguler rød, grøn og blå andel i farverne", "Adjust colors...",
        "Regulate the reed, green and blue part of the colors" },
    // The adjust dialog's apply button shows this command's caption.
    { "AJuster", "Reguler", "", "Regulate", "" },
};

// View commands.
const TCommandText ViewTexts[] = {
    { "AopenCloseRed", "Redskabsboks", "Vis/Skjul Redskabsboksen: F7", "Toolpanel",
        "Open/Close the Toolpanel: F7" },
    { "AopenCloseDrop", "Farveboksen", "Åben eller luk Farveboksen", "Colorbox",
        "Open or close the Colorbox" },
    { "AopenCloseLinje", "Redskabslinje", "Åben/Skjul Redskabslinjen: Ctrl+T", "Toolbar",
        "Open/Close the Toolbar: Ctrl + T" },
    { "AMiniPix", "Billede zoom", "Åben eller luk zoomCtrl+Ins", "Picture zoom",
        "Open or close picture zoom: Ctrl+Ins" },
    { "AFocusZoom", "Fokus zoom", "Zoom valgte område: Shift+Ins", "Focus zoom",
        "Zoom selected area: Shift+Ins" },
    { "ATekstBox", "Tekstboks...", "Indfør tekst til kopiering", "Textbox...", "Write text for copying" },
    { "AColor", "Farveboks...", "Farvepaletter med pen, mellem og fyld farver", "Colorbox...",
        "Color palettes with pen,middle and fill colors" },
    { "AProp", "Egenskaber", "Bestem forskellige egenskaber ved programmet", "Properties",
        "Determine different features of the program" },
    { "Ainformation", "Information", "Information: Ctrl+I", "Information", "Information: Ctrl+I" },
    { "AObjekt", "Objekt boks...", "Objekt manipulations metoder", "Object box...",
        "Object manipulations methods" },
};

// Window commands.
const TCommandText WindowTexts[] = {
    { "AWin1", "Stribe", "Pladser billeder på stribe", "Cascade", "Cascade" },
    { "AWin2", "Horisontalt", "Pladser billeder horisontalt", "Tile horizontally", "Tile horizontal" },
    { "AWin3", "Vertikalt", "Pladser billeder vertikalt", "Tile vertically", "Tile vertical" },
    { "AWin4", "Minimer alle", "Minimer alle billeder", "Minimize all", "Minimize all" },
    { "AWin5", "Arranger", "Arranger minimerede billeder", "Arrange", "Arrange minimized pictures" },
    { "AWin7", "Maximer alle", "Maximer alle billeder", "Maximize all", "Maximize all pictures" },
};

// Object commands (the buttons show images only).
const TCommandText ObjectTexts[] = {
    { "Action1", "", "Placer objektet foran", "", "In front" },
    { "Action2", "", "Placer objektet på specifikfarven", "", "On color-draw-method color" },
    { "Action3", "", "Placer objektet udenfor specifikfarven", "", "Outside color-draw-method color" },
    { "Action4", "", "Flyt objektet mod venstre", "", "Move object left" },
    { "Action5", "", "Flyt objektet mod højre", "", "Move object right" },
    { "Action6", "", "Flyt objektet op", "", "Move object up" },
    { "Action7", "", "Flyt objektet ned", "", "Move object down" },
    { "Action8", "", "Forøg flytintervallet", "", "Increase move interval" },
    { "Action9", "", "Formindsk flytintervallet", "", "Decrease move interval" },
};

// Hidden view commands: keys only.
const TCommandText SecretTexts[] = {
    { "AviewEdit", "", "", "", "" },
    { "Aviewmeta", "", "", "", "" },
    { "Aviewpicture", "", "", "", "" },
};

// Pairs a command name with its shortcuts. A command missing from the list gets no shortcut.
struct TCommandKeys
{
    const char* Name;
    QList<QKeySequence> Keys;
};

const std::vector<TCommandKeys>& CommandKeys()
{
    // A function-local static is built on the first call and kept for the rest of the program, so
    // later calls return the same list.
    static const std::vector<TCommandKeys> Keys {
        { "AUndo", { K(Qt::CTRL | Qt::Key_Z) } },
        { "ARedo", { K(Qt::CTRL | Qt::Key_Y) } },
        { "ACopy", { K(Qt::CTRL | Qt::Key_C) } },
        { "ACut", { K(Qt::CTRL | Qt::Key_X) } },
        { "APaste", { K(Qt::CTRL | Qt::Key_V) } },
        { "APasteTrans", { K(Qt::CTRL | Qt::Key_W) } },
        { "APasteRep", { K(Qt::CTRL | Qt::Key_R) } },
        { "APasteRepTrans", { K(Qt::CTRL | Qt::ALT | Qt::Key_R) } },
        { "ASelectAll", { K(Qt::CTRL | Qt::Key_A) } },
        { "ACutToFocus", { K(Qt::CTRL | Qt::ALT | Qt::Key_X) } },
        { "AfokuserObjekt", { K(Qt::CTRL | Qt::ALT | Qt::Key_F) } },
        { "aRemoveFocus", { K(Qt::Key_Escape) } },
        { "AopenCloseRed", { K(Qt::Key_F7) } },
        { "AopenCloseDrop", { K(Qt::Key_F8) } },
        { "AopenCloseLinje", { K(Qt::CTRL | Qt::Key_T) } },
        { "AMiniPix", { K(Qt::CTRL | Qt::Key_Insert) } },
        { "AFocusZoom", { K(Qt::SHIFT | Qt::Key_Insert) } },
        { "ATekstBox", { K(Qt::Key_F6) } },
        { "AProp", { K(Qt::Key_F5) } },
        { "Ainformation", { K(Qt::CTRL | Qt::Key_I) } },
        { "AviewEdit", { K(Qt::CTRL | Qt::ALT | Qt::Key_E) } },
        { "Aviewmeta", { K(Qt::CTRL | Qt::ALT | Qt::Key_M) } },
        { "Aviewpicture", { K(Qt::CTRL | Qt::ALT | Qt::Key_P) } },
    };
    return Keys;
}

// Searches the list in order with qstrcmp, so only the first entry with a matching name counts. A
// name with no entry gives an empty list, and the action is added without shortcuts.
QList<QKeySequence> KeysOf(const char* Name)
{
    for (const TCommandKeys& Entry : CommandKeys())
        if (qstrcmp(Entry.Name, Name) == 0)
            return Entry.Keys;
    return {};
}

// The commands whose work is done by a window that does not do it yet stay disabled until
// that window gives them their execute step.
void EnableWhenWired(TMainAction* Sender, bool Rule)
{
    // An action with no OnExecute stays disabled whatever Rule says. AObjekt passes a rule of true
    // and is still disabled until something assigns its execute step.
    Sender->setEnabled(Rule && bool(Sender->OnExecute));
}

} // namespace

void TMainform::CreateCommandActions()
{
    // The AUndo lookup shows whether the tables have been added already, so a second call adds no
    // duplicate actions and no second timer.
    if (Action(QStringLiteral("AUndo")))
        return; // made already
    // Turns one table row into an action through AddAction, with both languages' texts and the
    // shortcuts from KeysOf, then sets the icon found by the same name.
    const auto Add = [this](const TCommandText& T) {
        TMainAction* A = AddAction(
            U(T.Name), { U(T.DaCaption), U(T.DaHint) }, { U(T.EnCaption), U(T.EnHint) }, KeysOf(T.Name));
        A->setIcon(CommandIcon(U(T.Name)));
        return A;
    };
    for (const auto* Table : { &EditTexts })
        for (const TCommandText& T : *Table)
            Add(T);
    for (const TCommandText& T : PictureTexts)
        Add(T);
    for (const TCommandText& T : ViewTexts)
        Add(T);
    for (const TCommandText& T : WindowTexts)
        Add(T);
    for (const TCommandText& T : ObjectTexts)
        Add(T);
    for (const TCommandText& T : SecretTexts)
        Add(T);
    // Escape belongs to the main window only: a dialog keeps its own Escape.
    Action(QStringLiteral("aRemoveFocus"))->setShortcutContext(Qt::WindowShortcut);

    // The timer is made and connected here but not started. Each timeout, every 100 ms, runs
    // MoveTimerTick.
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(100);
    connect(Timer, &QTimer::timeout, this, [this] { MoveTimerTick(); });

    // The order matters. Every action is added above before these steps look it up by name and
    // dereference the result without a check, so a name missing from the tables would break there.
    // Toolbars and menus are built from the finished actions before SetCommandTexts and
    // UpdateActions run.
    CreateToolActions();
    CreateEditActions();
    CreatePictureActions();
    CreateViewActions();
    BuildToolBars();
    BuildCommandMenus();
    SetCommandTexts();
    UpdateActions();
}

void TMainform::CreateEditActions()
{
    // A non-null active picture converts to true, so the command is enabled only while a picture
    // window is active.
    const auto OnPicture = [this](TMainAction* Sender) { Sender->setEnabled(ActiveImage()); };
    // The execute step looks up the active picture each time it is triggered, not when it is
    // wired, and does nothing while no picture is active.
    const auto Run = [this](const char* Name, std::function<void(TImagePic*)> Step) {
        Action(U(Name))->OnExecute = [this, Step](TMainAction*) {
            if (TImagePic* Image = ActiveImage())
                Step(Image);
        };
    };

    // Undo needs an active picture that can undo. Because setText here overrides the caption that
    // SetSprog put on the action, the language's own caption is chosen again through Engelsk().
    Action(QStringLiteral("AUndo"))->OnUpdate = [this](TMainAction* Sender) {
        TImagePic* Image = ActiveImage();
        const bool Can = Image && Image->CanUndo();
        Sender->setEnabled(Can);
        const TActionTexts& Texts = Engelsk() ? Sender->English() : Sender->Danish();
        // The picture's InfoString becomes the caption only when undo is possible and the string
        // is not empty. In every other case the caption of the current language is shown.
        Sender->setText(Can && !Image->InfoString().isEmpty() ? Image->InfoString() : Texts.Caption);
    };
    Run("AUndo", [](TImagePic* Image) { Image->Undo(); });

    Action(QStringLiteral("ARedo"))->OnUpdate = [this](TMainAction* Sender) {
        TImagePic* Image = ActiveImage();
        Sender->setEnabled(Image && Image->CanRedo());
    };
    Run("ARedo", [](TImagePic* Image) { Image->Redo(); });

    Action(QStringLiteral("ACopy"))->OnUpdate = OnPicture;
    Run("ACopy", [](TImagePic* Image) { Image->Copy(); });
    Action(QStringLiteral("ACut"))->OnUpdate = OnPicture;
    Run("ACut", [](TImagePic* Image) { Image->Cut(); });

    Action(QStringLiteral("ASelectAll"))->OnUpdate = OnPicture;
    Run("ASelectAll", [](TImagePic* Image) { Image->SelectAll(); });
    // Cutting to the focus needs a selection as well as an active picture.
    Action(QStringLiteral("ACutToFocus"))->OnUpdate = [this](TMainAction* Sender) {
        TImagePic* Image = ActiveImage();
        Sender->setEnabled(Image && Image->Selected());
    };
    Run("ACutToFocus", [](TImagePic* Image) { Image->CutToFocus(); });
    // The tool properties window takes the focus of the object into its fields.
    Action(QStringLiteral("AfokuserObjekt"))->OnUpdate
        = [this](TMainAction* Sender) { EnableWhenWired(Sender, ActiveImage()); };
    Action(QStringLiteral("aRemoveFocus"))->OnUpdate = OnPicture;
    // FjernFocus runs on the active picture when Escape is pressed in the main window.
    Run("aRemoveFocus", [](TImagePic* Image) { Image->FjernFocus(); });
    CreatePasteActions();
}

void TMainform::CreatePasteActions()
{
    // The four pastes: transparency and reproduction from the command; the paste is clipped
    // to an ellipse while "Indsæt som oval" is ticked and goes into a shown focus.
    const struct
    {
        const char* Name;
        bool Trans;
        bool Reproduce;
    } Pastes[] { { "APaste", false, false }, { "APasteTrans", true, false }, { "APasteRep", false, true },
        { "APasteRepTrans", true, true } };
    for (const auto& P : Pastes) {
        TMainAction* A = Action(U(P.Name));
        // Every paste needs an active picture and a bitmap on the clipboard, as reported by
        // CBHasBitmap.
        A->OnUpdate = [this](TMainAction* Sender) {
            TImagePic* Image = ActiveImage();
            Sender->setEnabled(Image && Image->CBHasBitmap());
        };
        // The flags are copied into locals and captured by value. P refers to an element of an
        // array that goes away when this function returns, so capturing it by reference would
        // leave the execute step reading freed memory.
        const bool Trans = P.Trans;
        const bool Reproduce = P.Reproduce;
        A->OnExecute = [this, Trans, Reproduce](TMainAction*) {
            // A QPointer becomes null if the picture is destroyed while the paste runs. In that
            // case the ellipse setting is not restored on a deleted object.
            QPointer<TImagePic> Image = ActiveImage();
            if (!Image)
                return;
            Image->SetMetaTrans(Trans);
            // The picture's own ellipse setting is saved and put back after the paste, so
            // PasteAsElipse affects this one paste only.
            const bool OldEllipse = Image->SomEllipse();
            Image->SetSomEllipse(PasteAsElipse);
            // The paste goes into the focus only while the picture has a selection. Otherwise
            // SetPasteToFocus receives false.
            Image->SetPasteToFocus(Image->Selected());
            Image->Paste(Reproduce);
            if (Image)
                Image->SetSomEllipse(OldEllipse);
        };
    }
}

// The colour reduction with the regulate dialog's degrees, the adjusting with the adjust
// dialog's limits, and the two commands that show those dialogs.
void TMainform::CreateColourDialogActions()
{
    // These commands also need their dialog object to exist. DialogMade is evaluated again on
    // every update, so the commands stay disabled until the dialog is made.
    const auto WithDialog = [this](const char* Name, std::function<bool()> DialogMade) {
        Action(U(Name))->OnUpdate
            = [this, DialogMade](TMainAction* Sender) { Sender->setEnabled(ActiveImage() && DialogMade()); };
    };
    WithDialog("ARedu", [this] { return Reguform != nullptr; });
    WithDialog("AReducer", [this] { return Reguform != nullptr; });
    WithDialog("AAdjust", [this] { return Justform != nullptr; });
    WithDialog("AJuster", [this] { return Justform != nullptr; });
    Action(QStringLiteral("ARedu"))->OnExecute = [this](TMainAction*) {
        TImagePic* Image = ActiveImage();
        if (!Image || !Reguform)
            return;
        // Sets UserToolnummer to 300, the value the colour commands in CreatePictureActions also
        // use, before the picture is changed.
        UserToolnummer = 300;
        Image->ReducerFarver(Reguform->Red(), Reguform->Green(), Reguform->Blue());
        // DecValues is called only after ReducerFarver has read Red, Green and Blue, so this
        // reduction uses the degrees as they were when the command ran.
        Reguform->DecValues();
    };
    Action(QStringLiteral("AReducer"))->OnExecute = [this](TMainAction*) {
        if (Reguform)
            Reguform->ShowWindow();
    };
    Action(QStringLiteral("AAdjust"))->OnExecute = [this](TMainAction*) {
        if (Justform)
            Justform->ShowWindow();
    };
    // The apply command hands the work to the adjust dialog, which reads its own limits.
    Action(QStringLiteral("AJuster"))->OnExecute = [this](TMainAction*) {
        if (Justform)
            Justform->JusterFarver();
    };
}

void TMainform::CreatePictureActions()
{
    const auto OnPicture = [this](TMainAction* Sender) { Sender->setEnabled(ActiveImage()); };
    // Wires one picture command. It is enabled while a picture is active. On execute, a ToolNumber
    // of 0 or more is stored in UserToolnummer before the step runs, while -1 leaves
    // UserToolnummer unchanged. For example, AOmrids stores 200 and AFlip1 stores nothing.
    const auto Picture
        = [this, OnPicture](const char* Name, int ToolNumber, std::function<void(TImagePic*)> Step) {
              TMainAction* A = Action(U(Name));
              A->OnUpdate = OnPicture;
              A->OnExecute = [this, ToolNumber, Step](TMainAction*) {
                  TImagePic* Image = ActiveImage();
                  if (!Image)
                      return;
                  if (ToolNumber >= 0)
                      UserToolnummer = ToolNumber;
                  Step(Image);
              };
          };
    Picture("AFlip1", -1, [](TImagePic* I) { I->Spejlvend(true, false, false); });
    Picture("AFlip2", -1, [](TImagePic* I) { I->Spejlvend(false, true, false); });
    // The rotation commands pass 1, 2 and 3 to Drej, in the same order as the 90, 180 and 270
    // degree captions of ADrej1 to ADrej3.
    Picture("ADrej1", -1, [](TImagePic* I) { I->Drej(1); });
    Picture("ADrej2", -1, [](TImagePic* I) { I->Drej(2); });
    Picture("ADrej3", -1, [](TImagePic* I) { I->Drej(3); });
    Picture("AInverter", -1, [](TImagePic* I) { I->Inverter(); });
    Picture("AOmrids", 200, [](TImagePic* I) { I->TegnOmrids(); });
    Picture("AOmridsAlt", 201, [](TImagePic* I) { I->DrawOmrids(); });
    Picture("AGray", 300, [](TImagePic* I) { I->MakeGray(); });
    Picture("AColChange", 300, [](TImagePic* I) { I->GrayToColor(); });
    // Both intensity commands pass 8 to Toning. Only the flag differs: true for AToning and false
    // for AToningDark.
    Picture("AToning", 300, [](TImagePic* I) { I->Toning(8, true); });
    Picture("AToningDark", 300, [](TImagePic* I) { I->Toning(8, false); });
    Picture("AIntfadeV", 300, [](TImagePic* I) { I->IntFade(true); });
    Picture("AIntfadeL", 300, [](TImagePic* I) { I->IntFade(false); });

    // The scale, move and colour dialog commands are wired in their own steps, which also look up
    // actions added earlier.
    CreateScaleAndMoveActions();
    CreateColourDialogActions();

    TMainAction* A = Action(QStringLiteral("ASizeToPic"));
    // GForm is the active picture window. The command is disabled while there is no such window or
    // it is maximized, and the execute step applies the same test again.
    A->OnUpdate = [this](TMainAction* Sender) { Sender->setEnabled(GForm && !GForm->Maximized()); };
    A->OnExecute = [this](TMainAction*) {
        if (GForm && !GForm->Maximized())
            GForm->ResizeFormToPic();
    };

    CreateObjectActions();
    CreateHiddenViewActions();
}

// The object commands: placing with a colour rule, the move buttons and the step.
void TMainform::CreateObjectActions()
{
    // Each placing command is paired with the TMetaMetode that it passes to PladserObjekt.
    const struct
    {
        const char* Name;
        TMetaMetode Metode;
    } Places[] { { "Action1", mmNormal }, { "Action2", mmFarve }, { "Action3", mmNotFarve } };
    for (const auto& P : Places) {
        TMainAction* A = Action(U(P.Name));
        A->OnUpdate = [this](TMainAction* Sender) {
            TImagePic* Image = ActiveImage();
            // Placing is possible only with an active picture whose ObjektNr is 0 or more.
            Sender->setEnabled(Image && Image->ObjektNr() >= 0);
            // ShowObjektType is called from Action1's update step only, so it runs once per update
            // pass instead of once for each of the three placing commands.
            if (Sender->Name() == QStringLiteral("Action1"))
                ShowObjektType();
        };
        const TMetaMetode Metode = P.Metode;
        A->OnExecute = [this, Metode](TMainAction*) {
            // The execute step repeats the update step's test before it places the object.
            if (TImagePic* Image = ActiveImage(); Image && Image->ObjektNr() >= 0)
                Image->PladserObjekt(Metode);
        };
    }
    // The move buttons move while they are held (moveObject); the commands carry the
    // enable rule and the hint.
    for (const char* Name : { "Action4", "Action5", "Action6", "Action7" })
        Action(U(Name))->OnUpdate = [this](TMainAction* Sender) {
            TImagePic* Image = ActiveImage();
            Sender->setEnabled(Image && Image->ObjektNr() != -1);
        };
    // Action8 and Action9 get no update step, so they stay enabled and call StepUp or StepDown
    // even when no picture is active.
    Action(QStringLiteral("Action8"))->OnExecute = [this](TMainAction*) { StepUp(); };
    Action(QStringLiteral("Action9"))->OnExecute = [this](TMainAction*) { StepDown(); };
}

// The hidden view commands: the undo, object and picture layers shown in the picture.
void TMainform::CreateHiddenViewActions()
{
    const auto OnPicture = [this](TMainAction* Sender) { Sender->setEnabled(ActiveImage()); };
    const struct
    {
        const char* Name;
        const char* Hint;
        // A pointer to an argument-free member function of TImagePicture. It is called on the
        // active TImagePic through the ->* operator.
        void (TImagePicture::*Step)();
    } Views[] {
        { "AviewEdit", "Editbitmap (Benyt/use: Undo/Annuller)", &TImagePicture::LoadUndoBitmap },
        { "Aviewmeta", "Metabitmap (Metapicture = Metabitmap) (Undo/Annuller)",
            &TImagePicture::LoadMetaBitmap },
        { "Aviewpicture", "Metapicture", &TImagePicture::ViewPictureBitmap },
    };
    for (const auto& V : Views) {
        TMainAction* A = Action(U(V.Name));
        A->OnUpdate = OnPicture;
        // The hint is converted to a QString once, when the command is wired. After the step it is
        // handed to InfoHint each time the command runs.
        const QString Hint = U(V.Hint);
        const auto Step = V.Step;
        A->OnExecute = [this, Hint, Step](TMainAction*) {
            TImagePic* Image = ActiveImage();
            if (!Image)
                return;
            (Image->*Step)();
            InfoHint(Hint);
        };
    }
}

void TMainform::CreateViewActions()
{
    TMainAction* A = Action(QStringLiteral("AopenCloseRed"));
    A->OnExecute = [this](TMainAction*) {
        // setVisible(isHidden()) toggles the tool book. When the book has just been shown and the
        // tool properties window exists undocked, showToolBox(true) is called as well.
        topBog->setVisible(topBog->isHidden());
        if (!topBog->isHidden() && Tpform && !Tpform->Docked())
            showToolBox(true);
    };
    Action(QStringLiteral("AopenCloseDrop"))->OnExecute
        = [this](TMainAction*) { dropbog->setVisible(dropbog->isHidden()); };
    Action(QStringLiteral("AopenCloseLinje"))->OnExecute
        = [this](TMainAction*) { bogLinje->setVisible(bogLinje->isHidden()); };

    // The pixel magnifier beside the picture.
    A = Action(QStringLiteral("AMiniPix"));
    // The command is checkable, so its update step can tick it while the active picture window's
    // magnifier is on.
    A->setCheckable(true);
    A->OnUpdate = [this](TMainAction* Sender) {
        Sender->setEnabled(ActiveImage());
        Sender->setChecked(GForm && GForm->MiniPix());
    };
    A->OnExecute = [this](TMainAction*) { MagnifierCommand(); };

    // The zoom window shows the focus area, centred and limited by FocusZoomArea.
    A = Action(QStringLiteral("AFocusZoom"));
    A->setCheckable(true);
    A->OnUpdate = [this](TMainAction* Sender) {
        TImagePic* Image = ActiveImage();
        Sender->setEnabled(Image && Image->Selected());
        // The check shows whether the active picture window has FocusZoom set, independent of the
        // enabled rule, which needs a selection.
        Sender->setChecked(GForm && GForm->FocusZoom());
    };
    A->OnExecute = [this](TMainAction*) {
        TImagePic* Image = ActiveImage();
        if (!Image || !Image->Selected() || !Zoomform)
            return;
        int Fx1 = 0;
        int Fy1 = 0;
        int Fx2 = 0;
        int Fy2 = 0;
        // The focus corners are read before FjernFocus removes the focus, because the zoom area is
        // built from them afterwards.
        Image->GetFocusXY(Fx1, Fy1, Fx2, Fy2);
        Image->FjernFocus();
        const QPointer<TImagePic> Shown(Image);
        // ProcessPendingEvents lets queued events run before the zoom is built. Meanwhile the
        // picture may be destroyed or another window made active. The QPointer and the comparison
        // with ActiveImage catch both cases and drop the zoom.
        ProcessPendingEvents();
        if (!Shown || ActiveImage() != Shown)
            return; // the picture went while the events ran
        // The focus rectangle is trimmed to the options' maximum size around its centre before it
        // is passed to NyGrafik as position and size.
        const QRect Area = FocusZoomArea(Fx1, Fy1, Fx2, Fy2, Opt);
        Zoomform->NyGrafik(Area.x(), Area.y(), Area.width(), Area.height());
    };

    Action(QStringLiteral("ATekstBox"))->OnExecute = [this](TMainAction*) {
        if (!Tekstform)
            return;
        // The command toggles the text box: a visible box is hidden and a hidden one is shown.
        if (Tekstform->Visible())
            Tekstform->HideWindow();
        else
            Tekstform->ShowWindow();
    };
    Action(QStringLiteral("AColor"))->OnExecute = [this](TMainAction*) {
        if (!Farveform)
            return;
        // setDrop is called before the colour box is shown.
        Farveform->setDrop();
        Farveform->ShowWindow();
    };
    A = Action(QStringLiteral("AProp"));
    A->OnUpdate = [this](TMainAction* Sender) {
        // Disabled only while the tool book is shown and already on the properties page, where the
        // command would change nothing.
        Sender->setEnabled(topBog->isHidden() || topBog->currentIndex() != tbEgenskaber);
    };
    A->OnExecute = [this](TMainAction*) {
        topBog->show();
        topBog->setCurrentIndex(tbEgenskaber);
    };
    // Information has no update step, so it is always enabled and shows the tool book on the
    // information page.
    Action(QStringLiteral("Ainformation"))->OnExecute = [this](TMainAction*) {
        topBog->show();
        topBog->setCurrentIndex(tbInformation);
    };
    // The rule is always true, so AObjekt is enabled exactly when it has an OnExecute. Nothing in
    // this file assigns one.
    Action(QStringLiteral("AObjekt"))->OnUpdate = [](TMainAction* Sender) { EnableWhenWired(Sender, true); };

    CreateWindowActions();
}

// "Pixel zoom": the magnifier beside the picture, refused for a picture larger than the
// options allow.
void TMainform::MagnifierCommand()
{
    if (Opstart)
        return; // not before the first show has finished
    // The window is held through a QPointer, which becomes null if the window is destroyed.
    QPointer<TVimloform> Form = GForm;
    if (!Form || !Form->Image)
        return;
    const TBitmap& Picture = Form->Image->Picture();
    // The size check applies only when the magnifier is being switched on, Zuse is set and the
    // picture is wider than ZmaxW or taller than ZmaxH. With ZmaxW at 400, a picture 500 wide is
    // refused, while switching the magnifier off is never refused.
    if (!Form->MiniPix() && Opt.Zuse && (Picture.Width() > Opt.ZmaxW || Picture.Height() > Opt.ZmaxH)) {
        Form->Image->FjernFocus();
        ShowMessage(Tekst(QStringLiteral("Billedets dimensioner overskrider værdierne,\n"
                                         "der er sat under program fanen Egenskaber!\n"
                                         "Sæt nye maximaldimensioner eller vælg\nFocus zoom i stedet."),
            QStringLiteral("The dimensions of the picture are greater\nthan the values in the programs "
                           "properties!\nSet new maximal dimensions or choose\nFocus zoom.")));
        return;
    }
    if (!Form)
        return;
    // After toggling, the magnifier's fields receive the frame and grid colours from the options,
    // and MiniBitmap is passed the new state.
    Form->SetMiniPix(!Form->MiniPix());
    Form->MiniPic->Felter().SetRammeFarve(Opt.RammeCol);
    Form->MiniPic->Felter().SetGridFarve(Opt.GridCol);
    Form->MiniBitmap(true, Form->MiniPix());
}

// The window commands: cascade, tile, minimise, arrange and maximise the picture windows.
void TMainform::CreateWindowActions()
{
    // Collects the picture windows that are neither hidden nor minimized, in creation order. That
    // order decides where each window is placed by the tiling.
    const auto Visible = [this] {
        QList<QMdiSubWindow*> Result;
        for (QMdiSubWindow* Sub : MdiArea()->subWindowList(QMdiArea::CreationOrder))
            if (!Sub->isHidden() && !Sub->isMinimized())
                Result << Sub;
        return Result;
    };
    Action(QStringLiteral("AWin1"))->OnExecute = [this](TMainAction*) { MdiArea()->cascadeSubWindows(); };
    // Tiles the shown windows in one column (Horizontal: one above the other) or one row.
    const auto Tile = [this, Visible](bool Horizontal) {
        const QList<QMdiSubWindow*> Subs = Visible();
        if (Subs.isEmpty())
            return;
        // Tiling fills the visible area of the picture area's viewport.
        const QRect Area = MdiArea()->viewport()->rect();
        const int N = int(Subs.size());
        for (int I = 0; I < N; ++I) {
            QMdiSubWindow* Sub = Subs[I];
            // A maximized window is shown normal first and then given its place.
            if (Sub->isMaximized())
                Sub->showNormal();
            if (Horizontal) {
                const int Top = Area.height() * I / N;
                Sub->setGeometry(0, Top, Area.width(), Area.height() * (I + 1) / N - Top);
            } else {
                const int Left = Area.width() * I / N;
                Sub->setGeometry(Left, 0, Area.width() * (I + 1) / N - Left, Area.height());
            }
        }
    };
    Action(QStringLiteral("AWin2"))->OnExecute = [Tile](TMainAction*) { Tile(true); };
    Action(QStringLiteral("AWin3"))->OnExecute = [Tile](TMainAction*) { Tile(false); };
    // Minimizes every sub-window in the list, including those the tiling skips as hidden.
    Action(QStringLiteral("AWin4"))->OnExecute = [this](TMainAction*) {
        for (QMdiSubWindow* Sub : MdiArea()->subWindowList(QMdiArea::CreationOrder))
            Sub->showMinimized();
    };
    // The minimised windows in a row along the bottom of the picture area.
    Action(QStringLiteral("AWin5"))->OnExecute = [this](TMainAction*) {
        // Minimized windows are placed from the bottom left, left to right. When the next one
        // would pass the right edge and the row already holds one, a new row starts above, lowered
        // by that window's height. With a width of 300 and windows 120 wide, they go to x = 0 and
        // 120, and the third wraps to x = 0 one row up.
        const QRect Area = MdiArea()->viewport()->rect();
        int Left = 0;
        int Bottom = Area.height();
        for (QMdiSubWindow* Sub : MdiArea()->subWindowList(QMdiArea::CreationOrder)) {
            if (!Sub->isMinimized())
                continue;
            const QSize Size = Sub->size();
            if (Left > 0 && Left + Size.width() > Area.width()) {
                Left = 0;
                Bottom -= Size.height();
            }
            Sub->move(Left, Bottom - Size.height());
            Left += Size.width();
        }
    };
    // Maximizes every sub-window in creation order.
    Action(QStringLiteral("AWin7"))->OnExecute = [this](TMainAction*) {
        for (QMdiSubWindow* Sub : MdiArea()->subWindowList(QMdiArea::CreationOrder))
            Sub->showMaximized();
    };
}

// Mode 0 calls ScalePicture, 1 calls ScaleHeight and 2 calls ScaleWidth, each with Value. Any
// other mode scales nothing, shows the error message and returns false.
bool TMainform::ScaleActivePicture(int ScaleMode, int Value)
{
    QPointer<TImagePic> Image = ActiveImage();
    if (!Image)
        return false;
    // Pending events run before the scaling, and the active picture is looked up again afterwards.
    // The picture held before may have been closed or replaced while the events ran, and then the
    // method returns false without a message.
    ProcessPendingEvents();
    Image = ActiveImage();
    if (!Image)
        return false;
    bool Scaled = false;
    switch (ScaleMode) {
    case 0:
        Scaled = Image->ScalePicture(Value);
        break;
    case 1:
        Scaled = Image->ScaleHeight(Value);
        break;
    case 2:
        Scaled = Image->ScaleWidth(Value);
        break;
    default:
        break;
    }
    // A failed scaling, or an unknown mode, shows the error message in the current language,
    // picked by Tekst.
    if (!Scaled)
        ShowMessage(Tekst(QStringLiteral("Der opstod en fejl!"), QStringLiteral("An error occurred!")));
    return Scaled;
}

QRect TMainform::FocusZoomArea(int Fx1, int Fy1, int Fx2, int Fy2, const TOptions& Options)
{
    // W and H are the focus size. With Zuse set, each side longer than its limit is cut to the
    // limit, and its start moves by half of the excess so the centre stays put. For Fx1 = 100, Fx2
    // = 400 and ZmaxW = 200, W is 300, so Fx1 becomes 150 and W becomes 200. With Zuse off, the
    // rectangle is returned unchanged.
    int W = Fx2 - Fx1;
    int H = Fy2 - Fy1;
    if (Options.Zuse) {
        if (W > Options.ZmaxW) {
            Fx1 += (W - Options.ZmaxW) / 2;
            W = Options.ZmaxW;
        }
        if (H > Options.ZmaxH) {
            Fy1 += (H - Options.ZmaxH) / 2;
            H = Options.ZmaxH;
        }
    }
    return QRect(Fx1, Fy1, W, H);
}
