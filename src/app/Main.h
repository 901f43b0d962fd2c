// The main window: the frame of the whole program. It holds the picture windows in a
// multiple-document area, the tab bar (one tab per picture), the tool book of seven pages,
// the tool line, the dock panels, the menus, the status bar and the commands, reads the
// program's files while it is created and writes them when it closes.
//
// The class is split by topic into files:
//   MainStartup.cpp   creation, first show, close, layout presets, visual styles, hints,
//                     dropped files and the small services other windows call
//   MainTabs.cpp      the tab bar
//   MainDocking.cpp   the dock panels and re-parenting of tool windows
//   MainLanguage.cpp  the language switch
//   MainFileCommands.cpp  the file commands and their actions
//   MainOptionsPage.cpp   the options page "Egenskaber" (its widget is OptionsPage.h)
//   MainCommands.cpp      the commands besides the file commands and the layout presets
//   MainToolSelection.cpp tool choice, pen width, colour rule, the repeating move, the step field
//   MainMenus.cpp         the command menus, the pop-up menu and their texts
//   MainToolBars.cpp      the "Redskaber" and "Andre funktioner" pages and the tool line
//   MainScaleMove.cpp     the scale and move commands, the move dialog's step and position
//   MainStartPage.cpp     the start page's favourites, program button, web search, help
//                         topics and version page, and the separate palette program
#pragma once

#include "app/MainActions.h"
#include "app/Options.h"
#include "app/SettingsFiles.h"
#include "controls/ControlTypes.h"
#include "controls/RammeX.h"
#include "picture/ImageMani.h" // TFlytRetning
#include "windows/WindowContext.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QGridLayout;
class QGroupBox;
class QPushButton;
class TCanvas;
class TFavListBox;
struct TRect;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QLabel;
class QLineEdit;
class QTimer;
class QUrl;
class QToolButton;
class QCheckBox;
class QStatusBar;
class TColorPan;
class TNewSheet;
class TOptionsPage;
class TReopenFiler;
class TReopenFilerX;
class TMenuExeFiler;
class TImageList;
class QAction;
class TToolWindow;
class TVimloform;
class TImagePic;

// The tool windows, created hidden in this order at start-up.
class TScaleform;
class TFarveform;
class TBibform;
class TGalForm;
class TSpmform;
class TKlicheform;
class TTpform;
class TZoomform;
struct TMagnifierLink;
class TTekstform;
class TFlytform;
class TReguform;
class TColform;
class TFilform;
class TInfForm;
class TPrintform;
class TProgform;
class TJustform;
class TPalform;
class TSortform;
class Tfontform;
class TprojektForm;
class TspmFormen;
class TinformationsForm;

class TMainWindowContext;

// The pages of the tool book, in their fixed order.
enum TToolBookPage : int { tbNyt, tbRedskaber, tbAndre, tbBilleder, tbEgenskaber, tbInformation, tbVersion };
// The pages of the tool line, in their fixed order.
enum TToolLinePage : int { tlRedskaber, tlPen, tlRealisering, tlBilledbehandling, tlFarvebehandling };

class TMainform : public QMainWindow
{
public:
    // Arguments are the command-line arguments after the program name. Creating the main
    // window reads the program's files (the data folder comes from the platform's folders).
    // Order: the frame and its pages, the files (Reopen, favDir and favFiler exist and Opt is
    // read from then on), CreateFileActions, BuildFileMenu, CreateCommandActions and last the
    // "Programopsætning" menu. The pictures named in Arguments open at the first show.
    explicit TMainform(const QStringList& Arguments = {});
    ~TMainform() override;

    // Reads the logged-on user's name while the window is created (the platform's UserName
    // unless a test puts another reader here before creating the window).
    static std::function<QString()> ReadUserName;
    // The pictures the first show opens: the arguments that name existing files, with every
    // double-quote character removed; without arguments the pictures open at the last close
    // (PicsName) when HentPics is set.
    static QStringList StartPictures(
        const QStringList& Arguments, bool HentPics, const QStringList& PicsName);

    // ---- the tool windows (owned by this window through Qt's parent ownership) ----
    // Creates the 23 tool windows in their fixed order, hidden; called once right after the
    // main window is made (the windows take their places from Opt).
    void CreateToolWindows();
    // The windows' one way into the program (forwards to this window).
    TWindowContext& WindowContext() const;
    TScaleform* Scaleform = nullptr;
    TFarveform* Farveform = nullptr;
    TBibform* Bibform = nullptr;
    TGalForm* GalForm = nullptr;
    TSpmform* Spmform = nullptr;
    TKlicheform* Klicheform = nullptr;
    TTpform* Tpform = nullptr;
    TZoomform* Zoomform = nullptr;
    TTekstform* Tekstform = nullptr;
    TFlytform* Flytform = nullptr;
    TReguform* Reguform = nullptr;
    TColform* Colform = nullptr;
    TFilform* Filform = nullptr;
    TInfForm* InfForm = nullptr;
    TPrintform* Printform = nullptr;
    TProgform* Progform = nullptr;
    TJustform* Justform = nullptr;
    TPalform* Palform = nullptr;
    TSortform* Sortform = nullptr;
    Tfontform* fontform = nullptr;
    TprojektForm* projektForm = nullptr;
    TspmFormen* spmFormen = nullptr;
    TinformationsForm* informationsForm = nullptr;
    // All of them in creation order.
    std::vector<TToolWindow*> ToolWindows() const;

    // ---- fields (names as the rest of the program uses them) ----
    bool Opstart = true;
    QString Brugernavn;
    QString designName = QStringLiteral("Sky");
    QStringList PicsName;
    QString OptFilnavn;
    QString StringFilnavn;
    QString openFilesFilnavn;
    QString KuvoProgFilename;
    TFlytRetning flytRetning = frNone;
    int poNummer = 1;
    QString Dir;
    TOptions Opt;
    // The active picture window; null when there is none. Check it again after anything
    // that lets the event loop run.
    // Set only through SetActivePicture.
    QPointer<TVimloform> GForm;
    // GForm := Form; the windows are told when it changed.
    void SetActivePicture(TVimloform* Form);
    // The active picture window's picture control; null when no picture window is active.
    TImagePic* ActiveImage() const;
    bool NewImage = false;
    QString KlicheBib;
    QString KlipbordBib;
    int KlipbordCount = -1;
    int PictureCount = 0;
    int newPictureCount = 0;
    bool PasteAsElipse = false;
    int UserToolnummer = 0;
    int MenuExeStartnummer = 0;
    // The settings windows share (the picture box's folder, the palette file, the fonts ...).
    TWindowSettings Shared;
    QString infoDir;
    std::unique_ptr<TReopenFilerX> favDir;
    std::unique_ptr<TReopenFilerX> favFiler;
    std::unique_ptr<TReopenFiler> Reopen;

    // ---- the program menu (MainProgramMenu.cpp) ----
    // The registered programs and their 16 x 16 and 32 x 32 icons (the programs dialog's
    // small images are ImageList16's).
    std::unique_ptr<TImageList> ImageList16;
    std::unique_ptr<TImageList> ImageList32;
    std::unique_ptr<TMenuExeFiler> MenuExe;
    // The program menu: the submenu MProg of the programs, a separator and MProgAdm, which
    // opens the programs dialog. PuProg is the drop-down of the start page's "Program menu"
    // button (ProgramButton); entry N starts with MenuExe->StartProgram(N).
    QMenu* PuProg = nullptr;
    QMenu* MProg = nullptr;
    QAction* MProgAdm = nullptr;
    // Makes the menu and the list and loads ProgItem.txt (while the files are read).
    void CreateProgramMenu();
    void SetProgramMenuTexts(bool English);
    // The file a started program is handed: the active picture's, none without a picture
    // window or when the picture has no file yet.
    void MenuExeParam(QObject* Sender, QString& Filnavn);
    // "Indfør program...": the programs dialog, modally.
    void ShowProgramsDialog();

    // ---- shared frame painters (the controls of every window point at them) ----
    TRammeFeltX Framme1;
    TRammeFeltX FrammeProp;
    TRammeFeltX RammeKnap;
    TRammeIndreX ZoomRammeMini;

    // ---- services other windows call (MainStartup.cpp) ----
    void SetSprog(); // applies Opt.Sprog everywhere (MainLanguage.cpp)
    bool Engelsk() const { return Opt.English(); }
    // Danish or English by the current language.
    QString Tekst(const QString& Dansk, const QString& English) const { return Engelsk() ? English : Dansk; }
    void InfoHint(const QString& S);
    void ShowHint(const QString& Hint);
    void HelpInfoNew(const QString& S);
    void FormXY(QWidget* Form, int X, int Y);
    int KlipbordsAntal() const;
    void showToolBox(bool indlejret);
    bool FileDeleteRB(const QString& AFileName);
    void SetLayoutPreset(int Number); // poNummer, menu "Programopsætning"
    void ApplyLayoutPreset();
    void KeepFrameOnScreen();
    QStringList StyleNames() const;
    void ChooseStyle(const QString& Name); // "Vælg design"
    void SetStatusXY(const QString& X, const QString& Y); // panels 0 and 1
    // The files written at close: Progstring.txt, OpenFiles.txt, the options, MenuItems.txt.
    // Each is written on its own; a failed one is reported and the others are still written.
    // True when every file was written.
    bool WriteFiles();

    // ---- tab bar (MainTabs.cpp) ----
    void AddTab(const QString& Navn);
    void RemoveTab(const QString& Navn);
    void TabFocus(const QString& Navn);
    void RenameTab(const QString& Oldnavn, const QString& Newnavn);
    void SortTabs(); // "Sorter filer alfabetisk"
    QStringList TabTexts() const;
    // Marks the tab of the picture named Navn as modified or not.
    void MarkTab(const QString& Navn, bool Modified);
    // Closes the picture of tab Index as the close command does.
    void CloseTab(int Index);

    // ---- docking (MainDocking.cpp) ----
    // Re-parents Window into the panel's page book (false when the panel does not accept it).
    bool DockWindow(TToolWindow* Window, TDockPanel Panel);
    // Lets a docked window float again as a tool window of its own.
    void FloatWindow(TToolWindow* Window);
    void SetDockPanelSide(int PladsRed); // 0 left, 1 right
    void SetToolBookBottom(bool Bottom);
    void SetToolLineBottom(bool Bottom);
    // Where the dock panel, the tool book and the tool line are now.
    bool DockPanelRight() const { return FDockRight; }
    bool ToolBookBottom() const { return FToolBookBottom; }
    bool ToolLineBottom() const { return FToolLineBottom; }

    // ---- picture windows ----
    QMdiArea* MdiArea() const { return FMdiArea; }
    // The picture windows in the area's child order.
    QList<TVimloform*> PictureWindows() const;
    // Creates a picture window for the new-picture, open and paste-as-new commands:
    // a new white picture when NewImage is set, otherwise an empty one the caller fills. It
    // is shown maximised in the picture area; null when the picture cannot be made (the user
    // has been told, also when the memory runs out).
    TVimloform* CreatePictureWindow();
    void ActivatePictureWindow(TVimloform* Form);
    // Switches Form's pixel magnifier on through the zoom command, which keeps the options'
    // size limits and waits for the first show (MainFileCommands.cpp).
    void MiniPixOn(TVimloform* Form);

    // ---- file commands (MainFileCommands.cpp) ----
    // Opens Fnavn in a new picture window; true when it was read.
    bool HentPicture(const QString& Fnavn);
    // A new white picture of aBredde x aHojde in a maximised picture window of its own (the
    // project window's first layer); null when it could not be made (the user was told).
    TVimloform* openProjektBitmap(int aBredde, int aHojde);
    // The save dialog for Form's picture; true when the picture was saved.
    bool SaveAsDialog(TVimloform* Form);
    // Save (Save As when there is no file name); true when the picture was saved.
    bool SavePicture(TVimloform* Form);
    // Seams for the file dialogs (tests replace them; unassigned, Qt's own dialogs are used).
    // Both dialogs start in the picture's own folder, or in the folder last chosen in one of
    // them when the picture has no file (LastDialogFolder; empty before the first choice).
    // The open dialog starts in Folder and returns the chosen files in the dialog's order,
    // none when cancelled.
    std::function<QStringList(TMainform* Sender, const QString& Title, const QString& Filter,
        const QString& Folder, bool MultiSelect)>
        OnOpenDialog;
    // The save dialog starts at FileName (the picture's name in that folder) with the filter
    // FilterIndex (1 the first) and returns the chosen name, empty when cancelled; FilterIndex
    // becomes the filter chosen.
    std::function<QString(TMainform* Sender, const QString& Title, const QString& Filter,
        const QString& FileName, int& FilterIndex)>
        OnSaveDialog;
    QString LastDialogFolder;
    // The filter index the save dialog starts with for a picture named Navn: by the text from
    // its last "." (case-sensitive): ".jpg" 2, ".bmp" 3, ".ico" 4, ".png" 5, else 1 ("Alle").
    static int SaveFilterIndex(const QString& Navn);
    // The "Billede" submenu of the picture menu: information, memory, reload, load, the
    // wallpaper and the recent documents (made by BuildFileMenu; the picture menu holds it).
    QMenu* MBillede = nullptr;

    // ---- commands ----
    // The action of that name (the names the program uses, "ANewVimlo" ...); null if none.
    TMainAction* Action(const QString& Name) const;
    const std::vector<TMainAction*>& Actions() const { return FActions; }
    TMainAction* AddAction(const QString& Name, const TActionTexts& Danish, const TActionTexts& English,
        const QList<QKeySequence>& Shortcuts = {});
    // Runs every action's update step (also done whenever the event loop is about to wait).
    void UpdateActions();

    // ---- commands and tool selection (MainCommands.cpp, MainToolSelection.cpp, MainMenus.cpp,
    //      MainToolBars.cpp) ----
    // Makes every command besides the file commands and the layout presets, the menus besides
    // "Filer" and "Programopsætning", the pop-up menu PU and the tool bars. The constructor
    // calls it once, after the file actions.
    void CreateCommandActions();
    // A tool action's step: UserToolnummer := Nr and the active picture takes tool Nr, applied
    // at once to a shown focus when the tool allows it and Opt.AP is on.
    void ChooseTool(int Nr);
    // The tool properties window shows the page of tool Nr for the active picture, and the
    // object indicator follows the picture.
    void ShowToolPage(int Nr);
    // Whether the main window passes its auto-perform option for tool Nr (false: never).
    static bool ToolTakesAutoPerform(int Nr);
    // Pen width button Width (1..8): the active picture's pen width into both pen width fields.
    void PenWidthButton(int Width);
    // The tool bars' fields show the active picture's settings (its pen width); without a
    // picture they keep what they show.
    void ShowPictureSettings();
    // The colour rule of object placement: the active picture's MetaMetode, and the one
    // checked action of the three.
    void MetaNormalMetode();
    void MetaFarveMetode();
    void MetaNotFarveMetode();
    // Farve becomes the specific (or transparent) colour: the first field of both panels and,
    // with a picture, its MetaFarve (TransFarve).
    void MetaFarveFraBox(TColor Farve);
    void TransColorFraBox(TColor Farve);
    // Farve into the first field of both specific-colour panels.
    void ShowMetaFarve(TColor Farve);
    // The object's position into the position fields Xedit and Yedit.
    void ShowObjectPosition(int X, int Y);
    // The next click in the active picture picks its specific colour.
    void MetaFarveFraPic();
    // The colour box's current colour for the commands that take it; while unassigned those
    // commands are disabled.
    std::function<TColor(TMainform* Sender)> OnColourBoxColour;
    // Gives the colour of the hexadecimal colour field to the colour box (its bars and its insert
    // button); while unassigned the field's command is disabled.
    std::function<void(TMainform* Sender, int Red, int Green, int Blue)> OnHexColour;

    // ---- the colour box's links (MainColourBox.cpp) ----
    // Assigns the commands and panels that take the colour box's colours (after the tool windows
    // are made).
    void WireColourBox();
    // The tool properties window's links: its command buttons, the magnifier of its zoom page,
    // the font box, the colours of its colours page and the object commands.
    void WireToolProps();
    TMagnifierLink ShownMagnifier();
    // Links the colour box with the palette box and with the palette and sort dialogs.
    void WireColourBoxWindows();
    // The font box's font and text go to the active picture's text tool (MainFontBox.cpp).
    void WireFontBox();
    // A colour clicked in one of the specific or transparent colour panels: unless it is empty,
    // the colour box is shown with it as its current colour and in the fade field of the button.
    void ShowInColourBox(TMouseButton Button, TColor Colour);
    // White becomes the colour box's current colour and the fill colour (paste as new picture).
    void WhiteToColourBox();
    // The specific and transparent colours and the colour rule follow the picture the colour box
    // followed: the picture takes the panels' (BoxColours), or the panels show the picture's.
    void FollowColourRule(TImagePic& Image, bool BoxColours);
    // The repeating object move: aRetning 1 left, 2 right, 3 up, 4 down; once at the press,
    // then after 500 ms and every 10 ms until moveObjectStop.
    void moveObject(int aRetning);
    void moveObjectStop();
    void MoveTimerTick(); // one tick of Timer
    QTimer* Timer = nullptr;
    // The object indicator ObjektReg after the active picture's object state.
    void ShowObjektType();
    // Scales the active picture: ScaleMode 0 by Value percent, 1 to the width Value (the
    // height in proportion), 2 to the height Value. False, with the user told, when it fails.
    bool ScaleActivePicture(int ScaleMode, int Value);
    // A scale command (ScaleMode as above): the scale dialog asks for the number, and on OK
    // the active picture is scaled by it.
    void ScaleCommand(int ScaleMode);
    // The moved position into the object page's Xedit, Yedit and the move dialog's fields.
    void ShowPosition(int X, int Y);
    // The area the zoom window shows for the focus (Fx1, Fy1)-(Fx2, Fy2): centred on the
    // focus and no larger than the options' maximum while they are in use.
    static QRect FocusZoomArea(int Fx1, int Fy1, int Fx2, int Fy2, const TOptions& Options);
    // The colour of a hexadecimal colour name (a leading "#" dropped): the lowest 24 bits as
    // RRGGBB; false when fewer than six characters remain.
    static bool HexColour(const QString& Text, int& Red, int& Green, int& Blue);
    // Sets one step of the move step field (Action8 / Action9).
    void StepUp();
    void StepDown();
    // Controls of the tool bars.
    QLineEdit* PenEdit = nullptr; // "Redskaber" page
    QLineEdit* PenEdit1 = nullptr; // tool line (its fields exist once EnsureToolLine ran)
    QLineEdit* stepEdit = nullptr;
    QLineEdit* Xedit = nullptr;
    QLineEdit* Yedit = nullptr;
    QLineEdit* Finfo = nullptr;
    QLineEdit* HexEdit = nullptr;
    QToolButton* ObjektReg = nullptr;
    QCheckBox* ToolKnap08 = nullptr; // "Indsæt som oval"
    QCheckBox* ToolKnap09 = nullptr; // "Gem klip"
    TColorPan* Metapan = nullptr;
    TColorPan* ColorPan1 = nullptr;
    TColorPan* Transpan = nullptr;
    TColorPan* ColorPan2 = nullptr;
    // The menus of the commands (the "Filer" menu is MFiler).
    QMenu* MRediger = nullptr;
    QMenu* MVis = nullptr;
    QMenu* MCanvas = nullptr;
    QMenu* MBilledeMenu = nullptr;
    QMenu* MTegneredskaber = nullptr;
    QMenu* MSpecialredskaber = nullptr;
    QMenu* MVindue = nullptr;
    QMenu* MAndreSager = nullptr;
    QMenu* MInformation = nullptr;

    // ---- widgets of the frame (made in MainStartup.cpp, used by the other files) ----
    QTabBar* TabCon = nullptr;
    QTabWidget* topBog = nullptr; // the tool book: pages 0..6
    QTabWidget* bogLinje = nullptr; // the tool line, its pages filled when first shown
    // Makes the tool line's buttons and fields unless they are made (done when it is first
    // shown).
    void EnsureToolLine();
    QTabWidget* dropbog = nullptr;
    QTabWidget* dropbogRed = nullptr;
    QTabWidget* billedBog = nullptr;
    QWidget* iconRamme = nullptr;
    TColorPan* IconpalTrans = nullptr;
    TColorPan* Iconpal = nullptr;
    QStatusBar* infoBar = nullptr;
    QLabel* StatusX = nullptr;
    QLabel* StatusY = nullptr;
    QLabel* StatusHint = nullptr;
    QMenu* MFiler = nullptr; // "Filer" menu
    QMenu* MReopen = nullptr; // "Åben igen" submenu
    QMenu* PU = nullptr; // pop-up menu of the picture windows
    TNewSheet* NewSheet = nullptr; // page 0, "Nyt"
    TOptionsPage* OptionsPage = nullptr; // page 4, "Egenskaber"

    // ---- the start page (MainStartPage.cpp) ----
    TFavListBox* favfilerListe = nullptr; // the favourite files
    TFavListBox* favoritliste = nullptr; // the favourite folders
    QLineEdit* findEdit = nullptr; // the web search's text
    TFavListBox* menuBox = nullptr; // the help topics
    TFavListBox* itemBox = nullptr; // the sub-topics of the chosen topic
    QToolButton* ProgramButton = nullptr; // "Program menu", whose drop-down is PuProg
    // The folder the separate palette program is looked for in (the program's own folder).
    QString ProgramFolder;
    enum TSearchService { ssGoogle, ssYouTube };
    // The search address of Text: the text is one query value, encoded.
    static QUrl SearchUrl(TSearchService Service, const QString& Text);
    void SearchWeb(TSearchService Service);
    // The help topic of row Row of menuBox (empty for the empty rows and outside), its
    // sub-topics, and every topic and sub-topic in the lists.
    static QString HelpTopic(int Row);
    static QStringList HelpSubTopics(int Row);
    static QStringList HelpPageNames();
    // Fills itemBox with the sub-topics of row aIndex and selects that row in menuBox.
    void setItemBox(int aIndex);
    void menuBoxClick();
    void itemBoxClick();
    // The "Information" buttons of the pages "Nyt", "Andre funktioner" and "Egenskaber".
    void infoButtonClick();
    void infoButton2Click();
    void infoButton3Click();
    // The palette program: a file named "kuvo" (any case) in Folder; empty when none.
    static QString FindPaletteProgram(const QString& Folder);
    // The favourites' commands.
    void InsertFavourite(bool Files);
    void MoveFavourite(bool Files, int Step);
    void OpenFavourite(bool Files);

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool event(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    // MainStartup.cpp
    void BuildFrame();
    void BuildPictureArea();
    void BuildToolBook(QWidget* Root);
    void BuildToolLineBook(QWidget* Root);
    void BuildStatusBar();
    void ReadFiles();
    void FirstShow();
    bool CloseAllForQuit(); // the save questions at close; false when refused
    void SetupPainters();
    void ApplyPainterOptions();
    void ApplySettings(const TProgSettings& Settings);
    TProgSettings CurrentSettings() const;
    void StoreWindowOptions(); // the window places and flags written with the options
    void SetFrameSize(int Width, int Height);
    void CreateLayoutActions();
    void BuildLayoutMenu();
    QWidget* BuildInformationPage();
    // MainStartPage.cpp
    QWidget* BuildNewPage();
    QPushButton* InfoButton(QWidget* Parent, const char* Name, void (TMainform::*Click)());
    QGroupBox* FavouriteGroup(QWidget* Parent, bool Files);
    QGroupBox* ProgramsGroup(QWidget* Parent);
    QGroupBox* InternetGroup(QWidget* Parent);
    void BuildHelpLists(QWidget* Page, QGridLayout* Layout);
    void menuBoxDrawItem(TCanvas& Can, int Index, const TRect& R);
    void itemBoxDrawItem(TCanvas& Can, int Index, const TRect& R);
    QWidget* BuildVersionPage();
    void CreateStartPageActions();
    void CreateFavouriteActions(bool Files);
    void ConnectFavourites();
    void BindStartPage();
    void SetStartPageTexts(bool English);
    void BuildIconStrip();
    void PlaceDockPanel();
    void TabChanged(int Index);
    TVimloform* TabPictureWindow(int Index) const;
    void ShowTabMenu(const QPoint& Pos);
    bool DockedEvent(TToolWindow* Window, QEvent* Event);
    QTabWidget* PanelOf(TToolWindow* Window) const;
    // MainFileCommands.cpp
    void CreateFileActions();
    void CreateNewOpenActions();
    void CreateSaveActions();
    void CreateCloseActions();
    void CreateDesktopActions();
    void NewPictureCommand();
    void PasteAsNewCommand();
    void LoadIntoActiveCommand();
    void PictureInformationCommand();
    void WallpaperCommand();
    void BuildFileMenu();
    // MainCommands.cpp, MainMenus.cpp, MainToolBars.cpp
    void CreateToolActions();
    void CreateStyleActions();
    void CreateColourRuleActions();
    void CreateEditActions();
    void CreatePasteActions();
    void CreatePictureActions();
    void CreateObjectActions();
    void CreateHiddenViewActions();
    void CreateScaleAndMoveActions(); // MainScaleMove.cpp
    // The move dialog's step buttons and step edit joined to the step commands and field.
    void ConnectMoveDialog();
    void CreateColourDialogActions();
    void CreateViewActions();
    void MagnifierCommand();
    void CreateWindowActions();
    void BuildCommandMenus();
    void CreateMenuActions();
    void PaletteProgramCommand();
    void PlacePropertiesEntry();
    void InsertCommandMenus();
    void FillCommandMenus();
    void SetToolBarTexts();
    void BuildToolBars();
    void BuildToolsPage();
    QWidget* PenGroup(QWidget* Panel);
    QWidget* ColourRuleGroup(QWidget* Panel);
    QWidget* BuildObjectBook(QWidget* Panel);
    void ObjectFields(QWidget* ObjectPage, QGridLayout* ObjectLayout);
    void BuildOtherPage();
    void BuildHexField(QWidget* OtherPage, QGridLayout* OtherLayout);
    void BuildToolLine();
    void BuildIconStripClose();
    void ConnectToolBarFields();
    void ConnectToolLineFields();
    void ConnectPenField(QLineEdit* Edit, QLineEdit* TMainform::*Other);
    void ConnectColourField(TColorPan* Clicked, TColorPan* TMainform::*Source, TColorPan* TMainform::*Target);
    void SetCommandTexts();
    void SetStepText(int Step);
    void SetPenEditText(QLineEdit* Edit, const QString& Text);
    // MainLanguage.cpp
    void SetFrameTexts(bool English);

    QMdiArea* FMdiArea = nullptr;
    QWidget* FTopSlot = nullptr; // holds the tool book and tool line when they stand at the top
    QWidget* FBottomSlot = nullptr; // ... and at the bottom
    QWidget* FMiddle = nullptr; // dock panel, icon strip and the picture area side by side
    QWidget* FCenter = nullptr; // the tab bar above the picture area
    QLabel* poLabel01 = nullptr;
    QLabel* poLabel02 = nullptr;
    QLabel* poLabelBH = nullptr;
    QMenu* MProgramSetup = nullptr;
    bool FToolBookBottom = false;
    bool FToolLineBottom = false;
    bool FDockRight = true;
    bool FTabsUpdating = false; // tab changes made by the program are not user choices
    bool FIdleUpdated = false;
    bool FToolLineBuilt = false;
    std::vector<TMainAction*> FActions;
    QStringList FArguments;
    bool FClosing = false;
    int FHelpRow = -1; // the help topic whose sub-topics itemBox shows
    std::unique_ptr<TMainWindowContext> FWindowContext;
};
