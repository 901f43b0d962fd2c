// BMP reading and writing of a large 24-bit picture, next to a plain copy of as many bytes
// as the file holds, so one run shows how far the codec is from memory speed.
//
// Reading and writing each allocate a new picture or file. The first touch of fresh memory
// can cost more than the work itself (on some virtual machines it dominates), so every
// measure is made twice: with fresh memory, next to a copy into a fresh buffer, and with
// warm memory (large blocks kept and reused by the allocator), next to a copy into a
// buffer made once. The warm pair shows the cost of the row loops alone. The program writes
// files through a device a few rows at a time; BM_WriteBmp24Device measures that path into a
// device that drops the bytes.
#include "platform/BmpCodec.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <malloc.h>
#include <memory>

namespace {

constexpr int Width = 6000;
constexpr int Height = 4000;

QImage LargePicture()
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    for (int Y = 0; Y < Height; ++Y) {
        auto* Row = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        for (int X = 0; X < Width; ++X)
            Row[X] = qRgb(X & 0xFF, Y & 0xFF, (X ^ Y) & 0xFF);
    }
    return Image;
}

const QImage& Picture()
{
    static const QImage Image = LargePicture();
    return Image;
}

const QByteArray& File()
{
    static const QByteArray Data = WriteBmp(Picture(), TFileFormat {});
    return Data;
}

// Keeps large freed blocks in the heap for the benchmark's duration, so a new picture of
// the same size reuses memory already touched.
class TWarmMemory
{
public:
    explicit TWarmMemory(bool Warm)
        : FWarm(Warm)
    {
        if (FWarm) {
            mallopt(M_MMAP_THRESHOLD, 1 << 30);
            mallopt(M_TRIM_THRESHOLD, 1 << 30);
        }
    }
    ~TWarmMemory()
    {
        if (FWarm) {
            mallopt(M_MMAP_THRESHOLD, 128 * 1024);
            mallopt(M_TRIM_THRESHOLD, 128 * 1024);
            malloc_trim(0);
        }
    }

private:
    bool FWarm;
};

bool Warm(const benchmark::State& State)
{
    return State.range(0) != 0;
}

void BM_CopySameBytes(benchmark::State& State)
{
    const QByteArray& Source = File();
    const auto Size = static_cast<size_t>(Source.size());
    std::unique_ptr<char[]> Kept(Warm(State) ? new char[Size] : nullptr);
    if (Kept)
        std::memset(Kept.get(), 0, Size);
    for (auto _ : State) {
        std::unique_ptr<char[]> Fresh(Kept ? nullptr : new char[Size]);
        char* Target = Kept ? Kept.get() : Fresh.get();
        std::memcpy(Target, Source.constData(), Size);
        benchmark::DoNotOptimize(Target);
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(State.iterations() * Source.size());
}

void BM_ReadBmp24(benchmark::State& State)
{
    const QByteArray& Source = File();
    TWarmMemory Memory(Warm(State));
    for (auto _ : State) {
        QImage Image;
        TFileFormat Format;
        const bool Read = ReadBmp(Source, Image, Format);
        benchmark::DoNotOptimize(Read);
        benchmark::DoNotOptimize(Image.constBits());
    }
    State.SetBytesProcessed(State.iterations() * Source.size());
}

void BM_WriteBmp24(benchmark::State& State)
{
    const QImage& Image = Picture();
    TWarmMemory Memory(Warm(State));
    for (auto _ : State) {
        QByteArray Data = WriteBmp(Image, TFileFormat {});
        benchmark::DoNotOptimize(Data.constData());
    }
    State.SetBytesProcessed(State.iterations() * File().size());
}

// A device that takes every byte and keeps none.
class TDropDevice : public QIODevice
{
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 Count) override { return Count; }
};

void BM_WriteBmp24Device(benchmark::State& State)
{
    const QImage& Image = Picture();
    for (auto _ : State) {
        TDropDevice Device;
        Device.open(QIODevice::WriteOnly);
        const bool Written = WriteBmp(Image, TFileFormat {}, Device);
        benchmark::DoNotOptimize(Written);
    }
    State.SetBytesProcessed(State.iterations() * File().size());
}

} // namespace

// Argument 0: fresh memory; 1: warm memory.
BENCHMARK(BM_CopySameBytes)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBmp24)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBmp24)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBmp24Device)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
