// The texts of vimlo-cli in English and Danish.
#pragma once

#include <QString>

// The English or the Danish text.
QString CliText(bool Danish, const char* English, const char* Dansk);

// The whole help text.
QString CliHelp(bool Danish);

// The line that follows every usage error.
QString CliHelpPointer(bool Danish);
