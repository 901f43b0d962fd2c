/*
 * Draws a string into a caller's canvas inside margins, coloured by a state number, with an
 * optional offset shadow, a trailing ellipsis when too wide, one character per row when vertical,
 * word wrapping, and underlined "&" accelerators. SkrivTekst sets up the shared state for a call:
 * it borrows the canvas as FCanvas, sets Rekt, Bredde and Hojde through BeregnRekt, and then Skriv
 * sends the text to the normal, vertical or wrapped writer. The writers measure through TextWidth
 * and TextHeight and draw through DrawText, so they depend on that state being set first.
 */
#include "controls/TekstX.h"

#include "util/ScopedValue.h"

#include <algorithm>

// Insets R by the four margins and keeps the width and height in Bredde and Hojde, which the
// alignment, shortening and wrapping code measure against, so it must run before any writer. With
// R from 0 to 100 and margins of 5 on the left and right, Bredde is 90.
TRect TTekstGrundX::BeregnRekt(const TRect& R)
{
    const TRect Result
        = Rect(R.Left + FMargenVenstre, R.Top + FMargenOppe, R.Right - FMargenHojre, R.Bottom - FMargenNede);
    Bredde = Result.Right - Result.Left;
    Hojde = Result.Bottom - Result.Top;
    return Result;
}

// A MeasureWidth callback takes precedence over the canvas. With neither, every width is 0, so all
// text counts as fitting.
int TTekstGrundX::TextWidth(const QString& Text) const
{
    if (MeasureWidth)
        return MeasureWidth(Text);
    return FCanvas ? FCanvas->TextWidth(Text) : 0;
}

int TTekstGrundX::TextHeight(const QString& Text) const
{
    if (MeasureHeight)
        return MeasureHeight(Text);
    return FCanvas ? FCanvas->TextHeight(Text) : 0;
}

// State numbers: 0 inactive, 1 normal, 2 and 4 active, 3 hover. Any other value falls back to the
// normal colour.
TColor TTekstX::StateColor(int Tilstand) const
{
    switch (Tilstand) {
    case 0:
        return FFarveInaktiv;
    case 1:
        return FFarveNormal;
    case 2:
    case 4:
        return FFarveAktiv;
    case 3:
        return FFarveOver;
    default:
        return FFarveNormal;
    }
}

// Returns R unchanged rather than the inset rectangle. Empty text draws nothing and does not call
// Changed.
TRect TTekstX::SkrivTekst(
    TCanvas& Can, const TRect& R, const TFont& CanFont, const QString& Tekst, int Tilstand)
{
    if (Tekst.isEmpty())
        return R;
    // The canvas is the caller's: it is used during the call only.
    const TScopedValue<TCanvas*> UseCanvas(FCanvas, &Can);
    // An inactive state with FSkyggeInaktiv forces the shadow for this call only, and the old
    // setting is put back before returning.
    const bool OldShadow = FSkyggeTekst;
    if (Tilstand == 0 && FSkyggeInaktiv)
        FSkyggeTekst = true;
    Rekt = BeregnRekt(R);
    if (Tilstand == 2 || Tilstand == 4) {
        Rekt.Left += FAktivVandret;
        Rekt.Right += FAktivVandret;
        Rekt.Top += FAktivLodret;
        Rekt.Bottom += FAktivLodret;
    }
    Can.Font().Assign(CanFont);
    // The shadow is drawn first, offset by the shadow depths, so the main text lands on top of it.
    // The text the shadow pass actually wrote is reused without shortening again, so both copies
    // show the same characters.
    if (FSkyggeTekst) {
        const TRect Plain = Rekt;
        Rekt = Rect(Plain.Left + FSkyggeDybdeL, Plain.Top + FSkyggeDybdeV, Plain.Right + FSkyggeDybdeL,
            Plain.Bottom + FSkyggeDybdeV);
        Can.Font().SetColor(FFarveSkygge);
        const QString Written = Skriv(Tekst, true);
        Rekt = Plain;
        Can.Font().SetColor(StateColor(Tilstand));
        Skriv(Written, false);
    } else {
        Can.Font().SetColor(StateColor(Tilstand));
        Skriv(Tekst, true);
    }
    FSkyggeTekst = OldShadow;
    Changed();
    return R;
}

// The vertical and wrapped modes take precedence, never shorten, and return the text as given.
// Only the normal mode returns the shortened form.
QString TTekstX::Skriv(const QString& Tekst, bool Shorten)
{
    if (FLodretTekst) {
        SkrivLodretTekst(Tekst);
        return Tekst;
    }
    if (FOpdelTekst) {
        SkrivOpdelTekst(Tekst);
        return Tekst;
    }
    const QString Text = Shorten ? AfkortTekst(Tekst) : Tekst;
    SkrivNormalTekst(Text);
    return Text;
}

// Collects characters while the sum of their single widths fits in Bredde, then replaces the last
// three with an ellipsis. For example, if 10 characters fit, 7 are kept and "..." follows. A
// prefix of fewer than three characters keeps all of them before the ellipsis.
QString TTekstX::AfkortTekst(const QString& S) const
{
    if (TextWidth(S) <= Bredde)
        return S;
    QString Prefix;
    for (const QChar C : S) {
        if (TextWidth(Prefix) + TextWidth(QString(C)) > Bredde)
            break;
        Prefix += C;
    }
    if (Prefix.size() < 3)
        return Prefix + QStringLiteral("...");
    return Prefix.left(Prefix.size() - 3) + QStringLiteral("...");
}

// Draws with a hollow brush, restoring the brush afterwards.
void TTekstX::DrawText(int X, int Y, const QString& Text)
{
    if (!FCanvas)
        return;
    const TBrushStyle OldStyle = FCanvas->Brush().Style();
    const TColor OldColor = FCanvas->Brush().Color();
    FCanvas->Brush().SetStyle(bsClear);
    FCanvas->TextOut(X, Y, Text);
    FCanvas->Brush().SetStyle(OldStyle);
    FCanvas->Brush().SetColor(OldColor);
}

void TTekstX::DrawUnderlined(int X, int Y, const QChar& Char)
{
    if (!FCanvas)
        return;
    const TFontStyles OldStyle = FCanvas->Font().Style();
    FCanvas->Font().SetStyle(OldStyle | fsUnderline);
    DrawText(X, Y, QString(Char));
    FCanvas->Font().SetStyle(OldStyle);
}

// Alignment uses the width of the whole string, including any "&" markers.
void TTekstX::SkrivNormalTekst(const QString& Tekst)
{
    const int W = TextWidth(Tekst);
    const int H = TextHeight(Tekst);
    int X = Rekt.Left;
    // Centring example: with Bredde 100 and W 40, X becomes Rekt.Left + 30.
    if (FAlignVandret == avCentrer)
        X = Rekt.Left + (Bredde - W) / 2;
    else if (FAlignVandret == avHojre)
        X = Rekt.Right - W;
    int Y = Rekt.Top;
    if (FAlignLodret == alCentrer)
        Y = Rekt.Top + (Hojde - H) / 2;
    else if (FAlignLodret == alNede)
        Y = Rekt.Bottom - H;
    if (!FGenkey) {
        DrawText(X, Y, Tekst);
        return;
    }
    // "&" marks the next character as the underlined accelerator; a final "&" is drawn as is.
    X += TextWidth(QStringLiteral("&")) / 2;
    for (int I = 0; I < Tekst.size(); ++I) {
        const QChar C = Tekst[I];
        if (C == QLatin1Char('&') && I + 1 < Tekst.size()) {
            ++I;
            DrawUnderlined(X, Y, Tekst[I]);
            X += TextWidth(QString(Tekst[I]));
            continue;
        }
        DrawText(X, Y, QString(C));
        X += TextWidth(QString(C));
    }
}

// Stacks one character per row, aligned horizontally by the width of "A" and never placed left of
// or above Rekt. Blanks advance half a row. Centring measures blanks at half height, while bottom
// alignment counts every character at full height.
void TTekstX::SkrivLodretTekst(const QString& Tekst)
{
    const int H = TextHeight(Tekst);
    const int CharWidth = TextWidth(QStringLiteral("A"));
    int X = Rekt.Left;
    if (FAlignVandret == avCentrer)
        X = Rekt.Left + (Bredde - CharWidth) / 2;
    else if (FAlignVandret == avHojre)
        X = Rekt.Right - CharWidth;
    X = std::max(X, Rekt.Left);
    int Total = 0;
    for (const QChar C : Tekst)
        Total += C == QLatin1Char(' ') ? H / 2 : H;
    int Y = Rekt.Top;
    if (FAlignLodret == alCentrer)
        Y = Rekt.Top + (Hojde - Total) / 2;
    else if (FAlignLodret == alNede)
        Y = Rekt.Bottom - int(Tekst.size()) * H;
    Y = std::max(Y, Rekt.Top);
    if (FGenkey)
        Y += TextHeight(QStringLiteral("&")) / 2;
    for (int I = 0; I < Tekst.size(); ++I) {
        QChar C = Tekst[I];
        if (C == QLatin1Char(' ')) {
            Y += H / 2;
            continue;
        }
        // Drawing stops at the first character whose row would cross Rekt.Bottom, and the rest is
        // dropped.
        if (Y + H > Rekt.Bottom)
            break;
        if (FGenkey && C == QLatin1Char('&') && I + 1 < Tekst.size()) {
            C = Tekst[++I];
            DrawUnderlined(X, Y, C);
        } else {
            DrawText(X, Y, QString(C));
        }
        Y += H;
    }
}

// Wraps at blanks. Text that already fits is drawn as one line at the top left, ignoring
// alignment.
void TTekstX::SkrivOpdelTekst(const QString& Tekst)
{
    const int H = TextHeight(Tekst);
    if (TextWidth(Tekst) <= Bredde) {
        DrawText(Rekt.Left, Rekt.Top, Tekst);
        return;
    }
    int Y = Rekt.Top;
    QString Line;
    auto NextWord = [&Tekst](int From) {
        int To = From;
        while (To < Tekst.size() && Tekst[To] != QLatin1Char(' '))
            ++To;
        return Tekst.mid(From, To - From);
    };
    for (int I = 0; I < Tekst.size(); ++I) {
        const QChar C = Tekst[I];
        const bool Blank = C == QLatin1Char(' ');
        // At a blank the fit test includes the following word, so a break falls before a word
        // rather than inside it, while a word longer than a line is broken where it overflows. For
        // example, if "ab cd" fits but "ab cd ef" does not, the blank before "ef" ends the line
        // "ab cd" and the next line starts with "ef".
        const bool Fits
            = Blank ? TextWidth(Line + C + NextWord(I + 1)) <= Bredde : TextWidth(Line + C) <= Bredde;
        if (Fits || Line.isEmpty()) {
            // A character wider than the whole line still goes on a line of its own.
            if (!(Blank && Line.isEmpty() && !Fits))
                Line += C;
            continue;
        }
        DrawText(Rekt.Left, Y, Line);
        Y += H + FLinieAfstand;
        // Once the next line would cross Rekt.Bottom, the remaining text is not drawn.
        if (Y + H > Rekt.Bottom)
            return;
        // A blank that causes the break is dropped rather than starting the new line.
        Line = Blank ? QString() : QString(C);
    }
    if (!Line.isEmpty())
        DrawText(Rekt.Left, Y, Line);
}
