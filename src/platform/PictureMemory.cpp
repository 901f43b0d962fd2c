#include "platform/PictureMemory.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;
// Below this a picture takes ordinary memory.
constexpr std::size_t LargePicture = std::size_t(4) << 20;

void FreePictureMemory(void* Memory)
{
    std::free(Memory);
}

} // namespace

void AdviseHugePages(void* Memory, std::size_t Bytes)
{
    if (Bytes < LargePicture)
        return;
    const auto Start = reinterpret_cast<std::uintptr_t>(Memory);
    const std::uintptr_t First = (Start + HugePage - 1) / HugePage * HugePage;
    const std::uintptr_t Last = (Start + Bytes) / HugePage * HugePage;
    if (Last > First)
        madvise(reinterpret_cast<void*>(First), Last - First, MADV_HUGEPAGE);
}

QImage NewPictureImage(int Width, int Height)
{
    if (Width <= 0 || Height <= 0)
        return QImage();
    const auto Stride = static_cast<std::size_t>(Width) * 4;
    const std::size_t Bytes = Stride * static_cast<std::size_t>(Height);
    if (Bytes < LargePicture)
        return QImage(Width, Height, QImage::Format_RGB32);
    const std::size_t Rounded = (Bytes + HugePage - 1) / HugePage * HugePage;
    void* Memory = std::aligned_alloc(HugePage, Rounded);
    if (!Memory)
        return QImage();
    madvise(Memory, Rounded, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(Memory), Width, Height, static_cast<qsizetype>(Stride),
        QImage::Format_RGB32, FreePictureMemory, Memory);
}
