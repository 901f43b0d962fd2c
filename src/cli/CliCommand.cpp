/*
 * Turns the batch-mode arguments into a TCliCommand: language, mode, input file or new size,
 * output file and an ordered list of steps. Each step option has a row in Options giving its kind,
 * the shape of its value and its range. ParseSteps finds the row, takes the next argument as the
 * value, and ParseValue fills Step.Args from it. Parsing stops at the first bad argument and
 * returns a Danish or English message in TCliParse. "--lang" is removed first so it may stand
 * anywhere, and in the processing modes the last argument is the output file.
 */
#include "cli/CliCommand.h"

#include "cli/CliTexts.h"
#include "picture/ImagePic.h"
#include "platform/Colors.h"
#include "platform/PixelFormat.h"
#include "util/PictureFiles.h"

#include <QRegularExpression>
#include <limits>
#include <optional>

namespace {

// What follows an option on the command line.
enum class TValue {
    // No value: ParseSteps does not use the next argument.
    None,
    Number, // one whole number within Min..Max
    Numbers, // Count numbers within Min..Max, separated by commas
    Colour, // RRGGBB in hexadecimal
    Rect, // X1,Y1,X2,Y2
    Replace, // METHOD,COLOUR,VALUE
    FlipSide, // h or v
    Turn // 90, 180 or 270
};

// Count is how many comma-separated parts the value must have. Min and Max bound each number, and
// for Replace they bound the method. Rows for Colour, FlipSide and Turn leave Min and Max at 0 and
// do not read them.
struct TOptionSpec
{
    const char* Name;
    TStepKind Kind;
    TValue Value;
    int Count;
    int Min;
    int Max;
};

// The largest focus coordinate accepted; the control clips every area to the picture.
constexpr int MaxCoordinate = 1'000'000;

// FindOption compares names exactly, so "--Pen" is unknown. Rect allows negative focus coordinates
// down to -MaxCoordinate.
constexpr TOptionSpec Options[] = {
    { "--focus", TStepKind::Focus, TValue::Rect, 4, -MaxCoordinate, MaxCoordinate },
    { "--pen", TStepKind::Pen, TValue::Colour, 1, 0, 0 },
    { "--fill", TStepKind::Fill, TValue::Colour, 1, 0, 0 },
    { "--paper", TStepKind::Paper, TValue::Colour, 1, 0, 0 },
    { "--pen-width", TStepKind::PenWidth, TValue::Number, 1, 1, 1000 },
    { "--tool", TStepKind::Tool, TValue::Number, 1, 0, 1000 },
    { "--grey", TStepKind::Grey, TValue::None, 0, 0, 0 },
    { "--reduce", TStepKind::Reduce, TValue::Numbers, 3, 0, 255 },
    { "--adjust", TStepKind::Adjust, TValue::Numbers, 6, 0, 255 },
    { "--tone", TStepKind::Tone, TValue::Number, 1, 0, 255 },
    { "--tone-dark", TStepKind::ToneDark, TValue::Number, 1, 0, 255 },
    { "--fade-h", TStepKind::FadeH, TValue::None, 0, 0, 0 },
    { "--fade-v", TStepKind::FadeV, TValue::None, 0, 0, 0 },
    { "--invert", TStepKind::Invert, TValue::None, 0, 0, 0 },
    { "--replace", TStepKind::Replace, TValue::Replace, 3, 0, 3 },
    { "--flip", TStepKind::Flip, TValue::FlipSide, 1, 0, 0 },
    { "--rotate", TStepKind::Rotate, TValue::Turn, 1, 0, 0 },
    { "--scale", TStepKind::Scale, TValue::Number, 1, 1, 100'000 },
    { "--width", TStepKind::Width, TValue::Number, 1, 1, MaxPictureSide },
    { "--height", TStepKind::Height, TValue::Number, 1, 1, MaxPictureSide },
    { "--crop", TStepKind::Crop, TValue::None, 0, 0, 0 },
    { "--quality", TStepKind::Quality, TValue::Number, 1, 1, 100 },
};

const TOptionSpec* FindOption(const QString& Name)
{
    for (const TOptionSpec& O : Options)
        if (Name == QLatin1String(O.Name))
            return &O;
    return nullptr;
}

std::optional<int> ParseNumber(const QString& Text, int Min, int Max)
{
    // At most nine digits, so toInt cannot overflow before the range check. A sign is allowed,
    // while spaces, empty text and "1e3" are refused; "+12" gives 12.
    static const QRegularExpression Whole(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (!Whole.match(Text).hasMatch())
        return std::nullopt;
    const int Value = Text.toInt();
    if (Value < Min || Value > Max)
        return std::nullopt;
    return Value;
}

// RRGGBB (a leading # allowed) as a colour value $00BBGGRR.
std::optional<TColor> ParseColour(QString Text)
{
    if (Text.startsWith(QLatin1Char('#')))
        Text.remove(0, 1);
    static const QRegularExpression Hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!Hex.match(Text).hasMatch())
        return std::nullopt;
    // For example, "FF8000" gives Value 0xFF8000, which splits into red 255, green 128 and blue 0
    // for RGB.
    const unsigned Value = Text.toUInt(nullptr, 16);
    return RGB(int((Value >> 16) & 0xFF), int((Value >> 8) & 0xFF), int(Value & 0xFF));
}

// Reads the value of one option into Step; False when it does not fit.
bool ParseValue(const TOptionSpec& Spec, const QString& Text, TStep& Step)
{
    // Split once for every kind. For single-number options, a comma makes Parts longer than Count,
    // so "5,6" fails.
    const QStringList Parts = Text.split(QLatin1Char(','));
    switch (Spec.Value) {
    case TValue::None:
        return true;
    case TValue::Number:
    case TValue::Numbers:
    case TValue::Rect: {
        if (Parts.size() != Spec.Count)
            return false;
        for (int I = 0; I < Spec.Count; ++I) {
            const std::optional<int> N = ParseNumber(Parts[I], Spec.Min, Spec.Max);
            if (!N)
                return false;
            Step.Args[std::size_t(I)] = *N;
        }
        // A tool number within 0..1000 is accepted only when MakeToolUndoText gives it a non-empty
        // text.
        if (Spec.Kind == TStepKind::Tool)
            return !TImagePic::MakeToolUndoText(Step.Args[0], false).isEmpty();
        return true;
    }
    case TValue::Colour: {
        // The whole text goes to ParseColour and Parts is ignored, so any comma fails the
        // hexadecimal match.
        const std::optional<TColor> C = ParseColour(Text);
        if (C)
            Step.Args[0] = int(*C);
        return C.has_value();
    }
    case TValue::Replace: {
        if (Parts.size() != 3)
            return false;
        // The method must lie within the row's 0..3.
        const std::optional<int> Method = ParseNumber(Parts[0], Spec.Min, Spec.Max);
        const std::optional<TColor> Old = ParseColour(Parts[1]);
        if (!Method || !Old)
            return false;
        // Method 3 shifts by a number of bits; the others take a colour.
        const std::optional<TColor> New
            = *Method == 3 ? std::optional<TColor>(ParseNumber(Parts[2], 0, 31)) : ParseColour(Parts[2]);
        if (!New)
            return false;
        // All six args are assigned, so the unused ones become 0.
        Step.Args = { *Method, int(*Old), int(*New), 0, 0, 0 };
        return true;
    }
    case TValue::FlipSide:
        if (Text != QLatin1String("h") && Text != QLatin1String("v"))
            return false;
        // "h" is stored as 0 and "v" as 1; uppercase letters are refused.
        Step.Args[0] = Text == QLatin1String("h") ? 0 : 1;
        return true;
    case TValue::Turn: {
        // The range 90..270 together with the multiple-of-90 test leaves only 90, 180 and 270.
        const std::optional<int> Degrees = ParseNumber(Text, 90, 270);
        if (!Degrees || *Degrees % 90 != 0)
            return false;
        Step.Args[0] = *Degrees;
        return true;
    }
    }
    // Reached only for a TValue the switch does not name.
    return false;
}

QString ExpectedValue(const TOptionSpec& Spec, bool Danish)
{
    switch (Spec.Value) {
    case TValue::None:
        return {};
    case TValue::Number:
        // The tool message lists the accepted tools instead of the 0..1000 range the row holds.
        if (Spec.Kind == TStepKind::Tool)
            return CliText(Danish, "a tool that draws on the focus: 3-8, 22, 30-34, 40, 60-65, 70, 71 or 80",
                "et værktøj der tegner på fokus: 3-8, 22, 30-34, 40, 60-65, 70, 71 eller 80");
        // For "--pen-width" this reads "a whole number from 1 to 1000".
        return CliText(Danish, "a whole number from %1 to %2", "et helt tal fra %1 til %2")
            .arg(Spec.Min)
            .arg(Spec.Max);
    case TValue::Numbers:
        return CliText(Danish, "%3 whole numbers from %1 to %2, separated by commas",
            "%3 hele tal fra %1 til %2, adskilt af kommaer")
            .arg(Spec.Min)
            .arg(Spec.Max)
            .arg(Spec.Count);
    case TValue::Rect:
        return CliText(Danish, "X1,Y1,X2,Y2", "X1,Y1,X2,Y2");
    case TValue::Colour:
        return CliText(Danish, "a colour RRGGBB in hexadecimal", "en farve RRGGBB i hexadecimal");
    case TValue::Replace:
        return CliText(Danish,
            "METHOD,COLOUR,VALUE: a method 0-3, a colour RRGGBB and a colour RRGGBB "
            "(for method 3 a shift of 0-31 bits)",
            "METODE,FARVE,VÆRDI: en metode 0-3, en farve RRGGBB og en farve RRGGBB "
            "(for metode 3 et skift på 0-31 bit)");
    case TValue::FlipSide:
        return CliText(Danish, "h or v", "h eller v");
    case TValue::Turn:
        return CliText(Danish, "90, 180 or 270", "90, 180 eller 270");
    }
    return {};
}

// WIDTHxHEIGHT of a new picture.
bool ParseSize(const QString& Text, int& Width, int& Height)
{
    // Only a lowercase 'x' separates the sides, so "640X480" is refused. Sides within range can
    // still be refused when PictureSizeAllowed rejects the pair, which the error message describes
    // as a limit on the total number of pixels.
    const QStringList Parts = Text.split(QLatin1Char('x'));
    if (Parts.size() != 2)
        return false;
    const std::optional<int> W = ParseNumber(Parts[0], 1, MaxPictureSide);
    const std::optional<int> H = ParseNumber(Parts[1], 1, MaxPictureSide);
    if (!W || !H || !PictureSizeAllowed(*W, *H))
        return false;
    Width = *W;
    Height = *H;
    return true;
}

TCliParse Refuse(TCliParse Result, const QString& Error)
{
    // Everything parsed so far, such as the language, is kept alongside the message.
    Result.Ok = false;
    Result.Error = Error;
    return Result;
}

// Takes "--lang da|en" out of the arguments wherever it stands.
bool TakeLanguage(QStringList& Args, bool& Danish, QString& Error)
{
    for (qsizetype I = 0; I < Args.size(); ++I) {
        if (Args[I] != QLatin1String("--lang"))
            continue;
        if (I + 1 >= Args.size()
            || (Args[I + 1] != QLatin1String("da") && Args[I + 1] != QLatin1String("en"))) {
            // The message uses the language known so far: the default or an earlier "--lang".
            Error = CliText(Danish, "'--lang' needs 'da' or 'en'", "'--lang' skal have 'da' eller 'en'");
            return false;
        }
        Danish = Args[I + 1] == QLatin1String("da");
        Args.remove(I, 2);
        --I;
    }
    return true;
}

// Arguments First up to End (exclusive) are steps; End leaves out the output file. Steps are kept
// in command-line order.
bool ParseSteps(const QStringList& Args, qsizetype First, qsizetype End, TCliParse& Result)
{
    const bool Danish = Result.Command.Danish;
    for (qsizetype I = First; I < End; ++I) {
        const TOptionSpec* Spec = FindOption(Args[I]);
        if (!Spec) {
            Result.Error = CliText(Danish, "unknown step '%1'", "ukendt trin '%1'").arg(Args[I]);
            return false;
        }
        TStep Step;
        Step.Kind = Spec->Kind;
        Step.Text = Args[I];
        if (Spec->Value != TValue::None) {
            // A value-taking option just before the output file has nothing left to read as its
            // value.
            if (I + 1 >= End) {
                Result.Error = CliText(Danish, "'%1' needs a value: %2", "'%1' skal have en værdi: %2")
                                   .arg(Args[I], ExpectedValue(*Spec, Danish));
                return false;
            }
            ++I;
            // Step.Text keeps the option and its value, for example "--pen-width 3".
            Step.Text += QLatin1Char(' ') + Args[I];
            if (!ParseValue(*Spec, Args[I], Step)) {
                Result.Error = CliText(Danish, "'%1': '%2' is not %3", "'%1': '%2' er ikke %3")
                                   .arg(Args[I - 1], Args[I], ExpectedValue(*Spec, Danish));
                return false;
            }
        }
        Result.Command.Steps.push_back(Step);
    }
    return true;
}

} // namespace

bool IsPictureFileName(const QString& FileName)
{
    return PictureKindOf(FileName) != TPictureKind::None;
}

TCliParse ParseCliArguments(const QStringList& Arguments)
{
    TCliParse Result;
    QStringList Args = Arguments;
    QString Error;
    // The language comes first so that every later message uses it.
    if (!TakeLanguage(Args, Result.Command.Danish, Error))
        return Refuse(std::move(Result), Error);
    const bool Danish = Result.Command.Danish;
    TCliCommand& C = Result.Command;

    // Empty also when "--lang da" was the only argument.
    if (Args.isEmpty())
        return Refuse(std::move(Result),
            CliText(Danish, "no input and output files given", "ingen inddata- og uddatafil angivet"));
    // Help is recognised only as the first argument, and anything after it is ignored.
    if (Args[0] == QLatin1String("--help") || Args[0] == QLatin1String("-h")) {
        C.Mode = TCliMode::Help;
        Result.Ok = true;
        return Result;
    }
    if (Args[0] == QLatin1String("--info")) {
        if (Args.size() != 2)
            return Refuse(std::move(Result),
                CliText(Danish, "'--info' takes exactly one file", "'--info' skal have præcis én fil"));
        C.Mode = TCliMode::Info;
        C.Input = Args[1];
        Result.Ok = true;
        return Result;
    }

    qsizetype First = 1;
    // With "--new" the size is the second argument, Input stays empty and the steps start at index
    // 2.
    if (Args[0] == QLatin1String("--new")) {
        if (Args.size() < 2 || !ParseSize(Args[1], C.NewWidth, C.NewHeight))
            return Refuse(std::move(Result),
                CliText(Danish, "'--new' needs WIDTHxHEIGHT, each from 1 to %1 and at most %2 pixels in all",
                    "'--new' skal have BREDDExHØJDE, hver fra 1 til %1 og højst %2 pixels i alt")
                    .arg(MaxPictureSide)
                    .arg(MaxPicturePixels));
        C.NewPicture = true;
        First = 2;
    } else if (Args[0].startsWith(QLatin1String("--"))) {
        return Refuse(std::move(Result),
            CliText(Danish, "the first argument must be an input file, --new, --info or --help; got '%1'",
                "første argument skal være en inddatafil, --new, --info eller --help; fik '%1'")
                .arg(Args[0]));
    } else {
        C.Input = Args[0];
    }

    // Refuses "in.png" alone (size 1, First 1), "--new 10x10" alone, and "in.png --grey", whose
    // last argument is an option.
    if (Args.size() <= First || Args.last().startsWith(QLatin1String("--")))
        return Refuse(std::move(Result),
            CliText(Danish, "no output file given (the last argument)",
                "ingen uddatafil angivet (sidste argument)"));
    C.Output = Args.last();
    // Only the output name's extension is checked here; the input file is not examined.
    if (!IsPictureFileName(C.Output))
        return Refuse(std::move(Result),
            CliText(Danish, "the output file '%1' must end in .bmp, .jpg, .jpeg, .ico or .png",
                "uddatafilen '%1' skal ende på .bmp, .jpg, .jpeg, .ico eller .png")
                .arg(C.Output));
    // On failure ParseSteps has already set Error, and Ok is left unset.
    if (!ParseSteps(Args, First, Args.size() - 1, Result))
        return Result;
    Result.Ok = true;
    return Result;
}
