/*
 * Helpers for the tests: paths to fixtures, conversion between bitmaps and character grids, an
 * environment-variable scope, a device that moves bytes in pieces, file reading and writing, and
 * seeded noise pictures.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <utility>

QString FixturePath(const QString& Name)
{
    // The VIMLO_FIXTURES folder joined to Name with a slash.
    return QStringLiteral(VIMLO_FIXTURES) + QLatin1Char('/') + Name;
}

QString RenderGrid(const TBitmap& Bitmap, const std::map<TColor, char>& Legend)
{
    QString Grid;
    for (int Y = 0; Y < Bitmap.Height(); ++Y) {
        for (int X = 0; X < Bitmap.Width(); ++X) {
            // Colours must match a legend key exactly; any other colour is written as '?'.
            const auto Found = Legend.find(Bitmap.Canvas().Pixels(X, Y));
            Grid += Found == Legend.end() ? QLatin1Char('?') : QLatin1Char(Found->second);
        }
        Grid += QLatin1Char('\n');
    }
    return Grid;
}

#include <cstring>

std::unique_ptr<TBitmap> BitmapFromGrid(
    const std::vector<const char*>& Rows, const std::map<TColor, char>& Legend)
{
    // The width comes from the first row, so Rows must not be empty and each row must be at least
    // that long. Characters missing from the legend leave the pixel as the new bitmap had it.
    auto Bitmap = std::make_unique<TBitmap>(int(std::strlen(Rows[0])), int(Rows.size()));
    for (int Y = 0; Y < Bitmap->Height(); ++Y)
        for (int X = 0; X < Bitmap->Width(); ++X)
            for (const auto& [Color, Char] : Legend)
                if (Char == Rows[std::size_t(Y)][X])
                    Bitmap->Canvas().SetPixels(X, Y, Color);
    return Bitmap;
}

QString JoinedRows(const std::vector<const char*>& Rows)
{
    QString Grid;
    for (const char* Row : Rows)
        Grid += QLatin1String(Row) + QLatin1Char('\n');
    return Grid;
}

// A null Value becomes an empty array with Set false, so the variable is removed.
TEnvScope::TEnvScope(const char* Name, const char* Value)
    : TEnvScope(Name, QByteArray(Value), Value != nullptr)
{
}

// Whether the variable was set, and its old value, are recorded before the change so the
// destructor can restore them.
TEnvScope::TEnvScope(const char* Name, const QByteArray& Value, bool Set)
    : FName(Name)
    , FHad(qEnvironmentVariableIsSet(Name))
    , FOld(qgetenv(Name))
{
    if (Set)
        qputenv(Name, Value);
    else
        qunsetenv(Name);
}

TEnvScope::~TEnvScope()
{
    if (FHad)
        qputenv(FName, FOld);
    else
        qunsetenv(FName);
}

TTrickleDevice::TTrickleDevice(QByteArray Data, qint64 Piece, qint64 FailAt)
    : FData(std::move(Data))
    , FPiece(Piece)
    , FFailAt(FailAt)
{
}

qint64 TTrickleDevice::readData(char* Into, qint64 Max)
{
    // Reads are not cut short at FailAt, only refused after it is reached: with 3000 bytes, Piece
    // 1000 and FailAt 1500, the reads give 1000, then 1000, then -1.
    if (FFailAt >= 0 && FPassed >= FFailAt)
        return -1;
    // Returns 0 once all of FData has been handed over.
    const qint64 Count = std::min({ Max, FPiece, FData.size() - FPassed });
    std::copy_n(FData.constData() + FPassed, Count, Into);
    FPassed += Count;
    return Count;
}

qint64 TTrickleDevice::writeData(const char* From, qint64 Count)
{
    // A write that would go past FailAt fails as a whole. Reads and writes share one FPassed
    // count, and writes are appended after the existing bytes.
    if (FFailAt >= 0 && FPassed + Count > FFailAt)
        return -1;
    FData.append(From, Count);
    FPassed += Count;
    return Count;
}

bool WriteBytes(const QString& FileName, const QByteArray& Data)
{
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    QFile File(FileName);
    return File.open(QIODevice::WriteOnly) && File.write(Data) == Data.size();
}

QByteArray ReadBytes(const QString& FileName)
{
    QFile File(FileName);
    // The "<missing>" marker makes a failed read show up in a comparison instead of looking like
    // an empty file.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<missing>");
}

QImage NoiseImage(int Width, int Height, unsigned Seed)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    // Seeding the generator makes each seed give the same picture, and the top byte keeps every
    // pixel opaque.
    QRandomGenerator Random(Seed);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Image.setPixel(X, Y, 0xFF000000 | Random.bounded(0x1000000));
    return Image;
}

TBitmap NoiseBitmap(int Width, int Height, unsigned Seed)
{
    TBitmap Bitmap;
    Bitmap.AssignImage(NoiseImage(Width, Height, Seed));
    return Bitmap;
}
