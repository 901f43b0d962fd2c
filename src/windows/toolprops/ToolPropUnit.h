// The tool properties window: a fixed-width window of pages that hold the settings of the tool
// chosen in the active picture. It keeps its own working copy of every setting, draws a live
// sample of the tool on most pages, and moves the settings between itself and the active
// picture only when the user presses "Hent" (get) or "Realiser" (apply). Only the pages of the
// current tool are shown (the clipboard page always). It docks at the left edge of the
// "Redskaber" page when the options say so, and otherwise floats. Its pages are made when the
// window is first shown or first asked for one; what the main window tells it before that
// (the tool and zoom of the active picture, the picked colours, the polygon's count) is kept
// and given to the pages as they are made.
#pragma once

#include "controls/RammeX.h"
#include "picture/ToolTable.h"
#include "platform/Graphics.h"
#include "windows/BuiltControl.h"
#include "windows/ToolWindow.h"
#include "windows/toolprops/PropPage.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class QPushButton;
class QTabWidget;
class QToolButton;
class QAction;
class TArrowPage;
class TBitmap;
class TBorderPage;
class TClipboardPage;
class TColoursPage;
class TExtraPage;
class TFocusPage;
class TFontPage;
class TMultiColourPage;
class TTextPage;
class TZoomPage;
struct TMagnifierLink;
class TPageHints;
class TPolygonPage;
class TRoundRectPage;
class TSpecialBorderPage;
class TSprayPage;

class TTpform : public TToolWindow
{
public:
    explicit TTpform(TWindowContext& Context);
    ~TTpform() override;

    static constexpr int PageCount = 14;
    static constexpr int WindowWidth = 400;

    void SetSprog(bool Engelsk) override;

    // Follows a tool change or a change of the active picture: shows only the page(s) of tool
    // Toolnummer. Cap is the picture window's name, empty when only the tool image is to be
    // refreshed. Without an active picture every tool page is hidden.
    void ShowProp(int Toolnummer, const QString& Cap);
    // The zoom page is shown while the active picture window shows a picture zoom or a focus
    // zoom; the zoom type is 0 for a picture zoom, else 1. The main window tells it before
    // ShowProp.
    void ShowZoomPage(bool PictureZoom, bool FocusZoom);
    int ZoomType() const { return FZoomType; }
    // The image of the current-tool button for tool sToolNr; a number without an image
    // leaves it as it was.
    void ShowTool(int sToolNr);
    int ToolImage() const { return FToolImage; }
    // The image index of tool Nr, -1 when it has none.
    static int ToolImageIndex(int Nr);
    // The help topic of tool number Nr (also the command numbers 200, 201 and 300).
    static QString InfoTopic(int Nr);

    // "Hent": reads the active picture's settings of the active page. Nothing without an
    // active picture.
    void Hent();
    // "Realiser": writes the active page's settings into the active picture. Nothing without
    // an active picture, and nothing on the colours page.
    void Realiser();
    // Whether "Hent" and "Realiser" can run now.
    bool CanHent() const;
    bool CanRealiser() const;
    // The information button: the help page of the active picture's tool.
    void ShowInformation();
    // "Opdater Klipbord": turns to the clipboard page and shows what the clipboard holds.
    void OpdaterKlipbord();
    // The picture of the last copy; with Activate the clipboard page becomes the active page.
    void ShowCopy(const TBitmap& Copied, bool Activate);

    // The focus page's operations, also for the program's commands: read the active picture's
    // focus, give it the page's rectangle, show the rectangle in the fields, and take the
    // moved object's place as the focus ("Sæt objektfokus").
    void HentFokus();
    void RealiserFokus();
    void FocusEditTekst();
    void FokuserObjekt();
    // Shows the focus page and makes it the active page.
    void ShowFocusPage();

    // The colours page's two colours: the one picked from the picture, and the colour box's
    // colour while the colour picker is the picture's tool.
    void SetPixelFarve(TColor Col);
    void SetNyPixelFarve(TColor Col);

    // The font box hands over a font for the main text (Extra false) or the extra text, or
    // the lines of the main text; the window then holds a change.
    void SetFontFromBox(bool Extra, const TFont& Font);
    void SetTextFromBox(const QStringList& Lines);
    // The text page's shadow box shows the active picture's text shadow (no change noted).
    void ShowSkygge(bool On);

    // Binds the buttons of the pages that run the program's commands (the pastes and the
    // zooms) to them: Find gives the command of a name.
    void BindCommands(const std::function<QAction*(const QString& Name)>& Find);

    // The magnifier the active picture window shows, for the zoom page.
    std::function<TMagnifierLink(TTpform* Sender)> OnMagnifier;
    // The font box is to be opened with the main text's font (Extra false) or the extra text's.
    std::function<void(TTpform* Sender, bool Extra)> OnFontBox;

    // The dirty flag: the window holds settings not yet applied or read.
    bool eleModified() const { return FEleModified; }
    void SetEleModified(bool Value);

    // The polygon page's counter shows the points of the polygon being drawn in a picture.
    void ShowPolyCount(int Count);
    // Writes the special-border settings into its preview and renews it.
    void PreviewRammeArt();

    // The page book and its pages in their fixed order (made when first asked for).
    QTabWidget* TpBog() const { return BuiltControl(*this, FTpBog); }
    TPropPage* Page(TToolPage Index) const;
    bool PageShown(TToolPage Index) const;
    TToolPage ActivePage() const;
    TRoundRectPage* RoundRectPage() const { return BuiltControl(*this, FRoundRectPage); }
    TSprayPage* SprayPage() const { return BuiltControl(*this, FSprayPage); }
    TPolygonPage* PolygonPage() const { return BuiltControl(*this, FPolygonPage); }
    TArrowPage* ArrowPage() const { return BuiltControl(*this, FArrowPage); }
    TBorderPage* BorderPage() const { return BuiltControl(*this, FBorderPage); }
    TSpecialBorderPage* SpecialBorderPage() const { return BuiltControl(*this, FSpecialBorderPage); }
    TMultiColourPage* MultiColourPage() const { return BuiltControl(*this, FMultiColourPage); }
    TFocusPage* FocusPage() const { return BuiltControl(*this, FFocusPage); }
    TColoursPage* ColoursPage() const { return BuiltControl(*this, FColoursPage); }
    TClipboardPage* ClipboardPage() const { return BuiltControl(*this, FClipboardPage); }
    TZoomPage* ZoomPage() const { return BuiltControl(*this, FZoomPage); }
    TFontPage* FontPage() const { return BuiltControl(*this, FFontPage); }
    TTextPage* TextPage() const { return BuiltControl(*this, FTextPage); }
    TExtraPage* ExtraPage() const { return BuiltControl(*this, FExtraPage); }

    QToolButton* InfoKnap() const { return BuiltControl(*this, FInfoKnap); }
    QPushButton* HentKnap() const { return BuiltControl(*this, FHentKnap); }
    QPushButton* RealiserKnap() const { return BuiltControl(*this, FRealiserKnap); }
    QPushButton* KlipbordKnap() const { return BuiltControl(*this, FKlipbordKnap); }

    // The tool whose page is shown; -1: none (the next ShowProp builds the pages anew).
    int OldToolNr = -1;
    // True only while a tool change selects its page.
    bool GoToToolPage = false;
    // The pen width last read from the active picture.
    int VPenWidth = 1;
    // 0 Danish, 1 English.
    int Sprog = 0;

protected:
    void BuildControls() override;

private:
    void BuildPages();
    // Gives the pages just made what the window was told before they existed.
    void CatchUp();
    TPropPage* MakePage(TToolPage Index);
    QWidget* BuildButtonBar();
    void ConnectPage(TPropPage* Page);
    TPreviewSource PreviewSource();
    // Hides the pages of the tools (the zoom page too when WithZoom is set).
    void HideToolPages(bool WithZoom);
    void ShowPage(TToolPage Index, bool Active);
    // Shows the page(s) of tool Toolnummer in place of the last tool's.
    void ShowToolPage(int Toolnummer);
    void PageActivated();
    void UpdateButtons();
    TPropPage* MakeOtherPage(TToolPage Index);
    void ConnectTextPages();
    // The font, text and extra pages move their settings together.
    static bool TextGroup(TToolPage Index);
    void HentTekst(TImagePic& Image);
    void RealiserTekst(TImagePic& Image);

    QTabWidget* FTpBog = nullptr;
    QToolButton* FInfoKnap = nullptr;
    QPushButton* FHentKnap = nullptr;
    QPushButton* FRealiserKnap = nullptr;
    QPushButton* FKlipbordKnap = nullptr;
    std::array<TPropPage*, PageCount> FPages {};
    TRoundRectPage* FRoundRectPage = nullptr;
    TSprayPage* FSprayPage = nullptr;
    TPolygonPage* FPolygonPage = nullptr;
    TArrowPage* FArrowPage = nullptr;
    TBorderPage* FBorderPage = nullptr;
    TSpecialBorderPage* FSpecialBorderPage = nullptr;
    TMultiColourPage* FMultiColourPage = nullptr;
    TFocusPage* FFocusPage = nullptr;
    TColoursPage* FColoursPage = nullptr;
    TClipboardPage* FClipboardPage = nullptr;
    TZoomPage* FZoomPage = nullptr;
    TFontPage* FFontPage = nullptr;
    TTextPage* FTextPage = nullptr;
    TExtraPage* FExtraPage = nullptr;
    TPagePainters FPainters;
    TRammeFeltX FRulKnap;
    TRammeIndreX FRulRamme;
    TPageHints* FHints = nullptr;
    bool FEleModified = false;
    int FToolImage = -1;
    int FZoomType = 0;
    // What the window was told before its pages were made: the last tool whose pages were to
    // be shown, the zoom page's state, the two picked colours, the polygon's count and
    // the commands the pages' buttons run.
    std::optional<int> FShownTool;
    std::optional<std::pair<bool, bool>> FShownZoom;
    std::optional<TColor> FPixelFarve;
    std::optional<TColor> FNyPixelFarve;
    std::optional<int> FPolyCount;
    std::function<QAction*(const QString& Name)> FFindCommand;
};
