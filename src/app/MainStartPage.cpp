// The parts of the start page that live only there: the favourite files and folders with
// their tool bars, the program menu's button, the web search, the "Information" buttons, the
// help topic lists of the "Information" page and the "Version" page.
#include "app/Information.h"
#include "app/Main.h"
#include "app/NewSheet.h"
#include "lists/FavDirUnit.h"
#include "lists/FavListBox.h"
#include "picture/ImagePic.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "util/Utf8.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The addresses of the "Version" page.
const char* const MakerHomePage = "https://www.vimlo.dk/";
const char* const ProgramPage = "https://www.vimlo.dk/vimlo.html";

// The help topics: one row each, the empty rows part the groups.
struct THelpRow
{
    const char* Topic;
    std::initializer_list<const char*> SubTopics;
};

// Row indexes are fixed by this order: the information buttons select rows 4, 5 and 7, and
// TopicMarkColor colours by index ranges. Inserting a row shifts all of them.
const THelpRow HelpRows[] = {
    { "Tegneredskaber",
        { "Fokus", "Zoom", "Blyant", "Special blyant", "Streg", "Rektangel", "Afrundet rektangel", "Ellipse",
            "Polygon", "Fyld", "Fyld til", "Spray" } },
    { "Specialredskaber",
        { "Ramme", "Pil", "Farvevælger", "Tekst", "Tekstboks", "Specifikfarveomrids", "Farveomrids" } },
    { "Multifarveredskaber",
        { "Farvestreg", "Areal punkter", "Areal linier", "Areal rektangler", "Zoom rektangler",
            "Rektangel vifte", "Funktioner", "Areal ellipser", "Zoom ellipser", "Cirkel vifte" } },
    { "", {} },
    { "Nyt", {} },
    { "Andre funktioner", { "Til klipbord", "Fra klipbord", "Billed og farvebehandling" } },
    { "Billeder", { "Billedboks", "Klicheboks" } },
    { "Egenskaber", {} },
    { "", {} },
    { "Lidt om farver",
        { "Lidt om RGB", "Hexadecimal notation", "Palette 17", "Palette grå", "Farveovergangs palette" } },
    { "Specifikfarven", {} },
    { "Transparentfarven", {} },
    { "Paletter", { "Paletteboks", "Palette", "Farveboks", "Redskabsfarverne" } },
};
// There are 13 rows, and the help list boxes are sized for exactly that many.
constexpr int HelpRowCount = int(std::size(HelpRows));

// The marker colour of a help topic row: the three groups in blue, green and fuchsia.
TColor TopicMarkColor(int Row)
{
    // Rows 0 to 2 are the tool groups and rows 4 to 7 run from "Nyt" to "Egenskaber". Everything
    // else falls to fuchsia, including rows 3 and 8, but menuBoxDrawItem paints no marker for rows
    // without a topic.
    if (Row >= 0 && Row <= 2)
        return clBlue;
    if (Row >= 4 && Row <= 7)
        return clGreen;
    return clFuchsia;
}

// A favourites list with its list box, its actions and its texts.
struct TFavouriteKind
{
    const char* Prefix; // "aFavFil" / "aFavMappe"
    bool Files;
    std::unique_ptr<TReopenFilerX> TMainform::*List;
    TFavListBox* TMainform::*Box;
};

// The files list comes first. CreateFavouriteActions relies on this and picks index 0 for files
// and 1 for folders.
const TFavouriteKind FavouriteKinds[] = {
    { "aFavFil", true, &TMainform::favFiler, &TMainform::favfilerListe },
    { "aFavMappe", false, &TMainform::favDir, &TMainform::favoritliste },
};

// The texts of one favourites action: Danish caption and hint, English caption and hint, for
// the files list and for the folders list.
struct TFavouriteActionText
{
    const char* Suffix;
    const char* DaCaption;
    const char* DaFileHint;
    const char* DaFolderHint;
    const char* EnCaption;
    const char* EnFileHint;
    const char* EnFolderHint;
};

// Each Suffix is appended to a kind's Prefix to form an action name, so "aFavFil" plus "Insert"
// gives "aFavFilInsert". BindStartPage looks the buttons' actions up by those same names.
const TFavouriteActionText FavouriteActionTexts[] = {
    { "Insert", "Indsæt", "Indsæt aktuelle fil", "Indsæt aktuelle mappe", "Insert", "Insert current file",
        "Insert current directory" },
    { "FlytOp", "Op", "Flyt valgte op", "Flyt valgte op", "Up", "Move selected up", "Move selected up" },
    { "FlytNed", "Ned", "Flyt valgte ned", "Flyt valgte ned", "Down", "Move selected down",
        "Move selected down" },
    { "Delete", "Slet", "Slet valgte fil fra listen", "Slet valgte mappe fra listen", "Delete",
        "Delete selected from the list", "Delete selected from the list" },
    { "DelAll", "Ryd", "Slet alle filer fra listen", "Slet alle mapper fra listen", "Clear", "Clear the list",
        "Clear the list" },
    { "Open", "Åben", "Åben valgte fil", "Åben valgte mappe", "Open", "Open selected file",
        "Open selected directory" },
};

// The tool bar under a favourites list: insert, |, up, down, |, |, delete, |, clear, |, open.
const char* const FavouriteBar[]
    = { "Insert", "-", "FlytOp", "FlytNed", "-", "-", "Delete", "-", "DelAll", "-", "Open" };

// The button shows only the action's caption, so the caption texts given to AddAction become the
// tool bar's labels.
QToolButton* TextButton(QWidget* Parent, QAction* Action)
{
    auto* Button = new QToolButton(Parent);
    Button->setDefaultAction(Action);
    Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Button->setAutoRaise(true);
    Button->setStyleSheet(QStringLiteral("QToolButton { padding: 1px 2px; }"));
    return Button;
}

QFrame* BarSeparator(QWidget* Parent)
{
    auto* Line = new QFrame(Parent);
    Line->setFrameShape(QFrame::VLine);
    Line->setFrameShadow(QFrame::Sunken);
    Line->setFixedWidth(3);
    return Line;
}

// setFixedSize sets both the minimum and the maximum size. A caller that wants the box to grow has
// to lift the maximum again afterwards.
TFavListBox* ListBox(QWidget* Parent, const char* Name, int Width, int Height)
{
    auto* Box = new TFavListBox(Parent);
    Box->setObjectName(U(Name));
    Box->setFixedSize(Width, Height);
    Box->SetColor(clWindow);
    return Box;
}

// Reports a favourites file that could not be written.
void ReportUnsaved(TMainform& Main, bool Saved, const QString& FileName, const QString& Error)
{
    // Nothing is shown when the save succeeded. On failure the message names the list file and the
    // error text returned by the save.
    if (!Saved)
        ShowMessage(Main.Tekst(U("Fejl: Filen kunne ikke gemmes!"), U("Error: The file was not saved!"))
            + u'\n' + FileName + QStringLiteral(": ") + Error);
}

} // namespace

// ---- the help topics ----

QString TMainform::HelpTopic(int Row)
{
    // A row outside 0 to 12 gives an empty string instead of indexing past the table.
    return Row >= 0 && Row < HelpRowCount ? U(HelpRows[Row].Topic) : QString();
}

QStringList TMainform::HelpSubTopics(int Row)
{
    QStringList Result;
    if (Row >= 0 && Row < HelpRowCount)
        for (const char* Sub : HelpRows[Row].SubTopics)
            Result << U(Sub);
    return Result;
}

// Rows without a topic are skipped, and each topic is followed by its own subtopics. Counting the
// table gives 11 topics and 43 subtopics, 54 names in all.
QStringList TMainform::HelpPageNames()
{
    QStringList Names;
    for (int Row = 0; Row < HelpRowCount; ++Row)
        if (!HelpTopic(Row).isEmpty())
            Names << HelpTopic(Row) << HelpSubTopics(Row);
    return Names;
}

// The subtopic list is always rebuilt from the row, so a row with no subtopics, such as row 4
// "Nyt", leaves itemBox empty.
void TMainform::setItemBox(int aIndex)
{
    itemBox->Clear();
    for (const QString& Sub : HelpSubTopics(aIndex))
        itemBox->AddItem(Sub);
    // An index outside the table stores -1. This clears menuBox's selection and becomes the row
    // that menuBoxClick falls back to.
    FHelpRow = aIndex >= 0 && aIndex < HelpRowCount ? aIndex : -1;
    menuBox->SetItemIndex(FHelpRow);
}

void TMainform::menuBoxClick()
{
    const int Row = menuBox->ItemIndex();
    const QString Topic = HelpTopic(Row);
    // FHelpRow holds the last valid choice, so clicking row 3 puts the selection back on it.
    if (Topic.isEmpty()) {
        // An empty row changes nothing: the topic chosen before stays chosen.
        menuBox->SetItemIndex(FHelpRow);
        return;
    }
    // The help page is shown first, and only then do the lists follow the choice.
    HelpInfoNew(Topic);
    setItemBox(Row);
}

void TMainform::itemBoxClick()
{
    // A click below the last entry can give an index with no item. The text is then empty and no
    // page opens.
    const QString Sub = itemBox->Item(itemBox->ItemIndex());
    if (!Sub.isEmpty())
        HelpInfoNew(Sub);
}

// The three buttons must pass the HelpRows index of the topic they open: 4 for "Nyt", 5 for "Andre
// funktioner" and 7 for "Egenskaber". Otherwise the lists would show another topic than the page.
void TMainform::infoButtonClick()
{
    HelpInfoNew(QStringLiteral("Nyt"));
    setItemBox(4);
}

void TMainform::infoButton2Click()
{
    HelpInfoNew(QStringLiteral("Andre funktioner"));
    setItemBox(5);
}

void TMainform::infoButton3Click()
{
    HelpInfoNew(QStringLiteral("Egenskaber"));
    setItemBox(7);
}

// Nothing happens when the information window does not exist.
void TMainform::HelpInfoNew(const QString& S)
{
    if (informationsForm)
        informationsForm->HelpInfoNew(S);
}

// menuBox: a 16 x 10 marker in the group's colour, the text beside it.
void TMainform::menuBoxDrawItem(TCanvas& Can, int Index, const TRect& R)
{
    const QString Topic = HelpTopic(Index);
    if (!Topic.isEmpty()) {
        // The brush colour is saved and restored around the marker, so later fills keep the list's
        // own colour.
        const TColor Kept = Can.Brush().Color();
        Can.Brush().SetColor(TopicMarkColor(Index));
        Can.FillRect(Rect(R.Left + 2, R.Top + 5, R.Left + 18, R.Top + 15));
        Can.Brush().SetColor(Kept);
    }
    // A clear brush keeps TextOut from painting a background box over the marker or the row.
    Can.Brush().SetStyle(bsClear);
    Can.TextOut(R.Left + 20, R.Top + 1, menuBox->Item(Index));
}

// itemBox: an 8 x 10 red marker, the text beside it.
void TMainform::itemBoxDrawItem(TCanvas& Can, int Index, const TRect& R)
{
    const TColor Kept = Can.Brush().Color();
    Can.Brush().SetColor(clRed);
    Can.FillRect(Rect(R.Left + 2, R.Top + 5, R.Left + 10, R.Top + 15));
    Can.Brush().SetColor(Kept);
    Can.Brush().SetStyle(bsClear);
    Can.TextOut(R.Left + 12, R.Top + 1, itemBox->Item(Index));
}

// The two help lists at the left of the "Information" page.
void TMainform::BuildHelpLists(QWidget* Page, QGridLayout* Layout)
{
    // The height is 13 rows of 19 pixels plus 2, which is 249, so all help rows fit without
    // scrolling. The item list gets the same height to line up.
    menuBox = ListBox(Page, "menuBox", 170, 13 * 19 + 2);
    itemBox = ListBox(Page, "itemBox", 170, 13 * 19 + 2);
    for (int Row = 0; Row < HelpRowCount; ++Row)
        menuBox->AddItem(HelpTopic(Row));
    for (TFavListBox* Box : { menuBox, itemBox })
        Box->Font().SetHeight(13);
    menuBox->OnDrawItem
        = [this](TFavListBox*, TCanvas& Can, int Index, const TRect& R) { menuBoxDrawItem(Can, Index, R); };
    itemBox->OnDrawItem
        = [this](TFavListBox*, TCanvas& Can, int Index, const TRect& R) { itemBoxDrawItem(Can, Index, R); };
    menuBox->OnClick = [this](TFavListBox*) { menuBoxClick(); };
    itemBox->OnClick = [this](TFavListBox*) { itemBoxClick(); };
    // The topic list is redrawn once after filling so that its markers are painted at the start.
    menuBox->Redraw();
    // Each list spans grid rows 0 to 6 in its own column: topics in column 0, subtopics in column
    // 1.
    Layout->addWidget(menuBox, 0, 0, 7, 1, Qt::AlignTop);
    Layout->addWidget(itemBox, 0, 1, 7, 1, Qt::AlignTop);
}

// ---- the "Nyt" page ----

// The "Nyt" page: the new-picture sheet with its "Information" button, below it the programs,
// the web search and the close buttons; the favourite files and folders at the right.
QWidget* TMainform::BuildNewPage()
{
    auto* Page = new QWidget;
    auto* Row = new QHBoxLayout(Page);
    Row->setContentsMargins(0, 0, 2, 0);
    Row->setSpacing(2);
    auto* Left = new QVBoxLayout;
    Left->setSpacing(2);
    // The sheet receives the information button that opens the "Nyt" help page.
    NewSheet = new TNewSheet(*this);
    NewSheet->AddButton(InfoButton(NewSheet, "infoButton", &TMainform::infoButtonClick));
    Left->addWidget(NewSheet);
    auto* Below = new QHBoxLayout;
    Below->setContentsMargins(4, 0, 4, 4);
    Below->addWidget(ProgramsGroup(Page), 0, Qt::AlignTop);
    Below->addWidget(InternetGroup(Page), 0, Qt::AlignTop);
    auto* Close = new QVBoxLayout;
    Close->setContentsMargins(0, 8, 0, 0);
    // The close buttons get no action here. BindStartPage finds them by the names
    // "ACloseAllButton" and "ACloseVimloButton" and attaches the actions of the same names.
    for (const char* Name : { "ACloseAll", "ACloseVimlo" }) {
        auto* Button = new QToolButton(Page);
        Button->setObjectName(U(Name) + QStringLiteral("Button"));
        Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        Button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Close->addWidget(Button);
    }
    Close->addStretch(1);
    Below->addLayout(Close);
    Below->addStretch(1);
    Left->addLayout(Below);
    Left->addStretch(1);
    Row->addLayout(Left);
    // Files first, then folders, so the favourite files stand left of the favourite folders.
    Row->addWidget(FavouriteGroup(Page, FavouriteKinds[0].Files));
    Row->addWidget(FavouriteGroup(Page, FavouriteKinds[1].Files));
    Row->addStretch(1);
    return Page;
}

QPushButton* TMainform::InfoButton(QWidget* Parent, const char* Name, void (TMainform::*Click)())
{
    auto* Button = new QPushButton(QStringLiteral("Information"), Parent);
    Button->setObjectName(U(Name));
    // The member pointer is called on this window when the button is clicked, so any no-argument
    // handler of TMainform can serve.
    connect(Button, &QPushButton::clicked, this, [this, Click] { (this->*Click)(); });
    return Button;
}

QGroupBox* TMainform::FavouriteGroup(QWidget* Parent, bool Files)
{
    auto* Group = new QGroupBox(Parent);
    Group->setObjectName(Files ? QStringLiteral("FavFilGroup") : QStringLiteral("FavMappeGroup"));
    auto* Layout = new QVBoxLayout(Group);
    Layout->setContentsMargins(2, 2, 2, 2);
    Layout->setSpacing(2);
    // The box starts at 200 by 76, four rows of 19.
    TFavListBox* Box = ListBox(Group, Files ? "favfilerListe" : "favoritliste", 200, 4 * 19);
    // Lifting only the maximum height lets the box grow taller with the group while keeping its
    // width at 200 and its height at least 76.
    Box->setMaximumHeight(QWIDGETSIZE_MAX);
    Box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    Box->SetMarkColor(Files ? clSkyBlue : clMoneyGreen);
    Box->setStatusTip(Files ? QStringLiteral("Favoritfiler") : QStringLiteral("Favoritmapper"));
    (Files ? favfilerListe : favoritliste) = Box;
    Layout->addWidget(Box, 1);
    // The bar is left empty here. BindStartPage fills it by its object name once the actions
    // exist.
    auto* Bar = new QWidget(Group);
    Bar->setObjectName(Files ? QStringLiteral("FavFilBar") : QStringLiteral("FavMappeBar"));
    auto* BarLayout = new QHBoxLayout(Bar);
    BarLayout->setContentsMargins(0, 0, 0, 0);
    BarLayout->setSpacing(0);
    Layout->addWidget(Bar);
    return Group;
}

QGroupBox* TMainform::ProgramsGroup(QWidget* Parent)
{
    auto* Group = new QGroupBox(Parent);
    Group->setObjectName(QStringLiteral("ProgramsGroup"));
    auto* Layout = new QVBoxLayout(Group);
    Layout->setContentsMargins(4, 2, 4, 4);
    // The program menu (CreateProgramMenu) gives the button its drop-down.
    ProgramButton = new QToolButton(Group);
    ProgramButton->setObjectName(QStringLiteral("ProgramButton"));
    ProgramButton->setText(QStringLiteral("Program menu"));
    // Whichever runs later attaches the program menu: here when it already exists, or
    // CreateProgramMenu when the button already exists.
    if (PuProg)
        ProgramButton->setMenu(PuProg);
    // A split button: a click on either part drops the program menu down.
    ProgramButton->setPopupMode(QToolButton::MenuButtonPopup);
    // The button's main part would otherwise only emit clicked, so the click is routed to
    // showMenu.
    connect(ProgramButton, &QToolButton::clicked, ProgramButton, &QToolButton::showMenu);
    ProgramButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Layout->addWidget(ProgramButton);
    return Group;
}

QGroupBox* TMainform::InternetGroup(QWidget* Parent)
{
    auto* Group = new QGroupBox(QStringLiteral("Internet"), Parent);
    Group->setObjectName(QStringLiteral("InternetGroup"));
    auto* Layout = new QGridLayout(Group);
    Layout->setContentsMargins(4, 2, 4, 4);
    auto* Label = new QLabel(Group);
    Label->setObjectName(QStringLiteral("findLabel"));
    findEdit = new QLineEdit(Group);
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setStatusTip(U("Søgefelt"));
    findEdit->setMinimumWidth(150);
    Layout->addWidget(Label, 0, 0);
    Layout->addWidget(findEdit, 0, 1, 1, 2);
    // The search edit spans grid columns 1 and 2. Each button is placed at column 1 plus its
    // service value, so the enumeration's order sets the buttons' order under the edit.
    for (int Service : { ssGoogle, ssYouTube }) {
        auto* Button = new QToolButton(Group);
        Button->setObjectName(
            Service == ssGoogle ? QStringLiteral("googleUrlButton") : QStringLiteral("youtubeUrlButton"));
        Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        Button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Layout->addWidget(Button, 1, 1 + Service);
    }
    return Group;
}

// ---- the web search ----

QUrl TMainform::SearchUrl(TSearchService Service, const QString& Text)
{
    QUrl Url;
    Url.setScheme(QStringLiteral("https"));
    if (Service == ssGoogle) {
        Url.setHost(QStringLiteral("www.google.com"));
        Url.setPath(QStringLiteral("/search"));
    } else {
        Url.setHost(QStringLiteral("www.youtube.com"));
        Url.setPath(QStringLiteral("/results"));
    }
    // The text is one query value: every character that means something in an address
    // ("&", "#", "+", "=", blanks) is percent-encoded, so the service gets it as typed.
    const QByteArray Value = QUrl::toPercentEncoding(Text);
    // The key and the encoded value are plain ASCII, so reading them as Latin-1 keeps every byte.
    const QByteArray Key = Service == ssGoogle ? "q=" : "search_query=";
    // StrictMode takes the already encoded query as it is. For example, the text "a&b c" becomes
    // "q=a%26b%20c", one value and not two parameters.
    Url.setQuery(QString::fromLatin1(Key + Value), QUrl::StrictMode);
    return Url;
}

void TMainform::SearchWeb(TSearchService Service)
{
    // With no search field the text is empty, and the service is opened with an empty query.
    const QUrl Url = SearchUrl(Service, findEdit ? findEdit->text() : QString());
    ShellServices().OpenUrl(Url.toString(QUrl::FullyEncoded));
}

// ---- actions ----

void TMainform::CreateStartPageActions()
{
    // Each pair is a caption and a hint, the Danish pair first and the English pair second.
    TMainAction* A = AddAction(QStringLiteral("googleUrl"), { U("Google"), U("Søg på Google") },
        { U("Google"), U("Søg på Google") });
    A->OnExecute = [this](TMainAction*) { SearchWeb(ssGoogle); };
    A = AddAction(QStringLiteral("youtubeUrl"), { U("YouTube"), U("Søg på YouTube") },
        { U("YouTube"), U("Søg på YouTube") });
    A->OnExecute = [this](TMainAction*) { SearchWeb(ssYouTube); };
    A = AddAction(QStringLiteral("MHjemmeside"), { U("Vimlo på nettet"), U("Åben Vimlos hjemmeside") },
        { U("Vimlo on the web"), U("Open Vimlo's home page") });
    A->OnExecute = [](TMainAction*) { ShellServices().OpenUrl(U(MakerHomePage)); };
    // The favourite actions must exist before BindStartPage, which looks them up by name for the
    // tool bars. BindStartPage also finds nothing unless the start page has already been built.
    for (const TFavouriteKind& Kind : FavouriteKinds)
        CreateFavouriteActions(Kind.Files);
    BindStartPage();
}

void TMainform::CreateFavouriteActions(bool Files)
{
    const TFavouriteKind& Kind = FavouriteKinds[Files ? 0 : 1];
    // Name builds the names that FavouriteBar and BindStartPage expect, such as "aFavMappeDelete".
    const auto Name = [&Kind](const char* Suffix) { return U(Kind.Prefix) + U(Suffix); };
    for (const TFavouriteActionText& T : FavouriteActionTexts)
        AddAction(Name(T.Suffix), { U(T.DaCaption), U(Files ? T.DaFileHint : T.DaFolderHint) },
            { U(T.EnCaption), U(Files ? T.EnFileHint : T.EnFolderHint) });
    // Kind is an element of the file-level table, which outlives these handlers. List and Box read
    // the member each time, so they see lists and boxes that are created later.
    const auto List = [this, &Kind]() -> TReopenFilerX* { return (this->*Kind.List).get(); };
    const auto Box = [this, &Kind]() -> TFavListBox* { return this->*Kind.Box; };
    // Row gives -1 when the box does not exist, so every update that tests Row() >= 0 also implies
    // that Box() is not null.
    const auto Row = [Box] { return Box() ? Box()->ItemIndex() : -1; };

    // Insert needs a picture that has a file name. InsertFavourite also requires that the file
    // exists.
    TMainAction* A = Action(Name("Insert"));
    A->OnUpdate = [this](TMainAction* Sender) {
        Sender->setEnabled(ActiveImage() && !ActiveImage()->Filnavn().isEmpty());
    };
    A->OnExecute = [this, Files](TMainAction*) { InsertFavourite(Files); };
    A = Action(Name("Delete"));
    A->OnUpdate = [Row](TMainAction* Sender) { Sender->setEnabled(Row() >= 0); };
    A->OnExecute = [List, Row](TMainAction*) {
        if (List() && Row() >= 0)
            List()->DeleteItem(Row());
    };
    A = Action(Name("DelAll"));
    A->OnUpdate = [Box](TMainAction* Sender) { Sender->setEnabled(Box() && Box()->Count() > 0); };
    A->OnExecute = [List](TMainAction*) {
        if (List())
            List()->SletAlleItems();
    };
    A = Action(Name("FlytOp"));
    // The first row cannot move up, and the last row cannot move down. With 3 entries, row 2
    // leaves Down disabled because 2 is not less than 3 - 1.
    A->OnUpdate = [Row](TMainAction* Sender) { Sender->setEnabled(Row() > 0); };
    A->OnExecute = [this, Files](TMainAction*) { MoveFavourite(Files, -1); };
    A = Action(Name("FlytNed"));
    A->OnUpdate
        = [Row, Box](TMainAction* Sender) { Sender->setEnabled(Row() >= 0 && Row() < Box()->Count() - 1); };
    A->OnExecute = [this, Files](TMainAction*) { MoveFavourite(Files, 1); };
    A = Action(Name("Open"));
    A->OnUpdate = [Row](TMainAction* Sender) { Sender->setEnabled(Row() >= 0); };
    A->OnExecute = [this, Files](TMainAction*) { OpenFavourite(Files); };
}

void TMainform::InsertFavourite(bool Files)
{
    TImagePic* Image = ActiveImage();
    TReopenFilerX* List = (Files ? favFiler : favDir).get();
    // Without a saved file on disk there is nothing to add, for files and folders alike.
    if (!Image || !List || Image->Filnavn().isEmpty() || !QFileInfo(Image->Filnavn()).isFile())
        return;
    const QString Path = Image->Filnavn();
    if (Files) {
        List->InsertItem(Path, QFileInfo(Path).fileName());
    } else {
        // The folder list stores the folder that FavoriteFolder derives from the picture's path,
        // with a caption made from it.
        const QString Folder = FavoriteFolder(Path);
        List->InsertItem(Folder, FavoriteFolderCaption(Folder));
    }
    QString Error;
    // Every change is written at once, and a failed write is reported but not undone.
    ReportUnsaved(*this, List->GemReopenFiler(&Error), List->Itemfile(), Error);
}

void TMainform::MoveFavourite(bool Files, int Step)
{
    TReopenFilerX* List = (Files ? favFiler : favDir).get();
    TFavListBox* Box = Files ? favfilerListe : favoritliste;
    if (!List || !Box)
        return;
    const int Row = Box->ItemIndex();
    // The list does the move. When flytOp or flytNed refuses, nothing is rebuilt, reselected or
    // saved.
    if (!(Step < 0 ? List->flytOp(Row) : List->flytNed(Row)))
        return;
    List->MakeListeMenu();
    // The selection follows the moved entry. For example, row 2 moved up is selected at row 1.
    Box->SetItemIndex(Row + Step);
    QString Error;
    ReportUnsaved(*this, List->GemReopenFiler(&Error), List->Itemfile(), Error);
}

void TMainform::OpenFavourite(bool Files)
{
    TReopenFilerX* List = (Files ? favFiler : favDir).get();
    TFavListBox* Box = Files ? favfilerListe : favoritliste;
    // The row is checked against the list's own count as well as the box, so an index the list
    // does not have is ignored.
    if (!List || !Box || Box->ItemIndex() < 0 || Box->ItemIndex() >= List->Antal())
        return;
    const QString Path = List->GetFilnavn(Box->ItemIndex());
    // An entry whose file or folder no longer exists is ignored without a message.
    if (Files) {
        if (QFileInfo(Path).isFile())
            HentPicture(Path);
    } else if (QFileInfo(Path).isDir()) {
        ShellServices().OpenFolder(Path);
    }
}

// The favourites lists show in their list boxes; a click shows the entry's path, a double
// click opens it.
void TMainform::ConnectFavourites()
{
    for (const TFavouriteKind& Kind : FavouriteKinds) {
        TReopenFilerX* List = (this->*Kind.List).get();
        if (!List)
            continue;
        // Each list is tied to its list box, which the start page must already have built. A list
        // that does not exist is skipped.
        List->SetListeBoks(this->*Kind.Box);
        List->OnListeKlik
            = [this](TReopenFilerX*, const QString&, const QString& Filnavn) { InfoHint(Filnavn); };
        const bool Files = Kind.Files;
        List->OnDblListeKlik
            = [this, Files](TReopenFilerX*, const QString&, const QString&) { OpenFavourite(Files); };
    }
}

// The buttons of the start page take their actions once the actions exist.
void TMainform::BindStartPage()
{
    for (const TFavouriteKind& Kind : FavouriteKinds) {
        auto* Bar
            = findChild<QWidget*>(Kind.Files ? QStringLiteral("FavFilBar") : QStringLiteral("FavMappeBar"));
        if (!Bar || !Bar->layout())
            continue;
        // Each "-" adds a separator. Any other item is joined to the kind's prefix, and an action
        // that is not found is left out.
        for (const char* Item : FavouriteBar) {
            if (Item[0] == '-')
                Bar->layout()->addWidget(BarSeparator(Bar));
            else if (QAction* A = Action(U(Kind.Prefix) + U(Item)))
                Bar->layout()->addWidget(TextButton(Bar, A));
        }
    }
    // The button names are these action names plus "Button", as given in BuildNewPage and
    // InternetGroup.
    for (const char* Name : { "ACloseAll", "ACloseVimlo", "googleUrl", "youtubeUrl" })
        if (auto* Button = findChild<QToolButton*>(U(Name) + QStringLiteral("Button")))
            Button->setDefaultAction(Action(U(Name)));
    if (MAndreSager && !MAndreSager->actions().isEmpty()) {
        QAction* First = MAndreSager->actions().first();
        // Both inserts go before the menu's original first entry, so the menu reads: home page,
        // separator, then the old entries.
        MAndreSager->insertAction(First, Action(QStringLiteral("MHjemmeside")));
        MAndreSager->insertSeparator(First);
    }
    // These existing actions get new handlers that open the named help page in the information
    // window.
    const std::pair<const char*, const char*> HelpEntries[] = { { "MPaletteInfo", "Palette" },
        { "MVelkommen", "Velkommen" }, { "MGenvejstaster", "Genvejstaster" } };
    for (const auto& [Name, Page] : HelpEntries)
        if (TMainAction* A = Action(U(Name))) {
            const QString Topic = U(Page);
            A->OnExecute = [this, Topic](TMainAction*) { HelpInfoNew(Topic); };
        }
}

// ---- the separate palette program ----

QString TMainform::FindPaletteProgram(const QString& Folder)
{
    const QDir Dir(Folder);
    // Only executable files are searched, and the name must equal "kuvo" apart from letter case. A
    // name with an extension does not match.
    for (const QString& Name : Dir.entryList(QDir::Files | QDir::Executable))
        if (Name.compare(QStringLiteral("kuvo"), Qt::CaseInsensitive) == 0)
            return Dir.filePath(Name);
    return {};
}

// "Palette": the separate palette program with the language and the current palette file.
void TMainform::PaletteProgramCommand()
{
    KuvoProgFilename = FindPaletteProgram(ProgramFolder);
    if (KuvoProgFilename.isEmpty()) {
        ShowMessage(Tekst(U("Programmet kunne ikke findes!"), U("The program could not be found!")));
        return;
    }
    // The first argument is always the language word, and the palette file follows only when it
    // names an existing file.
    QStringList Arguments { Engelsk() ? QStringLiteral("engelsk") : QStringLiteral("dansk") };
    if (!Shared.PalFilnavn.isEmpty() && QFileInfo(Shared.PalFilnavn).isFile())
        Arguments << Shared.PalFilnavn;
    QString Error;
    // The program starts in its own folder. Any error text from the start attempt is added below
    // the message.
    if (!ShellServices().StartProgramIn(
            KuvoProgFilename, Arguments, QFileInfo(KuvoProgFilename).path(), &Error))
        ShowMessage(Tekst(U("Programmet kunne ikke startes!"), U("The program could not be started!"))
            + (Error.isEmpty() ? QString() : u'\n' + Error));
}

// ---- the "Version" page ----

QWidget* TMainform::BuildVersionPage()
{
    auto* Page = new QWidget;
    auto* Layout = new QVBoxLayout(Page);
    Layout->setContentsMargins(20, 12, 12, 12);
    auto* Name = new QLabel(QStringLiteral("Vimlo"), Page);
    QFont Big = Name->font();
    Big.setBold(true);
    Big.setPointSize(Big.pointSize() + 6);
    Name->setFont(Big);
    Layout->addWidget(Name);
    // Each entry becomes one plain label under the bold name.
    for (const char* Line : { "Version 3.1", "2023", "32 bit" })
        Layout->addWidget(new QLabel(U(Line), Page));
    Layout->addSpacing(10);
    const std::pair<const char*, const char*> Links[]
        = { { "HomeLink", MakerHomePage }, { "ProgramLink", ProgramPage } };
    for (const auto& [LinkName, Address] : Links) {
        const QString Url = U(Address);
        // The program page link gets the caption "Vimlo", and the other link shows the site name.
        const QString Caption
            = Url == U(ProgramPage) ? QStringLiteral("Vimlo") : QStringLiteral("www.vimlo.dk");
        auto* Link = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(Url, Caption), Page);
        Link->setObjectName(U(LinkName));
        Link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        Link->setCursor(Qt::PointingHandCursor);
        Link->setStatusTip(Url);
        // The label only emits the target when a link is clicked, and this handler opens it.
        connect(Link, &QLabel::linkActivated, this,
            [](const QString& Target) { ShellServices().OpenUrl(Target); });
        Layout->addWidget(Link);
    }
    Layout->addStretch(1);
    return Page;
}

void TMainform::SetStartPageTexts(bool English)
{
    // T returns the text for the current language. Each widget is looked up by its object name and
    // skipped when it does not exist.
    const auto T = [English](const char* Dansk, const char* Engelsk) { return U(English ? Engelsk : Dansk); };
    if (auto* Group = findChild<QGroupBox*>(QStringLiteral("FavFilGroup")))
        Group->setTitle(T("Favoritfiler", "Favorite files"));
    if (auto* Group = findChild<QGroupBox*>(QStringLiteral("FavMappeGroup")))
        Group->setTitle(T("Favoritmapper", "Favorite directories"));
    if (auto* Group = findChild<QGroupBox*>(QStringLiteral("ProgramsGroup")))
        Group->setTitle(T("Programmer", "Programs"));
    if (auto* Label = findChild<QLabel*>(QStringLiteral("findLabel")))
        Label->setText(T("Tekst:", "Text:"));
}
