// JPEG decoding and encoding of a 24-megapixel picture (6000 x 4000, smooth gradients with
// noise, quality 90), next to libjpeg-turbo's own tools on the same file in the same run:
// `djpeg -outfile /dev/null FILE` and `cjpeg -quality 90 -outfile /dev/null FILE.ppm`.
// The tools are timed from start to exit, so their process start (about a millisecond) is
// included; cjpeg also reads its 72 MB PPM input, which the codec gets as an image in memory.
//
// The codec returns the whole picture, 96 MB of fresh memory, where djpeg streams its rows
// into a small buffer. On some virtual machines the first touch of fresh memory costs more
// than the decoding itself, so reading and writing are measured twice: with fresh memory
// (argument 0) and with warm memory (1: large freed blocks stay in the heap and are reused).
// FreshPictureMemory shows what filling a new picture of that size alone costs. The program
// reads and writes files through a device a chunk at a time: ReadJpegDevice and
// WriteJpegDevice measure that path (from memory, and into a device that drops the bytes, as
// the tools write to /dev/null).
#include "platform/Files.h"
#include "platform/JpegCodec.h"

#include "Photograph.h"
#include "RunProgram.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

constexpr int Width = 6000;
constexpr int Height = 4000;
constexpr int Quality = 90;

// Soft waves of colour with a little grain, like a photograph.
QImage NaturalPicture()
{
    return Photograph(Width, Height);
}

QByteArray Ppm(const QImage& Image)
{
    QByteArray Out = QByteArrayLiteral("P6\n") + QByteArray::number(Image.width()) + ' '
        + QByteArray::number(Image.height()) + QByteArrayLiteral("\n255\n");
    const qsizetype Header = Out.size();
    Out.resize(Header + qsizetype(Image.width()) * Image.height() * 3);
    char* At = Out.data() + Header;
    for (int Y = 0; Y < Image.height(); ++Y) {
        const auto* Row = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        for (int X = 0; X < Image.width(); ++X) {
            *At++ = char(qRed(Row[X]));
            *At++ = char(qGreen(Row[X]));
            *At++ = char(qBlue(Row[X]));
        }
    }
    return Out;
}

// The picture, its JPEG file (written by the codec) and its PPM, made once.
struct TFiles
{
    QTemporaryDir Dir;
    QImage Picture;
    QByteArray Jpeg;
    std::string JpegPath;
    std::string PpmPath;

    TFiles()
        : Picture(NaturalPicture())
    {
        if (!Dir.isValid() || !WriteJpeg(Picture, Quality, Jpeg))
            std::abort();
        const QString JpegName = Dir.filePath(QStringLiteral("picture.jpg"));
        const QString PpmName = Dir.filePath(QStringLiteral("picture.ppm"));
        if (!WriteFileAtomically(JpegName, Jpeg) || !WriteFileAtomically(PpmName, Ppm(Picture)))
            std::abort();
        JpegPath = JpegName.toStdString();
        PpmPath = PpmName.toStdString();
    }
};

const TFiles& Files()
{
    static const TFiles Instance;
    return Instance;
}

void TimeProgram(benchmark::State& State, const std::vector<std::string>& Arguments)
{
    for (auto _ : State) {
        const double Seconds = RunProgram(Arguments);
        if (Seconds < 0) {
            State.SkipWithError("the program failed");
            return;
        }
        State.SetIterationTime(Seconds);
    }
}

// Keeps large freed blocks in the heap while it lives, so a new picture of the same size
// reuses memory already touched.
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
    TWarmMemory(const TWarmMemory&) = delete;
    TWarmMemory& operator=(const TWarmMemory&) = delete;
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

void FreshPictureMemory(benchmark::State& State)
{
    for (auto _ : State) {
        QImage Image(Width, Height, QImage::Format_RGB32);
        std::memset(Image.bits(), 0xFF, static_cast<std::size_t>(Image.sizeInBytes()));
        benchmark::DoNotOptimize(Image.constBits());
    }
}

void ReadJpegFile(benchmark::State& State)
{
    const QByteArray& Jpeg = Files().Jpeg;
    const TWarmMemory Memory(State.range(0) != 0);
    for (auto _ : State) {
        QImage Image;
        if (!ReadJpeg(Jpeg, Image)) {
            State.SkipWithError("reading failed");
            return;
        }
        benchmark::DoNotOptimize(Image.constBits());
    }
    State.counters["MB"] = double(Jpeg.size()) / 1e6;
}

void ReadJpegDevice(benchmark::State& State)
{
    QByteArray Jpeg = Files().Jpeg;
    for (auto _ : State) {
        QBuffer Device(&Jpeg);
        Device.open(QIODevice::ReadOnly);
        QImage Image;
        if (!ReadJpeg(Device, Image)) {
            State.SkipWithError("reading failed");
            return;
        }
        benchmark::DoNotOptimize(Image.constBits());
    }
}

// A device that takes every byte and keeps none.
class TDropDevice : public QIODevice
{
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 Count) override { return Count; }
};

void WriteJpegDevice(benchmark::State& State)
{
    const QImage& Picture = Files().Picture;
    for (auto _ : State) {
        TDropDevice Device;
        Device.open(QIODevice::WriteOnly);
        if (!WriteJpeg(Picture, Quality, Device)) {
            State.SkipWithError("writing failed");
            return;
        }
    }
}

void Djpeg(benchmark::State& State)
{
    TimeProgram(State, { "/usr/bin/djpeg", "-outfile", "/dev/null", Files().JpegPath });
}

void WriteJpegFile(benchmark::State& State)
{
    const QImage& Picture = Files().Picture;
    const TWarmMemory Memory(State.range(0) != 0);
    for (auto _ : State) {
        QByteArray Out;
        if (!WriteJpeg(Picture, Quality, Out)) {
            State.SkipWithError("writing failed");
            return;
        }
        benchmark::DoNotOptimize(Out.constData());
    }
}

void Cjpeg(benchmark::State& State)
{
    TimeProgram(State,
        { "/usr/bin/cjpeg", "-quality", std::to_string(Quality), "-outfile", "/dev/null", Files().PpmPath });
}

} // namespace

BENCHMARK(FreshPictureMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(ReadJpegFile)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK(ReadJpegDevice)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(Djpeg)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);
BENCHMARK(WriteJpegFile)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK(WriteJpegDevice)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(Cjpeg)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);

BENCHMARK_MAIN();
