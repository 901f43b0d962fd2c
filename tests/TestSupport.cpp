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
