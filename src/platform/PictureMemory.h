// Memory for large pictures.
#pragma once

#include <QImage>

// A new, uninitialised QImage::Format_RGB32 image of the given size, or a null image when the
// size is empty or the memory cannot be had. Large pictures get memory the system may back
// with huge pages, which makes touching a fresh picture many times cheaper (the first write
// of every 4 KiB page otherwise costs a fault of its own).
QImage NewPictureImage(int Width, int Height);
