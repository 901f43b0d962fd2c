// Points and rectangles with the platform's field names and rules.
#pragma once

struct TPoint
{
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle is Left, Top, Right, Bottom. Shapes drawn into it leave out the right
// column and the bottom row, so its width is Right - Left.
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int X, int Y) { return TPoint { X, Y }; }
inline TRect Rect(int Left, int Top, int Right, int Bottom) { return TRect { Left, Top, Right, Bottom }; }
