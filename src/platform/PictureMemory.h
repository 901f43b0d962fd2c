// Memory for large pictures.
#pragma once

#include <QImage>
#include <cstddef>

// A new, uninitialised QImage::Format_RGB32 image of the given size, or a null image when the
// size is empty or the memory cannot be had. Large pictures get memory the system may back
// with huge pages, which makes touching a fresh picture many times cheaper (the first write
// of every 4 KiB page otherwise costs a fault of its own).
QImage NewPictureImage(int Width, int Height);

// Lets the system back the whole 2 MiB pages inside a large block of memory that has not been
// touched yet with huge pages (a file read into a new buffer, say). Small blocks are left alone.
void AdviseHugePages(void* Memory, std::size_t Bytes);
