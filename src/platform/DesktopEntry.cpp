/*
 * Turns a program file into the command that starts it. A plain executable is run as it is. A
 * desktop entry goes through several steps: its "[Desktop Entry]" group is read line by line, its
 * Exec value is split into arguments with quote handling, and its field codes are replaced by the
 * document, giving a TProgramStart. Splitting and expansion only run after the entry has been read
 * successfully, and each failure leaves a reason in Error.
 */
#include "platform/DesktopEntry.h"

#include "util/TextFiles.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The largest desktop entry read; real ones are a few kilobytes.
constexpr qint64 MaxEntryBytes = qint64(1) << 20;

void Report(QString* Error, const QString& Message)
{
    if (Error)
        *Error = Message;
}

// Undoes the escapes of a desktop entry's string value.
QString Unescape(const QString& Value)
{
    QString Result;
    Result.reserve(Value.size());
    for (qsizetype I = 0; I < Value.size(); ++I) {
        const QChar C = Value[I];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (C != u'\\' || I + 1 >= Value.size()) {
            Result += C;
            continue;
        }
        const QChar Next = Value[++I];
        switch (Next.unicode()) {
        case u's':
            Result += u' ';
            break;
        case u'n':
            Result += u'\n';
            break;
        case u't':
            Result += u'\t';
            break;
        case u'r':
            Result += u'\r';
            break;
        case u'\\':
            Result += u'\\';
            break;
        // An unknown escape keeps both characters, so "\x" stays "\x".
        default:
            Result += C;
            Result += Next;
        }
    }
    return Result;
}

bool IsFileCode(QChar Code)
{
    return Code == u'f' || Code == u'F' || Code == u'u' || Code == u'U';
}

// The folder of the program Command runs: found on the search path when it is a bare name.
QString ProgramFolder(const QString& Command)
{
    const QString Found = Command.contains(u'/') ? Command : QStandardPaths::findExecutable(Command);
    return Found.isEmpty() ? QString() : QFileInfo(Found).absolutePath();
}

} // namespace

bool IsDesktopEntry(const QString& FileName)
{
    return FileName.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive);
}

bool ReadDesktopEntry(const QString& FileName, TDesktopEntry& Entry)
{
    QStringList Lines;
    if (!ReadTextFile(FileName, Lines, nullptr, MaxEntryBytes))
        return false;
    TDesktopEntry Read;
    bool InGroup = false;
    bool HasExec = false;
    for (const QString& Raw : Lines) {
        const QString Line = Raw.trimmed();
        if (Line.isEmpty() || Line.startsWith(u'#'))
            continue;
        if (Line.startsWith(u'[')) {
            // Any other group header ends the wanted group, and its keys are ignored until
            // "[Desktop Entry]" appears again.
            InGroup = Line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype Equals = Line.indexOf(u'=');
        // Equals <= 0 skips lines that have no '=' or have an empty key before it.
        if (!InGroup || Equals <= 0)
            continue;
        const QString Key = Line.left(Equals).trimmed();
        const QString Value = Unescape(Line.mid(Equals + 1).trimmed());
        if (Key == QStringLiteral("Name"))
            Read.Name = Value;
        else if (Key == QStringLiteral("Exec")) {
            Read.Exec = Value;
            HasExec = true;
        } else if (Key == QStringLiteral("Icon"))
            Read.Icon = Value;
        else if (Key == QStringLiteral("Path"))
            Read.Path = Value;
    }
    // Entry is left untouched unless the group gave an Exec key; a key that appears twice keeps
    // its later value.
    if (!HasExec)
        return false;
    Entry = Read;
    return true;
}

bool SplitExec(const QString& Exec, QStringList& Arguments)
{
    Arguments.clear();
    QString Current;
    bool InArgument = false;
    bool Quoted = false;
    for (qsizetype I = 0; I < Exec.size(); ++I) {
        const QChar C = Exec[I];
        // Inside quotes blanks are kept: a "b c" d gives the three arguments a, b c and d.
        if (Quoted) {
            if (C == u'"')
                Quoted = false;
            else if (C == u'\\' && I + 1 < Exec.size())
                Current += Exec[++I];
            else
                Current += C;
        } else if (C == u' ' || C == u'\t') {
            if (InArgument)
                Arguments << Current;
            Current.clear();
            InArgument = false;
        } else if (C == u'"') {
            Quoted = true;
            InArgument = true;
        } else {
            Current += C;
            InArgument = true;
        }
    }
    if (InArgument)
        Arguments << Current;
    // An empty first argument means there is no program to run, as with an Exec of "" or of only
    // blanks.
    if (Quoted || Arguments.isEmpty() || Arguments.first().isEmpty()) {
        Arguments.clear();
        return false;
    }
    return true;
}

QStringList ExpandFieldCodes(const QStringList& Arguments, const QString& Document)
{
    QStringList Result;
    for (const QString& Argument : Arguments) {
        QString Expanded;
        bool HadCode = false;
        for (qsizetype I = 0; I < Argument.size(); ++I) {
            const QChar C = Argument[I];
            if (C != u'%' || I + 1 >= Argument.size()) {
                Expanded += C;
                continue;
            }
            const QChar Code = Argument[++I];
            if (Code == u'%') {
                Expanded += u'%';
                continue;
            }
            HadCode = true;
            // Non-file codes such as %i or %c add nothing.
            if (IsFileCode(Code))
                Expanded += Document;
        }
        // An argument that held a code but expanded to nothing is dropped, as %U is with no
        // document; --x=%f is kept as --x=.
        if (!(HadCode && Expanded.isEmpty()))
            Result << Expanded;
    }
    return Result;
}

bool ProgramStartFor(
    const QString& ProgramFile, const QString& Document, TProgramStart& Start, QString* Error)
{
    if (!IsDesktopEntry(ProgramFile)) {
        const QFileInfo Info(ProgramFile);
        // absoluteFilePath resolves a relative ProgramFile against the current folder now, not
        // when the program starts.
        Start = TProgramStart { Info.absoluteFilePath(), {}, Info.absolutePath() };
        if (!Document.isEmpty())
            Start.Arguments << Document;
        return true;
    }
    TDesktopEntry Entry;
    if (!ReadDesktopEntry(ProgramFile, Entry)) {
        Report(Error, QStringLiteral("%1 is not a readable desktop entry.").arg(ProgramFile));
        return false;
    }
    QStringList Command;
    if (!SplitExec(Entry.Exec, Command)) {
        Report(Error, QStringLiteral("The Exec line of %1 is damaged.").arg(ProgramFile));
        return false;
    }
    const QString Program = Command.takeFirst();
    // A bare program name that is not on the search path, with no Path in the entry, gets an empty
    // working folder.
    const QString Folder = !Entry.Path.isEmpty() ? Entry.Path : ProgramFolder(Program);
    Start = TProgramStart { Program, ExpandFieldCodes(Command, Document), Folder };
    return true;
}
