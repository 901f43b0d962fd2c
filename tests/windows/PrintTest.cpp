// Printing: the print dialog's arithmetic, buttons, preview and texts, the page sequence of
// the print component, the main window's print command with its failures, and real prints
// to PDF read back as pictures to see where the picture landed.
#include "app/Main.h"
#include "app/MainPrint.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numerics.h"
#include "platform/Printer.h"
#include "util/BitmapPrint.h"
#include "windows/PrintUnit.h"

#include "../app/RootScope.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

namespace {

// ---------------------------------------------------------------- the fake printer

// Writes every step of a job into Steps ("begin", "draw X,Y WxH", "newpage", "end",
// "abort") and keeps the drawn images; can refuse the start or fail the n-th draw or page.
class TFakePrinter : public TPrinterDevice
{
public:
    // Page size in dots that the fake reports; the tests set it to an empty QSize to act as no
    // printer at all, and the print command then shows its message without opening the dialog.
    QSize Page { 4816, 6864 };
    int Dpi = 600;
    QPoint Offset { 0, 0 };
    bool RefuseBegin = false;
    int FailDraw = 0; // 1-based number of the draw that fails, 0 for none
    // Works like FailDraw, but counts calls to NewPage: 1 fails the first new page and 0 never
    // fails.
    int FailNewPage = 0;

    QStringList Steps;
    std::vector<QImage> Drawn;

    QSize PageSize() const override { return Page; }
    int Resolution() const override { return Dpi; }
    QPoint PhysicalOffset() const override { return Offset; }
    // The step is recorded before the refusal is decided, so a refused start still shows up as
    // "begin" in Steps.
    bool BeginDoc() override
    {
        Steps << QStringLiteral("begin");
        return RefuseBegin ? Fail(TPrintError::Start) : true;
    }
    bool NewPage() override
    {
        Steps << QStringLiteral("newpage");
        // FPages is incremented before the comparison, so the first call compares 1 with
        // FailNewPage; a FailNewPage of 0 never matches.
        return ++FPages == FailNewPage ? Fail(TPrintError::NewPage) : true;
    }
    bool DrawImage(const QRect& Target, const QImage& Image) override
    {
        Steps << QStringLiteral("draw %1,%2 %3x%4")
                     .arg(Target.x())
                     .arg(Target.y())
                     .arg(Target.width())
                     .arg(Target.height());
        // The image is kept even when this draw is about to fail, so Drawn and the "draw" steps
        // stay the same length.
        Drawn.push_back(Image);
        return ++FDraws == FailDraw ? Fail(TPrintError::Draw) : true;
    }
    bool EndDoc() override
    {
        Steps << QStringLiteral("end");
        return true;
    }
    void Abort() override { Steps << QStringLiteral("abort"); }
    TPrintError Error() const override { return FError; }

private:
    // Stores the error that Error() will report and returns false, so that each failing override
    // can return its result in a single expression.
    bool Fail(TPrintError Error)
    {
        FError = Error;
        return false;
    }
    int FDraws = 0;
    int FPages = 0;
    TPrintError FError = TPrintError::None;
};

// Makes a Width x Height bitmap filled with one colour by painting a full-size rectangle with the
// canvas brush.
std::unique_ptr<TBitmap> SolidBitmap(int Width, int Height, TColor Colour)
{
    auto Result = std::make_unique<TBitmap>(Width, Height);
    Result->Canvas().Brush().SetColor(Colour);
    Result->Canvas().FillRect(Rect(0, 0, Width, Height));
    return Result;
}

// Two pixels: red, then blue.
std::unique_ptr<TBitmap> BitmapFromColumns()
{
    auto Result = std::make_unique<TBitmap>(2, 1);
    Result->Canvas().SetPixels(0, 0, clRed);
    Result->Canvas().SetPixels(1, 0, clBlue);
    return Result;
}

// ---------------------------------------------------------------- arithmetic

TEST(PrintArithmetic, RoundsHalvesToEvenAndClampsToInt)
{
    // Ties go to the even neighbour (0.5 -> 0, 2.5 -> 2, -1.5 -> -2), values beyond int clamp to
    // INT_MAX or INT_MIN, and NaN gives 0.
    const struct
    {
        double Value;
        int Expected;
    } Cases[] = { { 0.5, 0 }, { 1.5, 2 }, { 2.5, 2 }, { 3.5, 4 }, { 2.4999, 2 }, { -0.5, 0 }, { -1.5, -2 },
        { -2.6, -3 }, { 1e300, INT_MAX }, { -1e300, INT_MIN }, { std::nan(""), 0 } };
    for (const auto& C : Cases)
        EXPECT_EQ(Round(C.Value), C.Expected) << C.Value;
}

// Worked case 1: 400 x 400 at 100 % is 400 wide; right margin 4816 - 160 - 400 = 4256, bottom
// margin 6864 - 160 - 400 = 6304. The preview is a sixteenth of the paper (4816 / 16 = 301, 6864 /
// 16 = 429), and the picture rectangle is 160 / 16 = 10 and 400 / 16 = 25.
TEST(PrintArithmetic, LayoutGivesPrintedSizeMarginsAndPreview)
{
    const struct
    {
        const char* Name;
        QSize Paper, Picture;
        int Procent, Left, Top;
        int Width, Height, Right, Bottom;
        QSize PreviewPaper;
        QRect PreviewPicture;
    } Cases[] = {
        { "100 % with margins 160", { 4816, 6864 }, { 400, 400 }, 100, 160, 160, 400, 400, 4256, 6304,
            { 301, 429 }, { 10, 10, 25, 25 } },
        { "400 %", { 4816, 6864 }, { 400, 400 }, 400, 160, 160, 1600, 1600, 3056, 5104, { 301, 429 },
            { 10, 10, 100, 100 } },
        // 5 * 50 % = 2.5 -> 2 and 7 * 50 % = 3.5 -> 4; 24 / 16 = 1.5 -> 2, 8 / 16 = 0.5 -> 0
        { "halves to even", { 24, 8 }, { 5, 7 }, 50, 8, 24, 2, 4, 14, -20, { 2, 0 }, { 0, 2, 0, 0 } },
        { "picture runs off the page", { 1000, 1000 }, { 300, 200 }, 400, 100, 300, 1200, 800, -300, -100,
            { 62, 62 }, { 6, 19, 75, 50 } },
        { "negative size", { 1000, 1000 }, { 100, 100 }, -50, 0, 0, -50, -50, 1050, 1050, { 62, 62 },
            { 0, 0, -3, -3 } },
        { "huge numbers stay in range", { INT_MAX, 10 }, { 100000, 1 }, 9999, INT_MIN, 0, 9999000, 100,
            INT_MAX, -90, { 134217728, 1 }, { -134217728, 0, 624938, 6 } },
    };
    // In the huge case, INT_MAX - INT_MIN - 9999000 would overflow, so the right margin clamps to
    // INT_MAX; the preview width 9999000 / 16 = 624937.5 rounds to the even 624938.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TPrintLayout L = PrintLayout(C.Paper, C.Picture, C.Procent, C.Left, C.Top);
        EXPECT_EQ(L.Width, C.Width);
        EXPECT_EQ(L.Height, C.Height);
        EXPECT_EQ(L.RightMargin, C.Right);
        EXPECT_EQ(L.BottomMargin, C.Bottom);
        EXPECT_EQ(L.PreviewPaper, C.PreviewPaper);
        EXPECT_EQ(L.PreviewPicture, C.PreviewPicture);
    }
}

// CentreMargin halves the space left over: (4816 - 1600) / 2 = 1608, and 40.5 gives 40.
// MovedMargin adds the step and lifts any negative result to 0, clamping at INT_MAX instead of
// overflowing.
TEST(PrintArithmetic, CentreRoundsTowardZeroAndMovesStopAtZero)
{
    EXPECT_EQ(CentreMargin(4816, 1600), 1608);
    EXPECT_EQ(CentreMargin(101, 20), 40);
    EXPECT_EQ(CentreMargin(100, 301), -100); // -100.5 toward zero
    // INT_MIN - INT_MAX does not fit in an int; the expected result is half of the true
    // difference, -2147483647.5, rounded toward zero.
    EXPECT_EQ(CentreMargin(INT_MIN, INT_MAX), -2147483647);
    EXPECT_EQ(MovedMargin(30, -50), 0);
    EXPECT_EQ(MovedMargin(30, 50), 80);
    EXPECT_EQ(MovedMargin(-20, 0), 0);
    EXPECT_EQ(MovedMargin(INT_MAX, 100), INT_MAX);
}

// ---------------------------------------------------------------- the print component

TEST(BitmapPrint, PrintsOnePagePerCopyWithoutTrailingPage)
{
    const struct
    {
        int Copies;
        QStringList Steps;
    } Cases[] = {
        { 1, { "begin", "draw 160,160 4x3", "end" } },
        { 2, { "begin", "draw 160,160 4x3", "newpage", "draw 160,160 4x3", "end" } },
        { 3,
            { "begin", "draw 160,160 4x3", "newpage", "draw 160,160 4x3", "newpage", "draw 160,160 4x3",
                "end" } },
        { 0, {} },
        { -4, {} },
    };
    // The component draws the bitmap at its own size in dots, at its default margins 160, 160,
    // which gives the "draw 160,160 4x3" steps.
    const auto Bitmap = SolidBitmap(4, 3, clRed);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Copies);
        auto Fake = std::make_unique<TFakePrinter>();
        // The reference is taken before the move, because TBitmapPrint owns the fake from then on;
        // it stays valid as long as Print exists.
        TFakePrinter& Printer = *Fake;
        TBitmapPrint Print(std::move(Fake));
        Print.SetKopiAntal(C.Copies);
        // A count of zero or below still reports success, but the printer sees no step at all, not
        // even "begin".
        EXPECT_TRUE(Print.PrintDraw(*Bitmap));
        EXPECT_EQ(Printer.Steps, C.Steps);
        EXPECT_EQ(Print.Error(), TPrintError::None);
        // (3, 2) is the bottom-right pixel of the 4 x 3 bitmap, so this checks that the whole
        // image reached the printer.
        for (const QImage& Image : Printer.Drawn)
            EXPECT_EQ(Image.pixel(3, 2), qRgb(255, 0, 0));
    }
}

// After a failure the job is aborted and never ended; a refused start is neither aborted nor drawn
// on. Error() names the step that failed.
TEST(BitmapPrint, FailureAbortsTheJobAndTellsTheStep)
{
    const struct
    {
        const char* Name;
        bool RefuseBegin;
        int FailDraw, FailNewPage;
        QStringList Steps;
        TPrintError Error;
    } Cases[] = {
        { "refused start", true, 0, 0, { "begin" }, TPrintError::Start },
        { "first draw", false, 1, 0, { "begin", "draw 160,160 2x2", "abort" }, TPrintError::Draw },
        { "second draw", false, 2, 0, { "begin", "draw 160,160 2x2", "newpage", "draw 160,160 2x2", "abort" },
            TPrintError::Draw },
        { "new page", false, 0, 1, { "begin", "draw 160,160 2x2", "newpage", "abort" },
            TPrintError::NewPage },
    };
    const auto Bitmap = SolidBitmap(2, 2, clBlue);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto Fake = std::make_unique<TFakePrinter>();
        Fake->RefuseBegin = C.RefuseBegin;
        Fake->FailDraw = C.FailDraw;
        Fake->FailNewPage = C.FailNewPage;
        TFakePrinter& Printer = *Fake;
        TBitmapPrint Print(std::move(Fake));
        Print.SetKopiAntal(3);
        EXPECT_FALSE(Print.PrintDraw(*Bitmap));
        EXPECT_EQ(Printer.Steps, C.Steps);
        EXPECT_EQ(Print.Error(), C.Error);
    }
}

// The default state, checked first, is margins 160, 160 and one copy. The offset (30, 40) affects
// only the centimetre placement and not the stretch rectangle.
TEST(BitmapPrint, StretchedPrintsUseTheRectangleAndCentimetres)
{
    auto Fake = std::make_unique<TFakePrinter>();
    Fake->Dpi = 600;
    Fake->Offset = QPoint(30, 40);
    TFakePrinter& Printer = *Fake;
    TBitmapPrint Print(std::move(Fake));
    EXPECT_EQ(Print.X1(), 160);
    EXPECT_EQ(Print.Y1(), 160);
    EXPECT_EQ(Print.KopiAntal(), 1);
    const auto Bitmap = SolidBitmap(10, 10, clLime);

    // The stretch rectangle runs from X1..X2 and Y1..Y2, so 100..400 and 200..250 draw a 300 x 50
    // target.
    Print.SetX1(100);
    Print.SetY1(200);
    Print.SetX2(400);
    Print.SetY2(250);
    EXPECT_TRUE(Print.PrintStretchDraw(*Bitmap));
    // 1 inch at 600 dots less the offset; widths 2 inches and 1 inch
    EXPECT_EQ(Print.CmRect(2.54, 1.27, 5.08, 2.54), Rect(570, 260, 1770, 860));
    EXPECT_TRUE(Print.PrintBitmap(*Bitmap, 2.54, 1.27, 5.08, 2.54));
    // An empty rectangle prints an empty page.
    Print.SetX2(100);
    EXPECT_TRUE(Print.PrintStretchDraw(*Bitmap));
    EXPECT_EQ(Printer.Steps,
        QStringList({ "begin", "draw 100,200 300x50", "end", "begin", "draw 570,260 1200x600", "end", "begin",
            "end" }));
    int W = 0;
    int H = 0;
    // GetPageSize hands back the printer's page size through its two out parameters.
    Print.GetPageSize(W, H);
    EXPECT_EQ(QSize(W, H), QSize(4816, 6864));
}

// ---------------------------------------------------------------- the dialog and the command

class PrintDialogTest : public ::testing::Test
{
protected:
    // The scripted message service is installed before the main form is made, so every message
    // goes to Messages. The dialog's fake printer is kept as a raw pointer, because the dialog's
    // print component owns it.
    PrintDialogTest()
    {
        auto Service = std::make_unique<TScriptedMessageService>();
        Messages = Service.get();
        FMessageScope = std::make_unique<TMessageServiceScope>(std::move(Service));
        Main = std::make_unique<TMainform>();
        Main->CreateToolWindows();
        Dialog = Main->Printform;
        auto Fake = std::make_unique<TFakePrinter>();
        Printer = Fake.get();
        Dialog->BitmapPrint().SetPrinter(std::move(Fake));
        Picture = SolidBitmap(400, 400, clRed);
    }
    // Resetting here destroys the main form before any member is destroyed. Without it, Picture,
    // which is declared after Main, would be destroyed first.
    ~PrintDialogTest() override { Main.reset(); }

    // The dialog filled as the print command fills it, then the given size.
    void Fill(int Procent)
    {
        Dialog->SetPicture(*Picture);
        Dialog->Edit7()->setText(QStringLiteral("4816"));
        Dialog->Edit8()->setText(QStringLiteral("6864"));
        Dialog->Edit1()->setText(QStringLiteral("160"));
        Dialog->Edit2()->setText(QStringLiteral("160"));
        Dialog->EditProcent()->setText(QString::number(Procent));
    }

    // Runs the print command; Answer stands for the user in the dialog.
    bool Run(const std::function<int(TPrintform*)>& Answer)
    {
        // OnShowModal takes the place of the modal loop: Answer fills in the fields and returns
        // the dialog result, and Shown counts how often the dialog would have appeared.
        Dialog->OnShowModal = [&](TPrintform* Sender) {
            ++Shown;
            return Answer(Sender);
        };
        // The picture getter returns null once PictureGone is set, so a case can close the picture
        // while the dialog is open.
        return RunPrintDialog(
            *Main, *Dialog, [this]() -> const TBitmap* { return PictureGone ? nullptr : Picture.get(); });
    }

    TRootScope Root;
    TScriptedMessageService* Messages = nullptr;
    std::unique_ptr<TMessageServiceScope> FMessageScope;
    std::unique_ptr<TMainform> Main;
    TPrintform* Dialog = nullptr;
    TFakePrinter* Printer = nullptr;
    std::unique_ptr<TBitmap> Picture;
    bool PictureGone = false;
    int Shown = 0;
};

TEST_F(PrintDialogTest, FieldsFollowTheMarginsAndTheSize)
{
    Fill(100);
    EXPECT_EQ(Dialog->Edit6()->text(), "400");
    EXPECT_EQ(Dialog->Edit9()->text(), "400");
    EXPECT_EQ(Dialog->Edit3()->text(), "4256");
    EXPECT_EQ(Dialog->Edit4()->text(), "6304");
    EXPECT_EQ(Dialog->Preview()->size(), QSize(301, 429));
    EXPECT_EQ(Dialog->Preview()->PictureRect(), QRect(10, 10, 25, 25));

    // The size buttons write their percentage; the layout follows.
    ASSERT_EQ(Dialog->SizeButtons().size(), 8u);
    // Button 5 is 400 %, so the width becomes 1600 and the right margin 4816 - 160 - 1600 = 3056.
    Dialog->SizeButtons()[5]->click();
    EXPECT_EQ(Dialog->EditProcent()->text(), "400");
    EXPECT_EQ(Dialog->Edit6()->text(), "1600");
    EXPECT_EQ(Dialog->Edit3()->text(), "3056");
    // Centring horizontally gives (4816 - 1600) / 2 = 1608 for both side margins; centring
    // vertically gives (6864 - 1600) / 2 = 2632.
    Dialog->centHknap()->click();
    EXPECT_EQ(Dialog->Edit1()->text(), "1608");
    EXPECT_EQ(Dialog->Edit3()->text(), "1608");
    Dialog->centVknap()->click();
    EXPECT_EQ(Dialog->Edit2()->text(), "2632");
    // In the preview, 1608 / 16 = 100.5 and 2632 / 16 = 164.5 both round to even, giving 100 and
    // 164.
    EXPECT_EQ(Dialog->Preview()->PictureRect(), QRect(100, 164, 100, 100));

    // Typed text is read by its digits and an optional leading minus.
    Dialog->Edit1()->setText(QStringLiteral("-1x0"));
    // "-1x0" is read as -10, so the right margin is 4816 + 10 - 1600 = 3226.
    EXPECT_EQ(Dialog->Edit3()->text(), "3226");
}

TEST_F(PrintDialogTest, MoveButtonsStepByTheIntervalAndNeverBelowZero)
{
    Fill(100);
    // The default step is 50, and it belongs to the middle of the three step buttons, which step
    // by 10, 50 and 100.
    EXPECT_EQ(Dialog->flytInterval(), 50);
    EXPECT_TRUE(Dialog->StepButtons()[1]->isChecked());
    const struct
    {
        int Step; // index of the step button, -1 for none
        // A pointer to a member function that returns the direction button to click.
        QToolButton* (TPrintform::*Button)() const;
        const char* Left;
        const char* Top;
        const char* Name;
    } Steps[] = {
        { -1, &TPrintform::LeftKnap, "0", "20", "left 50 from 30" },
        { 0, &TPrintform::RightKnap, "10", "20", "right 10" },
        { 2, &TPrintform::DownKnap, "10", "120", "down 100" },
        { 1, &TPrintform::UpKnap, "10", "70", "up 50" },
        { 2, &TPrintform::UpKnap, "10", "0", "up 100 from 70" },
    };
    Dialog->Edit1()->setText(QStringLiteral("30"));
    Dialog->Edit2()->setText(QStringLiteral("20"));
    for (const auto& S : Steps) {
        SCOPED_TRACE(S.Name);
        if (S.Step >= 0) {
            Dialog->StepButtons()[S.Step]->click();
            // The step buttons act as one exclusive group: only the one just clicked stays
            // checked.
            for (int I = 0; I < 3; ++I)
                EXPECT_EQ(Dialog->StepButtons()[I]->isChecked(), I == S.Step);
        }
        (Dialog->*S.Button)()->click();
        EXPECT_EQ(Dialog->Edit1()->text(), S.Left);
        EXPECT_EQ(Dialog->Edit2()->text(), S.Top);
    }
    // A move also lifts a negative margin of the other direction to 0.
    Dialog->Edit2()->setText(QStringLiteral("-40"));
    Dialog->RightKnap()->click();
    EXPECT_EQ(Dialog->Edit2()->text(), "0");
}

TEST_F(PrintDialogTest, MarginsHoldEveryValueTheButtonsGive)
{
    // 400 x 400 at 2000 %: 8000 dots on paper 4816 wide, centred at -1592.
    Fill(2000);
    Dialog->centHknap()->click();
    EXPECT_EQ(Dialog->Edit1()->text(), "-1592");
    EXPECT_EQ(Dialog->Edit3()->text(), "-1592");
    Dialog->centVknap()->click();
    EXPECT_EQ(Dialog->Edit2()->text(), "-568");
    EXPECT_EQ(Dialog->Edit4()->text(), "-568");
    // In the preview, -1592 / 16 = -99.5 and -568 / 16 = -35.5 round to the even -100 and -36.
    EXPECT_EQ(Dialog->Preview()->PictureRect().topLeft(), QPoint(-100, -36));

    // Moving past four digits keeps counting.
    Dialog->Edit1()->setText(QStringLiteral("9990"));
    Dialog->RightKnap()->click();
    EXPECT_EQ(Dialog->Edit1()->text(), "10040");
    // The right margin follows the moved left margin: 4816 - 8000 - 10040.
    EXPECT_EQ(Dialog->Edit3()->text(), QString::number(4816 - 8000 - 10040));
    // Typed, every int fits.
    for (const char* Typed : { "2147483647", "-2147483648" }) {
        Dialog->Edit2()->setText(QString::fromLatin1(Typed));
        EXPECT_EQ(Dialog->Edit2()->text(), Typed);
    }
}

TEST_F(PrintDialogTest, PreviewShowsThePictureOnWhitePaper)
{
    Picture = SolidBitmap(400, 400, clBlue);
    Fill(400);
    // At 400 % the 400-dot picture is 1600 dots; a sixteenth of the margins and size puts it at
    // 50, 100 with size 100 in the preview.
    Dialog->Edit1()->setText(QStringLiteral("800"));
    Dialog->Edit2()->setText(QStringLiteral("1600"));
    const QImage Shot = Dialog->Preview()->grab().toImage();
    ASSERT_EQ(Shot.size(), QSize(301, 429));
    // the picture covers 50..149 x 100..199
    EXPECT_EQ(Shot.pixel(50, 100), qRgb(0, 0, 255));
    EXPECT_EQ(Shot.pixel(149, 199), qRgb(0, 0, 255));
    // These pixels lie just outside the picture, on its left, right and bottom sides, and must
    // show white paper.
    EXPECT_EQ(Shot.pixel(49, 100), qRgb(255, 255, 255));
    EXPECT_EQ(Shot.pixel(150, 150), qRgb(255, 255, 255));
    EXPECT_EQ(Shot.pixel(100, 200), qRgb(255, 255, 255));
}

TEST_F(PrintDialogTest, TextsInBothLanguages)
{
    Dialog->EnsureBuilt(); // the texts are read from the dialog's children
    const auto Title = [](QGroupBox* Box) { return Box->title(); };
    const auto GroupTitles = [&] {
        QStringList Result;
        // The expected lists depend on the order in which findChildren returns the group boxes and
        // labels.
        for (QGroupBox* Box : Dialog->findChildren<QGroupBox*>())
            Result << Title(Box);
        return Result;
    };
    const auto LabelTexts = [&] {
        QStringList Result;
        for (QLabel* Label : Dialog->findChildren<QLabel*>())
            Result << Label->text();
        return Result;
    };
    const struct
    {
        bool Engelsk;
        const char* Caption;
        QStringList Groups;
        QStringList Labels;
        QStringList Buttons; // centre H, centre V, ok, cancel
    } Cases[] = {
        { false, "Udskriv billede", { "Billede og papir", "Margner", "Information" },
            { "Størrelse", "%", "Antal kopier", "Venstre", "Højre", "Top", "Bund", "Flyt billede", "Bredde",
                "Højde" },
            { "Centrer vandret", "Centrer lodret", "Udskriv", "Annuller" } },
        { true, "Print picture", { "Picture and paper", "Margins", "Information" },
            { "Size", "%", "Number of copies", "Left", "Right", "Top", "Bottom", "Move picture", "Width",
                "Height" },
            { "Center horizontally", "Center vertically", "Print", "Cancel" } },
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Caption);
        // SetSprog(true) switches the dialog to English and false to Danish; the same dialog is
        // relabelled in place.
        Dialog->SetSprog(C.Engelsk);
        EXPECT_EQ(Dialog->windowTitle(), C.Caption);
        EXPECT_EQ(GroupTitles(), C.Groups);
        EXPECT_EQ(LabelTexts(), C.Labels);
        EXPECT_EQ(QStringList({ Dialog->centHknap()->text(), Dialog->centVknap()->text(),
                      Dialog->okKnap()->text(), Dialog->cancelKnap()->text() }),
            C.Buttons);
    }
    QStringList Sizes;
    for (QPushButton* Button : Dialog->SizeButtons())
        Sizes << Button->text();
    EXPECT_EQ(Sizes, QStringList({ "25%", "50%", "100%", "200%", "300%", "400%", "500%", "600%" }));
    // The size and copies fields take at most four characters. The right margin field is read-only
    // because it is computed, while the top margin is typed.
    EXPECT_EQ(Dialog->EditProcent()->maxLength(), 4);
    EXPECT_EQ(Dialog->Edit5()->maxLength(), 4);
    EXPECT_TRUE(Dialog->Edit3()->isReadOnly());
    EXPECT_FALSE(Dialog->Edit2()->isReadOnly());
}

TEST_F(PrintDialogTest, PrintCommandFillsTheDialogAndPrintsEveryCopy)
{
    Picture = BitmapFromColumns();
    // Copies is set to 1 beforehand, and the command leaves the field as it is.
    Dialog->Edit5()->setText(QStringLiteral("1"));
    ASSERT_TRUE(Run([](TPrintform* D) {
        // what the command filled in
        EXPECT_EQ(D->Edit7()->text(), "4816");
        EXPECT_EQ(D->Edit8()->text(), "6864");
        EXPECT_EQ(D->Edit1()->text(), "160");
        EXPECT_EQ(D->Edit2()->text(), "160");
        EXPECT_EQ(D->EditProcent()->text(), "400");
        // The command fills in 400 % for the 2 x 1 picture, which gives a printed size of 8 x 4.
        EXPECT_EQ(D->Edit6()->text(), "8");
        EXPECT_EQ(D->Edit9()->text(), "4");
        D->SizeButtons()[3]->click(); // 200 %
        D->Edit1()->setText(QStringLiteral("-300")); // read as digits: 300
        D->Edit2()->setText(QStringLiteral("75"));
        D->Edit5()->setText(QStringLiteral("2"));
        return int(QDialog::Accepted);
    }));
    // Two copies give two draws with one new page between them and none after the last.
    EXPECT_EQ(
        Printer->Steps, QStringList({ "begin", "draw 300,75 4x2", "newpage", "draw 300,75 4x2", "end" }));
    ASSERT_EQ(Printer->Drawn.size(), 2u);
    // The picture stretched to 200 %: its left half red, its right half blue.
    const QImage& Page = Printer->Drawn[0];
    EXPECT_EQ(Page.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(Page.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(Page.pixel(2, 0), qRgb(0, 0, 255));
    EXPECT_EQ(Page.pixel(3, 1), qRgb(0, 0, 255));
    EXPECT_TRUE(Messages->Requests.empty());

    // The component keeps the margins and copies for the next print.
    TBitmapPrint& Print = Dialog->BitmapPrint();
    // The second run reopens the dialog with these saved values, but the size goes back to 400 %,
    // so it draws 8 x 4.
    EXPECT_EQ(QList<int>({ Print.X1(), Print.Y1(), Print.KopiAntal() }), QList<int>({ 300, 75, 2 }));
    Printer->Steps.clear();
    ASSERT_TRUE(Run([](TPrintform* D) {
        EXPECT_EQ(D->Edit1()->text(), "300");
        EXPECT_EQ(D->Edit2()->text(), "75");
        EXPECT_EQ(D->Edit5()->text(), "2");
        EXPECT_EQ(D->EditProcent()->text(), "400");
        D->Edit5()->setText(QStringLiteral("1"));
        return int(QDialog::Accepted);
    }));
    EXPECT_EQ(Printer->Steps, QStringList({ "begin", "draw 300,75 8x4", "end" }));
}

TEST_F(PrintDialogTest, PrintCommandStopsWithoutPrintingOrTellsWhy)
{
    // Builds an answer that types the copies and the size and then accepts.
    const auto Accept = [](const char* Copies, const char* Procent) {
        return [=](TPrintform* D) {
            D->Edit5()->setText(QString::fromUtf8(Copies));
            D->EditProcent()->setText(QString::fromUtf8(Procent));
            return int(QDialog::Accepted);
        };
    };
    const struct
    {
        const char* Name;
        QSize Page;
        bool RefuseBegin;
        bool Gone;
        std::function<int(TPrintform*)> Answer;
        int Shown;
        QStringList Steps;
        QString Message; // empty: no message
    } Cases[] = {
        { "cancel", { 4816, 6864 }, false, false, [](TPrintform*) { return int(QDialog::Rejected); }, 1, {},
            {} },
        { "no copies", { 4816, 6864 }, false, false, Accept("0", "400"), 1, {}, {} },
        { "no printer", {}, false, false, Accept("1", "400"), 0, {},
            "Der er ingen printer at udskrive på!\nVælg en printer eller en PDF-fil under \"Printer...\"." },
        { "refused job", { 4816, 6864 }, true, false, Accept("1", "400"), 1, { "begin" },
            "Printeren kunne ikke starte udskrivningen!" },
        { "too large to make", { 4816, 6864 }, false, false, Accept("1", "9999"), 1, {},
            "Udskriften kan ikke laves i den størrelse!" },
        { "no size", { 4816, 6864 }, false, false, Accept("1", "0"), 1, {},
            "Udskriften kan ikke laves i den størrelse!" },
        { "picture closed meanwhile", { 4816, 6864 }, false, true, Accept("1", "400"), 1, {}, {} },
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The fake, the messages and the counters are shared by all cases, so each case starts by
        // resetting them.
        Printer->Steps.clear();
        Printer->Page = C.Page;
        Printer->RefuseBegin = C.RefuseBegin;
        Messages->Requests.clear();
        Shown = 0;
        PictureGone = false;
        const auto Answer = C.Answer;
        const bool Gone = C.Gone;
        EXPECT_FALSE(Run([&](TPrintform* D) {
            PictureGone = Gone;
            return Answer(D);
        }));
        EXPECT_EQ(Shown, C.Shown);
        EXPECT_EQ(Printer->Steps, C.Steps);
        if (C.Message.isEmpty()) {
            EXPECT_TRUE(Messages->Requests.empty());
        } else {
            ASSERT_EQ(Messages->Requests.size(), 1u);
            EXPECT_EQ(Messages->Requests[0].Text, C.Message);
        }
    }
    // The messages follow the language.
    Main->Opt.Sprog = 1;
    Printer->Page = QSize();
    PictureGone = false;
    Messages->Requests.clear();
    EXPECT_FALSE(Run([](TPrintform*) { return int(QDialog::Accepted); }));
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_EQ(Messages->Requests[0].Text,
        "There is no printer to print on!\nChoose a printer or a PDF file under \"Printer...\".");
}

// ---------------------------------------------------------------- printing to PDF

// The pages of a PDF file are read back at four pixels per point.
constexpr int Zoom = 4;

// Runs pdftoppm at 72 * Zoom = 288 pixels per inch, one PNG per page, and reads page-1.png,
// page-2.png, ... until the first number with no file. Returns no pages if the tool cannot start
// or exits with an error; waitForFinished(-1) waits without a time limit.
std::vector<QImage> RenderPdf(const QString& FileName, const QString& Folder)
{
    QProcess Process;
    Process.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(72 * Zoom), QStringLiteral("-png"), FileName,
            Folder + QStringLiteral("/page") });
    if (!Process.waitForFinished(-1) || Process.exitCode() != 0)
        return {};
    std::vector<QImage> Pages;
    for (int Number = 1;; ++Number) {
        QImage Page(Folder + QStringLiteral("/page-%1.png").arg(Number));
        if (Page.isNull())
            break;
        Pages.push_back(Page.convertToFormat(QImage::Format_RGB32));
    }
    return Pages;
}

// Whether Colour is Expected within what the PDF's compression may change.
bool Near(QRgb Colour, QRgb Expected)
{
    // Each channel may differ by up to 40; for example, a red read back as (230, 20, 10) still
    // counts as pure red.
    return std::abs(qRed(Colour) - qRed(Expected)) <= 40 && std::abs(qGreen(Colour) - qGreen(Expected)) <= 40
        && std::abs(qBlue(Colour) - qBlue(Expected)) <= 40;
}

// Checks that the page shows Expected on Area (in points) and white around it. The renderer
// widens an image by up to one of its own pixels at the right and bottom edges so that
// neighbouring images leave no gap; one point is four of its pixels, so an image placed a
// point off still shows.
void ExpectPictureAt(const QImage& Page, const QRect& Area, QRgb Expected)
{
    const QRgb White = qRgb(255, 255, 255);
    const int Left = Area.left() * Zoom;
    const int Top = Area.top() * Zoom;
    // Right and Bottom are the last pixels inside the area: a left of 136 and a width of 40 give
    // pixels 544..703.
    const int Right = (Area.left() + Area.width()) * Zoom - 1;
    const int Bottom = (Area.top() + Area.height()) * Zoom - 1;
    const auto Show = [&](QPoint P) {
        return QStringLiteral("%1,%2: %3").arg(P.x()).arg(P.y()).arg(Page.pixel(P), 8, 16).toStdString();
    };
    for (const QPoint P : { QPoint(Left, Top), QPoint(Right, Top), QPoint(Left, Bottom),
             QPoint(Right, Bottom), QPoint((Left + Right) / 2, (Top + Bottom) / 2) })
        EXPECT_TRUE(Near(Page.pixel(P), Expected)) << Show(P);
    // The outer checks sit two pixels past the right and bottom edges, beyond the one-pixel
    // widening, and one pixel before the left and top edges.
    for (const QPoint P : { QPoint(Left - 1, Top), QPoint(Left, Top - 1), QPoint(Right + 2, Bottom),
             QPoint(Right, Bottom + 2) })
        EXPECT_TRUE(Near(Page.pixel(P), White)) << Show(P);
}

// A Qt printer writing a PDF file at 72 dots per inch on A4 with margins of 36 points
// (half an inch), so a dot is a point and the printable area starts at 36, 36.
std::unique_ptr<TQtPrinterDevice> PdfPrinter(const QString& FileName)
{
    // A4 is 595 x 842 points, so the printable page is 523 x 770 dots.
    auto Device = std::make_unique<TQtPrinterDevice>();
    QPrinter& Printer = Device->Printer();
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(FileName);
    Printer.setResolution(72);
    Printer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point));
    return Device;
}

class PdfPrintTest : public PrintDialogTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing pdftoppm fails
        // the test instead of skipping it.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_FAIL() << "pdftoppm (poppler-utils) is needed to read printed pages back";
        ASSERT_TRUE(Folder.isValid());
    }
    // The PDF is written inside the temporary folder, which is removed with the fixture.
    QString Pdf() const { return Folder.filePath(QStringLiteral("print.pdf")); }
    QTemporaryDir Folder;
};

TEST_F(PdfPrintTest, ComponentPrintsEachCopyOnAPageAtItsPosition)
{
    auto Device = PdfPrinter(Pdf());
    QPrinter& Qt = Device->Printer();
    // After printing, the Qt copy count reads 1 and the file has exactly the component's two
    // pages.
    Qt.setCopyCount(3); // as if chosen in the printer set-up: the component's count rules
    EXPECT_EQ(Device->PageSize(), QSize(595 - 72, 842 - 72));
    EXPECT_EQ(Device->PhysicalOffset(), QPoint(36, 36));
    EXPECT_EQ(Device->Resolution(), 72);
    TBitmapPrint Print(std::move(Device));
    Print.SetX1(100);
    Print.SetY1(50);
    Print.SetKopiAntal(2);
    const auto Bitmap = SolidBitmap(40, 30, clRed);
    ASSERT_TRUE(Print.PrintDraw(*Bitmap));

    EXPECT_EQ(Qt.copyCount(), 1);
    const std::vector<QImage> Pages = RenderPdf(Pdf(), Folder.path());
    ASSERT_EQ(Pages.size(), 2u);
    for (const QImage& Page : Pages) {
        ASSERT_GE(Page.width(), 595 * Zoom);
        // The page margin of 36 plus the component's margins 100 and 50 put the picture at 136,
        // 86.
        ExpectPictureAt(Page, QRect(136, 86, 40, 30), qRgb(255, 0, 0));
    }
}

TEST_F(PdfPrintTest, PrintCommandPutsThePictureWhereTheDialogSaid)
{
    Dialog->BitmapPrint().SetPrinter(PdfPrinter(Pdf()));
    Picture = SolidBitmap(20, 10, clBlue);
    ASSERT_TRUE(Run([](TPrintform* D) {
        // The 20 x 10 picture at 400 % is 80 x 40 dots on the 523 x 770 page.
        D->SizeButtons()[5]->click(); // 400 %: 80 x 40 dots
        // (523 - 80) / 2 = 221.5, which goes toward zero to 221, so the right margin is 523 - 80 -
        // 221 = 222.
        D->centHknap()->click(); // (523 - 80) / 2 = 221
        D->Edit2()->setText(QStringLiteral("300"));
        D->Edit5()->setText(QStringLiteral("1"));
        EXPECT_EQ(D->Edit1()->text(), "221");
        EXPECT_EQ(D->Edit3()->text(), "222");
        EXPECT_EQ(D->Edit4()->text(), QString::number(770 - 40 - 300));
        return int(QDialog::Accepted);
    }));
    EXPECT_TRUE(Messages->Requests.empty());
    const std::vector<QImage> Pages = RenderPdf(Pdf(), Folder.path());
    ASSERT_EQ(Pages.size(), 1u);
    ExpectPictureAt(Pages[0], QRect(36 + 221, 36 + 300, 80, 40), qRgb(0, 0, 255));
}

TEST_F(PdfPrintTest, PrinterThatCannotStartIsReported)
{
    const auto Bitmap = SolidBitmap(4, 4, clRed);
    // The output file lies in a folder that does not exist, so BeginDoc fails and reports Start.
    auto Unwritable = PdfPrinter(Folder.filePath(QStringLiteral("missing/folder/print.pdf")));
    EXPECT_FALSE(Unwritable->BeginDoc());
    EXPECT_EQ(Unwritable->Error(), TPrintError::Start);

    auto Nothing = std::make_unique<TQtPrinterDevice>();
    Nothing->Printer().setOutputFileName(QString());
    Nothing->Printer().setPrinterName(QString());
    // With no output file and no printer name the page size is empty, and the component reports
    // NoPrinter instead of starting a job.
    EXPECT_TRUE(Nothing->PageSize().isEmpty());
    TBitmapPrint Print(std::move(Nothing));
    EXPECT_FALSE(Print.PrintDraw(*Bitmap));
    EXPECT_EQ(Print.Error(), TPrintError::NoPrinter);

    // Through the command the user is told.
    Dialog->BitmapPrint().SetPrinter(PdfPrinter(Folder.filePath(QStringLiteral("missing/print.pdf"))));
    EXPECT_FALSE(Run([](TPrintform*) { return int(QDialog::Accepted); }));
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_EQ(Messages->Requests[0].Text, "Printeren kunne ikke starte udskrivningen!");
    // The refused start leaves no PDF file behind.
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("missing/print.pdf"))));
}

} // namespace
