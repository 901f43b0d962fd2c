// Fonts and text on the canvas. Text is the one thing drawn with QPainter; it is drawn
// without anti-aliasing so that pictures keep exact colours and crisp glyph edges.
#include "platform/Graphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The largest character or cell height a font is drawn with, in pixels.
constexpr int MaxFontPixels = 2000;
// The character height used for a font whose Height is 0 (the default size).
constexpr int DefaultFontPixels = 11;

// Rounds A * B / C to the nearest integer, halves away from zero.
int MulDivRounded(int A, int B, int C)
{
    const double Exact = std::round(double(A) * double(B) / double(C));
    return int(std::clamp(Exact, double(INT_MIN), double(INT_MAX)));
}

// Fonts need the GUI application (font database); without it text is left out.
bool FontsAvailable()
{
    return QGuiApplication::instance() != nullptr;
}

// The paint device fonts are measured for when the canvas has no image.
const QImage& MeasuringImage()
{
    static const QImage Image(1, 1, QImage::Format_RGB32);
    return Image;
}

QFont BaseFont(const TFont& Font)
{
    QFont Result(SubstituteFontFamily(Font.Name()));
    const TFontStyles Style = Font.Style();
    Result.setBold(Style & fsBold);
    Result.setItalic(Style & fsItalic);
    Result.setUnderline(Style & fsUnderline);
    Result.setStrikeOut(Style & fsStrikeOut);
    Result.setStyleStrategy(QFont::NoAntialias);
    Result.setKerning(false);
    return Result;
}

int CellHeight(QFont Font, int PixelSize)
{
    Font.setPixelSize(PixelSize);
    return QFontMetrics(Font, &MeasuringImage()).height();
}

// The largest pixel size whose cell height is at most CellPixels (at least 1): a positive font
// Height gets that cell height as nearly as whole pixel sizes allow, never more.
int PixelSizeForCell(const QFont& Font, int CellPixels)
{
    if (!FontsAvailable())
        return CellPixels;
    const int Guess = std::max(1, CellHeight(Font, CellPixels));
    int Size = std::clamp(int(std::lround(double(CellPixels) * CellPixels / Guess)), 1, MaxFontPixels);
    while (Size > 1 && CellHeight(Font, Size) > CellPixels)
        --Size;
    while (Size < MaxFontPixels && CellHeight(Font, Size + 1) <= CellPixels)
        ++Size;
    return Size;
}

QRect ToQRect(const TRect& R)
{
    return QRect(R.Left, R.Top, R.Width(), R.Height());
}

} // namespace

int TFont::Size() const
{
    return -MulDivRounded(FHeight, 72, PixelsPerInch);
}

void TFont::SetSize(int Value)
{
    FHeight = -MulDivRounded(Value, PixelsPerInch, 72);
}

QFont TFont::ToQFont() const
{
    QFont Result = BaseFont(*this);
    if (FHeight > 0)
        Result.setPixelSize(PixelSizeForCell(Result, std::min(FHeight, MaxFontPixels)));
    else if (FHeight < 0)
        Result.setPixelSize(std::min(-std::max(FHeight, -MaxFontPixels), MaxFontPixels));
    else
        Result.setPixelSize(DefaultFontPixels);
    return Result;
}

QString SubstituteFontFamily(const QString& Name)
{
    struct TSubstitute
    {
        const char* Windows;
        const char* Installed;
    };
    static const TSubstitute Table[] = {
        { "Courier New", "Liberation Mono" },
        { "Courier", "Liberation Mono" },
        { "Lucida Console", "Liberation Mono" },
        { "Arial", "Liberation Sans" },
        { "Helvetica", "Liberation Sans" },
        { "Times New Roman", "Liberation Serif" },
        { "Times", "Liberation Serif" },
        { "MS Serif", "Liberation Serif" },
        { "Tahoma", "DejaVu Sans" },
        { "MS Sans Serif", "DejaVu Sans" },
        { "Microsoft Sans Serif", "DejaVu Sans" },
        { "Verdana", "DejaVu Sans" },
        { "Segoe UI", "DejaVu Sans" },
    };
    const QString Trimmed = Name.trimmed();
    for (const TSubstitute& Entry : Table)
        if (Trimmed.compare(QLatin1String(Entry.Windows), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(Entry.Installed);
    return Name;
}

int TCanvas::TextWidth(const QString& Text) const
{
    if (!FontsAvailable() || Text.isEmpty())
        return 0;
    return QFontMetrics(FFont.ToQFont(), &MeasuringImage()).horizontalAdvance(Text);
}

int TCanvas::TextHeight(const QString&) const
{
    if (!FontsAvailable())
        return 0;
    return QFontMetrics(FFont.ToQFont(), &MeasuringImage()).height();
}

// Draws the text with its cell's top-left corner at (X, Y), clipped to Clip (both in the
// target's own pixels): first the cell's background in the brush colour (unless the brush is
// clear), then the glyphs in the font colour.
static void DrawText(QImage& Target, const TFont& Font, const TBrush& Brush, int X, int Y,
    const QString& Text, const QRect& Clip)
{
    const QFont QtFont = Font.ToQFont();
    const QFontMetrics Metrics(QtFont, &MeasuringImage());
    const QRect Cell(X, Y, Metrics.horizontalAdvance(Text), Metrics.height());
    QPainter Painter(&Target);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, false);
    Painter.setClipRect(Clip);
    if (Brush.Style() != bsClear)
        Painter.fillRect(Cell & Clip, ToQColor(Brush.Color()));
    Painter.setFont(QtFont);
    Painter.setPen(ToQColor(Font.Color()));
    Painter.drawText(QPoint(X, Y + Metrics.ascent()), Text);
}

void TCanvas::TextOut(int X, int Y, const QString& Text)
{
    if (!FontsAvailable())
        return;
    const int Width = TextWidth(Text);
    if (FTarget && !FTarget->isNull() && !Text.isEmpty()) {
        DrawText(*FTarget, FFont, FBrush, X - FOrigin.X, Y - FOrigin.Y, Text, FTarget->rect());
        Changed();
    }
    FPenPos = Point(X + Width, Y);
}

void TCanvas::TextRect(const TRect& R, int X, int Y, const QString& Text)
{
    if (!FontsAvailable() || !FTarget || FTarget->isNull() || Text.isEmpty() || R.IsEmpty())
        return;
    const QRect Clip = ToQRect(R).translated(-FOrigin.X, -FOrigin.Y) & FTarget->rect();
    if (Clip.isEmpty())
        return;
    DrawText(*FTarget, FFont, FBrush, X - FOrigin.X, Y - FOrigin.Y, Text, Clip);
    Changed();
}
