// What the program knows of each tool number, in one table: how a mouse stroke of the tool
// runs, its rubber band, its cursor, its two undo texts (a stroke's, and the one of the tool
// applied at once to a shown focus), whether the main window passes its auto-perform option,
// whether it is a multi-colour generator, and the tool properties page that shows its settings.
// The picture control, the main window and the tool properties window read it; the tool
// numbers themselves are the program's fixed ones.
#pragma once

#include <QString>

// What a stroke of a tool does with the mouse; tools of one kind share their steps.
enum class TStroke { None, Focus, Pencil, SpecialPencil, Shape, Text, Generator, Poly, Fill, Spray, Lasso };

// The rubber band a stroke shows while the mouse is dragged.
enum class TBand { Line, Rect, RoundRect, Ellipse };

// The pages of the tool properties window, in their fixed order.
enum class TToolPage {
    None = -1,
    Clipboard = 0,
    RoundRect = 1,
    Spray = 2,
    Polygon = 3,
    Arrow = 4,
    Border = 5,
    Focus = 6,
    Colours = 7,
    SpecialBorder = 8,
    Multicolours = 9,
    Font = 10,
    Text = 11,
    Extra = 12,
    Zoom = 13,
};

struct TToolInfo
{
    int Nr = -1;
    TStroke Stroke = TStroke::None;
    TBand Band = TBand::Rect;
    const char* Cursor = nullptr; // the cursor's name; null: the tool keeps the cursor
    const char* StrokeUndo[2] = { nullptr, nullptr }; // Danish, English; null: none
    const char* ToolUndo[2] = { nullptr, nullptr }; // applied at once to a shown focus
    bool AutoPerform = false; // the main window passes its auto-perform option
    bool Generator = false; // a multi-colour tool
    TToolPage Page = TToolPage::None; // the text tool shows this page and the two after it
};

// The row of tool Nr; a number without a tool gives a row with Nr -1 and nothing set.
const TToolInfo& ToolInfo(int Nr);

// The undo texts of tool Nr in the language (empty when the tool has none).
QString StrokeUndoText(int Nr, bool Engelsk);
QString ToolUndoText(int Nr, bool Engelsk);
