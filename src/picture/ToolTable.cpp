/*
 * Holds a fixed table of 33 tools, each giving its number, stroke kind, rubber band, cursor name,
 * two undo text pairs, an auto-perform flag, a generator flag and a settings page. ToolInfo finds
 * an entry by scanning for its number. StrokeUndoText and ToolUndoText pick one text of the
 * entry's pair. Macros supply the undo pairs that several tools share.
 */
#include "picture/ToolTable.h"

#include <array>

namespace {

using S = TStroke;
using B = TBand;
using P = TToolPage;

// Undo texts shared by several tools.
#define RECTANGLE                                                                                            \
    {                                                                                                        \
        "Annuller rektangel", "Undo rectangle"                                                               \
    }
// Each pair holds two texts; the second is used when Engelsk is true.
#define ELLIPSE                                                                                              \
    {                                                                                                        \
        "Annuller ellipse", "Undo elipse"                                                                    \
    }
// A null pair, for tools without that undo text; Pick turns it into an empty string.
#define NONE                                                                                                 \
    {                                                                                                        \
        nullptr, nullptr                                                                                     \
    }

// Nr, stroke, band, cursor, stroke undo, tool undo, auto-perform, generator, page.
const std::array<TToolInfo, 33> Tools = { {
    { 0, S::Focus, B::Rect, "CUFOCUS", NONE, NONE, false, false, P::Focus },
    { 1, S::Pencil, B::Rect, "CUBLYANT", { "Annuller blyantsstreg", "Undo freehand drawing" }, NONE, false,
        false, P::None },
    { 2, S::Shape, B::Line, "CULINIE", { "Annuller streg", "Undo line" }, NONE, false, false, P::None },
    { 3, S::Shape, B::Rect, "CUREKT", RECTANGLE, RECTANGLE, true, false, P::None },
    { 4, S::Shape, B::Rect, "CUREKTFYLD", RECTANGLE, RECTANGLE, true, false, P::None },
    { 5, S::Shape, B::RoundRect, "CURREKT", RECTANGLE, RECTANGLE, true, false, P::RoundRect },
    { 6, S::Shape, B::RoundRect, "CURREKTFYLD", RECTANGLE, RECTANGLE, true, false, P::RoundRect },
    { 7, S::Shape, B::Ellipse, "CUELIP", ELLIPSE, ELLIPSE, true, false, P::None },
    { 8, S::Shape, B::Ellipse, "CUELIPFYLD", ELLIPSE, ELLIPSE, true, false, P::None },
    { 9, S::Poly, B::Rect, "CUPOLY", { "Annuller polygon", "Undo polygon" }, NONE, false, false, P::Polygon },
    { 10, S::Poly, B::Rect, "CUPOLYFYLD", { "Annuller polygon", "Undo polygon" }, NONE, false, false,
        P::Polygon },
    { 20, S::Fill, B::Rect, "CUFYLD", { "Annuller farvefyld", "Undo fill with color" }, NONE, false, false,
        P::None },
    { 21, S::Fill, B::Rect, "CUFYLDTIL", { "Annuller farvefyld", "Undo fill with color" }, NONE, false, false,
        P::None },
    { 22, S::Spray, B::Rect, "CUSPRAY", { "Annuller spray", "Undo spray" },
        { "Annuller spray", "Undo spray" }, true, false, P::Spray },
    { 30, S::Shape, B::Rect, "CUVARRAMME", { "Annuller ramme", "Undo border" },
        { "Annuller ramme", "Undo border" }, true, false, P::Border },
    { 31, S::Shape, B::Rect, "CURAMME", { "Annuller specialramme", "Undo special border" },
        { "Annuller special ramme", "Undo special border" }, true, false, P::SpecialBorder },
    { 32, S::Shape, B::Rect, "CURAMMEFYLD", { "Annuller specialramme", "Undo special border" },
        { "Annuller special ramme", "Undo special border" }, true, false, P::SpecialBorder },
    { 33, S::Shape, B::Line, "CUPIL", { "Annuller pil", "Undo errow" }, { "Annuller pil", "Undo arrow" },
        false, false, P::Arrow },
    { 34, S::Shape, B::Line, "CUPILFYLD", { "Annuller fyldt pil", "Undo filled errow" },
        { "Annuller pil", "Undo arrow" }, false, false, P::Arrow },
    { 40, S::Text, B::Rect, "CUTEKST", { "Annuller tekst", "Undo text" }, { "Annuller tekst", "Undo text" },
        true, false, P::Font },
    { 50, S::Generator, B::Line, "CUFADESTREG", { "Annuller farvestreg", "Undo colorline" }, NONE, false,
        true, P::Multicolours },
    { 60, S::Generator, B::Rect, "CUPRIKKER", RECTANGLE, RECTANGLE, true, true, P::Multicolours },
    { 61, S::Generator, B::Rect, "CUSTREGER", RECTANGLE, RECTANGLE, true, true, P::Multicolours },
    { 62, S::Generator, B::Rect, "CUREKTANGEL", RECTANGLE, RECTANGLE, true, true, P::Multicolours },
    { 63, S::Generator, B::Rect, "CUZOOMREKT", RECTANGLE, RECTANGLE, true, true, P::Multicolours },
    { 64, S::Generator, B::Rect, "CUREKTVIFTE", RECTANGLE, RECTANGLE, true, true, P::Multicolours },
    { 65, S::Generator, B::Rect, "CUFUNKTION", RECTANGLE, RECTANGLE, true, true, P::Multicolours },
    { 70, S::Generator, B::Ellipse, "CUEllipse", ELLIPSE, ELLIPSE, true, true, P::Multicolours },
    { 71, S::Generator, B::Ellipse, "CUZOOMELIP", ELLIPSE, ELLIPSE, true, true, P::Multicolours },
    { 80, S::Generator, B::Ellipse, "CUCIRKELVIFTE", ELLIPSE, ELLIPSE, true, true, P::Multicolours },
    { 100, S::None, B::Rect, "CUINFO", NONE, NONE, false, false, P::Colours },
    { 101, S::Lasso, B::Rect, "CUFHFOCUS", NONE, NONE, false, false, P::None },
    { 102, S::SpecialPencil, B::Rect, "CUREDBLYANT",
        { "Annuller blyantsredigering", "Undo freehand edit drawing" }, NONE, false, false, P::None },
} };

#undef RECTANGLE
#undef ELLIPSE
#undef NONE

// Takes a reference to an array of exactly two, so a pair of any other size fails to compile.
QString Pick(const char* const (&Texts)[2], bool Engelsk)
{
    const char* Text = Texts[Engelsk ? 1 : 0];
    // A null text gives an empty QString, so callers can test isEmpty to see there is no undo
    // text.
    return Text ? QString::fromUtf8(Text) : QString();
}

} // namespace

const TToolInfo& ToolInfo(int Nr)
{
    // A default-constructed entry, returned for any number not in the table. Being static, its
    // reference stays valid after the call.
    static const TToolInfo NoTool;
    // The scan is linear over 33 entries. The numbers are unique, so the first match is the only
    // one.
    for (const TToolInfo& T : Tools)
        if (T.Nr == Nr)
            return T;
    return NoTool;
}

QString StrokeUndoText(int Nr, bool Engelsk)
{
    // An unknown number reaches the default entry, and its texts decide the result.
    return Pick(ToolInfo(Nr).StrokeUndo, Engelsk);
}

QString ToolUndoText(int Nr, bool Engelsk)
{
    // Used for the tool-level undo, which has its own text. For example, tool 1 has a stroke text
    // but NONE here, so this returns an empty string.
    return Pick(ToolInfo(Nr).ToolUndo, Engelsk);
}
