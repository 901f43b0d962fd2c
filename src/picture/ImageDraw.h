// Level 13 of the picture editor control: the drawing tools. Pencils, lines, rectangles,
// rounded rectangles, ellipses, polygons, fills, spray, borders, special borders and arrows,
// each drawn as an inverted rubber band while the mouse is held and committed on release
// to the object layer, the picture and the screen.
#pragma once

#include "controls/RammeX.h"
#include "picture/ImageMani.h"

#include <QRegion>
#include <cstdint>
#include <vector>

// The sides a border is drawn on, as a set of bits: bit 0 top, 1 bottom, 2 left, 3 right.
enum TBorderLine { blTop, blBottom, blLeft, blRight };
using TBorderLines = std::uint8_t;
constexpr TBorderLines AllBorderLines = 0x0F;
constexpr bool HasBorderLine(TBorderLines Lines, TBorderLine Line)
{
    return (Lines & (1u << unsigned(Line))) != 0;
}

// The kind of one ring of a special border.
enum class TRingKind { Plain, Raised, Sunken };

// The rings of a special border from the outside in, by its kind, total rings, bevel depth
// and rib width; never more than MaxRings.
std::vector<TRingKind> SpecialBorderRings(
    TRammeXType Art, int Bredde, int Dybde, int RifleBredde, int MaxRings);

class TImageDraw : public TImageMani
{
public:
    explicit TImageDraw(QWidget* Parent = nullptr);

    // The closing corner of a polygon goes to index PolyAntal of the polygon store.
    static constexpr int MaxPolyAntal = PolySize - 1;
    // A burst covers at most a square of this radius, at most ten times over.
    static constexpr int MaxSprayRadius = 1000;
    static constexpr int MaxSprayProcent = 1000;

    VIMLO_PROPERTY(int, PilHojde, 16)
    VIMLO_PROPERTY(int, PilBredde, 8)
    VIMLO_PROPERTY(int, PilHak, 0)
    VIMLO_PROPERTY(int, RoundB, 2)
    VIMLO_PROPERTY(int, RoundH, 2)
    // Kept within 0..MaxPolyAntal.
    int PolyAntal() const { return FPolyAntal; }
    void SetPolyAntal(int Value);
    // Kept within 0..MaxSprayProcent.
    int SprayProcent() const { return FSprayProcent; }
    void SetSprayProcent(int Value);
    // Kept within 0..MaxSprayRadius (a radius below 0 counts as 0).
    int SprayRadius() const { return FSprayRadius; }
    void SetSprayRadius(int Value);
    VIMLO_PROPERTY(int, BorderSpace, 1)
    VIMLO_PROPERTY(int, BorderCount, 1)
    VIMLO_PROPERTY(TBorderLines, BorderLines, AllBorderLines)
    VIMLO_PROPERTY(int, RamDybde, 1)
    VIMLO_PROPERTY(int, RamRifleBredde, 1)
    VIMLO_PROPERTY(int, RamBredde, 3)
    VIMLO_PROPERTY(TRammeXType, RamArt, rtUd)

    // Fired whenever the polygon's point count changes.
    std::function<void(TImageCurs* Sender)> OnPoly;

    // Finishes the polygon being drawn with the corners given so far.
    void AfslutPolygon();

    // The undo text a mouse stroke of tool Nr saves, in English or Danish; empty when none.
    static QString MouseUndoText(int Nr, bool Engelsk);

protected:
    // A polygon being clicked shows its lines on the screen alone between the clicks.
    bool Sketching() const override;

    // The rubber band every shape tool shows while the mouse is held.

    // The shape tools (2-8, 30-34): object, undo, rubber band, and the commit on release.
    void ShapeDown(int X, int Y);
    void ShapeMove(int X, int Y);
    void ShapeUp();
    // The rubber band alone (pen mode pmNot on the screen), for tools that commit otherwise.
    void StartBand(int X, int Y);
    void MoveBand(int X, int Y);
    void EndBand();
    // Shift: squares and circles for the area tools, lines snapped to 0, 45 or 90 degrees.
    void SnapEnd();

    // Draws the current tool's shape on the working rectangle onto the object layer, and
    // onto the picture and the screen or by the colour rule; leaves the area in X1..Y2 and FR.
    void CommitShape();

    void PencilDown(int X, int Y);
    void PencilMove(int X, int Y);
    void SpecialPencilDown(int X, int Y);
    void SpecialPencilMove(int X, int Y);
    // The release of the pencils and the spray: the whole picture becomes the working area.
    void StrokeUp();

    void PolyDown(int X, int Y);
    void PolyMove(int X, int Y);
    void PolyUp();

    // Tools 20 and 21.
    void FillDown(int X, int Y);

    void SprayDown(int X, int Y);
    void SprayMove(int X, int Y);
    void SprayBurst(int X, int Y);

    // Auto-perform on the focus: a burst at its centre; an arrow through its middle.
    void SprayAtCentre();
    void ArrowThroughMiddle();

    bool SpecialTool = false;
    int redX = -1;
    int redY = -1;

private:
    // Whether a single point at (X, Y) may be drawn by the colour rule.
    bool PointAllowed(int X, int Y) const;
    void PutPoint(int X, int Y);
    void PutDot(int A, int B);
    void DotOn(TCanvas& Can, int A, int B);

    void DrawBand();
    QRegion BandRegion();
    void SnapSquare();
    void SnapLine();

    void CommitShapeOf(int Nr);
    void DrawShapeOn(TCanvas& Can, int Nr);
    void DrawRectOn(TCanvas& Can, bool Filled);
    void DrawRoundRectOn(TCanvas& Can, bool Filled);
    void DrawEllipseOn(TCanvas& Can, bool Filled);
    void DrawArrowOn(TCanvas& Can, bool Filled);
    TPoint ArrowBack(int Len) const;
    void DrawBorderOn(TCanvas& Can);
    bool SideGone(int Coord, int Step, int Size) const;
    void DrawSpecialBorderOn(TCanvas& Can, bool Filled);
    // The area a committed shape leaves, by tool, before any colour-rule transfer.
    void GrowShapeArea(int Nr);

    std::vector<TPoint> PolyPoints(int First, int Last) const;
    void DrawPolyPreview();
    QRegion PolyRegion();
    void CommitPolygon();
    // Stores P as the next polygon point; False when the store is full.
    bool AddPolyPoint(TPoint P);
    void DoPoly();

    int FPolyAntal = 3;
    int FSprayProcent = 10;
    int FSprayRadius = 10;
    int SprayX = 0;
    int SprayY = 0;
};
