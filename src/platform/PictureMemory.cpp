/*
 * Hands out Format_RGB32 images. Pictures of 4 MiB or more go into 2 MiB-aligned memory that is
 * marked for huge pages and freed through the image's cleanup function, while smaller ones use
 * QImage's own allocation. A file-wide counter lets a TMemoryShortage refuse requests after a set
 * number; NewPictureImage, and through it PictureArea, ask MemoryMayBeHad first.
 */
#include "platform/PictureMemory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;
// Below this a picture takes ordinary memory.
constexpr std::size_t LargePicture = std::size_t(4) << 20;

// QImage calls this when its last copy lets go of the buffer; memory from aligned_alloc is
// released with free.
void FreePictureMemory(void* Memory)
{
    std::free(Memory);
}

// How many more requests a shortage lets through; negative: there is no shortage.
int ShortageAllows = -1;

} // namespace

bool MemoryMayBeHad()
{
    if (ShortageAllows < 0)
        return true;
    if (ShortageAllows == 0)
        return false;
    // Example: Allowed 2 lets two calls through (2 to 1, 1 to 0), and the third is refused.
    --ShortageAllows;
    return true;
}

TMemoryShortage::TMemoryShortage(int Allowed)
{
    // A negative Allowed refuses at once, because -1 is kept to mean no shortage.
    ShortageAllows = Allowed < 0 ? 0 : Allowed;
}

TMemoryShortage::~TMemoryShortage()
{
    ShortageAllows = -1;
}

void AdviseHugePages(void* Memory, std::size_t Bytes)
{
    if (Bytes < LargePicture)
        return;
    const auto Start = reinterpret_cast<std::uintptr_t>(Memory);
    // Example: a 6 MiB block at 1 MiB. First rounds up to 2 MiB, and Last rounds 7 MiB down to 6
    // MiB, so only the 4 MiB of whole pages are advised.
    const std::uintptr_t First = (Start + HugePage - 1) / HugePage * HugePage;
    const std::uintptr_t Last = (Start + Bytes) / HugePage * HugePage;
    if (Last > First)
        madvise(reinterpret_cast<void*>(First), Last - First, MADV_HUGEPAGE);
}

QImage NewPictureImage(int Width, int Height)
{
    if (Width <= 0 || Height <= 0 || !MemoryMayBeHad())
        return QImage();
    // Computed in size_t so that large sides cannot overflow int; rows carry no padding.
    const auto Stride = static_cast<std::size_t>(Width) * 4;
    const std::size_t Bytes = Stride * static_cast<std::size_t>(Height);
    if (Bytes < LargePicture)
        return QImage(Width, Height, QImage::Format_RGB32);
    // aligned_alloc wants a size that is a multiple of the alignment; 5 MiB becomes 6 MiB, for
    // example.
    const std::size_t Rounded = (Bytes + HugePage - 1) / HugePage * HugePage;
    void* Memory = std::aligned_alloc(HugePage, Rounded);
    if (!Memory)
        return QImage();
    madvise(Memory, Rounded, MADV_HUGEPAGE);
    // The image does not own the buffer itself; the cleanup function frees it.
    return QImage(static_cast<uchar*>(Memory), Width, Height, static_cast<qsizetype>(Stride),
        QImage::Format_RGB32, FreePictureMemory, Memory);
}

QImage PictureArea(const QImage& Source, const QRect& R)
{
    QImage Area = NewPictureImage(R.width(), R.height());
    if (Area.isNull())
        return Area;
    const auto Bytes = static_cast<std::size_t>(R.width()) * 4;
    // Copied row by row, because the two images may have different strides.
    for (int Y = 0; Y < R.height(); ++Y)
        std::memcpy(Area.scanLine(Y), Source.constScanLine(R.top() + Y) + std::size_t(R.left()) * 4, Bytes);
    return Area;
}
