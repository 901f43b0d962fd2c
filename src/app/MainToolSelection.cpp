// Tool selection and the small command mechanics of the main window: the tool, pen style,
// brush style and colour rule commands, the pen width buttons and fields, the specific and
// transparent colours, the repeating object move and the move step field.
#include "app/CommandIcons.h"
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "controls/ColorPan.h"
#include "picture/ToolTable.h"
#include "util/AlmenX.h"
#include "util/Utf8.h"
#include "windows/FarveBox.h"
#include "windows/toolprops/ToolPropUnit.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// A tool command: its tool number and texts.
struct TToolCommand
{
    // Name of the command that AddAction creates and Action later finds.
    const char* Name;
    // Tool number given to MakeTool and compared with the picture's ToolNr to decide which tool
    // command is checked.
    int Nr;
    const char* DaCaption;
    const char* DaHint;
    const char* EnCaption;
    const char* EnHint;
};

// One checkable command per tool. Numbers 100 and 101 are also set directly, bypassing ChooseTool:
// 100 by ASetColorFromPic and MetaFarveFraPic, and 101 by the copy pencil command.
const TToolCommand ToolCommands[] = {
    { "AFocus", 0, "Fokus", "Valg af delområde", "Focus", "Select area in picture" },
    { "ABlyant", 1, "Blyant", "Frihånds tegning", "Pencil", "Free hand drawing" },
    { "AStreg", 2, "Streg", "Lige linie", "Line", "Straight line" },
    { "ARekt", 3, "Rektangel", "Hult rektangel", "Rectangle", "Hollow rectangle" },
    { "ARektF", 4, "Rektangel fyldt", "Farvefyldt rektangel", "Rectangle filled", "Color rectangle" },
    { "ARundtRekt", 5, "Afrundet rektangel", "Rektangel med runde hjørner", "Round rectangle",
        "Rectangle with rounded corners" },
    { "ARundtRektF", 6, "Afrundet rektangel fyldt", "Farvefyldt rektangel med runde hjørner",
        "Round rectangle filled", "Filled rectangle with rounded corners" },
    { "AEllipse", 7, "Ellipse", "Hul ellipse", "Elipse", "Hollow elipse" },
    { "AEllipseF", 8, "Ellipse fyldt", "Farvefyldt ellipse", "Elipse filled", "Color elipse" },
    { "APoly", 9, "Polygon", "Mangekantet figur", "Polygon", "Hollow polygon" },
    { "APolyF", 10, "Polygon fyldt", "Mangekantet farvefyldt figur", "Polygon filled",
        "Polygon with color fill" },
    { "AFyld", 20, "Fyld", "Udfyld farve med fyldfarve", "Fill", "Fill color with fillcolor" },
    { "AFyldTil", 21, "Fyld til", "Udfyld område til penfarve med fyldfarve", "Fill to",
        "Fill area to pencolor with fillcolor" },
    { "ASpray", 22, "Spray", "Farvespray", "Spray", "Color spray" },
    { "ARamme", 30, "Ramme", "Ramme af specificeret art", "Border", "Hollow border of specified kind" },
    { "ARammeArt", 31, "Special ramme", "Hul special ramme", "Special border", "Hollow special border" },
    { "ARammeArtF", 32, "Special ramme fyldt", "Special ramme med fyld", "Special border filled",
        "Special border with fill" },
    { "APil", 33, "Pil", "Hul pil", "Arrow", "Hollow arrow" },
    { "APilF", 34, "Pil fyldt", "Pil med farvefyld", "Arrow filled", "Arrow with color fill" },
    { "ATekst", 40, "Tekst", "Overfør tekst til billedet", "Text", "Transfer text to picture" },
    { "FadeAction1", 50, "Farvestreg", "Flerfarvet streg", "Color line",
        "Multicolor line of specified kind" },
    { "FadeAction2", 60, "Areal punkter", "Fylder areal med pixels", "Area pixels", "Make area of pixels" },
    { "FadeAction3", 61, "Areal linier", "Fylder areal med linier", "Area lines", "Make area of lines" },
    { "FadeAction4", 62, "Areal rektangler", "Fylder areal med rektangler", "Area rectangles",
        "Make area of rectangles" },
    { "FadeAction5", 63, "Zoom rektangler", "Fylder areal med rektangler uden fyld", "Zoom rectangles",
        "Make area of rectangles without fill" },
    { "FadeAction6", 64, "Rektangel vifte", "Viftemæssige linier tilpasset til rektangulært område",
        "Center lines", "Make area with lines outgoing from a center point and fit to a rectangle" },
    { "FadeAction7", 65, "Funktioner", "Udfylder område ved hjælp af trigonometriske funktioner", "Functions",
        "Make area with help from trigonometry routines such as the sinus fuction" },
    { "FadeAction8", 70, "Areal ellipser", "Fylder areal med ellipser", "Area elipses",
        "Make area of elipses" },
    { "FadeAction9", 71, "Zoom ellipser", "Fylder areal med ellipser uden fyld", "Zoom elipses",
        "Make area of elipses without fill" },
    { "FadeAction10", 80, "Cirkel vifte", "Viftemæssige linier tilpasset til cirkel eller udsnit heraf",
        "Circled center lines", "Make area with lines outgoing from a center point and fit to a circle" },
    { "APixelInfo", 100, "Farvevælger", "Sæt farve fra billede. Udskift evt. farve med ny farve.",
        "Color picker", "Get color from picture. Change color." },
    { "ASelCopy", 101, "Kopierings blyant", "Kopierings blyant", "Copy pencil", "Copy pencil" },
    { "ARedBlyant", 102, "Special blyant", "Speciel frihånds blyant", "Speciel pencil", "Free hand drawing" },
};

// A pen or brush style command: its style and texts.
template <typename TStyle> struct TStyleCommand
{
    const char* Name;
    TStyle Style;
    const char* DaCaption;
    const char* DaHint;
    const char* EnCaption;
    const char* EnHint;
};
using TPenStyleCommand = TStyleCommand<TPenStyle>;
using TBrushStyleCommand = TStyleCommand<TBrushStyle>;

// Pen style commands, checked against and applied to the active picture by AddStyleActions.
const TPenStyleCommand PenStyleCommands[] = {
    { "ASolid", psSolid, "Solid", "Solid streg", "Solid", "Solid line" },
    { "ADot", psDot, "Prik", "Streg bestående af prikker", "Dot", "Line made of dots" },
    { "ADash", psDash, "Streg", "Streg bestående af streger", "Dash", "Line made of dashes" },
    { "ADashDot", psDashDot, "Streg prik", "Streg bestående af gentaget streg prik", "Dash dot",
        "Line made of repeated dash dot" },
    { "ADashDotDot", psDashDotDot, "Streg prik prik", "Streg bestående af gentaget streg prik prik",
        "Dash dot dot", "Line made of repeated dash dot dot" },
};

// Brush style commands in the same form, for the fill style.
const TBrushStyleCommand BrushStyleCommands[] = {
    { "ASolidB", bsSolid, "Solid", "Udfylder totalt med fyldfarve", "Solid", "Fill area with solid fill" },
    { "AHorizontal", bsHorizontal, "Vandret", "Udfylder med vandrette linier", "Horizontal",
        "Fill area with horizontal lines" },
    { "AVertical", bsVertical, "Lodret", "Udfylder med lodrette linier", "Vertical",
        "Fill area with vertical lines" },
    { "AFDiagonal", bsFDiagonal, "Diagonalt nedad", "Udfylder med diagonale linier", "Diagonal down",
        "Fill area with diagonal lines" },
    { "ABDiagonal", bsBDiagonal, "Diagonalt opad", "Udfylder med diagonale linier", "Diagonal up",
        "Fill area with diagonal lines" },
    { "ACross", bsCross, "Ternet", "Udfylder ternet", "Cross", "Fill area with crossing lines" },
    { "ADiagCross", bsDiagCross, "Diagonal ternet", "Udfylder diagonalt ternet", "Diagonal cross",
        "Fill area with diagonal crossing lines" },
};

// The colour rule commands: image only. Their hints are the colour box's information texts.
const struct
{
    // Hint is the number passed to TFarveform::InformaTekst for the command's hints; the captions
    // stay empty.
    const char* Name;
    int Hint;
} ColourRuleCommands[] = { { "AMetaNormal", 42 }, { "AMetaFarve", 43 }, { "AMetaNotFarve", 52 },
    { "AMetaPick", 45 }, { "AMetaBox", 44 }, { "ATransColor", 50 } };

// One checkable command per style: checked while the active picture draws in it, and
// giving the picture that style.
template <typename TStyle, std::size_t N, typename TGet, typename TSet>
void AddStyleActions(TMainform& Main, const TStyleCommand<TStyle> (&Table)[N], TGet Get, TSet Set)
{
    // N is deduced from the array, so adding a table row is enough to add a command.
    for (const TStyleCommand<TStyle>& C : Table) {
        TMainAction* A
            = Main.AddAction(U(C.Name), { U(C.DaCaption), U(C.DaHint) }, { U(C.EnCaption), U(C.EnHint) });
        A->setIcon(CommandIcon(U(C.Name)));
        A->setCheckable(true);
        // The style is copied into both closures, and Get and Set are copied in by value, so
        // neither closure refers back to the table entry.
        const TStyle Style = C.Style;
        A->OnUpdate = [&Main, Style, Get](TMainAction* Sender) {
            TImagePic* Image = Main.ActiveImage();
            Sender->setEnabled(Image);
            // Unchecked when there is no picture, as well as when the picture's style differs.
            Sender->setChecked(Image && Get(*Image) == Style);
        };
        A->OnExecute = [&Main, Style, Set](TMainAction*) {
            if (TImagePic* Image = Main.ActiveImage())
                Set(*Image, Style);
        };
    }
}

} // namespace

bool TMainform::ToolTakesAutoPerform(int Nr)
{
    // Whether the tool performs automatically is read from ToolInfo for that number.
    return ToolInfo(Nr).AutoPerform;
}

void TMainform::ChooseTool(int Nr)
{
    // The choice is recorded before the picture check, so it is kept even when no picture is open.
    UserToolnummer = Nr;
    TImagePic* Image = ActiveImage();
    if (!Image)
        return;
    // Auto perform needs both the tool's own flag and the option Opt.AP.
    Image->MakeTool(Nr, ToolTakesAutoPerform(Nr) && bool(Opt.AP));
    ShowToolPage(Nr);
}

void TMainform::ShowToolPage(int Nr)
{
    // The tool properties window is updated only when it and the active picture window both exist;
    // the object indicator is refreshed in any case.
    if (Tpform && GForm) {
        Tpform->ShowZoomPage(GForm->MiniPix(), GForm->FocusZoom());
        Tpform->ShowProp(Nr, GForm->PNavn);
    }
    ShowObjektType();
}

void TMainform::CreateToolActions()
{
    for (const TToolCommand& T : ToolCommands) {
        TMainAction* A
            = AddAction(U(T.Name), { U(T.DaCaption), U(T.DaHint) }, { U(T.EnCaption), U(T.EnHint) });
        A->setIcon(CommandIcon(U(T.Name)));
        A->setCheckable(true);
        const int Nr = T.Nr;
        // Each tool command is enabled only while a picture is active, and checked only when that
        // picture's tool number equals its own.
        A->OnUpdate = [this, Nr](TMainAction* Sender) {
            TImagePic* Image = ActiveImage();
            Sender->setEnabled(Image);
            Sender->setChecked(Image && Image->ToolNr() == Nr);
        };
        A->OnExecute = [this, Nr](TMainAction*) {
            if (ActiveImage())
                ChooseTool(Nr);
        };
    }
    Action(QStringLiteral("AFocus"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    // Replaces the generic handler of AFocus: it still chooses tool 0, and also turns the tool
    // book to the "Redskaber" page.
    Action(QStringLiteral("AFocus"))->OnExecute = [this](TMainAction*) {
        if (!ActiveImage())
            return;
        ChooseTool(0);
        topBog->setCurrentIndex(tbRedskaber);
    };
    // The copy pencil is set directly; the window goes back to the tool before it after the copy.
    TMainAction* A = Action(QStringLiteral("ASelCopy"));
    A->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    // Replaces the generic handler. It does not call MakeTool, only SetToolNr, and stores the
    // previous tool in GForm->OldToolNr.
    A->OnExecute = [this](TMainAction*) {
        TImagePic* Image = ActiveImage();
        if (!Image)
            return;
        UserToolnummer = 101;
        GForm->OldToolNr = Image->ToolNr();
        Image->SetToolNr(101);
        ShowToolPage(101);
    };

    CreateStyleActions();
    CreateColourRuleActions();
}

// The pen and brush styles of the active picture.
void TMainform::CreateStyleActions()
{
    AddStyleActions(
        *this, PenStyleCommands, [](const TImagePic& I) { return I.PenStyle(); },
        [](TImagePic& I, TPenStyle S) { I.SetPenStyle(S); });
    AddStyleActions(
        *this, BrushStyleCommands, [](const TImagePic& I) { return I.BrushStyle(); },
        [](TImagePic& I, TBrushStyle S) { I.SetBrushStyle(S); });
}

// The colour rule of placing objects and the specific and transparent colours.
void TMainform::CreateColourRuleActions()
{
    // Shared update rule: enabled only while a picture is active.
    const auto OnPicture = [this](TMainAction* Sender) { Sender->setEnabled(ActiveImage()); };
    // Image-only commands.
    for (const auto& Command : ColourRuleCommands) {
        // Each colour rule command gets empty captions and hints from InformaTekst, called with
        // false for the first text pair and true for the second; the icon comes from CommandIcon.
        TMainAction* A = AddAction(U(Command.Name), { QString(), TFarveform::InformaTekst(Command.Hint, false) },
            { QString(), TFarveform::InformaTekst(Command.Hint, true) });
        A->setIcon(CommandIcon(U(Command.Name)));
    }
    // The colour rule shows the active picture's rule; without a picture the last one chosen.
    const std::pair<const char*, TMetaMetode> Rules[]
        = { { "AMetaNormal", mmNormal }, { "AMetaFarve", mmFarve }, { "AMetaNotFarve", mmNotFarve } };
    for (const auto& [Name, Rule] : Rules) {
        TMainAction* A = Action(U(Name));
        A->setCheckable(true);
        A->OnUpdate = [this, Metode = Rule](TMainAction* Sender) {
            TImagePic* Image = ActiveImage();
            Sender->setEnabled(Image);
            // Without a picture the checked state is left as it is, so the rule chosen last stays
            // checked.
            if (Image)
                Sender->setChecked(Image->MetaMetode() == Metode);
        };
    }
    // AMetaNormal starts checked, so one rule shows before any picture is opened.
    Action(QStringLiteral("AMetaNormal"))->setChecked(true);
    Action(QStringLiteral("AMetaNormal"))->OnExecute = [this](TMainAction*) { MetaNormalMetode(); };
    Action(QStringLiteral("AMetaFarve"))->OnExecute = [this](TMainAction*) { MetaFarveMetode(); };
    Action(QStringLiteral("AMetaNotFarve"))->OnExecute = [this](TMainAction*) { MetaNotFarveMetode(); };
    TMainAction* A = Action(QStringLiteral("AMetaPick"));
    A->OnUpdate = OnPicture;
    A->OnExecute = [this](TMainAction*) { MetaFarveFraPic(); };
    // The colour box's colour: with no picture only the panels change.
    A = Action(QStringLiteral("AMetaBox"));
    A->OnUpdate = [this](TMainAction* Sender) { Sender->setEnabled(bool(OnColourBoxColour)); };
    // The colour box's colour goes into the panels even without a picture; MetaFarveFraBox applies
    // it to a picture only if one is active.
    A->OnExecute = [this](TMainAction*) {
        if (OnColourBoxColour)
            MetaFarveFraBox(OnColourBoxColour(this));
    };
    A = Action(QStringLiteral("ATransColor"));
    A->OnUpdate = [this](TMainAction* Sender) { Sender->setEnabled(bool(OnColourBoxColour)); };
    A->OnExecute = [this](TMainAction*) {
        if (OnColourBoxColour)
            TransColorFraBox(OnColourBoxColour(this));
    };
    // Tool 100 with OnlyColor set on the picture window; the previous tool is kept in OldToolNr.
    A = AddAction(QStringLiteral("ASetColorFromPic"), { U("Vælg farve"), U("Vælg farve fra billede") },
        { U("Set color"), U("Set color from picture") });
    A->setIcon(CommandIcon(QStringLiteral("ASetColorFromPic")));
    A->OnUpdate = OnPicture;
    A->OnExecute = [this](TMainAction*) {
        TImagePic* Image = ActiveImage();
        if (!Image)
            return;
        GForm->OnlyColor = true;
        GForm->OldToolNr = Image->ToolNr();
        Image->SetToolNr(100);
    };
}

// ---- pen width ----

void TMainform::PenWidthButton(int Width)
{
    TImagePic* Image = ActiveImage();
    if (!Image)
        return;
    Image->SetPenWidth(Width);
    // The width is read back from the picture, so the fields show the value the picture keeps
    // rather than the one requested.
    const QString Text = QString::number(Image->PenWidth());
    SetPenEditText(PenEdit, Text);
    SetPenEditText(PenEdit1, Text);
}

void TMainform::ShowPictureSettings()
{
    TImagePic* Image = ActiveImage();
    if (!Image)
        return;
    // Only shown: the fields' own change handlers would write the text back to the picture.
    const QString Text = QString::number(Image->PenWidth());
    // PenEdit1 is null until the tool line is built, so it is skipped until then.
    for (QLineEdit* Edit : { PenEdit, PenEdit1 }) {
        if (!Edit)
            continue;
        // Blocked so the field handlers do not write the shown width back to the picture.
        const QSignalBlocker Block(Edit);
        Edit->setText(Text);
    }
    // The colour rule's panels follow the picture through the colour box (FollowColourRule):
    // with the same colours for all pictures the picture takes the panels' colours instead.
}

// Sets the text and moves the cursor to the end. It does nothing when Edit is null or already
// holds Text, which is what ends the mirroring between pen fields.
void TMainform::SetPenEditText(QLineEdit* Edit, const QString& Text)
{
    if (!Edit || Edit->text() == Text)
        return; // an edit that holds the text already reports no change
    Edit->setText(Text);
    Edit->setCursorPosition(int(Text.size()));
}

// ---- the colour rule and the specific and transparent colours ----

namespace {

// Checks the named rule and unchecks the other two, so exactly one of the three is checked when
// all exist.
void CheckOneOf(TMainform& Main, const char* Checked)
{
    for (const char* Name : { "AMetaNormal", "AMetaFarve", "AMetaNotFarve" })
        if (TMainAction* A = Main.Action(U(Name)))
            A->setChecked(qstrcmp(Name, Checked) == 0);
}

// The picture's rule is set only if a picture is active, but the check marks always follow Name,
// so a choice made with no picture still shows.
void SetMetode(TMainform& Main, TMetaMetode Metode, const char* Name)
{
    if (TImagePic* Image = Main.ActiveImage())
        Image->SetMetaMetode(Metode);
    CheckOneOf(Main, Name);
}

} // namespace

void TMainform::MetaNormalMetode()
{
    SetMetode(*this, mmNormal, "AMetaNormal");
}

void TMainform::MetaFarveMetode()
{
    SetMetode(*this, mmFarve, "AMetaFarve");
}

void TMainform::MetaNotFarveMetode()
{
    SetMetode(*this, mmNotFarve, "AMetaNotFarve");
}

// Shows the colour in the book panel and, once the tool line exists, in its twin; it does not
// touch the picture.
void TMainform::ShowMetaFarve(TColor Farve)
{
    for (TColorPan* Pan : { Metapan, ColorPan1 })
        if (Pan)
            Pan->FarveFelt(0, Farve);
}

void TMainform::MetaFarveFraBox(TColor Farve)
{
    ShowMetaFarve(Farve);
    if (TImagePic* Image = ActiveImage())
        Image->SetMetaFarve(Farve);
}

void TMainform::TransColorFraBox(TColor Farve)
{
    // Same as ShowMetaFarve for the transparent colour, but this also sets the picture's
    // transparent colour when a picture is active.
    for (TColorPan* Pan : { Transpan, ColorPan2 })
        if (Pan)
            Pan->FarveFelt(0, Farve);
    if (TImagePic* Image = ActiveImage())
        Image->SetTransFarve(Farve);
}

void TMainform::MetaFarveFraPic()
{
    TImagePic* Image = ActiveImage();
    if (!Image)
        return;
    // Like ASetColorFromPic, it switches to tool 100 and keeps the old tool, but it sets
    // ReturnToTool instead of OnlyColor.
    GForm->ReturnToTool = true;
    GForm->OldToolNr = Image->ToolNr();
    Image->SetToolNr(100);
}

// ---- the repeating object move and the step field ----

void TMainform::moveObject(int aRetning)
{
    // A second press while a repeat is running is ignored.
    if (Timer && Timer->isActive())
        return;
    TImagePic* Image = ActiveImage();
    if (!Image || aRetning < 1 || aRetning > 4)
        return;
    // Indexed by aRetning - 1: 1 is frLeft, 2 frRight, 3 frUp, 4 frDown.
    static constexpr TFlytRetning Directions[] = { frLeft, frRight, frUp, frDown };
    // The step is read from the field on every press, falling back to "1" when the field does not
    // exist.
    Image->SetMoveStep(TAlmenX().EditByte(stepEdit ? stepEdit->text() : QStringLiteral("1")));
    flytRetning = Directions[aRetning - 1];
    // The first step happens at once on press; the timer only handles the repeats.
    Image->Flyt(flytRetning);
    if (Timer && ActiveImage()) {
        // The first repeat waits 500 ms, so a short click moves the object a single step.
        Timer->setInterval(500);
        Timer->start();
    }
}

void TMainform::moveObjectStop()
{
    if (Timer)
        Timer->stop();
}

void TMainform::MoveTimerTick()
{
    TImagePic* Image = ActiveImage();
    // The repeat stops itself once the picture is gone or no direction is set.
    if (!Image || flytRetning == frNone) {
        moveObjectStop();
        return;
    }
    if (Timer)
        Timer->setInterval(10);
    Image->Flyt(flytRetning);
}

void TMainform::SetStepText(int Step)
{
    if (stepEdit)
        stepEdit->setText(QString::number(Step)); // the field's own filter writes it back and applies it
}

void TMainform::StepUp()
{
    // Wraps upward. A step of 255 gives 256, which becomes 1; otherwise the step rises by one.
    const int Step = TAlmenX().EditByte(stepEdit ? stepEdit->text() : QString()) + 1;
    SetStepText(Step >= 256 ? 1 : Step);
}

void TMainform::StepDown()
{
    const int Step = TAlmenX().EditByte(stepEdit ? stepEdit->text() : QString());
    // Wraps downward. A step of 1 (or anything EditByte reads as 1 or less) becomes 255; otherwise
    // the step falls by one.
    SetStepText(Step <= 1 ? 255 : Step - 1);
}

// ---- the object's position and indicator ----

void TMainform::ShowObjectPosition(int X, int Y)
{
    if (Xedit)
        Xedit->setText(QString::number(X));
    if (Yedit)
        Yedit->setText(QString::number(Y));
}

void TMainform::ShowObjektType()
{
    if (!ObjektReg)
        return;
    TImagePic* Image = ActiveImage();
    QString Name;
    // An ObjektNr of -2 means a duplicable selection and -1 means no object; any other value shows
    // the held-object icon. With no picture the name stays empty and the icon is cleared.
    if (Image)
        Name = Image->ObjektNr() == -2 ? QStringLiteral("ObjektDup")
            : Image->ObjektNr() == -1  ? QStringLiteral("ObjektNone")
                                       : QStringLiteral("ObjektHeld");
    // The cache key joins the icon name and the language, for example "ObjektNone/1". The icon and
    // hints are redone only when one of them changes, so switching language also refreshes the
    // hint.
    const QString Shown = Name + u'/' + QString::number(int(Engelsk()));
    if (ObjektReg->property("Shown").toString() == Shown)
        return;
    ObjektReg->setProperty("Shown", Shown);
    ObjektReg->setIcon(Name.isEmpty() ? QIcon() : CommandIcon(Name));
    QString Hint;
    if (Image)
        Hint = Image->ObjektNr() == -2 ? Tekst(QStringLiteral("Valgte område kan duplikeres"),
                   QStringLiteral("Selected area can be duplicated"))
            : Image->ObjektNr() == -1  ? Tekst(QStringLiteral("Der er ikke noget objekt i billedet"),
                   QStringLiteral("There is no object in the picture"))
                                       : Tekst(QStringLiteral("Der er et objekt i billedet"),
                                           QStringLiteral("There is a object in the picture"));
    ObjektReg->setStatusTip(Hint);
    ObjektReg->setToolTip(Hint);
}

// ---- the hexadecimal colour name ----

bool TMainform::HexColour(const QString& Text, int& Red, int& Green, int& Blue)
{
    QString S = Text;
    // An optional leading '#' is dropped first, then at least six digits must remain.
    if (S.startsWith(u'#'))
        S.remove(0, 1);
    if (S.size() < 6)
        return false;
    bool Ok = false;
    // Base-16 parse. For "#1A2B3C" the value is 0x1A2B3C, giving Red 0x1A = 26, Green 0x2B = 43
    // and Blue 0x3C = 60. Text that is not valid hex returns false and leaves the outputs
    // unchanged.
    const qulonglong Value = S.toULongLong(&Ok, 16);
    if (!Ok)
        return false;
    Red = int((Value >> 16) & 0xFF);
    Green = int((Value >> 8) & 0xFF);
    Blue = int(Value & 0xFF);
    return true;
}
