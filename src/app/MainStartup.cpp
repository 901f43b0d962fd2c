// Creation, first show and close of the main window, the layout presets, the visual styles,
// hints, dropped files and the small services other windows call.
#include "app/DataFolders.h"
#include "app/Information.h"
#include "app/Main.h"
#include "app/MainWindowContext.h"
#include "app/NewSheet.h"
#include "app/OptionsPage.h"
#include "app/StartupTrace.h"
#include "app/VimloUnit.h"
#include "app/VisualStyles.h"
#include "controls/ColorPan.h"
#include "lists/Biblio.h"
#include "lists/FavDirUnit.h"
#include "lists/Gallery.h"
#include "lists/Kliche.h"
#include "lists/MenuFiler.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/ImageList.h"
#include "platform/Messages.h"
#include "platform/Screens.h"
#include "platform/Shell.h"
#include "windows/ColUnit.h"
#include "windows/FarveBox.h"
#include "windows/FlytUnit.h"
#include "windows/JustUnit.h"
#include "windows/Palbox.h"
#include "windows/ReguUnit.h"
#include "windows/SkalerUnit.h"
#include "windows/SorterUnit.h"
#include "windows/TekstUnit.h"
#include "windows/ToolWindow.h"
#include "windows/toolprops/ToolPropUnit.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <new>

// ReadUserName is a replaceable static callable. ReadFiles calls it only when it is set, and an
// empty or unusable result leaves Brugernavn empty, which gives the plain "Vimlo" caption.
std::function<QString()> TMainform::ReadUserName = [] { return UserName(); };

namespace {

// These are fixed pixel sizes. The icon strip's colour panels are drawn 4 pixels narrower than
// IconStripWidth, which matches the strip's margins of 2 on each side.
constexpr int ToolBookHeight = 300;
constexpr int ToolLineHeight = 56;
constexpr int DockPanelDesignWidth = 89;
constexpr int IconStripWidth = 49;

// Installs a vertical layout with no margins and no spacing on Owner and returns it. Owner owns
// the layout, so a caller may drop the pointer, as BuildFrame does for the top and bottom slots.
QVBoxLayout* ColumnLayout(QWidget* Owner)
{
    auto* Layout = new QVBoxLayout(Owner);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    return Layout;
}

// A page whose content may be larger than the book: it scrolls instead of forcing the
// book's height.
QScrollArea* Scrolled(QWidget* Content)
{
    auto* Area = new QScrollArea;
    Area->setFrameShape(QFrame::NoFrame);
    // With a resizable widget the content fills the area, and scroll bars appear only when the
    // content's minimum size is larger than the page.
    Area->setWidgetResizable(true);
    Area->setWidget(Content);
    return Area;
}

} // namespace

// ---- creation ----

TMainform::TMainform(const QStringList& Arguments)
    : FArguments(Arguments)
    , FWindowContext(std::make_unique<TMainWindowContext>(*this))
{
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(QStringLiteral("Vimlo"));
    setMinimumWidth(670);
    resize(1091, 668);
    // CreateLayoutActions must run before BuildFrame. The information page's four buttons take
    // poAction00 to poAction03 through Action(), which returns null for names not yet added.
    SetupPainters();
    CreateLayoutActions();
    BuildFrame();
    StartupTrace("main window: frame");
    // ReadFiles needs the whole frame. It fills OptionsPage, the icon strip's panels and topBog's
    // tab visibility, and ApplySettings shows or hides the books that BuildFrame created.
    ReadFiles();
    StartupTrace("main window: files read");
    CreateFileActions();
    BuildFileMenu();
    CreateCommandActions();
    CreateStartPageActions();
    BuildLayoutMenu();
    StartupTrace("main window: commands and menus");
    SetFrameTexts(Engelsk());
    StartupTrace("main window: texts");

    // The commands' update steps run once each time the event loop is about to wait.
    if (QAbstractEventDispatcher* Dispatcher = QAbstractEventDispatcher::instance()) {
        connect(Dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // aboutToBlock can fire more than once before the loop wakes. This flag limits
            // UpdateActions to once per wait, and the awake handler clears the flag so the next
            // wait runs the updates again.
            if (FIdleUpdated)
                return;
            FIdleUpdated = true;
            UpdateActions();
        });
        connect(Dispatcher, &QAbstractEventDispatcher::awake, this, [this] { FIdleUpdated = false; });
    }
}

TMainform::~TMainform()
{
    // The windows and widgets are deleted after this body: nothing may call back in here.
    if (QAbstractEventDispatcher* Dispatcher = QAbstractEventDispatcher::instance())
        Dispatcher->disconnect(this);
    // Without these disconnects, currentChanged or subWindowActivated emitted while the children
    // are torn down would reach TabChanged or a picture window's Activated in a half-destroyed
    // main window.
    FMdiArea->disconnect(this);
    TabCon->disconnect(this);
    for (TToolWindow* Window : ToolWindows())
        Window->removeEventFilter(this);
    // The actions are children of this window, so clearing the list drops only the pointers. From
    // here on, Action() finds nothing and UpdateActions does nothing.
    FActions.clear();
    // The tool windows go first, while the context and the painters they use still exist.
    for (TToolWindow* Window : ToolWindows())
        delete Window;
}

void TMainform::SetupPainters()
{
    // Both colour-field painters start with the same inset look. ApplyPainterOptions later
    // overwrites their art, reaction and hover colour from the options, while the outline colour
    // and spacings set here stay.
    for (TRammeFeltX* P : { &Framme1, &FrammeProp }) {
        P->SetArt(rtInd);
        P->SetFarveOmrids(clBlack);
        P->SetMedFeltFarve(false);
        P->SetAfstandLodret(2);
        P->SetAfstandVandret(2);
    }
    RammeKnap.SetFarveRamme(clBtnFace);
    RammeKnap.SetFarveOmrids(clBlack);
    RammeKnap.SetFarveUaktiv(clGray);
    RammeKnap.SetFarveOver(clBtnFace);
    RammeKnap.SetFocusRamme(true);
    RammeKnap.SetAfstandLodret(2);
    RammeKnap.SetAfstandVandret(2);
    ZoomRammeMini.SetArt(rtInd);
    ZoomRammeMini.SetFarveOmrids(clBlack);
}

// Reads Opt, so it must run after ReadOptions. It is called at the end of ReadFiles and again in
// FirstShow, and each time it ends by sending LookChanged through the window context.
void TMainform::ApplyPainterOptions()
{
    for (TRammeFeltX* P : { &Framme1, &FrammeProp }) {
        P->SetArt(Opt.ColourPanelStyle());
        P->SetReaktionOver(Opt.ColourPanelReaction());
        P->SetFarveOver(Opt.PalSelFarve);
    }
    RammeKnap.SetArt(Opt.ButtonStyle());
    RammeKnap.SetReaktionOver(Opt.ButtonReaction());
    RammeKnap.SetFarveOmrids(Opt.KnapSelFarve);
    // The button painter draws a focus frame unless the option DontUseFcol is set.
    RammeKnap.SetFocusRamme(!Opt.DontUseFcol);
    WindowContext().Notify(TContextEvent::LookChanged);
}

void TMainform::BuildFrame()
{
    // The root is a column of three parts: the top slot, the middle row with stretch 1 that takes
    // all extra height, and the bottom slot.
    auto* Root = new QWidget(this);
    Root->setObjectName(QStringLiteral("Frame"));
    QVBoxLayout* RootLayout = ColumnLayout(Root);
    FTopSlot = new QWidget(Root);
    ColumnLayout(FTopSlot);
    FMiddle = new QWidget(Root);
    auto* MiddleLayout = new QHBoxLayout(FMiddle);
    MiddleLayout->setContentsMargins(0, 0, 0, 0);
    MiddleLayout->setSpacing(0);
    FBottomSlot = new QWidget(Root);
    ColumnLayout(FBottomSlot);
    RootLayout->addWidget(FTopSlot);
    RootLayout->addWidget(FMiddle, 1);
    RootLayout->addWidget(FBottomSlot);

    // The picture area, dock panel, icon strip and books are only parented here. The placing calls
    // below run once all of them exist.
    BuildPictureArea();
    dropbog = new QTabWidget(FMiddle);
    dropbog->setObjectName(QStringLiteral("dropbog"));
    dropbog->setFixedWidth(DockPanelDesignWidth);
    dropbog->setDocumentMode(true);
    BuildIconStrip();

    BuildToolBook(Root);
    BuildToolLineBook(Root);

    SetToolBookBottom(false);
    SetToolLineBottom(false);
    PlaceDockPanel();
    // The main window takes ownership of Root and all it holds.
    setCentralWidget(Root);

    BuildStatusBar();
}

// The picture area with the tab bar above it.
void TMainform::BuildPictureArea()
{
    FCenter = new QWidget(FMiddle);
    QVBoxLayout* CenterLayout = ColumnLayout(FCenter);
    TabCon = new QTabBar(FCenter);
    TabCon->setObjectName(QStringLiteral("TabCon"));
    TabCon->setExpanding(false);
    TabCon->setDocumentMode(true);
    TabCon->setContextMenuPolicy(Qt::CustomContextMenu);
    TabCon->setTabsClosable(true);
    // The index is forwarded as it stands. TabChanged ignores -1 and any change made while
    // FTabsUpdating or Opstart is set.
    connect(TabCon, &QTabBar::currentChanged, this, [this](int Index) { TabChanged(Index); });
    connect(TabCon, &QTabBar::tabCloseRequested, this, [this](int Index) { CloseTab(Index); });
    connect(
        TabCon, &QTabBar::customContextMenuRequested, this, [this](const QPoint& Pos) { ShowTabMenu(Pos); });
    FMdiArea = new QMdiArea(FCenter);
    FMdiArea->setObjectName(QStringLiteral("MdiArea"));
    FMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The signal passes null when no sub-window is active, and then nothing runs. Only sub-windows
    // whose widget is a TVimloform get Activated, and ActivatePictureWindow calls it itself when
    // no signal comes.
    connect(FMdiArea, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* Sub) {
        if (auto* Form = Sub ? dynamic_cast<TVimloform*>(Sub->widget()) : nullptr)
            Form->Activated();
    });
    CenterLayout->addWidget(TabCon);
    CenterLayout->addWidget(FMdiArea, 1);
}

// The tool book: its seven pages, the tool properties window's dock on "Redskaber" and the
// picture box's page book on "Billeder".
void TMainform::BuildToolBook(QWidget* Root)
{
    topBog = new QTabWidget(Root);
    topBog->setObjectName(QStringLiteral("topBog"));
    topBog->setFixedHeight(ToolBookHeight);
    // There are seven pages, in this order: new sheet, tools, empty, pictures, options,
    // information, version. ToolBookPage in the settings is a plain index into this order, so
    // reordering pages changes which page a saved file opens on.
    topBog->addTab(Scrolled(BuildNewPage()), QString());
    auto* ToolsPage = new QWidget;
    auto* ToolsLayout = new QHBoxLayout(ToolsPage);
    ToolsLayout->setContentsMargins(0, 0, 0, 0);
    dropbogRed = new QTabWidget(ToolsPage);
    dropbogRed->setObjectName(QStringLiteral("dropbogRed"));
    dropbogRed->setDocumentMode(true);
    dropbogRed->setTabBarAutoHide(true); // only the tool properties window docks here
    dropbogRed->hide();
    ToolsLayout->addWidget(dropbogRed);
    ToolsLayout->addStretch(1);
    topBog->addTab(ToolsPage, QString());
    topBog->addTab(new QWidget, QString());
    auto* PicturesPage = new QWidget;
    billedBog = new QTabWidget(PicturesPage);
    billedBog->setObjectName(QStringLiteral("billedBog"));
    billedBog->setDocumentMode(true);
    ColumnLayout(PicturesPage)->addWidget(billedBog);
    topBog->addTab(PicturesPage, QString());
    OptionsPage = new TOptionsPage(*this);
    topBog->addTab(Scrolled(OptionsPage), QString());
    topBog->addTab(BuildInformationPage(), QString());
    topBog->addTab(BuildVersionPage(), QString());
    for (int I = 0; I < topBog->count(); ++I)
        topBog->widget(I)->setObjectName(QStringLiteral("side%1").arg(I + 1));
}

// The tool line: its buttons come with the tool commands.
void TMainform::BuildToolLineBook(QWidget* Root)
{
    bogLinje = new QTabWidget(Root);
    bogLinje->setObjectName(QStringLiteral("bogLinje"));
    bogLinje->setFixedHeight(ToolLineHeight);
    // There are five empty pages named bogLinjeSide1 to bogLinjeSide5, and the book starts hidden.
    // eventFilter reacts to bogLinje's Show event with EnsureToolLine.
    for (int I = 1; I <= 5; ++I) {
        auto* Page = new QWidget;
        Page->setObjectName(QStringLiteral("bogLinjeSide%1").arg(I));
        bogLinje->addTab(Page, QString());
    }
    bogLinje->hide();
}

// The status bar: X and Y of the mouse, and the hints.
void TMainform::BuildStatusBar()
{
    // The X and Y panels are fixed at 50 pixels each. The hint panel gets stretch 1, so it takes
    // the rest of the bar's width.
    infoBar = statusBar();
    infoBar->setObjectName(QStringLiteral("infoBar"));
    StatusX = new QLabel(QStringLiteral("X:"));
    StatusY = new QLabel(QStringLiteral("Y:"));
    StatusHint = new QLabel;
    StatusX->setFixedWidth(50);
    StatusY->setFixedWidth(50);
    StatusHint->setMinimumWidth(10);
    for (QLabel* Panel : { StatusX, StatusY, StatusHint })
        Panel->setFrameShape(QFrame::StyledPanel);
    infoBar->addWidget(StatusX);
    infoBar->addWidget(StatusY);
    infoBar->addWidget(StatusHint, 1);
}

void TMainform::BuildIconStrip()
{
    // The strip holds a one-field panel, whose field ReadFiles sets to white, above a two-by-eight
    // panel of 16 colours. Each row is 22 pixels high, so the larger panel is 176 pixels high.
    // Both panels draw with the Framme1 painter.
    iconRamme = new QWidget(FMiddle);
    iconRamme->setObjectName(QStringLiteral("iconRamme"));
    iconRamme->setFixedWidth(IconStripWidth);
    QVBoxLayout* Layout = ColumnLayout(iconRamme);
    Layout->setContentsMargins(2, 2, 2, 2);
    Layout->setSpacing(4);
    IconpalTrans = new TColorPan(iconRamme);
    IconpalTrans->setObjectName(QStringLiteral("IconpalTrans"));
    IconpalTrans->SetAntalVandret(1);
    IconpalTrans->SetAntalLodret(1);
    IconpalTrans->SetAntalIalt(1);
    IconpalTrans->SetAntal(1);
    IconpalTrans->SetRammeFelt(&Framme1);
    IconpalTrans->setFixedSize(IconStripWidth - 4, 22);
    IconpalTrans->setStatusTip(QStringLiteral("Transparent RGB(255,255,255)"));
    Iconpal = new TColorPan(iconRamme);
    Iconpal->setObjectName(QStringLiteral("Iconpal"));
    Iconpal->SetAntalVandret(2);
    Iconpal->SetAntalLodret(8);
    Iconpal->SetAntalIalt(16);
    Iconpal->SetAntal(16);
    Iconpal->SetRammeFelt(&Framme1);
    Iconpal->setFixedSize(IconStripWidth - 4, 8 * 22);
    Layout->addWidget(IconpalTrans);
    Layout->addWidget(Iconpal);
    Layout->addStretch(1);
    iconRamme->hide();
}

QWidget* TMainform::BuildInformationPage()
{
    auto* Page = new QWidget;
    auto* Layout = new QGridLayout(Page);
    poLabel01 = new QLabel(Page);
    // The label's font is copied and made bold, so only poLabel01 changes.
    QFont Bold = poLabel01->font();
    Bold.setBold(true);
    poLabel01->setFont(Bold);
    poLabel02 = new QLabel(Page);
    poLabelBH = new QLabel(Page);
    poLabelBH->setObjectName(QStringLiteral("poLabelBH"));
    // The labels and the four preset buttons use grid columns 2 and 3, with buttons on rows 2 to
    // 5. Stretch on column 4 and row 6 keeps them packed at the top left.
    BuildHelpLists(Page, Layout);
    Layout->addWidget(poLabel01, 0, 2, 1, 2);
    Layout->addWidget(poLabel02, 1, 2);
    Layout->addWidget(poLabelBH, 1, 3);
    for (int N = 0; N <= 3; ++N) {
        auto* Button = new QToolButton(Page);
        Button->setDefaultAction(Action(QStringLiteral("poAction0%1").arg(N)));
        Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        Button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Layout->addWidget(Button, 2 + N, 2, 1, 2);
    }
    Layout->setColumnStretch(4, 1);
    Layout->setRowStretch(6, 1);
    return Page;
}

void TMainform::ReadFiles()
{
    // Steps 1 to 4: the program's folders, the user's data folder and the caption.
    ProgramFolder = QCoreApplication::applicationDirPath();
    // The fixed path goes through MapPath before it is used as infoDir.
    infoDir = MapPath(QStringLiteral("C:\\Vimlo\\Programfiler\\Information\\Tekstfiler\\"));
    Brugernavn = ReadUserName ? ReadUserName() : QString();
    if (!UsableUserName(Brugernavn))
        Brugernavn.clear();
    // The data folder depends on the user name. CreateDataFolders is told whether a usable name
    // was found.
    Dir = DataFolder(Brugernavn);
    setWindowTitle(Brugernavn.isEmpty() ? QStringLiteral("Vimlo") : Brugernavn + QStringLiteral(": Vimlo"));
    CreateDataFolders(Dir, !Brugernavn.isEmpty());
    KlicheBib = ClicheFolder(Dir);
    KlipbordBib = ClipboardFolder(Dir);
    // KlipbordsAntal gives the number of .bmp files minus one, so an empty or missing clipboard
    // folder gives -1.
    KlipbordCount = KlipbordsAntal();

    // 5: the recent files; 6: the settings files' names; 7: the program menu's first icon.
    Reopen = std::make_unique<TReopenFiler>();
    Reopen->SetItemfile(DataFile(Dir, MenuItemsFile));
    // The item file must be set before HentReopenFiler reads it.
    Reopen->HentReopenFiler();
    StringFilnavn = DataFile(Dir, ProgstringFile);
    openFilesFilnavn = DataFile(Dir, OpenFilesFile);
    // The start number is reset before CreateProgramMenu builds the menu.
    MenuExeStartnummer = 0;
    CreateProgramMenu();

    // 8: Progstring.txt and OpenFiles.txt.
    ApplySettings(ReadProgSettings(StringFilnavn));
    PicsName += ReadOpenFiles(openFilesFilnavn);

    // 9: the options, put into the pages that edit them.
    OptFilnavn = DataFile(Dir, OptionsFile);
    ReadOptions(OptFilnavn, FallbackOptionsFileName(), Opt);
    // Both pages load from Opt, so they must come after ReadOptions, which also gets a fallback
    // file name.
    NewSheet->LoadFromOptions();
    OptionsPage->LoadFromOptions();
    // The pictures tab's visibility comes from Opt.GalDock, and StoreWindowOptions writes it back
    // from the same tab at close.
    topBog->setTabVisible(tbBilleder, Opt.GalDock);

    // 10: the favourites.
    favDir = std::make_unique<TReopenFilerX>();
    favDir->SetItemfile(DataFile(Dir, FavoriteFoldersFile));
    favDir->SetItemtype(itBibliotek);
    favFiler = std::make_unique<TReopenFilerX>();
    favFiler->SetItemfile(DataFile(Dir, FavoriteFilesFile));
    favFiler->SetItemtype(itFil);
    // ConnectFavourites runs before the two lists are read, so whatever it connects is already in
    // place while they load.
    ConnectFavourites();
    favDir->HentReopenFiler();
    favFiler->HentReopenFiler();

    // 11: the icon colour strip.
    IconpalTrans->InitFarveFelt(0, clWhite);
    Iconpal->Standard16();

    // 12 and 13: the frame.
    setMinimumHeight(500);
    // The tab bar shows only with Opt.FilBog, and every tab function in MainTabs returns at once
    // when it is off.
    TabCon->setVisible(Opt.FilBog);
    dropbog->show();
    // Opt.PladsRed comes back at close as 1 when the panel is on the right and 0 otherwise.
    SetDockPanelSide(Opt.PladsRed);
    billedBog->show();

    // 14 and 15.
    ApplyPainterOptions();
    // Opstart makes showEvent run FirstShow once, and TabChanged ignores tab changes while it is
    // set.
    Opstart = true;
    setAcceptDrops(true);
}

void TMainform::ApplySettings(const TProgSettings& S)
{
    // ApplyVisualStyle returns the style actually in effect, and that is what designName keeps.
    // CurrentSettings mirrors this function field for field, plus English, which is saved but not
    // read back here.
    designName = ApplyVisualStyle(S.DesignName, this);
    Shared.GalBib = S.GalBib;
    Shared.PalFilnavn = S.PalFilnavn;
    Shared.gemKlip = S.GemKlip;
    Shared.fontname1 = S.FontName1;
    Shared.fontname2 = S.FontName2;
    Shared.fontsize1 = S.FontSize1;
    Shared.fontsize2 = S.FontSize2;
    Shared.transInsert = S.TransInsert;
    SetToolBookBottom(S.ToolBookBottom);
    topBog->setCurrentIndex(S.ToolBookPage);
    topBog->setVisible(S.ToolBookVisible);
    dropbog->setVisible(S.DockPanelVisible);
    bogLinje->setVisible(S.ToolLineVisible);
    Shared.ShowClipboard = S.ShowClipboard;
    SetToolLineBottom(S.ToolLineBottom);
    // The preset number is only stored here. ApplyLayoutPreset uses it at first show.
    poNummer = S.LayoutPreset;
}

TProgSettings TMainform::CurrentSettings() const
{
    TProgSettings S;
    S.English = Engelsk();
    S.DesignName = designName;
    S.GalBib = Shared.GalBib;
    S.PalFilnavn = Shared.PalFilnavn;
    S.GemKlip = Shared.gemKlip;
    S.FontName1 = Shared.fontname1;
    S.FontName2 = Shared.fontname2;
    S.FontSize1 = Shared.fontsize1;
    S.FontSize2 = Shared.fontsize2;
    S.TransInsert = Shared.transInsert;
    S.ToolBookBottom = FToolBookBottom;
    S.ToolBookPage = topBog->currentIndex();
    // isHidden reflects only an explicit hide. isVisible would be false for every book once the
    // main window itself is hidden, which would save them all as hidden.
    S.ToolBookVisible = !topBog->isHidden();
    S.DockPanelVisible = !dropbog->isHidden();
    S.ToolLineVisible = !bogLinje->isHidden();
    S.ShowClipboard = Shared.ShowClipboard;
    S.ToolLineBottom = FToolLineBottom;
    S.LayoutPreset = poNummer;
    return S;
}

// ---- first show ----

void TMainform::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    // Opstart is cleared by FirstShow, so later show events, such as after a minimise, run only
    // the base handler.
    if (Opstart)
        FirstShow();
}

void TMainform::FirstShow()
{
    // Opstart is cleared first, so a show event raised during these steps does not start them
    // again.
    Opstart = false;
    StartupTrace("first show: frame polished and laid out");
    // 1: the size and place.
    ApplyLayoutPreset();
    FormXY(this, Opt.MainX, Opt.MainY);
    KeepFrameOnScreen();
    StartupTrace("first show: size and place");
    // 2: the language.
    SetSprog();
    StartupTrace("first show: language");
    // 3: the pictures named on the command line, else those open at the last close.
    for (const QString& Path : StartPictures(FArguments, Opt.HentPics, PicsName))
        HentPicture(Path);
    StartupTrace("first show: pictures");
    // 4: the tool windows the options show; a docked one behind the page in front of its
    // panel only gets its tab (it is built when its page is turned to).
    for (TToolWindow* Window : ToolWindows())
        if (Window->ShownAtStart()) {
            // Panel is set only for docked windows. When the panel's current page is another
            // widget, the window goes behind it. An empty panel, or one already showing this
            // window, gets ShowWindow.
            const QTabWidget* Panel = Window->Docked() ? PanelOf(Window) : nullptr;
            if (Panel && Panel->currentWidget() && Panel->currentWidget() != Window)
                Window->ShowWindowBehind();
            else
                Window->ShowWindow();
        }
    StartupTrace("first show: tool windows shown");
    // Hints of the floating tool windows go to the status bar too.
    for (TToolWindow* Window : ToolWindows())
        Window->installEventFilter(this);
    // 5 to 8.
    activateWindow();
    InfoHint(QString());
    if (dropbog->count() > 0)
        dropbog->setCurrentIndex(0);
    // Run again so that windows shown above also get LookChanged with the painters as the options
    // set them.
    ApplyPainterOptions();
    OptionsPage->FirstShow();
    StartupTrace("first show: done");
}

QStringList TMainform::StartPictures(const QStringList& Arguments, bool HentPics, const QStringList& PicsName)
{
    // With no arguments, the saved list is used, and only if HentPics is set. With any arguments
    // the saved list is ignored, even when none of them names a file.
    if (Arguments.isEmpty())
        return HentPics ? PicsName : QStringList();
    QStringList Files;
    for (QString Argument : Arguments) {
        // Quotes are removed anywhere in the argument. For example, "C:\a b.png" in quotes becomes
        // C:\a b.png, which is kept if it is an existing file, while a folder is dropped.
        Argument.remove(QLatin1Char('"'));
        if (!Argument.isEmpty() && QFileInfo(Argument).isFile())
            Files << Argument;
    }
    return Files;
}

// ---- close ----

void TMainform::closeEvent(QCloseEvent* Event)
{
    // A close that comes after an accepted one is let through without asking again or writing the
    // files again.
    if (FClosing) {
        Event->accept();
        return;
    }
    // If the user refuses to let any modified picture close, the window stays open and nothing is
    // written.
    if (!CloseAllForQuit()) {
        Event->ignore();
        return;
    }
    FClosing = true;
    if (informationsForm && informationsForm->isVisible())
        informationsForm->close(); // it keeps its place as at its own close
    // Unmodified pictures are not asked about, so they are still open here and WriteFiles lists
    // them. A failed write shows a message but does not stop the close.
    WriteFiles();
    // Clears GForm and sends ActivePictureChanged, after the files are written.
    SetActivePicture(nullptr);
    Event->accept();
}

bool TMainform::CloseAllForQuit()
{
    const QList<TVimloform*> Forms = PictureWindows();
    // The guards matter because answering one question can close other windows. The walk goes from
    // the last-created window to the first, making each the active picture before its question,
    // and it stops at the first refusal.
    QList<QPointer<TVimloform>> Guarded(Forms.begin(), Forms.end());
    for (auto It = Guarded.rbegin(); It != Guarded.rend(); ++It) {
        if (!*It)
            continue; // closed while an earlier question was open
        SetActivePicture(*It);
        if ((*It)->Image && (*It)->Image->Modified() && !(*It)->LukImage())
            return false;
    }
    return true;
}

bool TMainform::WriteFiles()
{
    QStringList Failed;
    // Each write is tried whatever happened to the ones before it. Error is cleared before each
    // write, so a message from an earlier file is not reported again.
    const auto Check = [&Failed](bool Written, const QString& FileName, const QString& Error) {
        if (!Written)
            Failed << FileName + QStringLiteral(": ") + Error;
    };
    QString Error;
    Check(WriteProgSettings(StringFilnavn, CurrentSettings(), &Error), StringFilnavn, Error);

    QStringList Open;
    // The windows are walked in activation history order. Pictures without a file name are left
    // out.
    for (QMdiSubWindow* Sub : FMdiArea->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (auto* Form = dynamic_cast<TVimloform*>(Sub->widget()); Form && Form->Image)
            if (!Form->Image->Filnavn().isEmpty())
                Open << Form->Image->Filnavn();
    Error.clear();
    Check(WriteOpenFiles(openFilesFilnavn, Open, &Error), openFilesFilnavn, Error);

    // StoreWindowOptions fills Opt with the current geometry, so it must run before the options
    // are written.
    StoreWindowOptions();
    Error.clear();
    Check(WriteOptions(OptFilnavn, Opt, &Error), OptFilnavn, Error);

    Error.clear();
    if (Reopen)
        Check(Reopen->GemReopenFiler(&Error), Reopen->Itemfile(), Error);

    // One message lists every failure, each as a file name and its error on its own line.
    if (!Failed.isEmpty())
        ShowMessage(Tekst(QStringLiteral("Fejl: Filen kunne ikke gemmes!"),
                        QStringLiteral("Error: The file was not saved!"))
            + QLatin1Char('\n') + Failed.join(QLatin1Char('\n')));
    return Failed.isEmpty();
}

void TMainform::StoreWindowOptions()
{
    // When maximized, the saved frame and PladsRed keep their earlier values, so the next start
    // gets the last normal size. frameGeometry includes the decoration, matching FormXY, which
    // moves the frame.
    if (!isMaximized()) {
        const QRect R = frameGeometry();
        Opt.MainX = R.left();
        Opt.MainY = R.top();
        Opt.MainW = R.width();
        Opt.MainH = R.height();
        Opt.PladsRed = FDockRight ? 1 : 0;
    }
    for (const TToolWindow* Window : ToolWindows())
        Window->StorePlace();
    Opt.GalDock = topBog->isTabVisible(tbBilleder);
}

// ---- layout presets ----

void TMainform::CreateLayoutActions()
{
    const QString DanishHint = QStringLiteral("Programmet indrettes efter forudbestemte egenskaber");
    const QString EnglishHint
        = QStringLiteral("The program is designed according to predetermined properties");
    const struct
    {
        const char* Danish;
        const char* English;
    } Presets[] {
        { "Bruger defineret", "User defined" },
        { "Standard med stor farveboks", "Standard with large color box" },
        { "Standard med lille farveboks", "Standard with small color box" },
        { "Speciel med redskabslinje", "Special with tool line" },
    };
    // The four presets become poAction00 to poAction03 with shortcuts Ctrl+0 to Ctrl+3. Preset 0
    // gets its own hint.
    for (int N = 0; N <= 3; ++N) {
        TActionTexts Danish { QString::fromUtf8(Presets[N].Danish), DanishHint };
        TActionTexts English { QString::fromUtf8(Presets[N].English), EnglishHint };
        if (N == 0) {
            Danish.Hint
                = QStringLiteral("Programmet starter op næste gang med de egenskaber det blev lukket med");
            English.Hint
                = QStringLiteral("The program starts up next time with the properties it was closed with");
        }
        TMainAction* A = AddAction(QStringLiteral("poAction0%1").arg(N), Danish, English,
            { QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + N)) });
        A->OnExecute = [this, N](TMainAction*) { SetLayoutPreset(N); };
        // The current preset's command is disabled. For example, with poNummer 2, only poAction02
        // is greyed out.
        A->OnUpdate = [this, N](TMainAction* Sender) { Sender->setEnabled(poNummer != N); };
    }
    // MSorter has no hint and no shortcut. The tab bar's context menu offers it.
    TMainAction* Sort
        = AddAction(QStringLiteral("MSorter"), { QStringLiteral("Sorter filer alfabetisk"), QString() },
            { QStringLiteral("Sort files"), QString() });
    Sort->OnExecute = [this](TMainAction*) { SortTabs(); };
}

void TMainform::BuildLayoutMenu()
{
    MProgramSetup = menuBar()->addMenu(QStringLiteral("Programopsætning"));
    // Preset 0 is set apart from presets 1 to 3 by a separator.
    MProgramSetup->addAction(Action(QStringLiteral("poAction00")));
    MProgramSetup->addSeparator();
    for (int N = 1; N <= 3; ++N)
        MProgramSetup->addAction(Action(QStringLiteral("poAction0%1").arg(N)));
}

void TMainform::SetLayoutPreset(int Number)
{
    // Numbers outside 0 to 3 are ignored. Choosing 0 only records the choice and keeps the current
    // size.
    if (Number < 0 || Number > 3)
        return;
    poNummer = Number;
    if (Number != 0)
        ApplyLayoutPreset();
    // Updated at once, so the enabled states change without waiting for the next idle pass.
    UpdateActions();
}

TImagePic* TMainform::ActiveImage() const
{
    // Null when no picture is active.
    return GForm ? GForm->Image : nullptr;
}

void TMainform::SetActivePicture(TVimloform* Form)
{
    // Setting the same form again sends no notification.
    if (GForm == Form)
        return;
    GForm = Form;
    ShowPictureSettings();
    WindowContext().Notify(TContextEvent::ActivePictureChanged);
}

void TMainform::ApplyLayoutPreset()
{
    // Presets 1 and 2 give a 1091-pixel-wide frame that is 982 or 795 high, with the large or
    // small colour box. Preset 3 is 560 high with the tool line and no tool box. Any other value
    // takes the saved size through TOptions::UsableSize.
    switch (poNummer) {
    case 1:
    case 2:
        SetFrameSize(1091, poNummer == 1 ? 982 : 795);
        // The colour form may not exist, and then only the frame changes.
        if (Farveform)
            Farveform->SetBoxSize(poNummer == 1);
        bogLinje->hide();
        if (Opt.ToolDock)
            topBog->show();
        else
            showToolBox(true);
        break;
    case 3:
        SetFrameSize(1091, 560);
        bogLinje->show();
        showToolBox(false);
        break;
    default:
        SetFrameSize(TOptions::UsableSize(Opt.MainW, 1100), TOptions::UsableSize(Opt.MainH, 1000));
        break;
    }
}

void TMainform::SetFrameSize(int Width, int Height)
{
    // Leaving the maximized or full-screen state first makes the new size apply to a normal
    // window.
    if (isMaximized() || isFullScreen())
        showNormal();
    // The sizes are frame sizes, so the decoration is subtracted. For example, a 1091x982 frame
    // with a 16x39 decoration gives a 1075x943 client, and neither side goes below 1.
    const QSize Frame = frameGeometry().size() - size();
    resize(std::max(Width - Frame.width(), 1), std::max(Height - Frame.height(), 1));
}

// The frame from the options or a preset is held within the screen it lies on (a small
// laptop screen, or a monitor that is gone), so no part of the window is cut off.
void TMainform::KeepFrameOnScreen()
{
    const QRect Frame = frameGeometry();
    const QRect Fit = KeepOnScreen(Frame);
    // If the frame already fits, nothing changes. Otherwise the client is resized to the fitted
    // frame minus the decoration and moved to the fitted top left.
    if (Fit == Frame)
        return;
    const QSize Decoration = Frame.size() - size();
    resize(std::max(Fit.width() - Decoration.width(), 1), std::max(Fit.height() - Decoration.height(), 1));
    move(Fit.topLeft());
}

void TMainform::resizeEvent(QResizeEvent* Event)
{
    QMainWindow::resizeEvent(Event);
    // poLabelBH is null until BuildInformationPage runs, and the constructor resizes before that.
    // The label shows frame width and height, such as "1091 | 982".
    if (poLabelBH)
        poLabelBH->setText(
            QStringLiteral("%1 | %2").arg(frameGeometry().width()).arg(frameGeometry().height()));
}

// ---- visual styles ----

QStringList TMainform::StyleNames() const
{
    return VisualStyleNames();
}

void TMainform::ChooseStyle(const QString& Name)
{
    // An empty name counts as DefaultVisualStyle, so choosing the default when none was recorded
    // changes nothing. Unknown names are ignored.
    if (designName.isEmpty())
        designName = DefaultVisualStyle;
    if (Name == designName || !IsVisualStyle(Name))
        return;
    // A new style is refused while any picture window is open.
    if (!PictureWindows().isEmpty()) {
        ShowMessage(QStringLiteral("Luk alle dokumenter og prøv igen!"));
        return;
    }
    designName = ApplyVisualStyle(Name, this);
    WindowContext().Notify(TContextEvent::LookChanged);
}

// ---- hints, places and small services ----

void TMainform::InfoHint(const QString& S)
{
    // StatusHint is null until BuildStatusBar has run.
    if (StatusHint)
        StatusHint->setText(S);
}

void TMainform::ShowHint(const QString& Hint)
{
    InfoHint(Hint);
}

void TMainform::SetStatusXY(const QString& X, const QString& Y)
{
    // There is no null check here, so this must not be called before BuildStatusBar.
    StatusX->setText(X);
    StatusY->setText(Y);
}

void TMainform::FormXY(QWidget* Form, int X, int Y)
{
    if (Form)
        Form->move(X, Y); // a top-level window's move places its frame
}

int TMainform::KlipbordsAntal() const
{
    // For example, three .bmp files give 2, and an empty or missing folder gives -1.
    return int(QDir(KlipbordBib).entryList({ QStringLiteral("*.bmp") }, QDir::Files).size()) - 1;
}

bool TMainform::FileDeleteRB(const QString& AFileName)
{
    // Empty names, folders and missing files give false without calling the shell. Otherwise the
    // result is whether MoveToTrash succeeded, and its error text is discarded.
    if (AFileName.isEmpty() || !QFileInfo(AFileName).isFile())
        return false;
    QString Error;
    return ShellServices().MoveToTrash(AFileName, &Error);
}

bool TMainform::event(QEvent* Event)
{
    // The tip is consumed, so QMainWindow's own handling, which would show it as a temporary
    // status bar message, never runs.
    if (Event->type() == QEvent::StatusTip) {
        InfoHint(static_cast<QStatusTipEvent*>(Event)->tip());
        return true;
    }
    return QMainWindow::event(Event);
}

bool TMainform::eventFilter(QObject* Watched, QEvent* Event)
{
    // This check does not return, so the Show event still goes through the checks below.
    if (Watched == bogLinje && Event->type() == QEvent::Show)
        EnsureToolLine();
    if (Event->type() == QEvent::StatusTip) {
        InfoHint(static_cast<QStatusTipEvent*>(Event)->tip());
        return true;
    }
    // Events of docked tool windows go to DockedEvent and are consumed when it returns true.
    if (auto* Window = dynamic_cast<TToolWindow*>(Watched); Window && Window->Docked())
        if (DockedEvent(Window, Event))
            return true;
    return QMainWindow::eventFilter(Watched, Event);
}

// ---- dropped files ----

void TMainform::dragEnterEvent(QDragEnterEvent* Event)
{
    const QMimeData* Data = Event->mimeData();
    // The drag is accepted if any URL is a local file. Otherwise the base class decides.
    if (Data && Data->hasUrls())
        for (const QUrl& Url : Data->urls())
            if (Url.isLocalFile()) {
                Event->acceptProposedAction();
                return;
            }
    QMainWindow::dragEnterEvent(Event);
}

void TMainform::dropEvent(QDropEvent* Event)
{
    const QMimeData* Data = Event->mimeData();
    if (!Data || !Data->hasUrls()) {
        QMainWindow::dropEvent(Event);
        return;
    }
    QStringList Files;
    // Only local files are taken, and the rest are skipped. The drop is accepted before the files
    // load, and HentPicture runs for each in URL order.
    for (const QUrl& Url : Data->urls())
        if (Url.isLocalFile())
            Files << Url.toLocalFile();
    Event->acceptProposedAction();
    for (const QString& File : Files)
        HentPicture(File);
}

// ---- picture windows ----

QList<TVimloform*> TMainform::PictureWindows() const
{
    QList<TVimloform*> Forms;
    // Without the picture area, the list is empty. Sub-windows are listed oldest first, and those
    // whose widget is not a TVimloform are skipped.
    if (!FMdiArea)
        return Forms;
    for (QMdiSubWindow* Sub : FMdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* Form = dynamic_cast<TVimloform*>(Sub->widget()))
            Forms << Form;
    return Forms;
}

TVimloform* TMainform::CreatePictureWindow()
{
    try {
        // Until Frame() returns a frame, Owner holds the form. If the form is not valid, the
        // unique_ptr holding the frame deletes it, and the form with it. With no frame, Owner
        // deletes the form. A bad_alloc from any step gives the message and null.
        auto Owner = std::make_unique<TVimloform>(*this);
        TVimloform* Form = Owner.get();
        std::unique_ptr<QWidget> Frame(Form->Frame());
        if (Frame)
            Owner.release(); // the sub-window owns the form
        if (!Form->Valid() || !Frame)
            return nullptr; // the user has been told; the frame or the form goes now
        // The frame is shown maximized before it is handed to the area.
        Frame->showMaximized();
        Frame.release(); // the picture area owns the sub-window
        return Form;
    } catch (const std::bad_alloc&) {
        ShowMessage(Tekst(QStringLiteral("Der er ikke hukommelse nok til billedet!"),
            QStringLiteral("There is not enough memory for the picture!")));
        return nullptr;
    }
}

void TMainform::ActivatePictureWindow(TVimloform* Form)
{
    if (!Form)
        return;
    // A form without a sub-window is activated directly.
    auto* Sub = qobject_cast<QMdiSubWindow*>(Form->Frame());
    if (!Sub) {
        Form->Activated();
        return;
    }
    if (Sub->isMinimized())
        Sub->showMaximized();
    else
        Sub->show();
    const bool WasActive = FMdiArea->activeSubWindow() == Sub;
    FMdiArea->setActiveSubWindow(Sub);
    // setActiveSubWindow signals only when the active window changes. When it was already active,
    // or activation did not take, Activated is called here, so it runs in both cases.
    if (WasActive || FMdiArea->activeSubWindow() != Sub)
        Form->Activated(); // no activation signal came: run the steps here
}

// ---- commands ----

TMainAction* TMainform::Action(const QString& Name) const
{
    // This is a linear search in creation order that returns the first match, or null for an
    // unknown name.
    for (TMainAction* A : FActions)
        if (A->Name() == Name)
            return A;
    return nullptr;
}

TMainAction* TMainform::AddAction(const QString& Name, const TActionTexts& Danish,
    const TActionTexts& English, const QList<QKeySequence>& Shortcuts)
{
    auto* Result = new TMainAction(this, Name, Danish, English, Shortcuts);
    // Each action takes the current language at creation, and hovering shows its hint in the
    // status bar.
    Result->SetSprog(Engelsk());
    addAction(Result); // the shortcuts work wherever the focus is in the main window
    connect(Result, &QAction::hovered, this, [this, Result] { InfoHint(Result->Hint()); });
    FActions.push_back(Result);
    return Result;
}

void TMainform::UpdateActions()
{
    // Update is called on each action in creation order.
    for (TMainAction* A : FActions)
        A->Update();
}
