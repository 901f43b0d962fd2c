// The text painter: writes a caption into a rectangle with margins, alignment, shortening
// with "...", stacked or wrapped lines, "&" underlining, state colours and a shadow.
#pragma once

#include "platform/Graphics.h"
#include "util/Property.h"

#include <functional>

enum TAlignVandretX { avCentrer, avVenstre, avHojre };
enum TAlignLodretX { alCentrer, alOppe, alNede };

class TTekstGrundX
{
public:
    virtual ~TTekstGrundX() = default;

    std::function<void(TTekstGrundX* Sender)> OnChange;

    VIMLO_PROPERTY_NOTIFY(int, MargenVenstre, 0)
    VIMLO_PROPERTY_NOTIFY(int, MargenOppe, 0)
    VIMLO_PROPERTY_NOTIFY(int, MargenHojre, 0)
    VIMLO_PROPERTY_NOTIFY(int, MargenNede, 0)

    // R shrunk by the four margins; also sets Bredde and Hojde.
    TRect BeregnRekt(const TRect& R);

    // Measures text for layout; unset, the canvas's font measures it. Tests set fixed metrics.
    std::function<int(const QString& Text)> MeasureWidth;
    std::function<int(const QString& Text)> MeasureHeight;

protected:
    void Changed()
    {
        if (OnChange)
            OnChange(this);
    }
    int TextWidth(const QString& Text) const;
    int TextHeight(const QString& Text) const;

    // The canvas being written on, during SkrivTekst only (the caller's, not kept).
    TCanvas* FCanvas = nullptr;
    TRect Rekt;
    int Bredde = 0;
    int Hojde = 0;
};

class TTekstSkrivX : public TTekstGrundX
{
public:
    VIMLO_PROPERTY_NOTIFY(TAlignVandretX, AlignVandret, avCentrer)
    VIMLO_PROPERTY_NOTIFY(TAlignLodretX, AlignLodret, alCentrer)
    VIMLO_PROPERTY_NOTIFY(int, LinieAfstand, 0)
    VIMLO_PROPERTY_NOTIFY(bool, Genkey, false)
};

class TTekstX : public TTekstSkrivX
{
public:
    VIMLO_PROPERTY(bool, LodretTekst, false)
    VIMLO_PROPERTY(bool, OpdelTekst, false)
    VIMLO_PROPERTY(int, AktivVandret, 1)
    VIMLO_PROPERTY(int, AktivLodret, 1)
    VIMLO_PROPERTY(TColor, FarveNormal, clBlack)
    VIMLO_PROPERTY(TColor, FarveAktiv, clBlack)
    VIMLO_PROPERTY(TColor, FarveOver, clBlack)
    VIMLO_PROPERTY(TColor, FarveInaktiv, clGray)
    VIMLO_PROPERTY(TColor, FarveSkygge, clWhite)
    VIMLO_PROPERTY(bool, SkyggeTekst, false)
    VIMLO_PROPERTY(int, SkyggeDybdeL, 1)
    VIMLO_PROPERTY(int, SkyggeDybdeV, 1)
    VIMLO_PROPERTY(bool, SkyggeInaktiv, true)

    // Writes Tekst into R on Can with the font CanFont in state Tilstand; returns R. Can is used
    // during the call only: the writers below, called on their own, draw nothing.
    TRect SkrivTekst(TCanvas& Can, const TRect& R, const TFont& CanFont, const QString& Tekst, int Tilstand);
    // S shortened to the width Bredde, ending in "..." when it had to be cut.
    QString AfkortTekst(const QString& S) const;

    void SkrivNormalTekst(const QString& Tekst);
    void SkrivLodretTekst(const QString& Tekst);
    void SkrivOpdelTekst(const QString& Tekst);

protected:
    // Every piece of text goes out through these two (tests record them).
    virtual void DrawText(int X, int Y, const QString& Text);
    virtual void DrawUnderlined(int X, int Y, const QChar& Char);

private:
    TColor StateColor(int Tilstand) const;
    // Writes in the mode the settings choose; returns the text written (shortened in normal mode).
    QString Skriv(const QString& Tekst, bool Shorten);
};
