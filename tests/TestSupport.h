// Small helpers shared by the tests.
#pragma once

#include <QString>

// The full path of a checked-in test fixture under tests/fixtures.
QString FixturePath(const QString& Name);
