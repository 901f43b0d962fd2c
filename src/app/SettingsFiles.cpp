/*
 * Converts the program's settings record to and from the fixed lines of its text file, and reads
 * and writes the list of open picture paths. ProgSettingsToLines writes the fields in a set order,
 * and ProgSettingsFromLines reads each one back by the same line number. Adding or moving a
 * setting therefore means changing both places alike. Reading starts from the defaults and lets a
 * line reader overwrite a field only when its line exists and parses. The file work itself is left
 * to ReadTextFile and WriteTextFile.
 */
#include "app/SettingsFiles.h"

#include "platform/Folders.h"
#include "util/TextFiles.h"

#include <QFileInfo>

namespace {

// Writes "1" or "0", which TLineReader's One and NotZero both read back as the same value.
QString Flag(bool Value)
{
    return Value ? QStringLiteral("1") : QStringLiteral("0");
}

// A value with a line break would spill onto a second line and shift every later setting down one,
// so it is written as an empty line instead.
QString TextLine(const QString& Value)
{
    return HasLineBreak(Value) ? QString() : Value;
}

// Reads the lines one by one; a line past the end leaves its setting alone.
class TLineReader
{
public:
    // Holds a reference to Lines, so the reader must not outlive the list; ProgSettingsFromLines
    // keeps both in its own scope.
    explicit TLineReader(const QStringList& Lines)
        : FLines(Lines)
    {
    }

    void Text(int Line, QString& Value) const
    {
        if (Has(Line))
            Value = FLines[Line - 1];
    }
    // "1" is on, anything else off.
    void One(int Line, bool& Value) const
    {
        if (Has(Line))
            Value = FLines[Line - 1] == QStringLiteral("1");
    }
    // "0" is off, anything else on.
    void NotZero(int Line, bool& Value) const
    {
        if (Has(Line))
            Value = FLines[Line - 1] != QStringLiteral("0");
    }
    // Spaces around the number are trimmed. A line that is not a number, or lies outside
    // Low..High, leaves Value as it was: with 0..6, " 4 " gives 4, while "7" or "x" keep the
    // default.
    void Number(int Line, int& Value, int Low, int High) const
    {
        if (!Has(Line))
            return;
        bool Ok = false;
        const int Read = FLines[Line - 1].trimmed().toInt(&Ok);
        if (Ok && Read >= Low && Read <= High)
            Value = Read;
    }

private:
    bool Has(int Line) const { return Line <= FLines.size(); }

    const QStringList& FLines;
};

} // namespace

TProgSettings TProgSettings::Defaults()
{
    TProgSettings Settings;
    Settings.GalBib = MapPath(QStringLiteral("C:\\Vimlomappe\\Billeder"));
    Settings.PalFilnavn = MapPath(QStringLiteral("C:\\Vimlomappe\\Programfiler\\Palet\\Mixed.pal"));
    return Settings;
}

QStringList ProgSettingsToLines(const TProgSettings& S)
{
    // Entry i of this list is line i + 1 of the file, the number ProgSettingsFromLines reads it
    // back with.
    return {
        S.English ? QStringLiteral("engelsk") : QStringLiteral("dansk"),
        TextLine(S.DesignName),
        TextLine(S.GalBib),
        TextLine(S.PalFilnavn),
        Flag(S.GemKlip),
        TextLine(S.FontName1),
        TextLine(S.FontName2),
        QString::number(S.FontSize1),
        QString::number(S.FontSize2),
        Flag(S.TransInsert),
        Flag(S.ToolBookBottom),
        QString::number(S.ToolBookPage),
        Flag(S.ToolBookVisible),
        Flag(S.DockPanelVisible),
        Flag(S.ToolLineVisible),
        Flag(S.ShowClipboard),
        Flag(S.ToolLineBottom),
        QString::number(S.LayoutPreset),
    };
}

TProgSettings ProgSettingsFromLines(const QStringList& Lines)
{
    // Starting from the defaults is what lets a short or damaged file keep the default for every
    // line it lacks.
    TProgSettings S = TProgSettings::Defaults();
    const TLineReader Read(Lines);
    Read.Text(2, S.DesignName);
    Read.Text(3, S.GalBib);
    Read.Text(4, S.PalFilnavn);
    Read.One(5, S.GemKlip);
    Read.Text(6, S.FontName1);
    Read.Text(7, S.FontName2);
    Read.Number(8, S.FontSize1, 1, 1000);
    Read.Number(9, S.FontSize2, 1, 1000);
    Read.One(10, S.TransInsert);
    // NotZero turns these two on for any text but "0", even an empty line, whereas the One fields
    // need exactly "1".
    Read.NotZero(11, S.ToolBookBottom);
    Read.Number(12, S.ToolBookPage, 0, 6);
    Read.One(13, S.ToolBookVisible);
    Read.One(14, S.DockPanelVisible);
    Read.One(15, S.ToolLineVisible);
    Read.One(16, S.ShowClipboard);
    Read.NotZero(17, S.ToolLineBottom);
    Read.Number(18, S.LayoutPreset, 0, 3);
    return S;
}

TProgSettings ReadProgSettings(const QString& FileName, bool* Exists)
{
    QStringList Lines;
    // A folder or a missing path counts as not read, so Exists is false and the defaults come
    // back.
    const bool Read = QFileInfo(FileName).isFile() && ReadTextFile(FileName, Lines);
    if (Exists)
        *Exists = Read;
    return Read ? ProgSettingsFromLines(Lines) : TProgSettings::Defaults();
}

bool WriteProgSettings(const QString& FileName, const TProgSettings& Settings, QString* Error)
{
    return WriteTextFile(FileName, ProgSettingsToLines(Settings), Error);
}

QStringList ReadOpenFiles(const QString& FileName)
{
    QStringList Lines;
    if (!QFileInfo(FileName).isFile() || !ReadTextFile(FileName, Lines))
        return {};
    // Drops every empty line, a trailing one included, so no empty path is returned.
    Lines.removeAll(QString());
    return Lines;
}

bool WriteOpenFiles(const QString& FileName, const QStringList& Paths, QString* Error)
{
    QStringList Lines;
    for (const QString& Path : Paths) {
        // Each kept path fits on one line, so ReadOpenFiles gives back exactly this list.
        if (!Path.isEmpty() && !HasLineBreak(Path))
            Lines.append(Path);
    }
    return WriteTextFile(FileName, Lines, Error);
}
