// The tool properties window's pages of the focus, the colour picker, the clipboard, the zoom
// and the text: how they are made and joined to the window, the text pages' get and apply,
// which move all their settings together, and what other windows ask of them.
#include "windows/toolprops/ToolPropUnit.h"

#include "app/Options.h"
#include "picture/ImagePic.h"
#include "platform/Messages.h"
#include "windows/toolprops/ClipboardPage.h"
#include "windows/toolprops/ColoursPage.h"
#include "windows/toolprops/ExtraPage.h"
#include "windows/toolprops/FocusPage.h"
#include "windows/toolprops/FontPage.h"
#include "windows/toolprops/TextPage.h"
#include "windows/toolprops/ZoomPage.h"

#include <QCheckBox>
#include <QTabWidget>

// The pages of the focus, the colour picker, the clipboard, the zoom and the text.
TPropPage* TTpform::MakeOtherPage(TToolPage Index)
{
    switch (Index) {
    case TToolPage::Focus:
        FFocusPage = new TFocusPage(FPainters, FTpBog);
        FFocusPage->OnNewPictureSize = [this] {
            const TOptions& O = Context().Opt();
            return QSize(O.NewPictureWidth(), O.NewPictureHeight());
        };
        return FFocusPage;
    case TToolPage::Colours:
        return FColoursPage = new TColoursPage(FPainters, FTpBog);
    case TToolPage::Clipboard:
        return FClipboardPage = new TClipboardPage(FPainters, FTpBog);
    case TToolPage::Zoom:
        FZoomPage = new TZoomPage(FPainters, FTpBog);
        FZoomPage->SetFarver(Context().Opt().GridCol, Context().Opt().RammeCol);
        FZoomPage->OnMagnifier = [this] { return OnMagnifier ? OnMagnifier(this) : TMagnifierLink {}; };
        return FZoomPage;
    case TToolPage::Font:
        return FFontPage = new TFontPage(FPainters, FTpBog);
    case TToolPage::Text:
        return FTextPage = new TTextPage(FPainters, FTpBog);
    case TToolPage::Extra:
        return FExtraPage = new TExtraPage(FPainters, FTpBog);
    default:
        return new TPropPage(Index, FPainters, FTpBog);
    }
}

// The memo and the extra text show the font page's fonts, which start as the fonts kept
// between runs (by name and size) and are kept there again whenever they change.
void TTpform::ConnectTextPages()
{
    FFontPage->OnFont = [this](TFontPage*, TFontPage::TWhich Which, const TFont& Font) {
        TWindowSettings& S = Context().Settings();
        if (Which == TFontPage::Main) {
            FTextPage->ShowFont(Font);
            S.fontname1 = Font.Name();
            S.fontsize1 = Font.Size();
        } else {
            FExtraPage->ShowFont(Font);
            S.fontname2 = Font.Name();
            S.fontsize2 = Font.Size();
        }
    };
    FFontPage->OnFontBox = [this](TFontPage*, TFontPage::TWhich Which) {
        if (OnFontBox)
            OnFontBox(this, Which == TFontPage::Extra);
    };
    FTextPage->OnFontBox = [this](TTextPage*) {
        if (OnFontBox)
            OnFontBox(this, false);
    };
    FExtraPage->OnExtraFont = [this] { return FFontPage->Font(TFontPage::Extra); };
    const TWindowSettings& S = Context().Settings();
    const std::pair<TFontPage::TWhich, std::pair<QString, int>> Fonts[]
        = { { TFontPage::Main, { S.fontname1, S.fontsize1 } },
              { TFontPage::Extra, { S.fontname2, S.fontsize2 } } };
    for (const auto& [Which, Kept] : Fonts) {
        TFont Font;
        Font.SetName(Kept.first);
        Font.SetSize(Kept.second > 0 ? Kept.second : 10);
        Font.SetColor(clBlack);
        if (Which == TFontPage::Main)
            Font.SetStyle(fsBold); // the main text is bold until a font is chosen
        FFontPage->SetFont(Which, Font);
    }
}

bool TTpform::TextGroup(TToolPage Index)
{
    return Index == TToolPage::Font || Index == TToolPage::Text || Index == TToolPage::Extra;
}

void TTpform::HentTekst(TImagePic& Image)
{
    FFontPage->Hent(Image);
    FTextPage->Hent(Image);
    FExtraPage->Hent(Image);
}

// Nothing is written without a text; the extra texts are cut to the lines written first.
void TTpform::RealiserTekst(TImagePic& Image)
{
    if (FTextPage->Empty()) {
        ShowMessage(Context().Opt().Sprog == 1 ? QStringLiteral("There is no text!")
                                               : QStringLiteral("Der mangler en tekst!"));
        return;
    }
    FFontPage->Realiser(Image);
    FTextPage->Realiser(Image);
    FExtraPage->Realiser(Image);
}

void TTpform::OpdaterKlipbord()
{
    EnsureBuilt();
    TImagePic* Image = Context().ActiveImage();
    if (!Image)
        return;
    FTpBog->setCurrentIndex(int(TToolPage::Clipboard));
    if (const TBitmap* Held = Image->getCbBitmap())
        FClipboardPage->ShowCopy(*Held);
    else
        FClipboardPage->ClearCopy();
}

void TTpform::ShowCopy(const TBitmap& Copied, bool Activate)
{
    EnsureBuilt();
    FClipboardPage->ShowCopy(Copied);
    if (Activate)
        FTpBog->setCurrentIndex(int(TToolPage::Clipboard));
}

// ---- the focus, colours and text pages for the other windows ----

void TTpform::HentFokus()
{
    EnsureBuilt();
    FFocusPage->HentFokus();
}

void TTpform::RealiserFokus()
{
    EnsureBuilt();
    FFocusPage->RealiserFokus();
}

void TTpform::FocusEditTekst()
{
    EnsureBuilt();
    FFocusPage->FocusEditTekst();
}

void TTpform::FokuserObjekt()
{
    EnsureBuilt();
    FFocusPage->FokuserObjekt();
}

void TTpform::ShowFocusPage()
{
    EnsureBuilt();
    ShowPage(TToolPage::Focus, true);
}

void TTpform::SetPixelFarve(TColor Col)
{
    FPixelFarve = Col;
    if (Built())
        FColoursPage->SetPixelFarve(Col);
}

void TTpform::SetNyPixelFarve(TColor Col)
{
    FNyPixelFarve = Col;
    if (Built())
        FColoursPage->SetNyPixelFarve(Col);
}

void TTpform::SetFontFromBox(bool Extra, const TFont& Font)
{
    EnsureBuilt();
    FFontPage->SetFont(Extra ? TFontPage::Extra : TFontPage::Main, Font);
    SetEleModified(true);
}

void TTpform::SetTextFromBox(const QStringList& Lines)
{
    EnsureBuilt();
    FTextPage->SetLines(Lines);
    SetEleModified(true);
}

void TTpform::ShowSkygge(bool On)
{
    EnsureBuilt();
    FTextPage->skyggeCheck->setChecked(On);
}

void TTpform::BindCommands(const std::function<QAction*(const QString& Name)>& Find)
{
    FFindCommand = Find;
    if (Built())
        for (TPropPage* P : FPages)
            P->BindCommands(Find);
}
