// vimlo-cli run as a process: the effect of its steps on small pictures, its exit statuses
// and their messages, and --info.
#include "TestSupport.h"
#include "platform/Graphics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// Status stays -1 and the outputs stay empty when the process had to be killed.
struct TRun
{
    int Status = -1;
    QString Out;
    QString Err;
    bool Crashed = false;
};

// The program at VIMLO_CLI_PATH gets up to 120 seconds (120'000 ms). On a timeout it is killed and
// waited for, so no process is left behind, and the run counts as crashed. An exit that is not
// normal also counts as crashed; stdout and stderr are decoded as UTF-8.
TRun RunCli(const QStringList& Args)
{
    QProcess P;
    P.start(QStringLiteral(VIMLO_CLI_PATH), Args);
    TRun R;
    if (!P.waitForFinished(120'000)) {
        P.kill();
        P.waitForFinished();
        R.Crashed = true;
        return R;
    }
    R.Crashed = P.exitStatus() != QProcess::NormalExit;
    R.Status = P.exitCode();
    R.Out = QString::fromUtf8(P.readAllStandardOutput());
    R.Err = QString::fromUtf8(P.readAllStandardError());
    return R;
}

std::string Describe(const TRun& R)
{
    // The two-argument arg fills %2 with Out and %3 with Err in one pass, so text in Out that
    // looks like %3 is not replaced again.
    return QStringLiteral("status %1, out: %2, err: %3").arg(R.Status).arg(R.Out, R.Err).toStdString();
}

QStringList Lines(const QString& Text)
{
    // Empty parts are skipped, so a final newline does not count: "a\nb\n" gives two lines.
    return Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The colour of the source pattern at (X, Y): every pixel differs, the channels spread wide.
TColor PatternColour(int X, int Y)
{
    // Red grows only with X and green only with Y, so no two pixels match. For example, (0, 0)
    // gives RGB(7, 3, 255) and (7, 5) gives RGB(217, 203, 35).
    return RGB(30 * X + 7, 40 * Y + 3, 255 - 25 * X - 9 * Y);
}

// At most X is 7 and Y is 5, which keeps all three channels within 0..255. A larger pattern would
// overflow them.
constexpr int PatternWidth = 8;
constexpr int PatternHeight = 6;

TBitmap Pattern()
{
    TBitmap B(PatternWidth, PatternHeight);
    for (int Y = 0; Y < PatternHeight; ++Y)
        for (int X = 0; X < PatternWidth; ++X)
            B.Canvas().SetPixels(X, Y, PatternColour(X, Y));
    return B;
}

// Returns null when the file cannot be loaded, so that callers can ASSERT_TRUE on the result.
std::unique_ptr<TBitmap> Load(const QString& FileName)
{
    auto B = std::make_unique<TBitmap>();
    if (!B->LoadFromFile(FileName))
        return nullptr;
    return B;
}

// R, G and B take the lowest, second and third byte of a colour, the same order in which the
// expectations build colours with RGB.
int R(TColor C)
{
    return int(C & 0xFF);
}
int G(TColor C)
{
    return int((C >> 8) & 0xFF);
}
int B(TColor C)
{
    return int((C >> 16) & 0xFF);
}

struct CliTest : ::testing::Test
{
    // Each test gets its own temporary folder, which is removed with the fixture, so output names
    // such as out.bmp never clash.
    QTemporaryDir Dir;
    QString Input;

    // The pattern is written as in.bmp before every test. If the folder or the save fails, the
    // test stops there.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Input = Path("in.bmp");
        ASSERT_TRUE(Pattern().SaveToFile(Input));
    }

    QString Path(const QString& Name) const { return Dir.filePath(Name); }
};

// ---- Colour steps: each pixel of the pattern by the rule of the step ----

struct TColourCase
{
    const char* Name;
    QStringList Steps;
    std::function<TColor(int X, int Y, TColor C)> Expected;
};

// Levels gives the number of steps per channel. Step is 255 / Levels rounded, and the channel is
// rounded to the nearest multiple of Step, capped at 255. With 4 levels Step is 64: 217 becomes
// 192 and 255 becomes 256, capped to 255. With 3 levels Step is 85: 203 becomes 170. Zero levels
// give 0.
int Reduced(int C, int Levels)
{
    if (Levels == 0)
        return 0;
    const int Step = int(std::nearbyint(255.0 / Levels));
    return std::min(255, int(std::nearbyint(double(C) / Step)) * Step);
}

bool InFocus(int X, int Y)
{
    // The right and bottom edges are exclusive: the focus 2,1,6,4 covers X 2..5 and Y 1..3, which
    // is 4 by 3 pixels, the size that Crop expects.
    return X >= 2 && X < 6 && Y >= 1 && Y < 4;
}

// Each expectation gets the pixel's place and its pattern colour. InvertWithFill expects a flip of
// only the fill colour's bits. ReplaceOneColour expects pixel (1, 0) alone to change.
// FocusStaysForLaterSteps expects two inverts that cancel and then a tone of 255 that turns the
// whole focus white, which shows the focus holds for every later step.
const TColourCase ColourCases[] = {
    { "Grey", { "--grey" },
        [](int, int, TColor C) {
            // Integer weights of 3, 5 and 2 tenths are used. For (0, 0): (21 + 15 + 510) / 10 =
            // 54, so the result is RGB(54, 54, 54).
            const int V = (3 * R(C) + 5 * G(C) + 2 * B(C)) / 10;
            return RGB(V, V, V);
        } },
    { "Invert", { "--invert" }, [](int, int, TColor C) { return C ^ 0xFFFFFFu; } },
    { "InvertWithFill", { "--fill", "00ffff", "--invert" },
        [](int, int, TColor C) { return C ^ RGB(0, 255, 255); } },
    { "Reduce", { "--reduce", "4,3,0" },
        [](int, int, TColor C) { return RGB(Reduced(R(C), 4), Reduced(G(C), 3), Reduced(B(C), 0)); } },
    { "Adjust", { "--adjust", "50,60,70,100,110,120" },
        [](int, int, TColor C) {
            // The six numbers are the lowest red, green and blue and then the highest. For (0, 0),
            // RGB(7, 3, 255) becomes RGB(50, 60, 120).
            return RGB(std::clamp(R(C), 50, 100), std::clamp(G(C), 60, 110), std::clamp(B(C), 70, 120));
        } },
    { "Tone", { "--tone", "40" },
        [](int, int, TColor C) {
            return RGB(std::min(255, R(C) + 40), std::min(255, G(C) + 40), std::min(255, B(C) + 40));
        } },
    { "ToneDark", { "--tone-dark", "40" },
        [](int, int, TColor C) {
            return RGB(std::max(0, R(C) - 40), std::max(0, G(C) - 40), std::max(0, B(C) - 40));
        } },
    { "ReplaceOneColour", { "--replace", "0,2503e6,123456" },
        [](int X, int Y, TColor C) { return X == 1 && Y == 0 ? RGB(0x12, 0x34, 0x56) : C; } },
    { "FocusLimitsTheStep", { "--focus", "2,1,6,4", "--invert" },
        [](int X, int Y, TColor C) { return InFocus(X, Y) ? C ^ 0xFFFFFFu : C; } },
    { "FocusInAnyCornerOrder", { "--focus", "6,4,2,1", "--invert" },
        [](int X, int Y, TColor C) { return InFocus(X, Y) ? C ^ 0xFFFFFFu : C; } },
    { "FocusStaysForLaterSteps", { "--focus", "2,1,6,4", "--invert", "--invert", "--tone", "255" },
        [](int X, int Y, TColor C) { return InFocus(X, Y) ? clWhite : C; } },
    { "StepsRunInOrder", { "--tone", "200", "--invert" },
        [](int, int, TColor C) {
            // The order shows in the result. For (0, 0), tone first gives (207, 203, 255), then
            // the invert gives (48, 52, 0). The reverse order would give (255, 255, 200).
            return RGB(std::min(255, R(C) + 200), std::min(255, G(C) + 200), std::min(255, B(C) + 200))
                ^ 0xFFFFFFu;
        } },
    { "FocusOutsideThePictureChangesNothing", { "--focus", "100,100,200,200", "--invert" },
        [](int, int, TColor C) { return C; } },
};

// Each instance gets CliTest's fresh folder and pattern, plus one case as its parameter.
class ColourSteps : public CliTest, public ::testing::WithParamInterface<TColourCase>
{
};

TEST_P(ColourSteps, ChangeEveryPixelByTheirRule)
{
    const TColourCase& Case = GetParam();
    const QString Output = Path("out.bmp");
    // The input comes first, then the case's steps, and the output is always last.
    const TRun Run = RunCli(QStringList { Input } + Case.Steps + QStringList { Output });
    // The status is asserted before the output is read, so a failed run shows its messages instead
    // of a load failure.
    ASSERT_EQ(Run.Status, 0) << Describe(Run);
    const auto Result = Load(Output);
    ASSERT_TRUE(Result);
    ASSERT_EQ(Result->Width(), PatternWidth);
    ASSERT_EQ(Result->Height(), PatternHeight);
    for (int Y = 0; Y < PatternHeight; ++Y)
        for (int X = 0; X < PatternWidth; ++X)
            EXPECT_EQ(Result->Canvas().Pixels(X, Y), Case.Expected(X, Y, PatternColour(X, Y)))
                << "at " << X << "," << Y;
}

// Test names come from each case's Name. They must therefore be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cli, ColourSteps, ::testing::ValuesIn(ColourCases),
    [](const auto& Info) { return std::string(Info.param.Name); });

// ---- Picture steps: where each pixel of the result comes from ----

struct TGeometryCase
{
    const char* Name;
    QStringList Steps;
    // Width and Height are the size the result must have, which may differ from the pattern's 8 by
    // 6.
    int Width;
    int Height;
    // The source pixel of the result's pixel (X, Y); (-1, -1) for the paper colour.
    std::function<TPoint(int X, int Y)> Source;
};

// In Rotate90 the result is 6 by 8, and its (0, 0) comes from the pattern's bottom-left (0, 5).
// Scale200 and the width and height cases make each pixel a 2 by 2 block, and 16 wide keeps the
// 8:6 proportion at 12 high.
const TGeometryCase GeometryCases[] = {
    { "FlipH", { "--flip", "h" }, 8, 6, [](int X, int Y) { return Point(7 - X, Y); } },
    { "FlipV", { "--flip", "v" }, 8, 6, [](int X, int Y) { return Point(X, 5 - Y); } },
    { "FlipFocusOnly", { "--focus", "2,1,6,4", "--flip", "h" }, 8, 6,
        [](int X, int Y) { return InFocus(X, Y) ? Point(7 - X, Y) : Point(X, Y); } },
    // Clockwise: the left column becomes the top row, read from the bottom up.
    { "Rotate90", { "--rotate", "90" }, 6, 8, [](int X, int Y) { return Point(Y, 5 - X); } },
    { "Rotate180", { "--rotate", "180" }, 8, 6, [](int X, int Y) { return Point(7 - X, 5 - Y); } },
    { "Rotate270", { "--rotate", "270" }, 6, 8, [](int X, int Y) { return Point(7 - Y, X); } },
    { "Crop", { "--focus", "2,1,6,4", "--crop" }, 4, 3, [](int X, int Y) { return Point(X + 2, Y + 1); } },
    { "Scale200", { "--scale", "200" }, 16, 12, [](int X, int Y) { return Point(X / 2, Y / 2); } },
    { "WidthKeepsProportions", { "--width", "16" }, 16, 12,
        [](int X, int Y) { return Point(X / 2, Y / 2); } },
    { "HeightKeepsProportions", { "--height", "12" }, 16, 12,
        [](int X, int Y) { return Point(X / 2, Y / 2); } },
};

class GeometrySteps : public CliTest, public ::testing::WithParamInterface<TGeometryCase>
{
};

TEST_P(GeometrySteps, MovePixelsWhereTheyBelong)
{
    const TGeometryCase& Case = GetParam();
    const QString Output = Path("out.bmp");
    const TRun Run = RunCli(QStringList { Input } + Case.Steps + QStringList { Output });
    ASSERT_EQ(Run.Status, 0) << Describe(Run);
    const auto Result = Load(Output);
    ASSERT_TRUE(Result);
    ASSERT_EQ(Result->Width(), Case.Width);
    ASSERT_EQ(Result->Height(), Case.Height);
    for (int Y = 0; Y < Case.Height; ++Y)
        for (int X = 0; X < Case.Width; ++X) {
            // Source names, for each pixel of the result, the pattern pixel whose colour it must
            // have.
            const TPoint S = Case.Source(X, Y);
            EXPECT_EQ(Result->Canvas().Pixels(X, Y), PatternColour(S.X, S.Y)) << "at " << X << "," << Y;
        }
}

INSTANTIATE_TEST_SUITE_P(Cli, GeometrySteps, ::testing::ValuesIn(GeometryCases),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(CliTest, ScaleToHalfTakesEverySecondPixel)
{
    const QString Output = Path("half.bmp");
    const TRun Run = RunCli({ Input, "--scale", "50", Output });
    ASSERT_EQ(Run.Status, 0) << Describe(Run);
    const auto Result = Load(Output);
    ASSERT_TRUE(Result);
    // Halving 8 by 6 gives 4 by 3.
    EXPECT_EQ(Result->Width(), 4);
    EXPECT_EQ(Result->Height(), 3);
}

// ---- Drawing on a new picture ----

TEST_F(CliTest, RectangleToolDrawsTheOutlineOfTheFocusOnANewPicture)
{
    const QString Output = Path("rect.bmp");
    // The outline covers X 2..6 and Y 2..5, so the focus's right and bottom edges are exclusive
    // here too.
    const TRun Run = RunCli({ "--new", "10x8", "--paper", "00ff00", "--pen", "ff0000", "--focus", "2,2,7,6",
        "--tool", "3", Output });
    ASSERT_EQ(Run.Status, 0) << Describe(Run);
    const auto Result = Load(Output);
    ASSERT_TRUE(Result);
    // RenderGrid turns each pixel into the character given for its colour, row by row, and the
    // rows are compared as one text.
    EXPECT_EQ(RenderGrid(*Result, { { clLime, '.' }, { clRed, 'R' } }),
        JoinedRows({
            "..........",
            "..........",
            "..RRRRR...",
            "..R...R...",
            "..R...R...",
            "..RRRRR...",
            "..........",
            "..........",
        }));
}

TEST_F(CliTest, FilledRectangleUsesPenAndFillAndPenWidth)
{
    const QString Output = Path("filled.bmp");
    // With no --paper the grid expects white paper. A pen of width 1 on focus 1,1,8,8 draws the
    // border at X and Y 1..7, and the fill takes the inside, 2..6.
    const TRun Run = RunCli({ "--new", "9x9", "--pen", "0000ff", "--fill", "ffff00", "--pen-width", "1",
        "--focus", "1,1,8,8", "--tool", "4", Output });
    ASSERT_EQ(Run.Status, 0) << Describe(Run);
    const auto Result = Load(Output);
    ASSERT_TRUE(Result);
    EXPECT_EQ(RenderGrid(*Result, { { clWhite, '.' }, { clBlue, 'B' }, { clYellow, 'Y' } }),
        JoinedRows({
            ".........",
            ".BBBBBBB.",
            ".BYYYYYB.",
            ".BYYYYYB.",
            ".BYYYYYB.",
            ".BYYYYYB.",
            ".BYYYYYB.",
            ".BBBBBBB.",
            ".........",
        }));
}

TEST_F(CliTest, NewPictureWithoutStepsIsPaperColoured)
{
    const QString Output = Path("blank.bmp");
    // Colours are given as hex bytes in the order red, green, blue, so 102030 is RGB(0x10, 0x20,
    // 0x30), just as --fill 00ffff is RGB(0, 255, 255) above.
    const TRun Run = RunCli({ "--new", "3x2", "--paper", "102030", Output });
    ASSERT_EQ(Run.Status, 0) << Describe(Run);
    const auto Result = Load(Output);
    ASSERT_TRUE(Result);
    ASSERT_EQ(Result->Width(), 3);
    ASSERT_EQ(Result->Height(), 2);
    for (int Y = 0; Y < 2; ++Y)
        for (int X = 0; X < 3; ++X)
            EXPECT_EQ(Result->Canvas().Pixels(X, Y), RGB(0x10, 0x20, 0x30));
}

// ---- Output kinds and quality ----

TEST_F(CliTest, OutputKindFollowsTheExtensionAndQualityReachesTheJpeg)
{
    const QString Big = Path("big.bmp");
    // A busy picture, so that the quality shows in the file size.
    ASSERT_EQ(RunCli({ "--new", "64x64", "--tool", "60", Big }).Status, 0);
    const QString High = Path("high.jpg");
    const QString Low = Path("low.JPEG");
    const QString Icon = Path("icon.ico");
    // The output kind comes from the extension alone, in any case, as low.JPEG shows.
    ASSERT_EQ(RunCli({ Big, High }).Status, 0);
    ASSERT_EQ(RunCli({ Big, "--quality", "5", Low }).Status, 0);
    ASSERT_EQ(RunCli({ Big, Icon }).Status, 0);
    // At quality 5 the file must be less than half the size of the file saved without --quality.
    EXPECT_LT(QFileInfo(Low).size() * 2, QFileInfo(High).size());

    const TRun Jpeg = RunCli({ "--info", Low });
    EXPECT_EQ(Jpeg.Status, 0) << Describe(Jpeg);
    // --info prints width, height and kind on one line, and a .JPEG file is reported as jpg.
    EXPECT_EQ(Jpeg.Out, "64 64 jpg\n");
    const TRun Ico = RunCli({ "--info", Icon });
    EXPECT_EQ(Ico.Out, "64 64 ico\n");
}

TEST_F(CliTest, PngConvertsBothWaysExactly)
{
    // The pattern has few colours (a palette file); the generated picture has many (RGB).
    const QString Busy = Path("busy.bmp");
    ASSERT_EQ(RunCli({ "--new", "40x30", "--tool", "60", Busy }).Status, 0);
    // Both sources go through the same two paths in turn, so the second round overwrites the first
    // round's files.
    for (const QString& Source : { Input, Busy }) {
        const QString Png = Path("picture.PNG");
        const QString Back = Path("back.bmp");
        const TRun ToPng = RunCli({ Source, Png });
        ASSERT_EQ(ToPng.Status, 0) << Describe(ToPng);
        const TRun FromPng = RunCli({ Png, Back });
        ASSERT_EQ(FromPng.Status, 0) << Describe(FromPng);
        const auto Original = Load(Source);
        const auto Copy = Load(Back);
        ASSERT_TRUE(Original && Copy);
        // Both pictures are compared as 32-bit RGB, so a palette picture and an RGB one with the
        // same pixels count as equal.
        EXPECT_TRUE(Original->Image().convertToFormat(QImage::Format_RGB32)
            == Copy->Image().convertToFormat(QImage::Format_RGB32))
            << Source.toStdString();
        EXPECT_EQ(RunCli({ "--info", Png }).Out,
            QStringLiteral("%1 %2 png\n").arg(Original->Width()).arg(Original->Height()));
    }
}

TEST_F(CliTest, InfoPrintsSizeAndKind)
{
    struct TInfoCase
    {
        QString File;
        QString Line;
    };
    // Each line is width, height and kind, separated by spaces, with one newline.
    const TInfoCase Cases[] = {
        { Input, "8 6 bmp\n" },
        { FixturePath("jpeg/baseline_420.jpg"), "64 32 jpg\n" },
        { FixturePath("ico/bits24.ico"), "32 32 ico\n" },
        { FixturePath("png/rgba16.png"), "64 32 png\n" },
    };
    for (const TInfoCase& Case : Cases) {
        const TRun Run = RunCli({ "--info", Case.File });
        EXPECT_EQ(Run.Status, 0) << Describe(Run);
        EXPECT_TRUE(Run.Err.isEmpty()) << Describe(Run);
        EXPECT_EQ(Run.Out, Case.Line);
    }
}

// ---- Failures ----

struct TUsageCase
{
    const char* Name;
    QStringList Args;
    const char* Says; // a part of the first line
};

// "IN" and "OUT" stand for the test's input and output paths. Says is the text that the first
// error line must contain.
const TUsageCase UsageCases[] = {
    { "NoArguments", {}, "no input and output" },
    { "OnlyInput", { "IN" }, "no output file" },
    { "OutputIsAStep", { "IN", "--grey" }, "no output file" },
    { "OutputWithoutPictureExtension", { "IN", "out.gif" }, "out.gif" },
    { "UnknownStep", { "IN", "--blur", "OUT" }, "--blur" },
    { "StepWithoutValue", { "IN", "--scale", "OUT" }, "--scale" },
    { "QualityOutOfRange", { "IN", "--quality", "0", "OUT" }, "--quality" },
    { "QualityNotANumber", { "IN", "--quality", "9x", "OUT" }, "9x" },
    { "HugeNumber", { "IN", "--pen-width", "99999999999999999999", "OUT" }, "--pen-width" },
    { "BadColour", { "IN", "--pen", "12345g", "OUT" }, "12345g" },
    { "ToolWithoutAutoPerform", { "IN", "--tool", "2", "OUT" }, "--tool" },
    { "RotateByOtherAngle", { "IN", "--rotate", "45", "OUT" }, "--rotate" },
    { "FlipOtherSide", { "IN", "--flip", "x", "OUT" }, "--flip" },
    { "TooFewNumbers", { "IN", "--reduce", "1,2", "OUT" }, "--reduce" },
    { "ByteOutOfRange", { "IN", "--adjust", "0,0,0,256,0,0", "OUT" }, "--adjust" },
    { "FocusWithThreeCorners", { "IN", "--focus", "1,2,3", "OUT" }, "--focus" },
    { "ReplaceBadMethod", { "IN", "--replace", "4,ffffff,000000", "OUT" }, "--replace" },
    { "ReplaceShiftTooFar", { "IN", "--replace", "3,ffffff,32", "OUT" }, "--replace" },
    { "NewWithoutSize", { "--new", "OUT" }, "--new" },
    { "NewTooLarge", { "--new", "32000x32000", "OUT" }, "--new" },
    { "NewEmpty", { "--new", "0x5", "OUT" }, "--new" },
    { "InfoWithoutFile", { "--info" }, "--info" },
    { "LanguageUnknown", { "--lang", "de", "IN", "OUT" }, "--lang" },
    { "ScaleBeyondTheLargestPicture", { "IN", "--width", "32000", "OUT" }, "--width" },
};

class UsageErrors : public CliTest, public ::testing::WithParamInterface<TUsageCase>
{
};

TEST_P(UsageErrors, GiveStatusOneALineAndAPointerToHelp)
{
    const TUsageCase& Case = GetParam();
    const QString Output = Path("out.bmp");
    QStringList Args;
    // The placeholders are swapped for real paths, and any other argument is passed as it is.
    for (const QString& A : Case.Args)
        Args << (A == "IN" ? Input : A == "OUT" ? Output : A);
    const TRun Run = RunCli(Args);
    // Crashed is checked first, so that a crash or timeout is not mistaken for a wrong status.
    ASSERT_FALSE(Run.Crashed);
    EXPECT_EQ(Run.Status, 1) << Describe(Run);
    const QStringList Err = Lines(Run.Err);
    // Exactly two lines are allowed: the message, then the pointer to --help.
    ASSERT_EQ(Err.size(), 2) << Describe(Run);
    EXPECT_TRUE(Err[0].startsWith("vimlo-cli: ")) << Describe(Run);
    EXPECT_TRUE(Err[0].contains(QString::fromUtf8(Case.Says))) << Describe(Run);
    EXPECT_TRUE(Err[1].contains("--help")) << Describe(Run);
    EXPECT_TRUE(Run.Out.isEmpty());
    // A usage error must not leave any output file behind.
    EXPECT_FALSE(QFileInfo::exists(Output));
}

INSTANTIATE_TEST_SUITE_P(Cli, UsageErrors, ::testing::ValuesIn(UsageCases),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(CliTest, UnreadableInputGivesStatusTwoNamingTheFile)
{
    // A text file with a picture extension, so that the extension alone cannot make it readable.
    QFile Text(Path("notes.jpg"));
    ASSERT_TRUE(Text.open(QIODevice::WriteOnly));
    Text.write("this is not a picture\n");
    Text.close();
    const QString Inputs[] = {
        Path("missing.bmp"),
        Path("notes.jpg"),
        FixturePath("bmp/damaged-truncated.bmp"),
        FixturePath("bmp/damaged-huge-size.bmp"),
        FixturePath("bmp/damaged-rle-huge.bmp"),
        FixturePath("jpeg/claims_huge.jpg"),
        FixturePath("jpeg/too_wide.jpg"),
        FixturePath("ico/png_too_large.ico"),
        FixturePath("ico/offset_past_end.ico"),
        FixturePath("png/damaged-truncated.png"),
        FixturePath("png/damaged-claims-huge.png"),
    };
    const QString Output = Path("out.bmp");
    // Each input is tried both as the input of a step and with --info. Both must give status 2 and
    // one line naming the file.
    for (const QString& In : Inputs) {
        for (const QStringList& Args :
            { QStringList { In, "--grey", Output }, QStringList { "--info", In } }) {
            const TRun Run = RunCli(Args);
            ASSERT_FALSE(Run.Crashed) << In.toStdString();
            EXPECT_EQ(Run.Status, 2) << Describe(Run);
            const QStringList Err = Lines(Run.Err);
            ASSERT_EQ(Err.size(), 1) << Describe(Run);
            EXPECT_TRUE(Err[0].startsWith("vimlo-cli: ")) << Describe(Run);
            EXPECT_TRUE(Err[0].contains(In)) << Describe(Run);
            EXPECT_TRUE(Run.Out.isEmpty()) << Describe(Run);
            EXPECT_FALSE(QFileInfo::exists(Output));
        }
    }
}

TEST_F(CliTest, UnwritableOutputGivesStatusThreeAndLeavesAnExistingOneAlone)
{
    // A missing folder.
    const QString Nowhere = Path("no/such/folder/out.bmp");
    // Status 3 marks a failure to write, with one line that names the output path.
    TRun Run = RunCli({ Input, "--grey", Nowhere });
    EXPECT_EQ(Run.Status, 3) << Describe(Run);
    ASSERT_EQ(Lines(Run.Err).size(), 1) << Describe(Run);
    EXPECT_TRUE(Run.Err.startsWith("vimlo-cli: ")) << Describe(Run);
    EXPECT_TRUE(Run.Err.contains(Nowhere)) << Describe(Run);

    // A folder in the place of the output: the new file cannot replace it.
    const QString Taken = Path("taken.bmp");
    // A folder stands where the output should go; it must survive with its file inside.
    ASSERT_TRUE(QDir().mkpath(Taken));
    QFile Inside(Taken + "/keep.txt");
    ASSERT_TRUE(Inside.open(QIODevice::WriteOnly));
    Inside.write("keep");
    Inside.close();
    Run = RunCli({ Input, "--invert", Taken });
    EXPECT_EQ(Run.Status, 3) << Describe(Run);
    EXPECT_TRUE(Run.Err.contains(Taken)) << Describe(Run);
    EXPECT_TRUE(QFileInfo(Taken).isDir());
    EXPECT_EQ(QDir(Taken).entryList(QDir::Files), QStringList { "keep.txt" });

    // An existing file in a folder that cannot be written: written in place it would change.
    if (geteuid() == 0)
        return; // the superuser writes into any folder
    const QString Locked = Path("locked");
    ASSERT_TRUE(QDir().mkpath(Locked));
    const QString Existing = Locked + "/old.bmp";
    ASSERT_TRUE(Pattern().SaveToFile(Existing));
    QFile Old(Existing);
    ASSERT_TRUE(Old.open(QIODevice::ReadOnly));
    const QByteArray Before = Old.readAll();
    Old.close();
    // The folder is left readable and searchable but not writable, so that no new file can be made
    // in it.
    ASSERT_TRUE(QFile::setPermissions(Locked, QFile::ReadOwner | QFile::ExeOwner));
    Run = RunCli({ Input, "--invert", Existing });
    // Write access is restored before any assertion, so that a failed ASSERT cannot leave a folder
    // that the temporary folder cannot remove.
    QFile::setPermissions(Locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Run.Status, 3) << Describe(Run);
    ASSERT_TRUE(Old.open(QIODevice::ReadOnly));
    // The old file's bytes must be unchanged after the failed write.
    EXPECT_EQ(Old.readAll(), Before);
}

TEST_F(CliTest, HelpAndDanish)
{
    const TRun Help = RunCli({ "--help" });
    EXPECT_EQ(Help.Status, 0);
    EXPECT_TRUE(Help.Out.startsWith("Usage:")) << Describe(Help);
    // The help text must name every step and option.
    for (const char* Step : { "--focus", "--pen", "--fill", "--paper", "--pen-width", "--tool", "--grey",
             "--reduce", "--adjust", "--tone", "--tone-dark", "--fade-h", "--fade-v", "--invert", "--replace",
             "--flip", "--rotate", "--scale", "--width", "--height", "--crop", "--quality", "--lang" })
        EXPECT_TRUE(Help.Out.contains(Step)) << Step;

    // --lang da comes before --help and switches the help text to Danish.
    const TRun Dansk = RunCli({ "--lang", "da", "--help" });
    EXPECT_EQ(Dansk.Status, 0);
    EXPECT_TRUE(Dansk.Out.startsWith("Brug:")) << Describe(Dansk);

    // --lang da, given after the input, still makes the usage error for --blur Danish; both lines
    // are compared exactly.
    const TRun Usage = RunCli({ Input, "--lang", "da", "--blur", Path("out.bmp") });
    EXPECT_EQ(Usage.Status, 1);
    EXPECT_EQ(Lines(Usage.Err),
        QStringList(
            { "vimlo-cli: ukendt trin '--blur'", "Skriv 'vimlo-cli --help' for at få mere at vide." }));

    const TRun Missing = RunCli({ "--lang", "da", Path("missing.bmp"), Path("out.bmp") });
    EXPECT_EQ(Missing.Status, 2);
    EXPECT_TRUE(Missing.Err.startsWith("vimlo-cli: kan ikke læse")) << Describe(Missing);
}

TEST_F(CliTest, FadeBlendsTowardsTheFillColourColumnByColumn)
{
    const QString Output = Path("fade.bmp");
    const TRun Run = RunCli(
        { "--new", "10x4", "--paper", "000000", "--pen", "000000", "--fill", "ffffff", "--fade-v", Output });
    ASSERT_EQ(Run.Status, 0) << Describe(Run);
    const auto Result = Load(Output);
    ASSERT_TRUE(Result);
    // Half of a gradient from black towards white over (10 + 1) x (4 + 1) steps, one step per
    // pixel, visited column by column.
    for (int X = 0; X < 10; ++X)
        for (int Y = 0; Y < 4; ++Y) {
            // The step count is (10 + 1) × (4 + 1) = 55, and pixel (X, Y) is step X × 4 + Y + 1
            // when visited column by column. The expected red is half of that share of 255, within
            // 1. At (0, 0) it is 255 / 55 / 2, giving 2; at (9, 3) it is 255 × 40 / 55 / 2, giving
            // 92.
            const double Gradient = 255.0 * (X * 4 + Y + 1) / 55;
            const TColor C = Result->Canvas().Pixels(X, Y);
            EXPECT_NEAR(R(C), int(Gradient / 2), 1) << "at " << X << "," << Y;
            // Equal channels show that the blend stays grey, from the black pen towards the white
            // fill.
            EXPECT_EQ(R(C), G(C));
            EXPECT_EQ(R(C), B(C));
        }
}

} // namespace
