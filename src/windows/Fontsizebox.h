// The font-size list: a drop-down list of the sizes, in points, that a font offers. A scalable
// font offers a fixed row of sizes; a bitmap font offers one size per face, worked out from the
// face's pixel height and the screen's vertical resolution. Also the sorted list of the
// screen's fonts that the font name lists show.
#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What the system tells of a font family: scalable, or the pixel heights of its bitmap faces
// (cell height less internal leading, one per face). An unknown family has no faces.
struct TFontFaces
{
    bool Scalable = false;
    std::vector<int> PixelHeights;
};

// The sizes a font with these faces offers on a screen of PixelsPerInch: for a scalable font
// "8" to "72"; for a bitmap font each face's size rounded (halves to even), ascending, each once.
QStringList FontSizeList(const TFontFaces& Faces, int PixelsPerInch);

// The names of the screen's fonts, sorted.
QStringList ScreenFontNames();
// The index of a font name in a list of names (case-insensitive); a name the system stands in
// for ("Courier New" on a system without it) finds the font that stands in. -1 when absent.
int FontNameIndex(const QStringList& Names, const QString& FontName);

class TFontSizeComboBox : public QComboBox
{
public:
    explicit TFontSizeComboBox(QWidget* Parent = nullptr);

    // The font whose sizes are listed; setting it refills the list and keeps the size shown
    // when the new list holds it (no selection when not), then raises OnClick.
    const QString& FontName() const { return FFontName; }
    void SetFontName(const QString& Value);
    // The screen's vertical resolution the list was last filled for.
    int PixelsPerInch() const { return FPixelsPerInch; }

    // The selected size; 0 when none is selected.
    int Size() const;
    // Selects Size when the list holds it; false (nothing changes) when it does not.
    bool SetSize(int Size);
    // Selects Size when the list holds it, else the first size; gives the size selected
    // (0 for an empty list).
    int SetSizeOrFirst(int Size);

    // After every refill of the list.
    std::function<void(TFontSizeComboBox* Sender)> OnClick;
    // The user chose a size.
    std::function<void(TFontSizeComboBox* Sender, int NewSize)> OnNyFontsize;

    // Where the faces of a font and the screen's resolution come from; tests set their own.
    static std::function<TFontFaces(const QString& FontName)> ReadFaces;
    static std::function<int()> ScreenPixelsPerInch;

private:
    QString FFontName;
    int FPixelsPerInch = 96;
};
