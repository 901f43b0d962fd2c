// The two small text files the main window keeps from one run to the next:
// Progstring.txt, its text-valued settings in exactly 18 lines, and OpenFiles.txt, the
// pictures that were open when the program closed, one full path per line.
#pragma once

#include <QString>
#include <QStringList>

// The settings of Progstring.txt. The defaults are those used when the file is missing.
struct TProgSettings
{
    bool English = false; // line 1, written only
    QString DesignName = QStringLiteral("Sky");
    QString GalBib; // the picture box's folder
    QString PalFilnavn; // the current palette file
    bool GemKlip = false; // "Gem klip"
    QString FontName1 = QStringLiteral("Courier New"); // the tool properties memo
    QString FontName2 = QStringLiteral("Courier New"); // its edit field
    int FontSize1 = 12;
    int FontSize2 = 8;
    bool TransInsert = false; // the picture box's transparency box
    bool ToolBookBottom = false; // "Redskabsbog placering": "Nede"
    int ToolBookPage = 0; // active page of the tool book, 0..6
    bool ToolBookVisible = true;
    bool DockPanelVisible = true;
    bool ToolLineVisible = false;
    bool ShowClipboard = false; // "Vis klipbord"
    bool ToolLineBottom = false; // "Redskabslinje placering": "Nede"
    int LayoutPreset = 1; // 0..3

    // The defaults, with the fixed default picture folder and palette file.
    static TProgSettings Defaults();

    friend bool operator==(const TProgSettings&, const TProgSettings&) = default;
};

constexpr int ProgSettingsLineCount = 18;

// The 18 lines of the file. A text value holding a line break is written as an empty line,
// so that the lines after it keep their places.
QStringList ProgSettingsToLines(const TProgSettings& Settings);

// The settings of the file's lines. Line 1 is not read. A missing line, a number that is
// not a number or lies outside its range (font sizes 1..1000, pages 0..6, presets 0..3)
// keeps that setting's default; the other lines are still read.
TProgSettings ProgSettingsFromLines(const QStringList& Lines);

// Reads Progstring.txt: its settings, or the defaults when it is missing or unreadable
// (nothing is reported). Exists tells whether the file was read.
TProgSettings ReadProgSettings(const QString& FileName, bool* Exists = nullptr);

// Writes the file atomically; False, with the reason in Error, when it cannot be written.
bool WriteProgSettings(const QString& FileName, const TProgSettings& Settings, QString* Error = nullptr);

// The paths of OpenFiles.txt in file order (empty when it is missing or unreadable); empty
// lines are skipped.
QStringList ReadOpenFiles(const QString& FileName);

// Writes the paths, one per line; empty paths and paths holding a line break are left out.
// With no path the file is written empty.
bool WriteOpenFiles(const QString& FileName, const QStringList& Paths, QString* Error = nullptr);
