// The sort, adjust and reduction-degree dialogs: their shafts and fields (typed numbers
// held to the shaft's range and written back), the sort weights in the options, sorting a
// palette through the dialog, the adjust limits on a picture, the degrees lowered in turn
// after each reduction, and their texts in both languages.
#include "controls/ColorPan.h"
#include "windows/JustUnit.h"
#include "windows/ReguUnit.h"
#include "windows/SorterUnit.h"

#include "../picture/PictureTestSupport.h"
#include "FakeWindowContext.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// These colours fill the palettes in the sort cases; each has one channel at 255, so a sort weight
// falls on one channel per colour.
const TColor Blue = RGB(0, 0, 255);
const TColor Red = RGB(255, 0, 0);
const TColor Green = RGB(0, 255, 0);

// Types Text into the field as the user does (the field's own filter runs).
void Type(TShaftField* Field, const QString& Text)
{
    Field->Edit->setText(Text);
    // QLineEdit::setText does not emit textEdited, so the signal is emitted by hand to run the
    // field's handler as a keystroke would; the handler may then rewrite the text it was given.
    Q_EMIT Field->Edit->textEdited(Text);
}

// A panel holding the colours (clNone for an empty field).
void Fill(TColorPan& Pan, const TColFelt& Colours)
{
    // Both counts equal the colour count, so the panel is a single row with one field per colour,
    // all filled before the palette kind is set.
    Pan.SetAntalVandret(int(Colours.size()));
    Pan.SetAntalIalt(int(Colours.size()));
    for (int I = 0; I < int(Colours.size()); ++I)
        Pan.InitFarveFelt(I, Colours[std::size_t(I)]);
    Pan.SetFarvePal(cpSelvValgt);
}

// ---- the sort dialog ----

TEST(SortDialogTest, WeightsComeFromTheOptionsHeldToTheShafts)
{
    TFakeWindowContext Context;
    // RPos lies inside 1..32 and stays, while GPos above and BPos below that range show the clamp
    // to the nearer end: 40 becomes 32 and -3 becomes 1.
    Context.Options.RPos = 5;
    Context.Options.GPos = 40; // a damaged record
    Context.Options.BPos = -3;
    TSortform Sort(Context);
    // The record is held before the shafts are made (the options are saved as they stand).
    EXPECT_FALSE(Sort.Built());
    // Built() is still false, yet the options already hold the clamped values, so the clamping
    // happens when the dialog is constructed.
    EXPECT_EQ(Context.Options.GPos, 32);
    EXPECT_EQ(Context.Options.BPos, 1);
    EXPECT_EQ(Sort.Weights()[0]->Position(), 5);
    EXPECT_EQ(Sort.Weights()[1]->Position(), 32);
    EXPECT_EQ(Sort.Weights()[2]->Position(), 1);
    EXPECT_EQ(Sort.Weights()[1]->Edit->text(), QStringLiteral("32"));
    EXPECT_EQ(Context.Options.GPos, 32);
    EXPECT_EQ(Context.Options.BPos, 1);
    EXPECT_EQ(Sort.Weights()[0]->Edit->maxLength(), 2);
    EXPECT_EQ(Sort.Weights()[1]->Edit->maxLength(), 3);

    Sort.Weights()[2]->Shaft->Redraw(); // shown, as when the user moves it
    Sort.Weights()[2]->Shaft->SetPosition(9);
    EXPECT_EQ(Sort.Weights()[2]->Edit->text(), QStringLiteral("9"));
    // Moving the shaft writes through to both the field text and Options.BPos, with no separate
    // apply step.
    EXPECT_EQ(Context.Options.BPos, 9);
    // Whatever the weights held before (5, 32 and 9 here), the reset button puts 8, 16 and 1 back
    // into the options.
    Sort.GendanKnap()->click();
    EXPECT_EQ(Context.Options.RPos, 8);
    EXPECT_EQ(Context.Options.GPos, 16);
    EXPECT_EQ(Context.Options.BPos, 1);
}

TEST(SortDialogTest, TypedWeightsAreTheWeightsUsed)
{
    TFakeWindowContext Context;
    TSortform Sort(Context);
    // This local Green is the green weight field and hides the colour constant of the same name
    // within this test.
    TShaftField* Green = Sort.Weights()[1];
    const struct
    {
        const char* Typed;
        const char* Shown;
        int Weight;
    } Cases[] = {
        { "20", "20", 20 }, { "99", "32", 32 }, { "0", "1", 1 }, { "1x2", "12", 12 }, { "300", "32", 32 },
        { "", "", 32 }, // an emptied field waits for the next digit
    };
    // The cases run in order against the same field. Digits are kept and other characters dropped,
    // so 1x2 becomes 12. Numbers outside 1..32 are shown and stored as the nearer end, so 99
    // becomes 32 and 0 becomes 1. The empty case keeps the 32 left by 300.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Type(Green, QString::fromUtf8(C.Typed));
        EXPECT_EQ(Green->Edit->text(), QString::fromUtf8(C.Shown));
        EXPECT_EQ(Green->Shaft->Position(), C.Weight);
        EXPECT_EQ(Context.Options.GPos, C.Weight);
    }
    // Emitted by hand to stand for leaving the field; the empty text is then refilled from the
    // shaft's position.
    Q_EMIT Green->Edit->editingFinished();
    EXPECT_EQ(Green->Edit->text(), QStringLiteral("32")) << "leaving the field shows the weight again";
}

TEST(SortDialogTest, RealiserSortsTheChosenPaletteByTheWeights)
{
    // The expected orders agree with a stable descending sort on R*wR + G*wG + B*wB. With 8, 16, 1
    // the scores are Green 4080, Red 2040 and Blue 255. With 1, 1, 32 Blue scores 8160, and Red
    // stays ahead of Green on their tie of 255.
    const struct
    {
        const char* Name;
        int R, G, B;
        TColFelt Before, After;
    } Cases[] = {
        { "8 16 1", 8, 16, 1, { Blue, Red, Green }, { Green, Red, Blue } },
        { "equal keys keep their order", 1, 1, 1, { Blue, Red, Green }, { Blue, Red, Green } },
        { "blue weighs most", 1, 1, 32, { Red, Green, Blue }, { Blue, Red, Green } },
        { "fields from the first empty one are left alone", 8, 16, 1, { Blue, Red, Green, clNone, clWhite },
            { Green, Red, Blue, clNone, clWhite } },
        { "one colour", 8, 16, 1, { Blue, clNone, Green }, { Blue, clNone, Green } },
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TFakeWindowContext Context;
        TSortform Sort(Context);
        TColorPan Large, Small;
        // Both panels start with the same colours, so a sort of the wrong one would show up as a
        // change in Small.
        Fill(Large, C.Before);
        Fill(Small, C.Before);
        Sort.SetPalette(1, &Large);
        Sort.SetPalette(0, &Small);
        Type(Sort.Weights()[0], QString::number(C.R));
        Type(Sort.Weights()[1], QString::number(C.G));
        Type(Sort.Weights()[2], QString::number(C.B));
        // Palnummer reads 1 although palette 0 was handed over last, so the first click sorts
        // Large alone.
        EXPECT_EQ(Sort.Palnummer(), 1);
        Sort.RealiserKnap()->click();
        EXPECT_EQ(Large.FeltCol(), C.After);
        EXPECT_EQ(Small.FeltCol(), C.Before) << "only the chosen palette";
        // Choosing palette 0 and clicking again sorts Small with the same typed weights.
        Sort.SetPalnummer(0);
        Sort.RealiserKnap()->click();
        EXPECT_EQ(Small.FeltCol(), C.After);
    }
    // A palette number nobody handed over sorts nothing.
    TFakeWindowContext Context;
    TSortform Sort(Context);
    Sort.SetPalnummer(1);
    // No palette was handed to this dialog, so there is nothing to assert; the click and the call
    // with number 7 only have to return.
    Sort.RealiserKnap()->click();
    Sort.SorterFarvePalette(7);
}

TEST(SortDialogTest, TextsInBothLanguagesAndTheFocusOnRealiser)
{
    TFakeWindowContext Context;
    TSortform Sort(Context);
    const struct
    {
        bool Engelsk;
        const char *Caption, *Heading, *Red, *Green, *Blue, *Reset, *Sort, *Close;
    } Cases[] = {
        { false, "Sorter farver", "RGB relativ vægtning", "Rød", "Grøn", "Blå", "Gendan", "Realiser", "Luk" },
        { true, "Arrange colors", "RGB relative value", "Red", "Green", "Blue", "Reset", "Sort", "Close" },
    };
    for (const auto& C : Cases) {
        // SetSprog(true) picks English and false Danish; the same dialog is switched both ways and
        // its texts change in place.
        Sort.SetSprog(C.Engelsk);
        EXPECT_EQ(Sort.windowTitle(), QString::fromUtf8(C.Caption));
        EXPECT_EQ(Sort.Overskrift()->text(), QString::fromUtf8(C.Heading));
        EXPECT_EQ(Sort.Navne()[0]->text(), QString::fromUtf8(C.Red));
        EXPECT_EQ(Sort.Navne()[1]->text(), QString::fromUtf8(C.Green));
        EXPECT_EQ(Sort.Navne()[2]->text(), QString::fromUtf8(C.Blue));
        EXPECT_EQ(Sort.GendanKnap()->text(), QString::fromUtf8(C.Reset));
        EXPECT_EQ(Sort.RealiserKnap()->text(), QString::fromUtf8(C.Sort));
        EXPECT_EQ(Sort.LukKnap()->text(), QString::fromUtf8(C.Close));
    }
    // ShowWindow gives the focus to the sort button, and the close button hides the dialog again.
    Sort.ShowWindow();
    EXPECT_EQ(Sort.focusWidget(), Sort.RealiserKnap());
    Sort.LukKnap()->click();
    EXPECT_FALSE(Sort.Visible());
}

// ---- the adjust dialog ----

TEST(AdjustDialogTest, LimitsClampEveryChannelOfThePicture)
{
    const struct
    {
        const char* Name;
        int MaxR, MaxG, MaxB, MinR, MinG, MinB;
        TColor Result;
    } Cases[] = {
        { "the defaults change nothing", 255, 255, 255, 0, 0, 0, RGB(200, 50, 50) },
        { "maximum red 100", 100, 255, 255, 0, 0, 0, RGB(100, 50, 50) },
        { "and minimum green 80", 100, 255, 255, 0, 80, 0, RGB(100, 80, 50) },
        { "a minimum above the maximum wins", 100, 255, 255, 150, 0, 0, RGB(150, 50, 50) },
        { "all to one grey", 128, 128, 128, 128, 128, 128, RGB(128, 128, 128) },
    };
    // Each channel is first held to its maximum and then raised to its minimum. So with maximum
    // red 100 and minimum red 150, the red of 200 drops to 100 and then rises to 150. The green of
    // 50 with minimum 80 becomes 80.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TFakeWindowContext Context;
        TJustform Just(Context);
        auto Pic = MakePic(3, 2, RGB(200, 50, 50));
        // JusterFarver works on the context's active picture, so the picture must be set active
        // before the call.
        Context.SetActive(Pic.get());
        const int Values[] = { C.MaxR, C.MaxG, C.MaxB, C.MinR, C.MinG, C.MinB };
        for (int I = 0; I < 3; ++I) {
            Type(Just.Maximum()[std::size_t(I)], QString::number(Values[I]));
            Type(Just.Minimum()[std::size_t(I)], QString::number(Values[I + 3]));
        }
        Just.JusterFarver();
        EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 3, 2), C.Result));
        // The change goes onto the picture's undo list under the text Annuller farvereducering.
        EXPECT_TRUE(Pic->CanUndo());
        EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller farvereducering"));
    }
}

TEST(AdjustDialogTest, FieldsShaftsButtonAndTexts)
{
    TFakeWindowContext Context;
    TJustform Just(Context);
    for (int I = 0; I < 3; ++I) {
        EXPECT_EQ(Just.Maximum()[std::size_t(I)]->Position(), 255);
        EXPECT_EQ(Just.Minimum()[std::size_t(I)]->Position(), 0);
    }
    // The maximum fields stop at 255, so typing 300 shows 255.
    Type(Just.Maximum()[1], QStringLiteral("300"));
    EXPECT_EQ(Just.Maximum()[1]->Edit->text(), QStringLiteral("255"));
    Just.Minimum()[2]->Shaft->Redraw(); // shown, as when the user moves it
    Just.Minimum()[2]->Shaft->SetPosition(77);
    EXPECT_EQ(Just.Minimum()[2]->Edit->text(), QStringLiteral("77"));
    Just.JusterFarver(); // no picture: nothing happens

    // The button shows and runs the command it is given.
    QAction Apply(QStringLiteral("Reguler"));
    int Runs = 0;
    QObject::connect(&Apply, &QAction::triggered, [&] { ++Runs; });
    Just.SetApplyAction(&Apply);
    EXPECT_EQ(Just.ApplyKnap()->text(), QStringLiteral("Reguler"));
    Just.ApplyKnap()->click();
    EXPECT_EQ(Runs, 1);
    // Disabling the action disables the button, so the button follows the action's enabled state
    // once SetApplyAction has linked them.
    Apply.setEnabled(false);
    EXPECT_FALSE(Just.ApplyKnap()->isEnabled());

    Just.SetSprog(true);
    EXPECT_EQ(Just.windowTitle(), QStringLiteral("Adjust colors"));
    EXPECT_EQ(Just.MaxGroup()->title(), QStringLiteral("Maximum of red, green and blue"));
    EXPECT_EQ(Just.MinGroup()->title(), QStringLiteral("Minimum of red, green and blue"));
    EXPECT_EQ(Just.Navne()[4]->text(), QStringLiteral("Green"));
    Just.SetSprog(false);
    EXPECT_EQ(Just.windowTitle(), QStringLiteral("Juster farver"));
    EXPECT_EQ(Just.MaxGroup()->title(), QStringLiteral("Maximum af rød, grøn og blå"));
    EXPECT_EQ(Just.MinGroup()->title(), QStringLiteral("Minimum af rød, grøn og blå"));
    EXPECT_EQ(Just.Navne()[0]->text(), QStringLiteral("Rød"));
}

// ---- the reduction-degree dialog ----

struct TDegrees
{
    // Gathers the three degrees and the turn counter, so that one EXPECT_EQ compares all four
    // through the defaulted memberwise ==.
    int Red, Green, Blue, Count;
    bool operator==(const TDegrees&) const = default;
};

TDegrees DegreesOf(const TReguform& Regu)
{
    return { Regu.Red(), Regu.Green(), Regu.Blue(), Regu.Count() };
}

// GoogleTest finds this overload and uses it to print a TDegrees when a comparison fails.
void PrintTo(const TDegrees& D, std::ostream* Out)
{
    *Out << D.Red << ' ' << D.Green << ' ' << D.Blue << " count " << D.Count;
}

TEST(ReductionDegreeTest, AutoDecLowersTheDegreesInTurn)
{
    TFakeWindowContext Context;
    TReguform Regu(Context);
    EXPECT_EQ(DegreesOf(Regu), (TDegrees { 4, 4, 4, 0 }));
    // Each call lowers one degree by 1 in the turn red, green, blue. Count names the channel just
    // lowered, from 1 to 3, and then wraps back to 1. So 4 4 4 becomes 3 4 4, 3 3 4, 3 3 3 and
    // then 2 3 3.
    const TDegrees After[]
        = { { 3, 4, 4, 1 }, { 3, 3, 4, 2 }, { 3, 3, 3, 3 }, { 2, 3, 3, 1 }, { 2, 2, 3, 2 } };
    for (const TDegrees& Expected : After) {
        Regu.DecValues();
        EXPECT_EQ(DegreesOf(Regu), Expected);
        // The field of the channel just lowered, at index Count - 1, shows its shaft's new
        // position.
        EXPECT_EQ(Regu.Degrees()[std::size_t(Expected.Count - 1)]->Edit->text(),
            QString::number(Regu.Degrees()[std::size_t(Expected.Count - 1)]->Position()));
    }
    // While any degree stays above 0, lowering never shows the dialog.
    EXPECT_FALSE(Regu.Visible());
}

TEST(ReductionDegreeTest, AllDegreesAtZeroShowTheDialog)
{
    TFakeWindowContext Context;
    TReguform Regu(Context);
    // Count starts at 0, so the next DecValues lowers red from 1 to 0 and leaves all three at 0.
    Regu.Degrees()[0]->Shaft->SetPosition(1);
    Regu.Degrees()[1]->Shaft->SetPosition(0);
    Regu.Degrees()[2]->Shaft->SetPosition(0);
    Regu.DecValues();
    EXPECT_EQ(DegreesOf(Regu), (TDegrees { 0, 0, 0, 1 }));
    EXPECT_TRUE(Regu.Visible());

    // Never below 0; without AutoDec the degrees stay, the turn goes on, and all at 0
    // still shows the dialog.
    Regu.HideWindow();
    Regu.DecValues();
    Regu.DecValues();
    // Degrees already at 0 stay there, but the turn still advances: two more calls take Count from
    // 1 to 3.
    EXPECT_EQ(DegreesOf(Regu), (TDegrees { 0, 0, 0, 3 }));
    Context.Options.AutoDec = false;
    Regu.Degrees()[1]->Shaft->SetPosition(6);
    Regu.HideWindow();
    Regu.DecValues();
    // With AutoDec off, green keeps its 6 and Count wraps from 3 to 1. Since one degree is above
    // 0, the dialog stays hidden.
    EXPECT_EQ(DegreesOf(Regu), (TDegrees { 0, 6, 0, 1 }));
    EXPECT_FALSE(Regu.Visible());
    Regu.Degrees()[1]->Shaft->SetPosition(0);
    Regu.DecValues();
    // With green at 0 all three degrees are 0 again, which shows the dialog even without AutoDec.
    EXPECT_TRUE(Regu.Visible());
}

TEST(ReductionDegreeTest, ReadOnlyFieldsAndTexts)
{
    TFakeWindowContext Context;
    Context.Options.ReguX = 77;
    Context.Options.ReguY = 66;
    TReguform Regu(Context);
    // The dialog takes its position from ReguX and ReguY in the options.
    EXPECT_EQ(Regu.Left(), 77);
    EXPECT_EQ(Regu.Top(), 66);
    for (const TShaftField* Field : Regu.Degrees()) {
        EXPECT_TRUE(Field->Edit->isReadOnly());
        EXPECT_EQ(Field->Shaft->PosMin(), 0);
        EXPECT_EQ(Field->Shaft->PosMax(), 32);
    }
    QStringList Ends;
    for (const QLabel* Label : Regu.Degrees()[0]->findChildren<QLabel*>())
        Ends << Label->text();
    // Sorting makes the comparison independent of the order in which findChildren returns the two
    // end labels.
    Ends.sort();
    EXPECT_EQ(Ends, (QStringList { "Max", "Min" }));
    Regu.SetSprog(true);
    EXPECT_EQ(Regu.windowTitle(), QStringLiteral("Color reducement degree"));
    EXPECT_EQ(Regu.Navne()[0]->text(), QStringLiteral("Red"));
    EXPECT_EQ(Regu.Navne()[2]->text(), QStringLiteral("Blue"));
    Regu.SetSprog(false);
    EXPECT_EQ(Regu.windowTitle(), QStringLiteral("Farve reduceringsgrad"));
    EXPECT_EQ(Regu.Navne()[1]->text(), QStringLiteral("Grøn"));
}

} // namespace
