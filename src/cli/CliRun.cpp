/*
 * Carries out a parsed vimlo-cli command on one TImagePic that TCliRunner owns and never shows.
 * Run picks the mode: Help prints the text, Info loads the file quietly and prints its size and
 * kind, and Convert reads the input (or waits to make a blank picture), passes each step through
 * RunStep and Apply in order, then writes the output. The focus from the last Focus step stays in
 * the runner and is pushed back to the control before every later step, because the control's
 * operations work on its focus. Each failure prints one line to Err and becomes a TCliStatus exit
 * code.
 */
#include "cli/CliRun.h"

#include "cli/CliTexts.h"
#include "picture/ImagePic.h"
#include "util/PictureFiles.h"

#include <exception>
#include <memory>
#include <optional>

namespace {

// The corners of the last --focus step, kept so that RunStep can set the control's focus again
// before each later step.
struct TFocus
{
    int X1;
    int Y1;
    int X2;
    int Y2;
};

// A step that only changes a setting and needs no picture.
bool IsSetting(TStepKind Kind)
{
    // Settings never call EnsurePicture, so the blank picture of a --new is made only when a
    // picture step needs it, after the settings before that step have reached the control.
    switch (Kind) {
    case TStepKind::Focus:
    case TStepKind::Pen:
    case TStepKind::Fill:
    case TStepKind::Paper:
    case TStepKind::PenWidth:
    case TStepKind::Quality:
        return true;
    default:
        return false;
    }
}

// Maps the name's extension to the word that Info prints; Jpeg and an unknown extension both fall
// through to jpg.
QString KindOf(const QString& FileName)
{
    switch (PictureKindOf(FileName)) {
    case TPictureKind::Bmp:
        return QStringLiteral("bmp");
    case TPictureKind::Ico:
        return QStringLiteral("ico");
    case TPictureKind::Png:
        return QStringLiteral("png");
    case TPictureKind::Jpeg:
    case TPictureKind::None:
        break;
    }
    return QStringLiteral("jpg");
}

// bad_alloc gets a fixed text because its what() string depends on the implementation; any other
// exception gives its own what() in the local 8-bit encoding.
QString ExceptionText(const std::exception& E)
{
    if (dynamic_cast<const std::bad_alloc*>(&E))
        return QStringLiteral("not enough memory");
    return QString::fromLocal8Bit(E.what());
}

class TCliRunner
{
public:
    TCliRunner(const TCliCommand& Command, QTextStream& Out, QTextStream& Err)
        : C(Command)
        , FOut(Out)
        , FErr(Err)
    {
        // The control is set up before anything is read, and its messages follow the command's
        // language.
        Pic->SetAutoDim(true);
        Pic->SetSprog(C.Danish ? stDansk : stEngelsk);
    }

    int Run()
    {
        switch (C.Mode) {
        case TCliMode::Help:
            FOut << CliHelp(C.Danish);
            return csWritten;
        case TCliMode::Info:
            return Info();
        case TCliMode::Convert:
            break;
        }
        // With NewPicture nothing is read here, because EnsurePicture makes the blank picture
        // later. The first refused step stops the run with csUsage, and nothing is written.
        if (!C.NewPicture && !Read())
            return csUnreadable;
        for (const TStep& S : C.Steps)
            if (!RunStep(S))
                return csUsage;
        return Write();
    }

private:
    QString Say(const char* English, const char* Dansk) const { return CliText(C.Danish, English, Dansk); }

    void Fail(const QString& Line) { FErr << "vimlo-cli: " << Line << Qt::endl; }

    int Info()
    {
        if (!ReadInto(C.Input, true))
            return csUnreadable;
        // Prints a line such as '640 480 png'; the kind comes from the name's extension, not from
        // the file's contents.
        FOut << Pic->Picture().Width() << ' ' << Pic->Picture().Height() << ' ' << KindOf(C.Input)
             << Qt::endl;
        return csWritten;
    }

    bool Read() { return ReadInto(C.Input, false); }

    bool ReadInto(const QString& FileName, bool Quiet)
    {
        QString Why;
        try {
            // Info uses InitBitmap and Convert uses LoadBitmap. Either way, a false result or an
            // exception becomes one 'cannot read' line, and the caller returns csUnreadable.
            if (Quiet ? Pic->InitBitmap(FileName) : Pic->LoadBitmap(FileName))
                return true;
            Why = Pic->FileError();
        } catch (const std::exception& E) {
            Why = ExceptionText(E);
        }
        Fail(Say("cannot read '%1': %2", "kan ikke læse '%1': %2").arg(FileName, Why));
        return false;
    }

    // The new picture is made before the first step that works on a picture.
    bool EnsurePicture()
    {
        // Made is set before NewBitmap runs, so NewBitmap is tried only once; a failure ends the
        // run through RunStep or Write.
        if (!C.NewPicture || Made)
            return true;
        Made = true;
        return Pic->NewBitmap(C.NewWidth, C.NewHeight);
    }

    void ShowFocus()
    {
        // Without a --focus, the focus is the whole picture, from 0,0 to width,height.
        if (Focus)
            Pic->NewFocusRect(Focus->X1, Focus->Y1, Focus->X2, Focus->Y2);
        else
            Pic->NewFocusRect(0, 0, Pic->Picture().Width(), Pic->Picture().Height());
    }

    bool RunStep(const TStep& S)
    {
        try {
            // A setting never makes the new picture, and the focus is shown again only when there
            // is a picture to hold it.
            if (!IsSetting(S.Kind) && !EnsurePicture())
                return Refused(
                    S, Say("no memory for the new picture", "ingen hukommelse til det nye billede"));
            if (!Pic->Picture().Empty())
                ShowFocus();
            // Only the scaling steps can return false from Apply, which is why this message is
            // about size; exceptions from any step also become one line.
            if (!Apply(S))
                return Refused(
                    S, Say("the picture cannot take that size", "billedet kan ikke få den størrelse"));
        } catch (const std::exception& E) {
            return Refused(S, ExceptionText(E));
        }
        return true;
    }

    bool Refused(const TStep& S, const QString& Why)
    {
        // Names the option as typed, as in "'--scale 0': ...", followed by the help pointer.
        Fail(QStringLiteral("'%1': %2").arg(S.Text, Why));
        FErr << CliHelpPointer(C.Danish) << Qt::endl;
        return false;
    }

    // Runs one step on the control; False when the control refused it.
    bool Apply(const TStep& S)
    {
        const auto& A = S.Args;
        // Byte narrows an argument to uint8_t for the operations that take bytes.
        const auto Byte = [&A](std::size_t I) { return std::uint8_t(A[I]); };
        TImagePic& P = *Pic;
        switch (S.Kind) {
        case TStepKind::Focus:
            // The focus is stored and shown at once, so a Crop or drawing step later in the same
            // run finds it.
            Focus = TFocus { A[0], A[1], A[2], A[3] };
            ShowFocus();
            return true;
        case TStepKind::Pen:
            P.SetPenColor(TColor(A[0]));
            return true;
        case TStepKind::Fill:
            P.SetBrushColor(TColor(A[0]));
            return true;
        case TStepKind::Paper:
            P.SetPapirfarve(TColor(A[0]));
            return true;
        case TStepKind::PenWidth:
            P.SetPenWidth(A[0]);
            return true;
        case TStepKind::Quality:
            P.SetJpgKvalitet(A[0]);
            return true;
        case TStepKind::Tool:
            P.MakeTool(A[0], true);
            return true;
        case TStepKind::Grey:
            P.MakeGray();
            return true;
        case TStepKind::Reduce:
            P.ReducerFarver(Byte(0), Byte(1), Byte(2));
            return true;
        case TStepKind::Adjust:
            P.JusterFarver(Byte(0), Byte(1), Byte(2), Byte(3), Byte(4), Byte(5));
            return true;
        case TStepKind::Tone:
        case TStepKind::ToneDark:
            P.Toning(A[0], S.Kind == TStepKind::Tone);
            return true;
        case TStepKind::FadeH:
        case TStepKind::FadeV:
            P.IntFade(S.Kind == TStepKind::FadeH);
            return true;
        case TStepKind::Invert:
            P.Inverter();
            return true;
        case TStepKind::Replace:
            // Replace is given as method, colour, value, but the control takes the two colours
            // first and the method last.
            P.UdskiftPixels(TColor(A[1]), TColor(A[2]), Byte(0));
            return true;
        case TStepKind::Flip:
            // A[0] picks which of the two flags is set: 0 sets the first and 1 sets the second,
            // while the third flag stays false.
            P.Spejlvend(A[0] == 0, A[0] == 1, false);
            return true;
        // For example, 90 becomes 4 - 1 = 3 counter-clockwise quarter turns, 180 becomes 2 and 270
        // becomes 1; each equals the clockwise turn that was asked for.
        case TStepKind::Rotate:
            // The control turns counter-clockwise by quarter turns.
            P.Drej(4 - A[0] / 90);
            return true;
        case TStepKind::Scale:
            return P.ScalePicture(A[0]);
        case TStepKind::Width:
            return P.ScaleHeight(A[0]);
        case TStepKind::Height:
            return P.ScaleWidth(A[0]);
        case TStepKind::Crop:
            P.CutToFocus();
            return true;
        }
        return true;
    }

    int Write()
    {
        QString Why;
        try {
            // A --new with no picture steps still makes its picture here, so the output is never
            // written from an empty control.
            if (!EnsurePicture()) {
                Fail(Say("no memory for the new picture", "ingen hukommelse til det nye billede"));
                return csUnwritable;
            }
            if (Pic->SaveBitmap(C.Output))
                return csWritten;
            Why = Pic->FileError();
        } catch (const std::exception& E) {
            Why = ExceptionText(E);
        }
        Fail(Say("cannot write '%1': %2", "kan ikke skrive '%1': %2").arg(C.Output, Why));
        return csUnwritable;
    }

    const TCliCommand& C;
    QTextStream& FOut;
    QTextStream& FErr;
    std::unique_ptr<TImagePic> Pic = std::make_unique<TImagePic>();
    std::optional<TFocus> Focus;
    bool Made = false;
};

} // namespace

// The runner exists only for this call, and its picture control goes with it.
int RunCliCommand(const TCliCommand& Command, QTextStream& Out, QTextStream& Err)
{
    return TCliRunner(Command, Out, Err).Run();
}
