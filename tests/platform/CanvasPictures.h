// Helpers for the canvas drawing tests: small bitmaps shown as character grids, so that a
// failing pixel test prints the picture.
#pragma once

#include "TestSupport.h"
#include "platform/Graphics.h"

#include <QImage>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>

// A white bitmap whose canvas draws with a black pen (width 1, solid, pmCopy) and a red brush.
inline std::unique_ptr<TBitmap> Blank(int Width, int Height)
{
    auto Bitmap = std::make_unique<TBitmap>();
    Bitmap->Canvas().Brush().SetColor(clWhite);
    Bitmap->SetSize(Width, Height);
    Bitmap->Canvas().Brush().SetColor(clRed);
    return Bitmap;
}

// The bitmap as rows of '.' (white), '#' (black), 'o' (red) and '?' (anything else).
inline std::string Grid(const TBitmap& Bitmap)
{
    return RenderGrid(Bitmap, { { clWhite, '.' }, { clBlack, '#' }, { clRed, 'o' } }).toStdString();
}

// The expected grid from its rows.
inline std::string Rows(std::initializer_list<const char*> Lines)
{
    std::string Result;
    for (const char* Line : Lines)
        Result += std::string(Line) + '\n';
    return Result;
}

// A bitmap of random colours, the same for the same seed.
inline std::unique_ptr<TBitmap> RandomPicture(int Width, int Height, unsigned Seed)
{
    auto Bitmap = Blank(Width, Height);
    std::mt19937 Random(Seed);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Bitmap->Canvas().SetPixels(X, Y, static_cast<TColor>(Random() & 0xFFFFFF));
    return Bitmap;
}
