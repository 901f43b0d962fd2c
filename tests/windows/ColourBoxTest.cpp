// The colour box on a window context without a main window: the colour store and its file, the
// mouse buttons on the colour sources and the memory, the shafts and edits, mixing and copying
// the tool colours, the large palettes, following the active picture, and its texts.
#include "app/Options.h"
#include "controls/ColorPan.h"
#include "controls/FramedControls.h"
#include "controls/Rulskakt.h"
#include "picture/ImagePic.h"
#include "platform/Messages.h"
#include "windows/FarveBox.h"

#include "FakeWindowContext.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

class ColourBoxTest : public ::testing::Test
{
protected:
    ColourBoxTest()
    {
        // The scripted message service is installed through a scope before the box is built, so
        // every message the box raises lands in Messages->Requests. ColDock is cleared before
        // construction, so the box is built undocked.
        auto Service = std::make_unique<TScriptedMessageService>();
        Messages = Service.get();
        FMessages = std::make_unique<TMessageServiceScope>(std::move(Service));
        Context.Options.ColDock = false;
        Box = std::make_unique<TFarveform>(Context);
    }

    // A picture of its own made the active one: pen black, fill white, middle red.
    TImagePic& Picture()
    {
        // Created only on first call, so tests that never call it keep the context without an
        // active picture.
        if (!FImage) {
            FImage = std::make_unique<TImagePic>();
            FImage->NewBitmap(20, 20);
            Context.SetActive(FImage.get());
        }
        return *FImage;
    }

    // A click on field Nr of a panel, as the panel reports it.
    static void Click(TColorPan* Pan, TMouseButton Button, int Nr) { Pan->OnMus(Pan, Button, Nr); }

    // Keys typed into an edit that holds the focus, replacing its text.
    static void Type(QLineEdit* Edit, const QString& Text)
    {
        // Selecting everything first makes the first typed key replace the old text.
        Edit->selectAll();
        for (const QChar C : Text) {
            QKeyEvent Press(
                QEvent::KeyPress, C.isDigit() ? Qt::Key_0 + C.digitValue() : 0, Qt::NoModifier, QString(C));
            QCoreApplication::sendEvent(Edit, &Press);
        }
    }

    // Shafts report their moves once they have been painted (the window would be on the screen).
    void PaintShafts()
    {
        for (TRulskakt* Shaft : { Box->BWRul, Box->RBar, Box->GBar, Box->BBar })
            Shaft->Redraw();
    }

    TColFelt StoreColours() const
    {
        TColFelt Result;
        // Reads all LagerAntal store fields in order, ready to compare with LagerFraBytes.
        for (int I = 0; I < LagerAntal; ++I)
            Result.push_back(Box->Lagerpal->GetColor(I));
        return Result;
    }

    TFakeWindowContext Context;
    TScriptedMessageService* Messages = nullptr;
    std::unique_ptr<TMessageServiceScope> FMessages;
    std::unique_ptr<TImagePic> FImage;
    // Members are destroyed in reverse order, so the box goes before the picture and before the
    // message scope, while Context outlives them all.
    std::unique_ptr<TFarveform> Box;
};

// Writes each colour as four bytes, lowest byte first, so 0x000000FF becomes FF 00 00 00. It then
// appends EmptyAfter records of 0x1FFFFFFF, which the store file uses for empty fields.
QByteArray Records(std::initializer_list<std::uint32_t> Colours, int EmptyAfter)
{
    QByteArray Data;
    const auto Add = [&Data](std::uint32_t C) {
        for (int Shift = 0; Shift < 32; Shift += 8)
            Data.append(char((C >> Shift) & 0xFF));
    };
    for (const std::uint32_t C : Colours)
        Add(C);
    for (int I = 0; I < EmptyAfter; ++I)
        Add(0x1FFFFFFF);
    return Data;
}

// ---------------------------------------------------------------- the colour store

TEST_F(ColourBoxTest, StoreFileHoldsTwentyFourRecords)
{
    // The store file lives in the data folder. An empty store writes 24 empty records, 96 bytes.
    const QString File = Box->LagerFilnavn();
    EXPECT_EQ(File, Context.Folder(TProgramFolder::Data) + QStringLiteral("/Lagerpal.txt"));
    ASSERT_TRUE(Box->SaveStore());
    EXPECT_EQ(ReadBytes(File), Records({}, 24)) << "an empty store: 96 bytes of FF FF FF 1F";
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Paletten er gemt til senere anvendelse"));

    for (const TColor C : { clRed, clBlue }) {
        Box->SetOutFarve(C, true, true);
        Box->InsertColour();
        EXPECT_EQ(Context.Hints.last(), QStringLiteral("Der blev indsat en farve"));
    }
    // Any insert enables the save button and a successful save disables it.
    EXPECT_TRUE(Box->GemKnap->isEnabled());
    ASSERT_TRUE(Box->SaveStore());
    EXPECT_FALSE(Box->GemKnap->isEnabled());
    // Records follow insertion order: red as 0x000000FF, then blue as 0x00FF0000, then 22 empty
    // records.
    EXPECT_EQ(ReadBytes(File), Records({ 0x000000FF, 0x00FF0000 }, 22));

    // Read back into a cleared store: the colours and the next insert position.
    Box->ClearStore();
    EXPECT_EQ(Box->LagerNr(), 0);
    Box->LoadStore();
    // LoadStore sets the next insert position just past the last colour loaded.
    EXPECT_EQ(Box->LagerNr(), 2);
    EXPECT_EQ(Box->Lagerpal->GetColor(0), clRed);
    EXPECT_EQ(Box->Lagerpal->GetColor(1), clBlue);
    EXPECT_EQ(Box->Lagerpal->GetColor(2), clNone);
    EXPECT_FALSE(Box->GemKnap->isEnabled());
}

TEST_F(ColourBoxTest, StoreInsertKeepsEachColourOnceAndRunsRound)
{
    Box->SetOutFarve(clRed, true, true);
    Box->InsertColour();
    const QStringList HintsBefore = Context.Hints;
    // Inserting a colour that is already stored changes neither the position nor the hints.
    Box->InsertColour();
    EXPECT_EQ(Box->LagerNr(), 1) << "a colour already stored changes nothing";
    EXPECT_EQ(Context.Hints, HintsBefore) << "and tells nothing";

    // Fields 1 to 23 get 23 distinct greens, so the position wraps to 0 after 24 inserts. The 25th
    // colour, yellow, then overwrites red in field 0.
    for (int I = 1; I < LagerAntal; ++I) {
        Box->SetOutFarve(RGB(0, I, 0), true, true);
        Box->InsertColour();
    }
    EXPECT_EQ(Box->LagerNr(), 0) << "the position wraps on reaching 24";
    Box->SetOutFarve(clYellow, true, true);
    Box->InsertColour();
    EXPECT_EQ(Box->Lagerpal->GetColor(0), clYellow) << "the 25th colour goes to field 0";
    EXPECT_EQ(Box->Lagerpal->GetColor(1), RGB(0, 1, 0));
    EXPECT_EQ(Box->LagerNr(), 1);
    EXPECT_EQ(int(Box->Lagerpal->FeltCol().size()), LagerAntal) << "nothing written past the table";
}

TEST_F(ColourBoxTest, StoreFilesOfAnyLengthGiveTwentyFourFields)
{
    const struct
    {
        const char* Name;
        QByteArray Data;
        int Colours; // the file's colours at the front, the rest empty
        int LagerNr;
    } Cases[] = {
        { "empty file", QByteArray(), 0, 0 },
        { "two records and a partial one", Records({ 0x0000FF, 0x00FF00 }, 0) + QByteArray("\x01\x02\x03", 3),
            2, 2 },
        { "a full store", Records({}, 0).append(QByteArray(4 * 24, '\x10')), 24, 0 },
        { "longer than the store", QByteArray(4 * 40, '\x10'), 24, 0 },
    };
    // LagerFraBytes gives LagerAntal fields in every case. Whole 4-byte records fill from the
    // front, a partial record at the end is ignored, records past the 24th are dropped, and the
    // rest are clNone. The position lands after the last colour and wraps to 0 when the store is
    // full.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TColFelt Fields = LagerFraBytes(Case.Data);
        ASSERT_EQ(int(Fields.size()), LagerAntal);
        for (int I = 0; I < LagerAntal; ++I)
            EXPECT_EQ(Fields[std::size_t(I)] == clNone, I >= Case.Colours) << I;

        Box->ClearStore();
        Box->SetOutFarve(clRed, true, true);
        Box->InsertColour(); // loading replaces what the store held
        ASSERT_TRUE(WriteBytes(Box->LagerFilnavn(), Case.Data));
        Box->LoadStore();
        EXPECT_EQ(StoreColours(), Fields);
        EXPECT_EQ(Box->LagerNr(), Case.LagerNr);
    }
    // No file length, short or long, raises a message.
    EXPECT_TRUE(Messages->Requests.empty());
}

TEST_F(ColourBoxTest, MissingStoreFileLeavesTheStore)
{
    Box->SetOutFarve(clRed, true, true);
    Box->InsertColour();
    // With no store file written, loading keeps the stored red and raises no message.
    Box->LoadStore();
    EXPECT_EQ(Box->Lagerpal->GetColor(0), clRed);
    EXPECT_EQ(Box->LagerNr(), 0);
    EXPECT_TRUE(Messages->Requests.empty());
}

TEST_F(ColourBoxTest, FailedStoreWriteIsReportedNotPraised)
{
    Box->SetOutFarve(clRed, true, true);
    Box->InsertColour();
    ASSERT_TRUE(QDir().mkpath(Box->LagerFilnavn())); // a folder where the file should be
    const QStringList HintsBefore = Context.Hints;
    // A folder in the file's place makes the save fail. The failure shows exactly one error
    // message, adds no success hint and leaves the save button enabled.
    EXPECT_FALSE(Box->SaveStore());
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_TRUE(Messages->Requests[0].Text.startsWith(QStringLiteral("Fejl: Filen kunne ikke gemmes!")));
    EXPECT_EQ(Context.Hints, HintsBefore) << "no success line";
    EXPECT_TRUE(Box->GemKnap->isEnabled()) << "the store can be saved again";
}

// ---------------------------------------------------------------- mouse buttons and memory

TEST_F(ColourBoxTest, EachMouseButtonSetsItsToolColour)
{
    TImagePic& Image = Picture();
    const struct
    {
        TMouseButton Button;
        int Field; // of the tool-colour panel and the fade panel
        // A pointer to member picks the check box that the button must leave as the only one
        // checked.
        QCheckBox* TFarveform::*Checked;
    } Cases[] = { { mbLeft, 0, &TFarveform::Penfelt }, { mbRight, 2, &TFarveform::Fillfelt },
        { mbMiddle, 1, &TFarveform::Middlefelt } };
    // Fields 3, 4 and 5 of the big palette are clicked in turn, so each click keeps a new colour
    // and the memory position ends at 3.
    int Nr = 3;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Field);
        const TColor C = Box->BigSpal->GetColor(Nr);
        Click(Box->BigSpal, Case.Button, Nr++);
        // Indexed like the panels: 0 is the pen (left button), 1 the middle colour (middle
        // button), 2 the fill (right button).
        const TColor ToolColours[] = { Image.PenColor(), Image.MellemFarve(), Image.BrushColor() };
        EXPECT_EQ(ToolColours[Case.Field], C);
        EXPECT_EQ(Box->PFpal->GetColor(Case.Field), C);
        EXPECT_EQ(Box->Fadepal->GetColor(Case.Field), C);
        EXPECT_EQ(Box->OutFarve(), C);
        EXPECT_EQ(Box->navnFelt->text(), Box->InOutPal->GetFarveNavn(C));
        for (QCheckBox* Target : { Box->Penfelt, Box->Middlefelt, Box->Fillfelt })
            EXPECT_EQ(Target->isChecked(), Target == Box.get()->*Case.Checked);
        // HukNr is the next memory position, so the colour just kept is at HukNr() - 1.
        EXPECT_EQ(Box->Hukpal->GetColor(Box->HukNr() - 1), C) << "kept in the memory";
    }
    EXPECT_EQ(Box->HukNr(), 3);
}

TEST_F(ColourBoxTest, MemoryKeepsEachColourOnceAndRunsRound)
{
    Picture();
    // Pen and fill set to the same red make a single memory entry.
    Box->PenFyldFarver(mbLeft, clRed);
    Box->PenFyldFarver(mbRight, clRed);
    EXPECT_EQ(Box->HukNr(), 1) << "the same colour twice is kept once";
    // HukAntal - 1 further distinct reds fill the memory and wrap the position to 0. The next
    // colour overwrites field 0, while field 1 keeps RGB(1, 0, 0).
    for (int I = 1; I < HukAntal; ++I)
        Box->PenFyldFarver(mbLeft, RGB(I, 0, 0));
    EXPECT_EQ(Box->HukNr(), 0);
    Box->PenFyldFarver(mbLeft, clLime);
    EXPECT_EQ(Box->Hukpal->GetColor(0), clLime) << "the 37th distinct colour goes to field 0";
    EXPECT_EQ(Box->Hukpal->GetColor(1), RGB(1, 0, 0));

    // A filled memory field is a colour source of its own.
    Click(Box->Hukpal, mbRight, 1);
    // A right click on memory field 1 sets that colour as the picture's fill.
    EXPECT_EQ(Picture().BrushColor(), RGB(1, 0, 0));
}

TEST_F(ColourBoxTest, WithoutAPictureClicksOnlyChangeTheCurrentColour)
{
    const TColor Field2 = Box->PFpal->GetColor(2);
    // With no active picture, a right click makes the colour current but leaves the tool panel,
    // the memory position and the memory fields unchanged.
    Click(Box->BigSpal, mbRight, 5);
    EXPECT_EQ(Box->OutFarve(), Box->BigSpal->GetColor(5));
    EXPECT_EQ(Box->PFpal->GetColor(2), Field2);
    EXPECT_EQ(Box->HukNr(), 0);
    EXPECT_EQ(Box->Hukpal->GetColor(0), clNone);

    // Empty fields of the store and the memory do nothing.
    Click(Box->Lagerpal, mbLeft, 0);
    Click(Box->Hukpal, mbLeft, 0);
    EXPECT_EQ(Box->OutFarve(), Box->BigSpal->GetColor(5));
}

TEST_F(ColourBoxTest, ToolColourFieldOnlyMakesItsColourCurrent)
{
    Context.Options.SameColors = false; // the box takes the picture's colours at every activation
    TImagePic& Image = Picture();
    Image.SetPenColor(clRed);
    Context.SetActive(nullptr);
    // Deactivating and then reactivating makes the box read the picture's new red pen.
    Context.SetActive(&Image);
    // The click makes red current and puts it in the fade field for the right button. It writes
    // nothing to the picture or to the memory.
    Click(Box->PFpal, mbRight, 0);
    EXPECT_EQ(Box->OutFarve(), clRed);
    EXPECT_EQ(Box->Fadepal->GetColor(2), clRed);
    EXPECT_EQ(Image.BrushColor(), clWhite) << "the picture is not changed";
    EXPECT_EQ(Box->HukNr(), 0);
}

TEST_F(ColourBoxTest, ApplyGivesTheCurrentColourToEveryCheckedTarget)
{
    TImagePic& Image = Picture();
    Box->SetOutFarve(clTeal, true, true);
    for (QCheckBox* Target : { Box->Penfelt, Box->Middlefelt, Box->Fillfelt })
        Target->setChecked(true);
    ASSERT_TRUE(Box->CanApply());
    // With all three targets checked, a single Apply sets pen, middle and fill to teal and keeps
    // teal once in the memory.
    Box->Apply();
    EXPECT_EQ(std::tuple(Image.PenColor(), Image.MellemFarve(), Image.BrushColor()),
        std::tuple(clTeal, clTeal, clTeal));
    for (int I = 0; I < 3; ++I)
        EXPECT_EQ(Box->PFpal->GetColor(I), clTeal);
    EXPECT_EQ(Box->InFarve(), clTeal);
    EXPECT_EQ(Box->HukNr(), 1) << "kept once";

    // A focus rectangle turns "Anvend" off.
    Image.SelectAlt();
    EXPECT_FALSE(Box->CanApply());
    Box->SetOutFarve(clNavy, true, true);
    // Apply while CanApply is false leaves the pen teal.
    Box->Apply();
    EXPECT_EQ(Image.PenColor(), clTeal);
    Context.SetActive(nullptr);
    // With no active picture the Apply button is disabled.
    EXPECT_FALSE(Box->AnvendKnap->isEnabled());
}

// ---------------------------------------------------------------- the fade strip and the shafts

TEST_F(ColourBoxTest, EditsAndShaftsMakeTheColour)
{
    // The typed 300 is clamped to 255 in both the edit and the red shaft.
    Type(Box->REdit, QStringLiteral("300"));
    EXPECT_EQ(Box->REdit->text(), QStringLiteral("255"));
    EXPECT_EQ(Box->RBar->Position(), 255);

    Type(Box->REdit, QStringLiteral("16"));
    Type(Box->GEdit, QStringLiteral("32"));
    Type(Box->BEdit, QStringLiteral("64"));
    // TColor holds red in the low byte, so R 16, G 32 and B 64 give 0x402010.
    EXPECT_EQ(Box->OutFarve(), TColor(0x402010));
    EXPECT_EQ(Box->GBar->Position(), 32);

    // A shaft's move writes its edit.
    PaintShafts();
    // A shaft move reaches its edit only once the shafts have been painted.
    Box->BBar->SetPosition(200);
    EXPECT_EQ(Box->BEdit->text(), QStringLiteral("200"));
    EXPECT_EQ(Box->OutFarve(), RGB(16, 32, 200));

    // A colour made current elsewhere moves the shafts and edits with it.
    Box->SetOutFarve(RGB(1, 2, 3), true, true);
    EXPECT_EQ(
        std::tuple(Box->RBar->Position(), Box->GBar->Position(), Box->BBar->Position()), std::tuple(1, 2, 3));
    EXPECT_EQ(Box->GEdit->text(), QStringLiteral("2"));

    Box->SetRGB(10, 20, 300);
    // SetRGB clamps each component, so blue 300 becomes 255.
    EXPECT_EQ(Box->OutFarve(), RGB(10, 20, 255));
}

TEST_F(ColourBoxTest, FirstFadeMoveCountsAndRepaintsDoNot)
{
    PaintShafts(); // each reports where it stands
    Box->ShowWindow();
    Box->SetOutFarve(clRed, true, true);
    // The fade shaft runs from black at 0 to white at 255. The first move after showing must
    // already count, and the RGB shafts follow it.
    Box->BWRul->SetPosition(0);
    EXPECT_EQ(Box->OutFarve(), clBlack) << "the first move after showing is a move";
    EXPECT_EQ(Box->RBar->Position(), 0) << "the RGB shafts follow";
    Box->BWRul->SetPosition(255);
    EXPECT_EQ(Box->OutFarve(), clWhite);

    // A colour set on the RGB shafts survives the fade shaft's repaint, which reports its
    // position again.
    Box->SetRGB(10, 20, 30);
    // The repaint reports the fade position again, and that report must not overwrite the colour
    // set through the RGB shafts.
    PaintShafts();
    EXPECT_EQ(Box->OutFarve(), RGB(10, 20, 30));
}

TEST_F(ColourBoxTest, FadeStripClickTakesTheShadeUnderThePointer)
{
    TImagePic& Image = Picture();
    Box->SetOutFarve(clRed, true, true);
    // Strip left + 128 is the middle, which holds the current colour and moves the fade shaft to
    // 128. The left edge gives black, and with the right button this also sets the picture's fill.
    Box->BWPal->OnMouseDown(Box->BWPal, mbLeft, 0, Box->BWPal->CompoRekt().Left + 128, 5);
    EXPECT_EQ(Box->OutFarve(), clRed) << "the middle shows the current colour";
    EXPECT_EQ(Box->BWRul->Position(), 128);
    Box->BWPal->OnMouseDown(Box->BWPal, mbRight, 0, Box->BWPal->CompoRekt().Left, 5);
    EXPECT_EQ(Box->OutFarve(), clBlack);
    EXPECT_EQ(Image.BrushColor(), clBlack);
    EXPECT_EQ(Box->BWRul->Position(), 0);
    EXPECT_EQ(Box->BWPal->MellemFarve(), clRed) << "the strip keeps its middle colour";
}

// ---------------------------------------------------------------- the tool-colour page

TEST_F(ColourBoxTest, MixingCombinesTheToolColours)
{
    Context.Options.SameColors = false; // the box takes the picture's colours at every activation
    TImagePic& Image = Picture();
    Image.SetPenColor(clRed);
    Context.SetActive(nullptr);
    Context.SetActive(&Image); // the box shows the picture's colours
    const struct
    {
        int Metode;
        TColor Result;
    } Cases[] = { { 0, 0xFFFF00 }, { 1, 0x0000FF }, { 2, 0xFFFFFF } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Metode);
        Box->MetodeGruppe->button(Case.Metode)->click(); // base pen, mix white: the start choices
        EXPECT_EQ(Box->mixPal->GetColor(0), clRed);
        EXPECT_EQ(Box->mixPal->GetColor(1), clWhite);
        EXPECT_EQ(Box->mixPal->GetColor(2), Case.Result);
        // The previous PerformMix wrote its result to the fill; setting the fill back to white
        // restores the starting state for the next method.
        Image.SetBrushColor(clWhite);
        Box->PerformMix(); // to the fill colour
        EXPECT_EQ(Image.BrushColor(), Case.Result);
        EXPECT_EQ(Box->OutFarve(), Case.Result);
        EXPECT_EQ(Box->Fadepal->GetColor(2), Case.Result);
    }
    // A change of the base field in the tool-colour panel mixes again.
    Box->MetodeGruppe->button(0)->click();
    // Changing the pen through PenFyldFarver mixes again with no PerformMix call.
    Box->PenFyldFarver(mbLeft, clBlue);
    EXPECT_EQ(Box->mixPal->GetColor(2), MixColour(clBlue, clWhite, TMixMetode::Xor));
    // The middle colour as the mix colour, the pen as the target.
    Box->MixGruppe->button(1)->click();
    Box->ResultatGruppe->button(0)->click();
    Box->PerformMix();
    // The Xor of pen and middle colour is written to the pen.
    EXPECT_EQ(Image.PenColor(), clBlue ^ Image.MellemFarve());
}

TEST_F(ColourBoxTest, CopyButtonsCopyToolColours)
{
    TImagePic& Image = Picture();
    Box->PenFyldFarver(mbLeft, clRed);
    Box->PenFyldFarver(mbMiddle, clLime);
    Box->PenFyldFarver(mbRight, clBlue);
    const struct
    {
        int Button;
        TColor Pen, Middle, Fill;
    } Cases[] = { { 0, clRed, clRed, clBlue }, { 5, clRed, clBlue, clBlue }, { 2, clBlue, clBlue, clBlue } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Button);
        Box->KopierKnap[std::size_t(Case.Button)]->click();
        EXPECT_EQ(std::tuple(Image.PenColor(), Image.MellemFarve(), Image.BrushColor()),
            std::tuple(Case.Pen, Case.Middle, Case.Fill));
        EXPECT_EQ(std::tuple(Box->PFpal->GetColor(0), Box->PFpal->GetColor(1), Box->PFpal->GetColor(2)),
            std::tuple(Case.Pen, Case.Middle, Case.Fill));
    }
}

// ---------------------------------------------------------------- the large palettes

TEST_F(ColourBoxTest, EachPaletteKind)
{
    // Palette 1 is the 20 named colours in a 10 by 2 grid. Palette 2 is the 28 named colours
    // sorted by intensity and palette 3 the same 28 unsorted, both 7 by 4.
    TColFelt Sorted28 = NamedPalette28();
    SortColours(Sorted28, csIntens);
    const struct
    {
        int PalNr;
        int Columns, Rows;
        TColFelt Colours;
    } Cases[] = { { 1, 10, 2, NamedPalette20() }, { 2, 7, 4, Sorted28 }, { 3, 7, 4, NamedPalette28() } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.PalNr);
        Box->SetPal(Case.PalNr);
        EXPECT_EQ(Context.Options.Fpal, Case.PalNr);
        EXPECT_EQ(Box->BigSpal->AntalVandret(), Case.Columns);
        EXPECT_EQ(Box->BigSpal->AntalLodret(), Case.Rows);
        EXPECT_EQ(Box->BigSpal->FeltCol(), Case.Colours);
        EXPECT_EQ(Box->windowTitle(), QStringLiteral("Farveboks"));
    }
}

TEST_F(ColourBoxTest, FilePaletteOrTheStandardColoursWhenItIsMissing)
{
    const QString File = Context.Folder(TProgramFolder::Palettes) + QStringLiteral("/Mine.pal");
    Context.Shared.PalFilnavn = File;
    // The file does not exist yet, so palette 4 falls back to the 64 graded colours in 16 columns,
    // and Fpal is stored as 2.
    Box->SetPal(4);
    EXPECT_EQ(Context.Options.Fpal, 2) << "a missing file: palette 2 is remembered";
    EXPECT_EQ(Box->BigSpal->FeltCol(), Graded64(true));
    EXPECT_EQ(Box->BigSpal->AntalVandret(), 16);
    EXPECT_EQ(Box->windowTitle(), QStringLiteral("Farveboks"));

    TColFelt Colours;
    for (int I = 0; I < 17; ++I)
        Colours.push_back(RGB(I, 2 * I, 3 * I));
    ASSERT_TRUE(WritePaletteFile(File, Colours));
    Box->SetPal(4);
    EXPECT_EQ(Context.Options.Fpal, 4);
    EXPECT_EQ(Box->BigSpal->FeltCol(), Colours);
    // 17 colours from the file are laid out as 9 columns by 2 rows.
    EXPECT_EQ(Box->BigSpal->AntalVandret(), 9);
    EXPECT_EQ(Box->BigSpal->AntalLodret(), 2);
    // Only a palette loaded from a file puts its file name in the title. SetPal(1) drops the name
    // again.
    EXPECT_EQ(Box->windowTitle(), QStringLiteral("Farveboks: Mine.pal"));
    Box->SetSprog(true);
    EXPECT_EQ(Box->windowTitle(), QStringLiteral("Colorbox: Mine.pal"));
    Box->SetPal(1);
    EXPECT_EQ(Box->windowTitle(), QStringLiteral("Colorbox"));

    // An empty palette file counts as missing.
    ASSERT_TRUE(WriteBytes(File, QByteArray()));
    Box->SetPal(4);
    EXPECT_EQ(Context.Options.Fpal, 2);
    EXPECT_EQ(Box->BigSpal->AntalIalt(), 64);
}

TEST_F(ColourBoxTest, ChoosingAndSortingGoThroughTheirDialogs)
{
    // Both buttons stay disabled while no choose or sort handler is set. Handlers set later take
    // effect at the next showing, hence the hide and show.
    Box->ShowWindow();
    EXPECT_FALSE(Box->VaelgPalKnap->isEnabled()) << "no palette dialog to ask";
    EXPECT_FALSE(Box->SortKnap->isEnabled());
    const QString File = Context.Folder(TProgramFolder::Palettes) + QStringLiteral("/To.pal");
    ASSERT_TRUE(WritePaletteFile(File, { clRed, clBlue }));
    QString Answer;
    Box->OnChoosePalette = [&Answer](TFarveform*) { return Answer; };
    TColorPan* Sorted = nullptr;
    Box->OnSortPalette = [&Sorted](TFarveform*, TColorPan* Palette) { Sorted = Palette; };
    Box->HideWindow();
    Box->ShowWindow();
    EXPECT_TRUE(Box->VaelgPalKnap->isEnabled());
    EXPECT_TRUE(Box->SortKnap->isEnabled());

    // The empty answer counts as a cancel, so Fpal stays 1.
    Box->VaelgPalKnap->click(); // cancelled
    EXPECT_EQ(Context.Options.Fpal, 1);
    Answer = File;
    Box->VaelgPalKnap->click();
    EXPECT_EQ(Context.Shared.PalFilnavn, File);
    EXPECT_EQ(Context.Options.Fpal, 4);
    EXPECT_EQ(Box->BigSpal->FeltCol(), (TColFelt { clRed, clBlue }));
    Box->SortKnap->click();
    EXPECT_EQ(Sorted, Box->BigSpal);
}

TEST_F(ColourBoxTest, FadePalettesFromTheFadeColours)
{
    Box->SetPal(1);
    Box->SetFadeFelt(mbLeft, clWhite);
    Box->SetFadeFelt(mbMiddle, clRed);
    Box->SetFadeFelt(mbRight, clBlack);
    // Fills the 20 fields as FillInterval does with the three fade colours and false.
    Box->FadeKnap1->click();
    TColFelt Expected(20, clNone);
    FillInterval(Expected, clWhite, clBlack, false, clRed);
    EXPECT_EQ(Box->BigSpal->FeltCol(), Expected);
    // The second fade button passes through the middle colour: white at 0, red at 10, black at 19.
    Box->FadeKnap2->click();
    EXPECT_EQ(Box->BigSpal->GetColor(0), clWhite);
    EXPECT_EQ(Box->BigSpal->GetColor(10), clRed);
    EXPECT_EQ(Box->BigSpal->GetColor(19), clBlack);

    // Between one colour and itself only that colour is left.
    Box->SetFadeFelt(mbRight, clWhite);
    Box->FadeKnap1->click();
    EXPECT_EQ(Box->BigSpal->GetColor(0), clWhite);
    // A fade between equal colours leaves only field 0 filled.
    EXPECT_EQ(Box->BigSpal->GetColor(1), clNone);
}

// ---------------------------------------------------------------- following the picture

TEST_F(ColourBoxTest, FollowsTheActivePicture)
{
    std::vector<bool> Followed;
    // Each activation records whether the box gave its colours to the picture: false for the first
    // picture, true for the next while SameColors holds, and false once it is off.
    Box->OnFollowPicture
        = [&Followed](TFarveform*, TImagePic&, bool BoxColours) { Followed.push_back(BoxColours); };
    for (int I = 0; I < 3; ++I)
        EXPECT_EQ(Box->PFpal->GetColor(I), clWhite) << "without a picture: InFarve";

    TImagePic First;
    First.SetPenColor(clRed);
    First.SetMellemFarve(clLime);
    First.SetBrushColor(clBlue);
    Context.SetActive(&First);
    EXPECT_EQ(std::tuple(Box->PFpal->GetColor(0), Box->PFpal->GetColor(1), Box->PFpal->GetColor(2)),
        std::tuple(clRed, clLime, clBlue))
        << "the first picture gives its colours";
    EXPECT_FALSE(Box->FirstPic());

    TImagePic Second; // black, red, white
    Context.SetActive(&Second);
    EXPECT_EQ(std::tuple(Second.PenColor(), Second.MellemFarve(), Second.BrushColor()),
        std::tuple(clRed, clLime, clBlue))
        << "with the same colours for all, the next picture takes the box's";

    TImagePic Third;
    Context.Options.SameColors = false;
    Context.SetActive(&Third);
    // With SameColors off, the third picture's own pen black and fill white are shown.
    EXPECT_EQ(Box->PFpal->GetColor(0), clBlack);
    EXPECT_EQ(Box->PFpal->GetColor(2), clWhite);
    EXPECT_EQ(Followed, (std::vector<bool> { false, true, false }));

    Context.SetActive(nullptr);
    // With no active picture the panel falls back to InFarve.
    EXPECT_EQ(Box->PFpal->GetColor(0), Box->InFarve());
}

TEST_F(ColourBoxTest, ShowingStartsFromInFarve)
{
    Box->SetOutFarve(clRed, true, true);
    Box->SetInFarve(clBlue);
    // Showing makes InFarve current in place of OutFarve, puts it at the middle of the fade strip
    // and sets the fade shaft to 128.
    Box->ShowWindow();
    EXPECT_EQ(Box->OutFarve(), clBlue);
    EXPECT_EQ(Box->InOutPal->GetColor(0), clBlue);
    EXPECT_EQ(Box->BWRul->Position(), 128);
    EXPECT_EQ(Box->BWPal->MellemFarve(), clBlue);
    Box->close();
    // Closing writes a single-space hint and hides the box.
    EXPECT_EQ(Context.Hints.last(), QStringLiteral(" "));
    EXPECT_FALSE(Box->Visible());
}

TEST_F(ColourBoxTest, PickerToolGetsTheNewPixelColour)
{
    TImagePic& Image = Picture();
    QList<TColor> Got;
    Box->OnNewPixelColour = [&Got](TFarveform*, TColor C) { Got << C; };
    Box->SetOutFarve(clRed, true, true);
    Image.SetToolNr(100);
    Box->SetOutFarve(clBlue, true, true);
    // With tool 100 set, which the test name calls the picker, only the colour made current
    // afterwards is reported.
    EXPECT_EQ(Got, QList<TColor> { clBlue });
}

// ---------------------------------------------------------------- size, texts and hints

TEST_F(ColourBoxTest, BoxSizeAndLanguage)
{
    EXPECT_EQ(Box->udvCheck->text(), QStringLiteral("Lille Boks"));
    // The check box switches to the small box: the tab book hides and BigColBox is cleared. Its
    // text names the size it would switch to.
    Box->udvCheck->click();
    EXPECT_TRUE(Box->Bog->isHidden());
    EXPECT_FALSE(Context.Options.BigColBox);
    EXPECT_EQ(Box->udvCheck->text(), QStringLiteral("Stor Boks"));
    Box->SetSprog(false);
    EXPECT_EQ(Box->udvCheck->text(), QStringLiteral("Stor boks"));
    Box->SetSprog(true);
    EXPECT_EQ(Box->udvCheck->text(), QStringLiteral("Big box"));
    Box->SetBoxSize(true);
    EXPECT_EQ(Box->udvCheck->text(), QStringLiteral("Small box"));
    EXPECT_TRUE(Context.Options.BigColBox);

    EXPECT_EQ(Box->windowTitle(), QStringLiteral("Colorbox"));
    EXPECT_EQ(Box->Bog->tabText(1), QStringLiteral("Toolcolors"));
    EXPECT_EQ(Box->AnvendKnap->text(), QStringLiteral("Apply"));
    EXPECT_EQ(Box->VaelgPalKnap->text(), QStringLiteral("Select palette from file"));
    Box->SetOutFarve(clRed, true, true);
    EXPECT_EQ(Box->navnFelt->text(), QStringLiteral("red"));
    Box->SetSprog(false);
    EXPECT_EQ(Box->navnFelt->text(), QStringLiteral("rød"));
    EXPECT_EQ(Box->Bog->tabText(1), QStringLiteral("Redskabsfarverne"));
    EXPECT_EQ(Box->IndsaetKnap->text(), QStringLiteral("Indsæt"));
}

TEST_F(ColourBoxTest, BoxSizeComesFromTheOptions)
{
    Context.Options.BigColBox = false;
    // A box built while BigColBox is false starts small.
    TFarveform Small(Context);
    EXPECT_TRUE(Small.Bog->isHidden());
    EXPECT_FALSE(Small.BigBox());
}

TEST(ColourBoxHints, InformationTexts)
{
    const struct
    {
        int Nr;
        bool Engelsk;
        const char* Navn;
        const char* Navn20;
        const char* Expected;
    } Cases[] = {
        { 5, false, "#7F7F7F", "grå 50%", "Palettens farvenavn: #7F7F7F  grå 50%" },
        { 5, false, "sort", "sort", "Palettens farvenavn: sort" },
        { 5, false, "#123456", "", "Palettens farvenavn: #123456" },
        { 5, true, "gray", "grå 50%", "The colorname of the panel: gray" },
        { 0, true, "red", "", "Storepanel: red" },
        { 23, false, "hvid", "", "Realiser farve: hvid" },
        { 4, false, "", "", "Tøm lageret for farver." },
        { 52, true, "", "",
            "Use the on-color-draw-method, where drawing only will be performed outside the "
            "on-color-draw-method color." },
        { -1, false, "", "", "" },
        { 1, false, "", "", "" },
    };
    // Field 5 gives the palette colour name. In Danish the name from the 20-colour list is added
    // when it is not empty and differs from the first name; in English it is not added. Unknown
    // numbers such as -1 and 1 give an empty text.
    for (const auto& C : Cases)
        EXPECT_EQ(
            TFarveform::InformaTekst(C.Nr, C.Engelsk, QString::fromUtf8(C.Navn), QString::fromUtf8(C.Navn20)),
            QString::fromUtf8(C.Expected))
            << C.Nr;
}

TEST_F(ColourBoxTest, HintsNameTheColourUnderThePointer)
{
    Box->SetPal(1);
    // Hovering field 1 of palette 1 gives the same text as the InformaTekst case with both names.
    // Leaving the palette clears the hint.
    Box->BigSpal->OnMusOver(Box->BigSpal, 1);
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Palettens farvenavn: #7F7F7F  grå 50%"));
    Box->PFpal->OnMusOver(Box->PFpal, 1);
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Aktuelle billedes mellemfarve."));
    Box->Lagerpal->OnMusOver(Box->Lagerpal, 0);
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Lagerpalette: ")) << "an empty field has no name";
    Box->BigSpal->OnMouseLeave(Box->BigSpal);
    EXPECT_EQ(Context.Hints.last(), QString());

    QEvent Enter(QEvent::Enter);
    // Enter and Leave events on a copy button show its hint and then clear it.
    QCoreApplication::sendEvent(Box->KopierKnap[3], &Enter);
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Sæt fyldfarve til samme farve som mellemfarve."));
    QEvent Leave(QEvent::Leave);
    QCoreApplication::sendEvent(Box->KopierKnap[3], &Leave);
    EXPECT_EQ(Context.Hints.last(), QString());
}

TEST_F(ColourBoxTest, InformationButtonsOpenTheirTopics)
{
    // Each information button opens its own help topic, in click order.
    for (QToolButton* Button : { Box->InfoKnap, Box->RGBInfoKnap, Box->ToolInfoKnap })
        Button->click();
    EXPECT_EQ(Context.HelpPages,
        (QStringList { QStringLiteral("Farveboks"), QStringLiteral("Lidt om RGB"),
            QStringLiteral("Redskabsfarverne") }));
}

} // namespace
