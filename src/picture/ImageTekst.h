// Level 14 of the picture editor control: text written onto the picture. The lines of a text
// list go into the rectangle drawn with the mouse (tool 40) or into the focus, each line
// optionally followed by an extra text in a second font, raised or lowered like an exponent
// or an index, and optionally all side by side on one line. The text painter TekstBog draws.
#pragma once

#include "picture/ImageDraw.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class TImageTekst : public TImageDraw
{
public:
    explicit TImageTekst(QWidget* Parent = nullptr);

    // The font of the text lines.
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& Value) { FFont.Assign(Value); }

    // The text lines; the setter copies the lines.
    const QStringList& TekstListe() const { return FTekstListe; }
    void SetTekstListe(const QStringList& Value) { FTekstListe = Value; }
    // Line height from the font (True) or the area shared among the lines (False).
    VIMLO_PROPERTY(bool, Autolinier, true)
    // The font of the extra texts; the setter copies the font.
    const TFont& MerFont() const { return FMerFont; }
    void SetMerFont(const TFont& Value) { FMerFont.Assign(Value); }
    // Write the extra texts.
    VIMLO_PROPERTY(bool, AnvendMerFont, false)
    // How far the extra texts sit below their line, in pixels (negative: raised).
    VIMLO_PROPERTY(int, MerForskydning, -4)
    // The extra texts, one per line; a line without one has none. The setter copies the lines.
    const QStringList& MerTekst() const { return FMerTekst; }
    void SetMerTekst(const QStringList& Value) { FMerTekst = Value; }
    // With AnvendMerFont: all lines and their extra texts side by side on one line.
    VIMLO_PROPERTY(bool, SomEnLinie, false)

    // Measure a text in a font for the layout; unset, the font's own metrics measure it.
    // Tests set fixed metrics.
    std::function<int(const TFont& Font, const QString& Text)> MeasureWidth;
    std::function<int(const TFont& Font, const QString& Text)> MeasureHeight;

protected:
    // Writes the text lines into the working rectangle (release of tool 40, or auto-perform):
    // on the object layer and, with mmNormal, on the picture and the screen, else onto the
    // picture by the colour rule. Leaves the written area, grown, in X1..Y2 and FR.
    void WriteText();

    // The text's width and height in a font.
    int TextWidthIn(const TFont& Font, const QString& Text) const;
    int TextHeightIn(const TFont& Font, const QString& Text) const;

private:
    // One piece of text and the rectangle it is written into.
    struct TPiece
    {
        TRect R;
        const TFont* Font = nullptr;
        QString Text;
    };
    // Where the lines go: the first line's top, the line height and how many lines are written.
    struct TBlock
    {
        std::int64_t Top = 0;
        std::int64_t LineHeight = 0;
        int Lines = 0;
    };

    TBlock PlaceBlock() const;
    // The extra text of line I; empty when it has none.
    QString ExtraText(int I) const;
    std::vector<TPiece> LayOutLines(const TBlock& Block) const;
    std::vector<TPiece> LayOutOneLine(const TBlock& Block);
    // Writes every piece on the canvas; gives the pieces with the rectangles the painter used.
    std::vector<TPiece> WritePieces(TCanvas& Can, std::vector<TPiece> Pieces);
    // Sets X1..Y2 and FR to the written area, grown for the focus marking.
    void SetWrittenArea(const std::vector<TPiece>& Pieces);

    TFont FFont;
    QStringList FTekstListe;
    TFont FMerFont;
    QStringList FMerTekst;
};
