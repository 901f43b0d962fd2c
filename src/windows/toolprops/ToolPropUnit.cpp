/*
 * Runs the tool properties window: a tab book with one page per TToolPage, built only when first
 * needed, and a bar of Information, Get, Apply and clipboard buttons. What the window is told
 * before its pages exist (commands, pixel colours, polygon count, the zoom and tool to show) is
 * kept and replayed by CatchUp once BuildControls has made them. ShowProp and ShowToolPage decide
 * which tabs are visible for the active picture's tool. Get and Apply move settings between that
 * picture and the current page, or all three text pages together. FEleModified follows page edits
 * and, through UpdateButtons, enables Get and Apply.
 */
#include "windows/toolprops/ToolPropUnit.h"

#include "app/Options.h"
#include "picture/ImagePic.h"
#include "util/Utf8.h"
#include "windows/toolprops/ArrowPage.h"
#include "windows/toolprops/BorderPage.h"
#include "windows/toolprops/ColoursPage.h"
#include "windows/toolprops/ExtraPage.h"
#include "windows/toolprops/FocusPage.h"
#include "windows/toolprops/MultiColourPage.h"
#include "windows/toolprops/PageHints.h"
#include "windows/toolprops/PolygonPage.h"
#include "windows/toolprops/RoundRectPage.h"
#include "windows/toolprops/SpecialBorderPage.h"
#include "windows/toolprops/SprayPage.h"
#include "windows/toolprops/TextPage.h"
#include "windows/toolprops/ZoomPage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Tools that come in pairs (outline and filled, or two variants): a change within a pair
// keeps the page and only gives its preview the other tool.
constexpr std::pair<int, int> Pairs[]
    = { { 5, 6 }, { 7, 8 }, { 9, 10 }, { 31, 32 }, { 33, 34 }, { 60, 61 }, { 62, 63 }, { 70, 71 } };

// Order within a pair does not matter: Paired(6, 5) and Paired(5, 6) are both true, Paired(5, 7)
// is false, and with OldToolNr at -1 nothing is paired.
bool Paired(int A, int B)
{
    for (const auto& [First, Second] : Pairs)
        if ((A == First && B == Second) || (A == Second && B == First))
            return true;
    return false;
}

// The image of each tool beyond 0..10, which keep their number.
constexpr std::pair<int, int> ToolImages[]
    = { { 20, 11 }, { 21, 12 }, { 22, 13 }, { 33, 14 }, { 34, 15 }, { 30, 16 }, { 31, 17 }, { 32, 18 },
          { 100, 19 }, { 40, 20 }, { 50, 21 }, { 60, 22 }, { 61, 23 }, { 62, 24 }, { 63, 25 }, { 64, 26 },
          { 65, 27 }, { 70, 28 }, { 71, 29 }, { 80, 30 }, { 101, 31 }, { 102, 32 } };

// The help topic of each tool and command number; the names are the help pages' own.
const struct
{
    int Nr;
    const char* Topic;
} Topics[] = {
    { 0, "Fokus" },
    { 1, "Blyant" },
    { 2, "Streg" },
    { 3, "Rektangel" },
    { 4, "Rektangel" },
    { 5, "Afrundet rektangel" },
    { 6, "Afrundet rektangel" },
    { 7, "Ellipse" },
    { 8, "Ellipse" },
    { 9, "Polygon" },
    { 10, "Polygon" },
    { 20, "Fyld" },
    { 21, "Fyld til" },
    { 22, "Spray" },
    { 30, "Ramme" },
    { 31, "Ramme" },
    { 32, "Ramme" },
    { 33, "Pil" },
    { 34, "Pil" },
    { 40, "Tekst" },
    { 50, "Farvestreg" },
    { 60, "Areal punkter" },
    { 61, "Areal linier" },
    { 62, "Areal rektangler" },
    { 63, "Zoom rektangler" },
    { 64, "Rektangel vifte" },
    { 65, "Funktioner" },
    { 70, "Areal ellipser" },
    { 71, "Zoom ellipser" },
    { 80, "Cirkel vifte" },
    { 100, "Farvevælger" },
    { 101, "Kopierings blyant" },
    { 102, "Special blyant" },
    { 200, "Specifikfarveomrids" },
    { 201, "Farveomrids" },
    { 300, "Farve manipulationer" },
};

// The tools whose preview takes the new tool before the page is shown.
bool PreviewTakesTool(int Nr)
{
    return Nr == 22 || Nr == 30 || Nr == 50 || Nr == 80;
}

} // namespace

TTpform::TTpform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Redskabers egenskaber"), QStringLiteral("Tools properties"))
{
    FRulKnap.SetArt(rtUd);
    FRulKnap.SetArtUaktiv(rtUd);
    FRulKnap.SetFarveRamme(clBtnFace);
    FRulKnap.SetFarveOmrids(clBlack);
    FRulRamme.SetArt(rtInd);
    FRulRamme.SetFarveOmrids(clBlack);
    // The pages are given the addresses of the context's frame painter and of this window's two
    // painters, so they draw with these very objects.
    FPainters = { &Context.Framme1(), &FRulKnap, &FRulRamme };
    FHints = new TPageHints([this](const QString& Hint) { this->Context().InfoHint(Hint); }, this);
    BuildWhenNeeded();
    setFixedWidth(WindowWidth);

    TOptions& O = Context.Opt();
    // The window's position, visibility and dock are read from and kept in these option fields
    // through their addresses.
    SetPlace({ .X = &O.PBoxX,
        .Y = &O.PBoxY,
        .Shown = &O.PBoxVis,
        .Panel = TDockPanel::dropbogRed,
        .Dock = &O.ToolDock,
        .StartShow = TStartShow::WhenShown });
    ApplyPlace();

    // When no picture is active the page state is cleared by ShowProp with no tool and no caption;
    // the buttons follow every change of picture.
    Context.Subscribe(TContextEvent::ActivePictureChanged, this, [this] {
        if (!this->Context().ActiveImage())
            ShowProp(-1, QString());
        UpdateButtons();
    });
    SetSprog(Context.Engelsk());
}

TTpform::~TTpform() = default;

// ---- building ----

void TTpform::BuildControls()
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(2, 2, 2, 2);
    Layout->setSpacing(2);
    FTpBog = new QTabWidget(this);
    FTpBog->setObjectName(QStringLiteral("TpBog"));
    FTpBog->setUsesScrollButtons(true);
    Layout->addWidget(FTpBog, 1);
    Layout->addWidget(BuildButtonBar());
    BuildPages();
    // Needs the font, text and extra pages, so it runs after BuildPages.
    ConnectTextPages();
    HideToolPages(true);
    // Connected after the tool pages are hidden, so building does not run PageActivated.
    connect(FTpBog, &QTabWidget::currentChanged, this, [this] { PageActivated(); });
    // Last, so the replayed state finds every page in place.
    CatchUp();
}

void TTpform::CatchUp()
{
    if (FFindCommand)
        for (TPropPage* P : FPages)
            P->BindCommands(FFindCommand);
    if (FPixelFarve)
        FColoursPage->SetPixelFarve(*FPixelFarve);
    if (FNyPixelFarve)
        FColoursPage->SetNyPixelFarve(*FNyPixelFarve);
    if (FPolyCount)
        FPolygonPage->ShowPolyCount(*FPolyCount);
    // Zoom and tool pages are only restored while a picture is active.
    if (Context().ActiveImage()) {
        if (FShownZoom)
            ShowZoomPage(FShownZoom->first, FShownZoom->second);
        if (FShownTool) {
            // Cleared so ShowToolPage does not skip the remembered tool as already shown.
            OldToolNr = -1;
            ShowToolPage(*FShownTool);
        }
    }
    UpdateButtons();
}

void TTpform::BuildPages()
{
    for (int I = 0; I < PageCount; ++I) {
        TPropPage* Page = MakePage(TToolPage(I));
        ConnectPage(Page);
        FPages[std::size_t(I)] = Page;
        // Pages are added in TToolPage order, so a tab index equals its page's TToolPage value;
        // Page, ShowPage, ActivePage and HideToolPages all rely on that.
        FTpBog->addTab(Page, Page->Caption(false));
    }
}

TPropPage* TTpform::MakePage(TToolPage Index)
{
    switch (Index) {
    case TToolPage::RoundRect:
        return FRoundRectPage = new TRoundRectPage(FPainters, FTpBog);
    case TToolPage::Spray:
        return FSprayPage = new TSprayPage(FPainters, FTpBog);
    case TToolPage::Polygon:
        return FPolygonPage = new TPolygonPage(FPainters, FTpBog);
    case TToolPage::Arrow:
        return FArrowPage = new TArrowPage(FPainters, FTpBog);
    case TToolPage::Border:
        return FBorderPage = new TBorderPage(FPainters, FTpBog);
    case TToolPage::SpecialBorder:
        FSpecialBorderPage = new TSpecialBorderPage(FPainters, FTpBog);
        FSpecialBorderPage->OnOutFarve = [this](TSpecialBorderPage*) { return Context().ColourBoxColour(); };
        return FSpecialBorderPage;
    case TToolPage::Multicolours:
        return FMultiColourPage = new TMultiColourPage(FPainters, FTpBog);
    default:
        return MakeOtherPage(Index);
    }
}

void TTpform::ConnectPage(TPropPage* Page)
{
    Page->OnSource = [this] { return PreviewSource(); };
    // Any edit on a page marks the window modified, and a page settling clears the mark; both
    // refresh the buttons through SetEleModified.
    Page->OnChange = [this](TPropPage*) { SetEleModified(true); };
    Page->OnSettled = [this](TPropPage*) { SetEleModified(false); };
    Page->OnHint = [this](TPropPage*, const QString& Hint) { Context().InfoHint(Hint); };
}

QWidget* TTpform::BuildButtonBar()
{
    auto* Bar = new QWidget(this);
    auto* Row = new QHBoxLayout(Bar);
    Row->setContentsMargins(0, 0, 0, 0);
    FInfoKnap = new QToolButton(Bar);
    FInfoKnap->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    FInfoKnap->setAutoRaise(true);
    FInfoKnap->setFocusPolicy(Qt::NoFocus);
    FHints->Add(FInfoKnap, "Information", "Information");
    connect(FInfoKnap, &QToolButton::clicked, this, [this] { ShowInformation(); });
    FHentKnap = new QPushButton(Bar);
    connect(FHentKnap, &QPushButton::clicked, this, [this] { Hent(); });
    FRealiserKnap = new QPushButton(Bar);
    connect(FRealiserKnap, &QPushButton::clicked, this, [this] { Realiser(); });
    FKlipbordKnap = new QPushButton(Bar);
    FHints->Add(FKlipbordKnap, "Opdater efter eksterne kopieringer", "Update after external copying");
    connect(FKlipbordKnap, &QPushButton::clicked, this, [this] { OpdaterKlipbord(); });
    // Turned off so that Return in a page's field does not press one of these buttons.
    for (QPushButton* Button : { FHentKnap, FRealiserKnap, FKlipbordKnap })
        Button->setAutoDefault(false);
    Row->addWidget(FInfoKnap);
    Row->addWidget(FHentKnap);
    Row->addWidget(FRealiserKnap);
    Row->addWidget(FKlipbordKnap);
    Row->addStretch(1);
    return Bar;
}

void TTpform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    Sprog = Engelsk ? 1 : 0;
    FHints->SetEngelsk(Engelsk);
    // Before the pages exist, only the language itself is stored.
    if (!Built())
        return;
    for (int I = 0; I < PageCount; ++I) {
        FPages[std::size_t(I)]->SetSprog(Engelsk);
        FTpBog->setTabText(I, FPages[std::size_t(I)]->Caption(Engelsk));
    }
    FHentKnap->setText(Engelsk ? QStringLiteral("Get") : QStringLiteral("Hent"));
    FRealiserKnap->setText(Engelsk ? QStringLiteral("Apply") : QStringLiteral("Realiser"));
    FKlipbordKnap->setText(Engelsk ? QStringLiteral("Update Clipboard") : QStringLiteral("Opdater Klipbord"));
}

// ---- pages ----

TPropPage* TTpform::Page(TToolPage Index) const
{
    EnsureBuilt();
    const int I = int(Index);
    // Out-of-range indexes give null rather than a page.
    return I >= 0 && I < PageCount ? FPages[std::size_t(I)] : nullptr;
}

bool TTpform::PageShown(TToolPage Index) const
{
    EnsureBuilt();
    const int I = int(Index);
    return I >= 0 && I < PageCount && FTpBog->isTabVisible(I);
}

TToolPage TTpform::ActivePage() const
{
    EnsureBuilt();
    return TToolPage(FTpBog->currentIndex());
}

void TTpform::HideToolPages(bool WithZoom)
{
    // Tab 0 is never hidden; with WithZoom false the zoom tab keeps its visibility.
    for (int I = 1; I < PageCount; ++I)
        if (WithZoom || I != int(TToolPage::Zoom))
            FTpBog->setTabVisible(I, false);
}

void TTpform::ShowZoomPage(bool PictureZoom, bool FocusZoom)
{
    if (!Context().ActiveImage())
        return;
    // Recorded before the built check so CatchUp can show the same zoom page after building.
    FShownZoom = { PictureZoom, FocusZoom };
    if (!Built())
        return;
    FTpBog->setTabVisible(int(TToolPage::Zoom), PictureZoom || FocusZoom);
    // Picture zoom wins when both are set and gives type 0; focus zoom alone gives type 1.
    FZoomType = PictureZoom ? 0 : 1;
    FZoomPage->SetZoomType(FZoomType);
}

void TTpform::ShowPage(TToolPage Index, bool Active)
{
    FTpBog->setTabVisible(int(Index), true);
    if (Active)
        FTpBog->setCurrentIndex(int(Index));
}

void TTpform::PageActivated()
{
    if (TImagePic* Image = Context().ActiveImage())
        if (TPropPage* P = Page(ActivePage()))
            P->ToolShown(Image->ToolNr());
    // The text and extra pages take the keyboard focus as they are shown.
    if (ActivePage() == TToolPage::Text)
        FTextPage->FocusMemo();
    else if (ActivePage() == TToolPage::Extra)
        FExtraPage->FocusEdit();
    UpdateButtons();
}

// ---- the page rule ----

void TTpform::ShowProp(int Toolnummer, const QString& Cap)
{
    if (!Context().ActiveImage()) {
        // No picture: no tool page, and the next picture builds its pages anew.
        FShownTool.reset();
        FShownZoom.reset();
        OldToolNr = -1;
        GoToToolPage = false;
        if (Built()) {
            HideToolPages(true);
            UpdateButtons();
        }
        return;
    }
    ShowTool(Toolnummer);
    // Only a call with a caption records the tool for CatchUp; an empty caption updates the tool
    // image and stops before any page changes. For example, ShowProp(5, a caption) records tool 5
    // and shows its page, while ShowProp(5, empty) only sets the image.
    if (!Cap.isEmpty())
        FShownTool = Toolnummer;
    if (!Built()) {
        GoToToolPage = false;
        return;
    }
    if (Cap.isEmpty()) {
        GoToToolPage = false;
        return;
    }
    ShowToolPage(Toolnummer);
}

void TTpform::ShowToolPage(int Toolnummer)
{
    // A repeat of the tool already shown changes nothing.
    if (Toolnummer == OldToolNr)
        return;
    const TToolPage PageOf = ToolInfo(Toolnummer).Page;
    TPropPage* ToolPage = Page(PageOf);
    // Worked: with tool 5 shown, a change to 6 only gives the page's preview tool 6 and leaves the
    // visible tabs as they are.
    if (Paired(Toolnummer, OldToolNr)) {
        OldToolNr = Toolnummer;
        if (ToolPage && ToolPage->Preview())
            ToolPage->Preview()->SetToolNr(Toolnummer);
        return;
    }
    if (PreviewTakesTool(Toolnummer) && ToolPage && ToolPage->Preview())
        ToolPage->Preview()->SetToolNr(Toolnummer);
    OldToolNr = Toolnummer;
    // Hides every tool tab but leaves the zoom tab as ShowZoomPage set it.
    HideToolPages(false);
    // Tool 101 shows no tool page at all once the others are hidden.
    if (Toolnummer == 101) {
        GoToToolPage = false;
        return;
    }
    switch (PageOf) {
    // A tool without a page brings the clipboard page forward.
    case TToolPage::None:
        ShowPage(TToolPage::Clipboard, true);
        break;
    // A tool whose page is the font page gets the whole text group: the font and extra tabs are
    // shown, and the text tab becomes current with the caret in the memo.
    case TToolPage::Font:
        ShowPage(TToolPage::Font, false);
        ShowPage(TToolPage::Extra, false);
        ShowPage(TToolPage::Text, true);
        FTextPage->FocusMemo();
        break;
    case TToolPage::Multicolours:
        // The page learns the tool before it is shown, and its preview is redrawn after.
        ToolPage->ToolShown(Toolnummer);
        ShowPage(PageOf, true);
        ToolPage->RefreshPreview();
        break;
    default:
        ShowPage(PageOf, true);
        break;
    }
    GoToToolPage = false;
}

void TTpform::ShowTool(int sToolNr)
{
    const int Image = ToolImageIndex(sToolNr);
    // An unknown number leaves the previous image in place.
    if (Image >= 0)
        FToolImage = Image;
}

int TTpform::ToolImageIndex(int Nr)
{
    // Worked: 7 gives 7, 33 gives 14 from the table, and 999 gives -1.
    if (Nr >= 0 && Nr <= 10)
        return Nr;
    for (const auto& [Tool, Image] : ToolImages)
        if (Tool == Nr)
            return Image;
    return -1;
}

QString TTpform::InfoTopic(int Nr)
{
    for (const auto& T : Topics)
        if (T.Nr == Nr)
            return U(T.Topic);
    // Any number not listed, including -1 from ShowInformation without a picture, gets the general
    // topic.
    return QStringLiteral("Vimlo information");
}

// ---- get and apply ----

TPreviewSource TTpform::PreviewSource()
{
    TImagePic* Image = Context().ActiveImage();
    // The pen width is cached, so without a picture the pages get a null picture with the last
    // known width.
    if (Image)
        VPenWidth = Image->PenWidth();
    return { Image, VPenWidth };
}

bool TTpform::CanHent() const
{
    return FEleModified && Context().ActiveImage();
}

bool TTpform::CanRealiser() const
{
    // Apply is never offered on the colours page, and Realiser returns there too.
    return FEleModified && Context().ActiveImage() && ActivePage() != TToolPage::Colours;
}

void TTpform::Hent()
{
    EnsureBuilt();
    TImagePic* Image = Context().ActiveImage();
    if (!Image)
        return;
    VPenWidth = Image->PenWidth();
    // Within the text group, all three pages are read together, whichever of them is current.
    if (TextGroup(ActivePage()))
        HentTekst(*Image);
    else if (TPropPage* P = Page(ActivePage()))
        P->Hent(*Image);
    SetEleModified(false);
}

void TTpform::Realiser()
{
    EnsureBuilt();
    TImagePic* Image = Context().ActiveImage();
    if (!Image || ActivePage() == TToolPage::Colours)
        return;
    if (TextGroup(ActivePage()))
        RealiserTekst(*Image);
    else if (TPropPage* P = Page(ActivePage()))
        P->Realiser(*Image);
    SetEleModified(false);
    // After applying, the focused widget loses the focus when it lies within this window.
    if (QWidget* Focused = QApplication::focusWidget(); Focused && isAncestorOf(Focused))
        Focused->clearFocus();
}

void TTpform::SetEleModified(bool Value)
{
    FEleModified = Value;
    UpdateButtons();
}

void TTpform::UpdateButtons()
{
    // Before building there are no buttons to update.
    if (!Built())
        return;
    FHentKnap->setEnabled(CanHent());
    FRealiserKnap->setEnabled(CanRealiser());
    const bool Picture = Context().ActiveImage() != nullptr;
    FKlipbordKnap->setEnabled(Picture);
    FFocusPage->ObjektKnap->setEnabled(Picture);
    FZoomPage->SetPictureActive(Picture);
}

// ---- the other buttons ----

void TTpform::ShowInformation()
{
    const TImagePic* Image = Context().ActiveImage();
    Context().HelpInfoNew(InfoTopic(Image ? Image->ToolNr() : -1));
}

void TTpform::ShowPolyCount(int Count)
{
    // Kept for CatchUp while the polygon page does not exist yet.
    FPolyCount = Count;
    if (Built())
        FPolygonPage->ShowPolyCount(Count);
}

void TTpform::PreviewRammeArt()
{
    SpecialBorderPage()->PreviewRammeArt();
}
