#include "TestSupport.h"

QString FixturePath(const QString& Name)
{
    return QStringLiteral(VIMLO_FIXTURES) + QLatin1Char('/') + Name;
}

QString RenderGrid(const TBitmap& Bitmap, const std::map<TColor, char>& Legend)
{
    QString Grid;
    for (int Y = 0; Y < Bitmap.Height(); ++Y) {
        for (int X = 0; X < Bitmap.Width(); ++X) {
            const auto Found = Legend.find(Bitmap.Canvas().Pixels(X, Y));
            Grid += Found == Legend.end() ? QLatin1Char('?') : QLatin1Char(Found->second);
        }
        Grid += QLatin1Char('\n');
    }
    return Grid;
}

#include <cstring>

std::unique_ptr<TBitmap> BitmapFromGrid(const std::vector<const char*>& Rows, const std::map<TColor, char>& Legend)
{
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

TEnvScope::TEnvScope(const char* Name, const char* Value)
    : TEnvScope(Name, QByteArray(Value), Value != nullptr)
{
}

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
