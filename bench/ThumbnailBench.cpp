// The picture box's thumbnails of a folder of 100 photographs of 12 megapixels (4000 x 3000,
// JPEG quality 90, made in a temporary folder at the start), per picture, next to
// libjpeg-turbo's `djpeg -scale 1/8 -outfile /dev/null FILE` on each of the same files (package
// libjpeg-turbo-progs). The panel lists the folder and makes every thumbnail: the decoder
// shrinks each photograph while it decodes, the rest is drawn into a thumbnail of a field of
// a box of four columns. djpeg is timed from start to exit, its process start included.
// Target: at most 1.5 x djpeg's time per picture.
#include "lists/BibPan.h"
#include "platform/JpegCodec.h"

#include "Photograph.h"
#include "RunProgram.h"
#include "WidgetBenchMain.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Width = 4000;
constexpr int Height = 3000;
constexpr int Pictures = 100;

// The folder of photographs: a few different pictures, each written under several names.
struct TFolder
{
    QTemporaryDir Dir;
    std::vector<std::string> Files;

    TFolder()
    {
        constexpr int Different = 5;
        std::vector<QByteArray> Encoded;
        for (int I = 0; I < Different; ++I) {
            QByteArray Data;
            WriteJpeg(Photograph(Width, Height, I * 0.37, quint32(I)), 90, Data);
            Encoded.push_back(Data);
        }
        for (int I = 0; I < Pictures; ++I) {
            const QString Name = Dir.path() + QStringLiteral("/photo%1.jpg").arg(I, 3, 10, QLatin1Char('0'));
            QFile File(Name);
            if (File.open(QIODevice::WriteOnly))
                File.write(Encoded[std::size_t(I % Different)]);
            Files.push_back(Name.toStdString());
        }
    }
};

TFolder& Folder()
{
    static TFolder Instance;
    return Instance;
}

void Thumbnails(benchmark::State& State)
{
    TFolder& F = Folder();
    TRammeFeltX Frame;
    Frame.SetAfstandLodret(4);
    Frame.SetAfstandVandret(4);
    Frame.SetMargen(2);
    TBibPan Panel;
    Panel.SetRammeFelt(&Frame);
    Panel.SetIndreMargen(4);
    Panel.SetAntalVandret(4);
    Panel.SetAntalLodret(1);
    Panel.resize(480, 120);
    Panel.show();
    QApplication::processEvents();
    for (auto _ : State) {
        Panel.NytBibliotek(F.Dir.path());
        Panel.FinishLoading();
        if (Panel.GetBredde(Pictures - 1) != Width) {
            State.SkipWithError("a thumbnail was not made");
            return;
        }
    }
    State.counters["per picture"] = benchmark::Counter(
        Pictures, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void DjpegScaled(benchmark::State& State)
{
    TFolder& F = Folder();
    for (auto _ : State) {
        double Seconds = 0;
        for (const std::string& File : F.Files) {
            const double Took
                = RunProgram({ "/usr/bin/djpeg", "-scale", "1/8", "-outfile", "/dev/null", File });
            if (Took < 0) {
                State.SkipWithError("djpeg failed (package libjpeg-turbo-progs)");
                return;
            }
            Seconds += Took;
        }
        State.SetIterationTime(Seconds);
    }
    State.counters["per picture"] = benchmark::Counter(
        Pictures, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(Thumbnails)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(DjpegScaled)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
