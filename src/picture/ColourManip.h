// The pixel arithmetic of the picture control's colour manipulations, on whole scan lines of
// a 32-bit picture. Each function changes the pixels (x, y) with Area.Left <= x < Area.Right
// and Area.Top <= y < Area.Bottom that lie inside the picture: the area is first put in
// order (left <= right, top <= bottom) and then clipped. Rows are handled top to bottom and
// left to right; the fade of BlendFade keeps the visiting order it is defined by.
//
// Colours are TColor values $00BBGGRR. Only the low 24 bits of a result are ever written, so
// no pixel turns into a system colour; the picture stays opaque. A picture that is not
// QImage::Format_RGB32 is left as it is and the function returns false.
#pragma once

#include "platform/Colors.h"
#include "platform/Types.h"

#include <QImage>
#include <cstdint>

namespace ColourManip {

// Grey tones (the control's MakeGray): v := Trunc((3 R + 5 G + 2 B) / 10), the pixel becomes
// (v, v, v).
bool GrayTones(QImage& Image, TRect Area);

// Fewer levels per channel (ReducerFarver): the step of a channel is Round(255 / Levels)
// (halves to even), or 0 for 0 levels; a channel c becomes min(255, Round(c / Step) * Step),
// or 0 when the step is 0.
bool ReduceLevels(QImage& Image, TRect Area, std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue);

// Limits each channel to at most its maximum, then raises it to at least its minimum
// (JusterFarver).
bool ClampChannels(QImage& Image, TRect Area, std::uint8_t MinRed, std::uint8_t MinGreen,
    std::uint8_t MinBlue, std::uint8_t MaxRed, std::uint8_t MaxGreen, std::uint8_t MaxBlue);

// Maps each channel linearly from 0..255 onto the range between two colours (GrayToColor,
// with the canvas's pen and brush colours): with d := |P - F| and m := min(P, F) per channel,
// c becomes Trunc(d * (c / 255)) + m, in double arithmetic.
bool MapBetween(QImage& Image, TRect Area, TColor PenColor, TColor BrushColor);

// Lighter or darker (Toning): each channel becomes min(255, c + Interval) or
// max(0, c - Interval). A negative interval counts as 0.
bool Tone(QImage& Image, TRect Area, int Interval, bool Lighter);

// A 50 per cent blend with a gradient from PenColor to BrushColor (IntFade). With
// W := X2 - X1 + 1, H := Y2 - Y1 + 1 and N := W * H, each channel's gradient starts at
// p + (f - p) / N and grows by (f - p) / N (double arithmetic, repeated addition) for every
// visited pixel: rows top to bottom, each left to right when Horizontal, else columns left to
// right, each top to bottom. A visited pixel's channel c becomes Trunc((g + c) / 2). Pixels
// outside the picture are not written but the gradient still advances over them.
bool BlendFade(QImage& Image, TRect Area, TColor PenColor, TColor BrushColor, bool Horizontal);

// Each pixel becomes pixel xor BrushColor (Inverter).
bool InvertWith(QImage& Image, TRect Area, TColor BrushColor);

// Pixels equal to OldColor become, by Method: 0 NewColor; 1 OldColor xor NewColor;
// 2 OldColor or NewColor; 3 OldColor shifted left by (NewColor and 31) bits as a 32-bit
// value. Other methods change nothing (UdskiftPixels). An OldColor with a non-zero high byte
// matches no pixel.
bool ReplaceColour(QImage& Image, TRect Area, TColor OldColor, TColor NewColor, std::uint8_t Method);

// A running sum First, First + Step, (First + Step) + Step, ... exactly as repeated double
// addition gives it, that can jump ahead by any count in a handful of operations. Inside one
// binary exponent range the sum moves by a constant exact increment, so it is a run of exact
// multiples there; only near the edges of such a range is it stepped one addition at a time.
// The fade's gradient channels are such sums.
class TRunningSum
{
public:
    TRunningSum(double First, double Step);

    // The sum at the current position.
    double Value() const { return FValue; }
    // The number of positions, from the current one on, at which the sum is exactly
    // Value() + J * Increment() (J counted from 0). At least 1.
    std::uint64_t RunLength() const { return FLeft; }
    double Increment() const { return FIncrement; }

    // Moves Count positions on, as Count additions of Step would.
    void Advance(std::uint64_t Count);

private:
    void StartRun();

    double FValue;
    double FStep;
    double FIncrement = 0;
    std::uint64_t FLeft = 1;
};

} // namespace ColourManip
