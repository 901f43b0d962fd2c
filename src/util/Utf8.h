// The program's texts are UTF-8 literals ("Åben", "Størelse"): U makes a QString of one.
#pragma once

#include <QString>

inline QString U(const char* S)
{
    return QString::fromUtf8(S);
}
