// Memory for large pictures and for the buffers of the codecs and writers.
#pragma once

#include <QImage>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

// The reason every codec and writer gives when memory cannot be had.
inline constexpr const char* NotEnoughMemory = "Not enough memory for the picture.";

// A new, uninitialised QImage::Format_RGB32 image of the given size, or a null image when the
// size is empty or the memory cannot be had. Large pictures get memory the system may back
// with huge pages, which makes touching a fresh picture many times cheaper (the first write
// of every 4 KiB page otherwise costs a fault of its own).
QImage NewPictureImage(int Width, int Height);

// A copy of the area R of Source (R lies inside it; Source has 32 bits a pixel) in picture memory
// of its own, or a null image when the memory cannot be had.
QImage PictureArea(const QImage& Source, const QRect& R);

// Lets the system back the whole 2 MiB pages inside a large block of memory that has not been
// touched yet with huge pages (a file read into a new buffer, say). Small blocks are left alone.
void AdviseHugePages(void* Memory, std::size_t Bytes);

// Whether memory may be asked for now: False while a TMemoryShortage refuses it.
bool MemoryMayBeHad();

// Gives Buffer Count elements; False (and Buffer unchanged) when the memory cannot be had.
template <typename T> bool TryResize(std::vector<T>& Buffer, std::size_t Count)
{
    if (!MemoryMayBeHad())
        return false;
    try {
        Buffer.resize(Count);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

// While one lives, the program runs as on a system out of memory: after the first Allowed
// requests, NewPictureImage gives null images and TryResize fails. Tests use it to show that
// every such request is checked and what a refusal leaves behind. Shortages do not nest.
class TMemoryShortage
{
public:
    explicit TMemoryShortage(int Allowed = 0);
    ~TMemoryShortage();
    TMemoryShortage(const TMemoryShortage&) = delete;
    TMemoryShortage& operator=(const TMemoryShortage&) = delete;
};
