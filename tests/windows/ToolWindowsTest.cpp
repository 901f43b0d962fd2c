// The tool windows the main window creates at start-up: all of them, hidden, in their fixed
// order, with their captions in both languages, their places from the options and the
// docking of the colour box, palette box, tool properties window, picture box and cliché box.
#include "app/Information.h"
#include "app/Main.h"
#include "app/projekt.h"
#include "lists/Biblio.h"
#include "lists/Filbox.h"
#include "lists/Gallery.h"
#include "lists/Kliche.h"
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

#include "../app/RootScope.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Fixture: it sets up a root scope, wraps a scripted message service in a scope held for the whole
// test, and only then creates the main window.
class ToolWindowsTest : public ::testing::Test
{
protected:
    ToolWindowsTest()
    {
        FMessages = std::make_unique<TMessageServiceScope>(std::make_unique<TScriptedMessageService>());
        Main = std::make_unique<TMainform>();
    }
    // The main window is released first, while the message service scope and the root scope it was
    // created under still exist.
    ~ToolWindowsTest() override { Main.reset(); }

    TRootScope Root;
    std::unique_ptr<TMessageServiceScope> FMessages;
    std::unique_ptr<TMainform> Main;
};

using TWindowOf = std::function<TToolWindow*(const TMainform&)>;

// Expands to a captureless lambda that reads one TMainform member. The tables use it to name each
// window before CreateToolWindows has made it.
#define WINDOW(Field) [](const TMainform& M) -> TToolWindow* { return M.Field; }

// The windows in creation order with their captions.
const struct
{
    // Name appears only in traces. A null Danish caption marks a window whose caption is not
    // checked.
    const char* Name;
    TWindowOf Window;
    const char* Danish;
    const char* English;
} Windows[] = {
    { "TScaleform", WINDOW(Scaleform), "Skaler billede", "Scale picture" },
    { "TFarveform", WINDOW(Farveform), "Farveboks", "Colorbox" },
    { "TBibform", WINDOW(Bibform), "Vælg bibliotek", "Choose library" },
    { "TGalForm", WINDOW(GalForm), "Billedboks", "Picturebox" },
    { "TSpmform", WINDOW(Spmform), nullptr, nullptr },
    { "TKlicheform", WINDOW(Klicheform), "Klicheboks", "Clichébox" },
    { "TTpform", WINDOW(Tpform), "Redskabers egenskaber", "Tools properties" },
    { "TZoomform", WINDOW(Zoomform), "Zoom", "Zoom" },
    { "TTekstform", WINDOW(Tekstform), "Tekstboks", "Textbox" },
    { "TFlytform", WINDOW(Flytform), "Flyt billede", "Move picture" },
    { "TReguform", WINDOW(Reguform), "Farve reduceringsgrad", "Color reducement degree" },
    { "TColform", WINDOW(Colform), "Paletteboks", "Palettebox" },
    { "TFilform", WINDOW(Filform), "Klichenavne", "Cliché names" },
    { "TInfForm", WINDOW(InfForm), nullptr, nullptr },
    { "TPrintform", WINDOW(Printform), "Udskriv billede", "Print picture" },
    { "TProgform", WINDOW(Progform), "Programmer", "Programs" },
    { "TJustform", WINDOW(Justform), "Juster farver", "Adjust colors" },
    { "TPalform", WINDOW(Palform), "Palette", "Palette" },
    { "TSortform", WINDOW(Sortform), "Sorter farver", "Arrange colors" },
    { "Tfontform", WINDOW(fontform), "Fontboks", "Fontbox" },
    { "TprojektForm", WINDOW(projektForm), "Projekt", "Projekt" },
    { "TspmFormen", WINDOW(spmFormen), nullptr, nullptr },
    { "TinformationsForm", WINDOW(informationsForm), "Information", "Information" },
};

TEST_F(ToolWindowsTest, AllAreCreatedHiddenInTheirOrder)
{
    // No tool window exists before CreateToolWindows runs.
    EXPECT_TRUE(Main->ToolWindows().empty());
    Main->CreateToolWindows();
    const std::vector<TToolWindow*> All = Main->ToolWindows();
    ASSERT_EQ(All.size(), std::size(Windows));
    for (std::size_t I = 0; I < All.size(); ++I) {
        SCOPED_TRACE(Windows[I].Name);
        TToolWindow* Window = Windows[I].Window(*Main);
        ASSERT_NE(Window, nullptr);
        EXPECT_EQ(All[I], Window);
        EXPECT_FALSE(Window->Visible());
        EXPECT_FALSE(Window->isVisible());
        EXPECT_EQ(&Window->Context(), &Main->WindowContext());
        // The main window owns it, also when it sits in one of the dock panels.
        EXPECT_TRUE(Main->isAncestorOf(Window) || Window->parent() == Main.get());
    }
    // The windows still floating are the main window's children in creation order.
    std::vector<TToolWindow*> Floating;
    for (QObject* Child : Main->children())
        if (auto* Window = dynamic_cast<TToolWindow*>(Child))
            Floating.push_back(Window);
    // Next only moves forward, so each floating window must be found at or after the position of
    // the one before it. A window out of order drives Next to All.size(), and the check fails.
    std::size_t Next = 0;
    for (TToolWindow* Window : Floating) {
        while (Next < All.size() && All[Next] != Window)
            ++Next;
        EXPECT_LT(Next, All.size()) << "out of order: " << Window->windowTitle().toStdString();
    }

    // A second call makes no second set.
    Main->CreateToolWindows();
    // The list keeps the same pointers, so the second call created no new windows.
    EXPECT_EQ(Main->ToolWindows(), All);
}

TEST_F(ToolWindowsTest, CaptionsInBothLanguages)
{
    Main->CreateToolWindows();
    for (const auto& W : Windows) {
        if (!W.Danish)
            continue; // the question boxes and the information box are made elsewhere
        SCOPED_TRACE(W.Name);
        TToolWindow* Window = W.Window(*Main);
        // Switching to English and then back to Danish checks both directions on the same window.
        Window->SetSprog(true);
        EXPECT_TRUE(Window->Engelsk());
        EXPECT_EQ(Window->windowTitle(), QString::fromUtf8(W.English));
        Window->SetSprog(false);
        EXPECT_EQ(Window->windowTitle(), QString::fromUtf8(W.Danish));
    }
}

TEST_F(ToolWindowsTest, FloatingWindowsTakeTheirPlacesFromTheOptions)
{
    TOptions& Opt = Main->Opt;
    // ToolDock is false, so the tool properties window floats and takes PBoxX and PBoxY.
    Opt.ToolDock = false;
    const struct
    {
        const char* Name;
        TWindowOf Window;
        std::int32_t TOptions::*X;
        std::int32_t TOptions::*Y;
    } Places[] = {
        { "scale", WINDOW(Scaleform), &TOptions::ScaleX, &TOptions::ScaleY },
        { "folder", WINDOW(Bibform), &TOptions::BBoxX, &TOptions::BBoxY },
        { "tool properties", WINDOW(Tpform), &TOptions::PBoxX, &TOptions::PBoxY },
        { "zoom", WINDOW(Zoomform), &TOptions::ZoomX, &TOptions::ZoomY },
        { "text", WINDOW(Tekstform), &TOptions::TbX, &TOptions::TbY },
        { "move", WINDOW(Flytform), &TOptions::FlytX, &TOptions::FlytY },
        { "regulate", WINDOW(Reguform), &TOptions::ReguX, &TOptions::ReguY },
        { "adjust", WINDOW(Justform), &TOptions::JustX, &TOptions::JustY },
        { "palette dialog", WINDOW(Palform), &TOptions::PalX, &TOptions::PalY },
        { "sort", WINDOW(Sortform), &TOptions::SorX, &TOptions::SorY },
    };
    // Window i is placed at X = 10 + 31·i and Y = X + 7. The tool properties window, third in the
    // table, therefore gets 72 and 79.
    int Value = 10;
    for (const auto& P : Places) {
        Opt.*P.X = Value;
        Opt.*P.Y = Value + 7;
        Value += 31;
    }
    // The text box also takes its size from the options; it is checked as a frame size of 431 by
    // 274.
    Opt.TbB = 431;
    Opt.TbH = 274;
    Main->CreateToolWindows();
    Value = 10;
    for (const auto& P : Places) {
        SCOPED_TRACE(P.Name);
        const TToolWindow* Window = P.Window(*Main);
        EXPECT_FALSE(Window->Docked());
        EXPECT_EQ(Window->Left(), Value);
        EXPECT_EQ(Window->Top(), Value + 7);
        Value += 31;
    }
    EXPECT_EQ(Main->Tekstform->frameGeometry().size(), QSize(431, 274));
}

TEST_F(ToolWindowsTest, DamagedSizesInTheOptionsKeepAUsableWindow)
{
    // A zero width, a negative height and a huge picture box width must still give a text box of
    // positive size and a picture box narrower than 5000.
    Main->Opt.TbB = 0;
    Main->Opt.TbH = -5;
    Main->Opt.GBoxW = 2000000000;
    Main->CreateToolWindows();
    EXPECT_GT(Main->Tekstform->width(), 0);
    EXPECT_GT(Main->Tekstform->height(), 0);
    EXPECT_LT(Main->GalForm->width(), 5000);
}

// The page book that holds Window, or null while it floats.
QTabWidget* PanelOf(const TMainform& Main, const QWidget* Window)
{
    // A panel that was not made is null and is skipped.
    for (QTabWidget* Panel : { Main.dropbog, Main.dropbogRed, Main.billedBog })
        if (Panel && Panel->isAncestorOf(Window))
            return Panel;
    return nullptr;
}

TEST_F(ToolWindowsTest, DockingFollowsTheOptions)
{
    const struct
    {
        const char* Name;
        bool ColDock, ObjDock, ToolDock;
    } Cases[] = {
        { "all docked", true, true, true },
        { "none docked", false, false, false },
        { "colour box only", true, false, false },
        { "tool properties only", false, false, true },
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A new main window for each case lets the options be set before its windows are created.
        // The assignment destroys the previous main window.
        Main = std::make_unique<TMainform>();
        Main->Opt.ColDock = C.ColDock;
        Main->Opt.ObjDock = C.ObjDock;
        Main->Opt.ToolDock = C.ToolDock;
        Main->CreateToolWindows();
        const TMainform& M = *Main;
        const struct
        {
            TToolWindow* Window;
            QTabWidget* Expected;
        } Expect[] = {
            { M.Farveform, C.ColDock ? M.dropbog : nullptr },
            { M.Colform, C.ObjDock ? M.dropbog : nullptr },
            { M.Tpform, C.ToolDock ? M.dropbogRed : nullptr },
            { M.GalForm, M.billedBog },
            { M.Klicheform, M.billedBog },
            { M.Scaleform, nullptr },
            { M.Printform, nullptr },
        };
        for (const auto& E : Expect) {
            SCOPED_TRACE(E.Window->windowTitle().toStdString());
            EXPECT_EQ(PanelOf(M, E.Window), E.Expected);
            EXPECT_EQ(E.Window->Docked(), E.Expected != nullptr);
            // A docked window is not top-level; a floating one is.
            EXPECT_EQ(E.Window->isWindow(), E.Expected == nullptr);
        }
        // The tool properties window's panel is as wide as the window, made or not.
        if (C.ToolDock) {
            // Docking does not build the tool properties pages, yet the panel is already limited
            // to the window's width.
            EXPECT_FALSE(M.Tpform->Built());
            EXPECT_EQ(M.dropbogRed->maximumWidth(), TTpform::WindowWidth);
        }
    }
}

TEST_F(ToolWindowsTest, SetDropDocksAndFloatsAgainWhenTheOptionChanges)
{
    Main->Opt.ToolDock = true;
    Main->Opt.ColDock = true;
    Main->CreateToolWindows();
    ASSERT_TRUE(Main->Tpform->Docked());
    Main->Opt.ToolDock = false;
    // setDrop reads the option again: with ToolDock cleared, the window leaves its panel and
    // becomes top-level.
    Main->Tpform->setDrop();
    EXPECT_FALSE(Main->Tpform->Docked());
    EXPECT_TRUE(Main->Tpform->isWindow());
    EXPECT_EQ(PanelOf(*Main, Main->Tpform), nullptr);
    Main->Opt.ToolDock = true;
    Main->Tpform->setDrop();
    EXPECT_EQ(PanelOf(*Main, Main->Tpform), Main->dropbogRed);

    Main->Opt.ColDock = false;
    // The colour box follows ColDock in the same way when setDrop runs.
    Main->Farveform->setDrop();
    EXPECT_FALSE(Main->Farveform->Docked());
    EXPECT_EQ(PanelOf(*Main, Main->Farveform), nullptr);
}

} // namespace
