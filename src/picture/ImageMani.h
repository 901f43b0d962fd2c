// Level 12 of the picture editor control: scaling, flipping and rotating the picture, and
// moving the object, the focus area or the whole picture.
#pragma once

#include "picture/ImageProdu.h"

#include <cstdint>

enum TFlytRetning { frLeft, frRight, frUp, frDown, frNone };

class TImageMani : public TImageProduTool
{
public:
    explicit TImageMani(QWidget* Parent = nullptr);

    // Fills the picture with Col; no undo, no events (the tool previews are renewed by it).
    void ClearAll(TColor Col);
    // Crops the picture to the shown focus.
    void CutToFocus();

    // Scaling, from the picture or, with ScaleFraFil, from its file read again. Each returns
    // False and leaves the picture as it was when the new size is 0 or less, too large, or
    // cannot be allocated, or the file cannot be read.
    bool ScalePicture(int Procent);
    // To a width (the control's width without an argument), keeping the proportions.
    bool ScaleHeight();
    bool ScaleHeight(int NewWidth);
    // To a height (the control's height without an argument), keeping the proportions.
    bool ScaleWidth();
    bool ScaleWidth(int NewHeight);
    // To an exact size.
    bool ScaleWH(int NewWidth, int NewHeight);

    // Mirrors the focus area (or the whole picture): Lodret exchanges left and right,
    // Vandret top and bottom.
    void Spejlvend(bool Lodret, bool Vandret, bool HeleBilledet);
    // Turns the whole picture by 1, 2 or 3 quarter turns counter-clockwise.
    void Drej(int Vend90Antal);

    // Moves the object, or the focus area (leaving it at its first place too), by MoveStep.
    void Flyt(TFlytRetning Retning);
    // Places the object again at its place by another colour rule.
    void PladserObjekt(TMetaMetode TempMetode);
    // Makes the moved area the working rectangle.
    void MoveRtoFocusR();
    // Cancels the move in progress: the picture goes back to how the move found it.
    void AnnullerFlytning();
    // Moves the whole picture by MoveStep; the uncovered part takes the fill colour.
    void FlytBillede(TFlytRetning Retning);
    void ResetMove();

    VIMLO_PROPERTY(std::uint8_t, MoveStep, 1)

    // Outlines (ImageManiOutline.cpp), on the focus area or the whole picture: the edges of
    // the areas of the colour MetaFarve, and every boundary between colours, in the pen colour.
    void TegnOmrids();
    void DrawOmrids();

private:
    // The frame both outlines share: the area, the undo state, and afterwards the screen and
    // the events.
    void PrepareOutline();
    void FinishOutline();

public:
    // Colour manipulations (ImageManiColours.cpp), on the focus area or the whole picture, each
    // saving the undo state first.
    void MakeGray();
    // Red, Green and Blue levels per channel; 0 removes the channel.
    void ReducerFarver(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue);
    void JusterFarver(std::uint8_t MinR, std::uint8_t MinG, std::uint8_t MinB, std::uint8_t MaxR,
        std::uint8_t MaxG, std::uint8_t MaxB);
    // Spreads the colours over the range between the picture canvas's pen and brush colours.
    void GrayToColor();
    void Toning(int Interval, bool Lysere);
    // Blends the area half and half with a gradient from PenColor to BrushColor.
    void IntFade(bool Vandret);
    // Each pixel xor BrushColor.
    void Inverter();
    // Pixels of the colour OldCol change by MetodeNr (0 NewCol, 1 xor, 2 or, 3 shift).
    void UdskiftPixels(TColor OldCol, TColor NewCol, std::uint8_t MetodeNr);

private:
    // The frame every colour manipulation shares: the area and the undo state before, the
    // screen and the events after.
    TRect PrepareColours(const QString& UndoText);
    void FinishColours();

public:
    // The moved area's current corner and rectangle.
    int MoveX = 0;
    int MoveY = 0;
    int MX1 = 0;
    int MY1 = 0;
    int MX2 = 0;
    int MY2 = 0;
    TRect MR;

private:
    bool ScaleSource(TBitmap& Source);
    bool StretchInto(const TBitmap& Source, int NewWidth, int NewHeight, const QString& UndoText);
    // Scaling to one side given: the new size, and the factor reported to OnScale.
    bool ScaleKeepingProportions(const TBitmap& Source, std::int64_t NewWidth, std::int64_t NewHeight,
        double Factor, const QString& UndoText);
    void EndScale(int NewWidth, int NewHeight, double Procent);
    void StepMove(TFlytRetning Retning);
    bool StartMove();
    // The drawing of one step of Flyt and FlytBillede; False when there is nothing to move.
    bool MoveObject(TFlytRetning Retning);
    void MovePicture(TFlytRetning Retning);
    void DrawMovedObject();
};
