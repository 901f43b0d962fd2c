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

#include <QByteArray>
#include <memory>
#include <vector>

// A bitmap drawn from rows of legend characters (the reverse of RenderGrid).
std::unique_ptr<TBitmap> BitmapFromGrid(
    const std::vector<const char*>& Rows, const std::map<TColor, char>& Legend);
// The rows as RenderGrid writes them: each followed by a line feed.
QString JoinedRows(const std::vector<const char*>& Rows);

// A picture of random opaque colours (no compression makes it small), the same for a seed.
QImage NoiseImage(int Width, int Height, unsigned Seed);
TBitmap NoiseBitmap(int Width, int Height, unsigned Seed);

// Sets an environment variable for the life of the scope (a null value, or Set false,
// removes it) and puts the old state back afterwards.
class TEnvScope
{
public:
    TEnvScope(const char* Name, const char* Value);
    TEnvScope(const char* Name, const QByteArray& Value, bool Set = true);
    TEnvScope(const TEnvScope&) = delete;
    TEnvScope& operator=(const TEnvScope&) = delete;
    ~TEnvScope();

private:
    const char* FName;
    bool FHad;
    QByteArray FOld;
};

#include <QIODevice>

// Writes Data to FileName, making its folder; False when it cannot.
bool WriteBytes(const QString& FileName, const QByteArray& Data);
// The file's bytes, or "<missing>" when it cannot be read.
QByteArray ReadBytes(const QString& FileName);

// A device over bytes that hands them over at most Piece at a time (as a pipe or a slow disk
// would) and fails once FailAt bytes have passed, in either direction (-1: never).
class TTrickleDevice : public QIODevice
{
public:
    explicit TTrickleDevice(QByteArray Data, qint64 Piece = 1000, qint64 FailAt = -1);

    const QByteArray& Data() const { return FData; }
    qint64 size() const override { return FData.size(); }

protected:
    qint64 readData(char* Into, qint64 Max) override;
    qint64 writeData(const char* From, qint64 Count) override;

private:
    QByteArray FData;
    qint64 FPiece;
    qint64 FFailAt;
    qint64 FPassed = 0;
};
