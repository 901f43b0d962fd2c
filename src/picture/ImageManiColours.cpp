// The colour manipulations of the picture control: grey tones, fewer levels, limits per
// channel, spreading between two colours, lighter and darker, the fades, inversion and colour
// replacement. The pixel arithmetic is in ColourManip; here is the frame around it.
#include "picture/ColourManip.h"
#include "picture/ImageMani.h"

// With nothing selected the whole picture becomes the focus, so every colour manipulation always
// has an area. The undo state is saved before the corners are normalised and before any pixel
// changes, so undo brings back the pixels as they were. The normalised corners are kept in FR, and
// FinishColours later copies exactly that rectangle to the screen.
TRect TImageMani::PrepareColours(const QString& UndoText)
{
    if (!Selected())
        WholePictureFocus();
    SaveUndo(UndoText); // removes the focus outline
    NormaliseFocus();
    FR = Rect(X1, Y1, X2, Y2);
    return FR;
}

// Relies on FR as PrepareColours left it, so it must come after the pixel work of the same
// command; only that rectangle of the screen is renewed.
void TImageMani::FinishColours()
{
    CopyToScreen(FR);
    SetModified(true);
    DoAutoPerform(false);
    SetObjekt(false, -1);
}

void TImageMani::MakeGray()
{
    const TRect Area = PrepareColours(Tekst("Annuller gråtoning", "Undo color change"));
    ColourManip::GrayTones(Picture().Image(), Area);
    FinishColours();
}

void TImageMani::ReducerFarver(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    const TRect Area = PrepareColours(Tekst("Annuller farvereducering", "Undo color change"));
    ColourManip::ReduceLevels(Picture().Image(), Area, Red, Green, Blue);
    FinishColours();
}

void TImageMani::JusterFarver(std::uint8_t MinR, std::uint8_t MinG, std::uint8_t MinB, std::uint8_t MaxR,
    std::uint8_t MaxG, std::uint8_t MaxB)
{
    const TRect Area = PrepareColours(Tekst("Annuller farvereducering", "Undo color change"));
    ColourManip::ClampChannels(Picture().Image(), Area, MinR, MinG, MinB, MaxR, MaxG, MaxB);
    FinishColours();
}

void TImageMani::GrayToColor()
{
    const TRect Area = PrepareColours(Tekst("Annuller farveændring", "Undo color change"));
    // Takes its two colours from the picture canvas's pen and brush, not from PenColor and
    // BrushColor, which IntFade and Inverter use.
    const TCanvas& Can = Picture().Canvas();
    ColourManip::MapBetween(Picture().Image(), Area, Can.Pen().Color(), Can.Brush().Color());
    FinishColours();
}

void TImageMani::Toning(int Interval, bool Lysere)
{
    const TRect Area = PrepareColours(Tekst("Annuller farveændring", "Undo color change"));
    ColourManip::Tone(Picture().Image(), Area, Interval, Lysere);
    FinishColours();
}

void TImageMani::IntFade(bool Vandret)
{
    const TRect Area = PrepareColours(Tekst("Annuller farveændring", "Undo color change"));
    ColourManip::BlendFade(Picture().Image(), Area, PenColor(), BrushColor(), Vandret);
    FinishColours();
}

void TImageMani::Inverter()
{
    // The hourglass lives until the method returns, so it also covers the screen copy and the
    // events in FinishColours.
    THourglass Wait;
    const TRect Area = PrepareColours(Tekst("Annuller invertering", "Undo invert"));
    ColourManip::InvertWith(Picture().Image(), Area, BrushColor());
    FinishColours();
}

void TImageMani::UdskiftPixels(TColor OldCol, TColor NewCol, std::uint8_t MetodeNr)
{
    THourglass Wait;
    const TRect Area = PrepareColours(Tekst("Annuller farveskift", "Undo color change"));
    ColourManip::ReplaceColour(Picture().Image(), Area, OldCol, NewCol, MetodeNr);
    FinishColours();
}
