// The main window's print commands.
#pragma once

#include <functional>

class TBitmap;
class TMainform;
class TPrintform;
class TVimloform;

// The main window's print command for the picture window Form: fills the dialog, shows it
// and, after OK, prints a bitmap of the picture's size times the percentage at the chosen
// margins, once per copy. The user is told when there is no printer, when the print is too
// large to make or when the printer fails. True when something was printed.
bool RunPrint(TMainform& Main, TVimloform& Form);
// The same for any picture: Picture gives the picture to print, or null once it is gone
// (it is asked again after the dialog, when pending events have run).
bool RunPrintDialog(TMainform& Main, TPrintform& Dialog, const std::function<const TBitmap*()>& Picture);

// The printer set-up command: Qt's print dialog for choosing the printer (or a PDF file)
// and its paper. The copies chosen there are ignored; the print dialog's count rules.
void RunPrinterSetup(TMainform& Main);
