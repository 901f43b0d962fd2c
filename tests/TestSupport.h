// Small helpers shared by the tests.
#pragma once

#include <QString>

// The full path of a checked-in test fixture under tests/fixtures.
QString FixturePath(const QString& Name);

#include "platform/Graphics.h"

#include <map>

// The bitmap as rows of characters, one per pixel, by the legend (colours not in it show
// as '?'), so a failing pixel test shows the picture.
QString RenderGrid(const TBitmap& Bitmap, const std::map<TColor, char>& Legend);
