// The menus of the commands (between "Filer" and "Programopsætning"), the pop-up menu of the
// picture windows, and the texts of the menus and tool bars in both languages.
#include "app/Main.h"
#include "controls/ColorPan.h"
#include "util/Utf8.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace {

// A menu's title and hint in both languages.
struct TMenuText
{
    // Pointer to the TMainform field that InsertCommandMenus fills and SetCommandTexts reads back,
    // so one table serves both methods.
    QMenu* TMainform::*Menu;
    const char* DaTitle;
    const char* EnTitle;
    const char* DaHint;
    const char* EnHint;
};

// The table order is the order in the menu bar, because each menu is inserted before the same
// entry in turn.
const TMenuText MenuTexts[] = {
    { &TMainform::MRediger, "&Rediger", "&Edit", "Redigerings menu", "Edit menu" },
    { &TMainform::MVis, "&Vis", "&View", "Vis bokse og paneler", "View menu" },
    { &TMainform::MCanvas, "&Canvas", "&Canvas", "Canvas og redskabs egenskaber",
        "Canvas and tool properties" },
    { &TMainform::MBilledeMenu, "&Billede", "&Picture", "Billede menu", "Picture menu" },
    { &TMainform::MTegneredskaber, "&Tegneredskaber", "&Drawing tools", "Menu med tegneredskaber",
        "Menu with drawing tools" },
    { &TMainform::MSpecialredskaber, "&Specialredskaber", "&Special tools", "Tekst, ramme og andre redskaber",
        "Texttools, bordertools and other tools" },
    { &TMainform::MVindue, "Vi&ndue", "&Window", "Vindue menu", "Window menu" },
    { &TMainform::MAndreSager, "&Andre sager", "&Other stuff", "Lidt forskelligt...",
        "Programs and other stuff..." },
    { &TMainform::MInformation, "&Information", "&Information", "", "" },
};

// The submenus, found by object name.
struct TSubmenuText
{
    // Object name that Submenu gives the menu; SetCommandTexts finds the menu by this name, so the
    // two must match.
    const char* Name;
    const char* DaTitle;
    const char* EnTitle;
    const char* DaHint;
    const char* EnHint;
};

// Each name here must match a Submenu call in FillCommandMenus, or that submenu keeps its empty
// title.
const TSubmenuText SubmenuTexts[] = {
    { "MPenstil", "Penstil", "Penstyle", "Liniers stilart", "Different kind of linestyle" },
    { "MFyldstil", "Fyldstil", "Fillstyle", "Udfyldnings stilart", "Different kind of fillstyle" },
    { "MSkaler", "Skaler", "Scale", "Skaler funktioner", "Scale functions" },
    { "MDrej", "Drej og spejlvend", "Flip and rotate", "Drej eller spejlvend", "Flip and rotate" },
    { "MFarveMani", "Farve manipulationer", "Color mainipulations",
        "Forskellige funktioner til farve manipulation", "Different methods of color manipulations" },
    { "MMultifarve", "Multifarveredskaber", "Fade tools",
        "Redskaber som anvender forskellige farve og figurmetoder i udførelsen",
        "Different kind of multicolor tools" },
};

// Fills Menu with the named commands; "-" is a separator.
void Fill(TMainform& Main, QMenu* Menu, std::initializer_list<const char*> Names)
{
    // Only the first character is checked, so any name starting with '-' becomes a separator. A
    // name that Action does not find is skipped, leaving no entry and no gap.
    for (const char* Name : Names) {
        if (Name[0] == '-')
            Menu->addSeparator();
        else if (QAction* A = Main.Action(U(Name)))
            Menu->addAction(A);
    }
}

// The submenu is made with an empty title; SetCommandTexts later gives it a title in the current
// language, found through the object name.
QMenu* Submenu(QMenu* Parent, const char* Name)
{
    QMenu* Menu = Parent->addMenu(QString());
    Menu->setObjectName(U(Name));
    return Menu;
}

// The captions of the tool bars' groups.
const struct
{
    // Object name of the labels; every label with this name gets the text, so the same caption can
    // stand in more than one tool bar (Label13 and Label3).
    const char* Name;
    const char* Danish;
    const char* English;
} ToolBarLabels[] {
    { "Label13", "Pen bredde", "Pen width" },
    { "Label3", "Pen bredde", "Pen width" },
    { "Label14", "Canvas streg og fyld", "Canvas line and filling" },
    { "Label4", "Canvas streg og fyld", "Canvas line and fill" },
    { "Label16", "Redskabsrealisering", "Tool realization" },
    { "Label15", "Objektmanipulering", "Object manipulation" },
    { "LabelHex", "Indtast hexadecimal farvenavn som fx FFFFFF",
        "Input hexadecimal  color name such as FFFFFF" },
    { "LabelStep", "Flytinterval", "Move interval" },
    { "LabelTools", "Tegneredskaber", "Drawing tools" },
    { "LabelSpecial", "Specialredskaber", "Special tools" },
    { "LabelFade", "Multifarveredskaber", "Multicolor tools" },
    { "LabelColourRule", "Farvemetode", "Color method" },
};

// The check boxes of the "Andre funktioner" page with their hints.
const struct
{
    // Object name of the check buttons; every button with this name gets the text and the hint.
    const char* Name;
    const char* Danish;
    const char* English;
    const char* DaHint;
    const char* EnHint;
} ToolBarButtons[] {
    { "ToolKnap09", "Gem klip", "Save clips", "Gem klip i klicheboksen", "Save clips to klicheebox" },
    { "ToolKnap08", "Indsæt som oval", "Insert as oval", "Insæt ovalt fra klipbord",
        "Insert as elipse from clipboard" },
};

} // namespace

// The order matters: the extra actions must exist before Fill looks them up, and the menu pointers
// must be set by InsertCommandMenus before FillCommandMenus fills them. Titles are not set here;
// SetCommandTexts gives them.
void TMainform::BuildCommandMenus()
{
    CreateMenuActions();
    PlacePropertiesEntry();
    InsertCommandMenus();
    FillCommandMenus();
}

// The extra entries of the view, other stuff and information menus.
void TMainform::CreateMenuActions()
{
    // A checkable entry whose check mark follows the icon frame's visibility on each update;
    // running it flips that visibility (hidden becomes shown and shown becomes hidden).
    TMainAction* A = AddAction(
        QStringLiteral("MIkonpalette"), { U("Ikon palette"), QString() }, { U("Icon palette"), QString() });
    A->setCheckable(true);
    A->OnUpdate = [this](TMainAction* Sender) { Sender->setChecked(iconRamme && !iconRamme->isHidden()); };
    A->OnExecute = [this](TMainAction*) {
        if (iconRamme)
            iconRamme->setVisible(iconRamme->isHidden());
    };
    A = AddAction(QStringLiteral("MPalette"), { U("Palette"), U("Lav din egen palette!") },
        { U("Palette"), U("Make your own palette!") });
    A->OnExecute = [this](TMainAction*) { PaletteProgramCommand(); };
    A = AddAction(QStringLiteral("MPaletteInfo"), { U("Information..."), QString() },
        { U("Information..."), QString() });
    // The help pages of these entries open in the information window (MainStartPage.cpp).
    AddAction(QStringLiteral("MVelkommen"), { U("Velkommen..."), QString() },
        { U("Velkommen..."), QString() }, { QKeySequence(Qt::Key_F1) });
    AddAction(QStringLiteral("MGenvejstaster"), { U("Genvejstaster"), QString() },
        { U("Shortcut keys"), QString() }, { QKeySequence(Qt::Key_F9) });
}

// "Egenskaber" stands in the file menu before the last entry (that menu was built before this
// command existed).
void TMainform::PlacePropertiesEntry()
{
    // Acts only when the file menu exists, does not already hold AProp (so a second call adds
    // nothing), and holds ACloseProg.
    if (MFiler && !MFiler->actions().contains(Action(QStringLiteral("AProp"))))
        if (QAction* Close = Action(QStringLiteral("ACloseProg"));
            Close && MFiler->actions().contains(Close)) {
            const QList<QAction*> Entries = MFiler->actions();
            const qsizetype At = Entries.indexOf(Close);
            // Case traced: with entries [..., sep, sep, Close], AProp goes between the two
            // separators, giving [..., sep, AProp, sep, Close]. Otherwise it goes straight before
            // Close with a new separator between them, giving [..., AProp, sep, Close]. The At > 1
            // test keeps Entries[At - 2] in range.
            if (At > 0 && Entries[At - 1]->isSeparator() && At > 1 && Entries[At - 2]->isSeparator()) {
                MFiler->insertAction(Entries[At - 1], Action(QStringLiteral("AProp")));
            } else {
                MFiler->insertAction(Close, Action(QStringLiteral("AProp")));
                MFiler->insertSeparator(Close);
            }
        }
}

// The menus stand after "Filer" and before "Programopsætning".
void TMainform::InsertCommandMenus()
{
    // Before is the entry after Filer. If Filer is last, Before stays null and the menus are
    // appended at the end. Without Filer, they go before the last existing entry. Example: with
    // the bar [Filer, Programopsætning], Before is Programopsætning and all the menus land between
    // the two.
    QMenuBar* Bar = menuBar();
    QAction* Before = nullptr;
    const QList<QAction*> Existing = Bar->actions();
    const qsizetype FilerAt = MFiler ? Existing.indexOf(MFiler->menuAction()) : -1;
    if (FilerAt >= 0 && FilerAt + 1 < Existing.size())
        Before = Existing[FilerAt + 1];
    else if (FilerAt < 0 && !Existing.isEmpty())
        Before = Existing.last();
    for (const TMenuText& T : MenuTexts) {
        // Each menu is parented to the main window, which owns and deletes it.
        auto* Menu = new QMenu(this);
        // The object name is the Danish title without '&', so "Vi&ndue" becomes "Vindue".
        Menu->setObjectName(QString::fromLatin1(T.DaTitle).remove(u'&'));
        // Stored through the table's member pointer, so Fill and SetCommandTexts reach the same
        // menu.
        this->*T.Menu = Menu;
        Bar->insertMenu(Before, Menu);
    }
}

// The entries of the command menus and the picture windows' pop-up menu.
void TMainform::FillCommandMenus()
{
    // Needs InsertCommandMenus to have run, because Fill uses these menu pointers directly.
    Fill(*this, MRediger,
        { "AUndo", "ARedo", "-", "ACopy", "ACut", "ASelCopy", "ACutToFocus", "-", "APaste", "APasteTrans",
            "APasteRep", "APasteRepTrans", "ALoadFromCB", "-", "ASelectAll", "-", "AFocus" });
    Fill(*this, MVis,
        { "AopenCloseRed", "AopenCloseDrop", "AopenCloseLinje", "-", "MIkonpalette", "-", "AMiniPix",
            "AFocusZoom" });
    Fill(*this, Submenu(MCanvas, "MPenstil"), { "ASolid", "ADot", "ADash", "ADashDot", "ADashDotDot" });
    Fill(*this, Submenu(MCanvas, "MFyldstil"),
        { "ASolidB", "AHorizontal", "AVertical", "AFDiagonal", "ABDiagonal", "ACross", "ADiagCross" });
    // The "Billede" submenu of the file commands (built before these menus) heads the picture
    // menu.
    QAction* PictureTop = MBilledeMenu->addSeparator();
    // MBillede is inserted before the separator just added, so it heads the menu, and everything
    // filled later goes after the separator.
    if (MBillede)
        MBilledeMenu->insertMenu(PictureTop, MBillede);
    Fill(*this, Submenu(MBilledeMenu, "MSkaler"), { "AScale", "AScaleToWidth", "AScaleToHeight" });
    Fill(*this, Submenu(MBilledeMenu, "MDrej"), { "AFlip1", "AFlip2", "-", "ADrej1", "ADrej2", "ADrej3" });
    // ACutToFocus also stands in the edit menu; one QAction can appear in several menus.
    Fill(*this, MBilledeMenu, { "AFlyt", "ACutToFocus", "-" });
    Fill(*this, Submenu(MBilledeMenu, "MFarveMani"),
        { "AGray", "ARedu", "AColChange", "-", "AToning", "AToningDark", "-", "AIntfadeV", "AIntfadeL", "-",
            "AInverter" });
    Fill(*this, MBilledeMenu, { "AReducer", "AAdjust" });
    Fill(*this, MTegneredskaber,
        { "ABlyant", "ARedBlyant", "AStreg", "-", "ARekt", "ARektF", "ARundtRekt", "ARundtRektF", "AEllipse",
            "AEllipseF", "APoly", "APolyF", "-", "AFyld", "AFyldTil", "ASpray" });
    Fill(*this, Submenu(MSpecialredskaber, "MMultifarve"),
        { "FadeAction1", "-", "FadeAction2", "FadeAction3", "FadeAction4", "FadeAction5", "FadeAction6",
            "FadeAction7", "-", "FadeAction8", "FadeAction9", "FadeAction10" });
    Fill(*this, MSpecialredskaber,
        { "-", "ARamme", "ARammeArt", "ARammeArtF", "-", "APil", "APilF", "-", "APixelInfo", "-", "ATekst",
            "-", "AOmrids", "AOmridsAlt" });
    Fill(*this, MVindue,
        { "ASizeToPic", "-", "AWin1", "AWin2", "AWin3", "-", "AWin7", "AWin4", "AWin5", "-", "ACloseVimlo",
            "ACloseAll" });
    Fill(*this, MAndreSager, { "MPalette", "MPaletteInfo" });
    Fill(*this, MInformation, { "MVelkommen", "MGenvejstaster", "-", "Ainformation" });

    // The pop-up menu is made only when missing; Fill appends to whatever entries it already has.
    if (!PU) {
        PU = new QMenu(this);
        PU->setObjectName(QStringLiteral("PU"));
    }
    Fill(*this, PU,
        { "AUndo", "ARedo", "-", "ACopy", "APaste", "APasteTrans", "ASelectAll", "-", "AReloadVimlo",
            "ACloseVimlo", "ACloseAll" });
}

// Sets the titles and status tips of the command menus and of the submenus, then the tool bar
// texts. Menus not yet made are skipped. Information has empty hints, so its status tip is empty.
void TMainform::SetCommandTexts()
{
    const bool English = Engelsk();
    for (const TMenuText& T : MenuTexts) {
        QMenu* Menu = this->*T.Menu;
        if (!Menu)
            continue;
        Menu->setTitle(U(English ? T.EnTitle : T.DaTitle));
        Menu->menuAction()->setStatusTip(U(English ? T.EnHint : T.DaHint));
    }
    for (const TSubmenuText& T : SubmenuTexts)
        if (auto* Menu = findChild<QMenu*>(U(T.Name))) {
            Menu->setTitle(U(English ? T.EnTitle : T.DaTitle));
            Menu->menuAction()->setStatusTip(U(English ? T.EnHint : T.DaHint));
        }

    SetToolBarTexts();
}

// The captions and hints of the tool bars' groups, check boxes and colour fields.
void TMainform::SetToolBarTexts()
{
    // Uses findChildren, so every control with a listed name is updated; a name with no match
    // changes nothing.
    const bool English = Engelsk();
    for (const auto& L : ToolBarLabels)
        for (QLabel* Label : findChildren<QLabel*>(U(L.Name)))
            Label->setText(U(English ? L.English : L.Danish));
    for (const auto& B : ToolBarButtons)
        for (QAbstractButton* Button : findChildren<QAbstractButton*>(U(B.Name))) {
            Button->setText(U(English ? B.English : B.Danish));
            Button->setStatusTip(U(English ? B.EnHint : B.DaHint));
        }
    // Only the first tab of ObjektBog gets a text.
    if (auto* ObjectBook = findChild<QTabWidget*>(QStringLiteral("ObjektBog")))
        ObjectBook->setTabText(0, Tekst(QStringLiteral("Objekt"), QStringLiteral("Object")));
    const QString MetaHint = Tekst(U("Viser farven der arbejdes på ved farvespecifik-metoden"),
        U("Shows the on-color-draw-method color"));
    const QString TransHint
        = Tekst(U("Transparent farven der anvendes ved multifarveredskaber samt ved indsæt fra "
                  "klipbord"),
            U("Transparent color use by the fade tools and paste from clipboard"));
    // Metapan and ColorPan1 share one hint, and Transpan and ColorPan2 share the other. Null
    // panels are skipped.
    for (TColorPan* Pan : { Metapan, ColorPan1 })
        if (Pan)
            Pan->setStatusTip(MetaHint);
    for (TColorPan* Pan : { Transpan, ColorPan2 })
        if (Pan)
            Pan->setStatusTip(TransHint);
    ShowObjektType();
}
