#include "TestSupport.h"

QString FixturePath(const QString& Name)
{
    return QStringLiteral(VIMLO_FIXTURES) + QLatin1Char('/') + Name;
}
