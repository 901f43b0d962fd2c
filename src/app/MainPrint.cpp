// The main window's print commands: the print dialog filled from a picture, shown, read
// and printed, and the printer set-up.
#include "app/MainPrint.h"

#include "app/Main.h"
#include "app/VimloUnit.h"
#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "util/AlmenX.h"
#include "windows/PrintUnit.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <memory>
#include <new>

namespace {

// Maps a print error to a message in the current language. End and None fall through, so they and
// any other value get the "could not be finished" text.
QString PrintErrorText(const TMainform& Main, TPrintError Error)
{
    switch (Error) {
    case TPrintError::NoPrinter:
        return Main.Tekst(QStringLiteral("Der er ingen printer at udskrive på!\nVælg en printer eller en "
                                         "PDF-fil under \"Printer...\"."),
            QStringLiteral(
                "There is no printer to print on!\nChoose a printer or a PDF file under \"Printer...\"."));
    case TPrintError::Start:
        return Main.Tekst(QStringLiteral("Printeren kunne ikke starte udskrivningen!"),
            QStringLiteral("The printer could not start the print!"));
    case TPrintError::NewPage:
    case TPrintError::Draw:
        return Main.Tekst(QStringLiteral("Fejl under udskrivningen: udskriften er afbrudt!"),
            QStringLiteral("Error while printing: the print was aborted!"));
    case TPrintError::End:
    case TPrintError::None:
        break;
    }
    return Main.Tekst(QStringLiteral("Udskriften kunne ikke afsluttes!"),
        QStringLiteral("The print could not be finished!"));
}

// The picture stretched onto a bitmap of Width x Height, or null when it cannot be made.
std::unique_ptr<TBitmap> PrintBitmapOf(const TBitmap& Picture, int Width, int Height)
{
    // The product is taken in long long so that large sizes cannot overflow int before the test:
    // 50000 x 50000 is 2.5e9, beyond int. Zero or negative sizes also give null.
    if (Width <= 0 || Height <= 0 || static_cast<long long>(Width) * Height > MaxPrintPixels)
        return nullptr;
    // If allocating the bitmap fails, null is returned instead of the exception, and the caller
    // reports that size.
    try {
        auto Result = std::make_unique<TBitmap>(Width, Height);
        Result->Canvas().StretchDraw(Rect(0, 0, Width, Height), Picture);
        return Result;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

// The QPointer becomes null if the picture window is deleted, so the callback then returns null
// instead of a dangling picture. Returns false when there is no print dialog.
bool RunPrint(TMainform& Main, TVimloform& Form)
{
    QPointer<TVimloform> Guard(&Form);
    return Main.Printform && RunPrintDialog(Main, *Main.Printform, [Guard]() -> const TBitmap* {
        return Guard && Guard->Image ? &Guard->Image->Picture() : nullptr;
    });
}

// The picture is asked for twice, once to fill the dialog and once after it closes. Each path that
// does not print returns false; only a drawn print returns true.
bool RunPrintDialog(TMainform& Main, TPrintform& Dialog, const std::function<const TBitmap*()>& Picture)
{
    TBitmapPrint& Print = Dialog.BitmapPrint();
    const TBitmap* Shown = Picture();
    if (!Shown)
        return false;
    int PageW = 0;
    int PageH = 0;
    Print.GetPageSize(PageW, PageH);
    // A page size of zero is taken to mean there is no printer to use.
    if (PageW <= 0 || PageH <= 0) {
        ShowMessage(PrintErrorText(Main, TPrintError::NoPrinter));
        return false;
    }
    Dialog.SetPicture(*Shown);
    Dialog.Edit7()->setText(QString::number(PageW));
    Dialog.Edit8()->setText(QString::number(PageH));
    Dialog.Edit1()->setText(QString::number(Print.X1()));
    Dialog.Edit2()->setText(QString::number(Print.Y1()));
    // The printed size (Edit6, Edit9) follows from the picture and the percentage.
    Dialog.EditProcent()->setText(QStringLiteral("400"));
    Dialog.UpdateLayout();
    if (Dialog.ShowModal() != QDialog::Accepted)
        return false;

    // The picture window may close while pending events run: ask for its picture again.
    ProcessPendingEvents();
    const TBitmap* Source = Picture();
    if (!Source)
        return false;
    // PF reads the dialog's text fields as numbers.
    const TAlmenX PF;
    Print.SetKopiAntal(PF.EditPosInteger(Dialog.Edit5()->text()));
    Print.SetX1(PF.EditPosInteger(Dialog.Edit1()->text()));
    Print.SetY1(PF.EditPosInteger(Dialog.Edit2()->text()));
    // With no copies, the method returns false without a message.
    if (Print.KopiAntal() <= 0)
        return false;

    // These sizes are not clamped here; PrintBitmapOf refuses zero, negative or too large sizes,
    // and the message below follows.
    const int Width = PF.EditInteger(Dialog.Edit6()->text());
    const int Height = PF.EditInteger(Dialog.Edit9()->text());
    const std::unique_ptr<TBitmap> Bitmap = PrintBitmapOf(*Source, Width, Height);
    if (!Bitmap) {
        ShowMessage(Main.Tekst(QStringLiteral("Udskriften kan ikke laves i den størrelse!"),
            QStringLiteral("The print cannot be made at that size!")));
        return false;
    }
    // Print.Error() is read only after PrintDraw has failed, so it names that failure.
    if (!Print.PrintDraw(*Bitmap)) {
        ShowMessage(PrintErrorText(Main, Print.Error()));
        return false;
    }
    return true;
}

// Runs only when the print dialog's printer is a TQtPrinterDevice. The QPrintDialog edits that
// device's QPrinter, so its choices stay for later prints.
void RunPrinterSetup(TMainform& Main)
{
    if (!Main.Printform)
        return;
    auto* Device = dynamic_cast<TQtPrinterDevice*>(&Main.Printform->BitmapPrint().Printer());
    if (!Device)
        return;
    QPrintDialog Dialog(&Device->Printer(), &Main);
    Dialog.setWindowTitle(
        Main.Tekst(QStringLiteral("Printer indstillinger"), QStringLiteral("Printer properties")));
    // setOptions replaces all options: printing to a file and the page size are offered, and
    // everything else is off.
    Dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog only chooses; its accept button must not promise a print.
    for (QDialogButtonBox* Box : Dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* Ok = Box->button(QDialogButtonBox::Ok))
            Ok->setText(QStringLiteral("OK"));
    // The result is not checked; the dialog's choices are all that is kept.
    Dialog.exec();
}
