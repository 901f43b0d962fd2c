// The language switch of the main window and of every window it holds. Every text is in the
// code in both languages; Opt.Sprog (0 Danish, 1 English) chooses.
#include "app/Information.h"
#include "app/Main.h"
#include "app/NewSheet.h"
#include "app/OptionsPage.h"
#include "app/VimloUnit.h"
#include "app/projekt.h"
#include "lists/Biblio.h"
#include "lists/Filbox.h"
#include "lists/Gallery.h"
#include "lists/Kliche.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "windows/ColUnit.h"
#include "windows/FarveBox.h"
#include "windows/FlytUnit.h"
#include "windows/JustUnit.h"
#include "windows/Palbox.h"
#include "windows/PicInfUnit.h"
#include "windows/PrintUnit.h"
#include "windows/ProgUnit.h"
#include "windows/ReguUnit.h"
#include "windows/SkalerUnit.h"
#include "windows/SorterUnit.h"
#include "windows/Spm.h"
#include "windows/SpmBox.h"
#include "windows/TekstUnit.h"
#include "windows/ZoomUnit.h"
#include "windows/font.h"
#include "windows/toolprops/ToolPropUnit.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include <algorithm>

namespace {

// A text in both languages; Text picks one half by the English flag.
struct TFrameText
{
    const char* Danish;
    const char* English;
};

// The pages of the tool book, in page order.
constexpr TFrameText ToolBookTexts[] {
    { "Nyt", "New" },
    { "Redskaber", "Tools" },
    { "Andre funktioner", "Other functions" },
    { "Billeder", "Pictures" },
    { "Egenskaber", "Properties" },
    { "Information", "Information" },
    { "Version", "Version" },
};

// The pages of the tool line.
constexpr TFrameText ToolLineTexts[] {
    { "Redskaber", "Tools" },
    { "Pen og canvas", "Pen and canvas" },
    { "Redskabsrealisering og objektmanipulering", "Tool realization and object manipulation" },
    { "Billedbehandling", "Image processing" },
    { "Farvebehandling", "Color processing" },
};

// Captions for poLabel01 and poLabel02, which SetFrameTexts sets only when those labels exist.
constexpr TFrameText ProgramSettingsText { "Program opsætninger", "Program settings" };
constexpr TFrameText CurrentSizeText { "Nuværende størrelse: ", "Current size: " };

// The literals are UTF-8 and hold letters such as "æ" and "ø", so they are decoded with fromUtf8
// rather than Latin-1.
QString Text(const TFrameText& T, bool English)
{
    return QString::fromUtf8(English ? T.English : T.Danish);
}

// Tabs are renamed by position, up to the smaller of the tab count and the table length: with 7
// entries and 5 tabs, tabs 0 to 4 get texts and entries 5 and 6 go unused; tabs past the table
// keep their old text.
template <std::size_t N> void SetPageTexts(QTabWidget* Book, const TFrameText (&Texts)[N], bool English)
{
    for (int I = 0; I < std::min<int>(Book->count(), int(N)); ++I)
        Book->setTabText(I, Text(Texts[I], English));
}

} // namespace

// Reads the language once from Engelsk() and passes it on in a fixed order: messages, option and
// new-sheet pages, frame texts, each action, menus and tool bars, tool windows, then picture
// windows, whose images take stEngelsk or stDansk. Listeners are notified last, so they see only
// the finished texts.
void TMainform::SetSprog()
{
    THourglass Hourglass;
    const bool English = Engelsk();
    SetMessageLanguage(English);
    if (OptionsPage)
        OptionsPage->SetSprog(English);
    if (NewSheet)
        NewSheet->SetSprog(English);
    SetFrameTexts(English);
    for (TMainAction* A : FActions)
        A->SetSprog(English);
    // The texts of the menus and tool bars follow the language of the actions.
    SetCommandTexts();
    SetProgramMenuTexts(English);

    // The tool windows: the scale dialog first, then in this order, then the rest.
    const std::vector<TToolWindow*> Ordered { Scaleform, Farveform, GalForm, Spmform, Klicheform, Tpform,
        fontform, Tekstform, Flytform, Reguform, Colform, InfForm, Printform, Progform, Justform, Palform,
        Sortform };
    // Windows that are still null are skipped.
    for (TToolWindow* Window : Ordered)
        if (Window)
            Window->SetSprog(English);
    // Any window already switched in the ordered pass is found in Ordered and skipped, so the
    // later pass switches only the rest.
    for (TToolWindow* Window : ToolWindows())
        if (std::find(Ordered.begin(), Ordered.end(), Window) == Ordered.end())
            Window->SetSprog(English);

    // Picture windows without an image get no language.
    for (TVimloform* Form : PictureWindows())
        if (Form->Image)
            Form->Image->SetSprog(English ? stEngelsk : stDansk);
    WindowContext().Notify(TContextEvent::LanguageChanged);
}

// Sets the tab texts of both books, the two option-page captions and the start page, all from the
// flag it is given.
void TMainform::SetFrameTexts(bool English)
{
    SetPageTexts(topBog, ToolBookTexts, English);
    SetPageTexts(bogLinje, ToolLineTexts, English);
    if (poLabel01)
        poLabel01->setText(Text(ProgramSettingsText, English));
    if (poLabel02)
        poLabel02->setText(Text(CurrentSizeText, English));
    SetStartPageTexts(English);
}
