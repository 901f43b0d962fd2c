// Runs a vimlo-cli command on a picture control that is never shown.
#pragma once

#include "cli/CliCommand.h"

#include <QTextStream>

// The exit statuses of vimlo-cli.
enum TCliStatus { csWritten = 0, csUsage = 1, csUnreadable = 2, csUnwritable = 3 };

// Reads the input (or makes the new picture), runs the steps and writes the output; prints
// the help or the file information to Out and one line on a failure to Err. Gives the exit
// status.
int RunCliCommand(const TCliCommand& Command, QTextStream& Out, QTextStream& Err);
