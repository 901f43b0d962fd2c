/*
 * Drives Qt's QPrinter through a QPainter. A job is the TJob in FJob, so a non-null FJob means a
 * job is open. BeginDoc abandons any open job before it starts, NewPage and DrawImage fail when no
 * job is open, and EndDoc and Abort always drop the job. A failing step stores its reason in
 * FError through Fail and returns false.
 */
#include "platform/Printer.h"

#include <QPainter>
#include <QPrinter>

struct TQtPrinterDevice::TJob
{
    QPainter Painter;
};

TQtPrinterDevice::TQtPrinterDevice() = default;

QPrinter& TQtPrinterDevice::Printer() const
{
    // The printer is made on first use, even from const methods, which is why FPrinter is mutable.
    // Every other method reaches the printer through here.
    if (!FPrinter)
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *FPrinter;
}

TQtPrinterDevice::~TQtPrinterDevice()
{
    if (FJob)
        Abort();
}

bool TQtPrinterDevice::HasOutput() const
{
    return !Printer().outputFileName().isEmpty() || !Printer().printerName().isEmpty();
}

QSize TQtPrinterDevice::PageSize() const
{
    if (!HasOutput())
        return {};
    return Printer().pageRect(QPrinter::DevicePixel).toRect().size();
}

int TQtPrinterDevice::Resolution() const
{
    return Printer().resolution();
}

QPoint TQtPrinterDevice::PhysicalOffset() const
{
    return Printer().pageRect(QPrinter::DevicePixel).toRect().topLeft();
}

bool TQtPrinterDevice::Fail(TPrintError Error)
{
    FError = Error;
    return false;
}

bool TQtPrinterDevice::BeginDoc()
{
    FError = TPrintError::None;
    if (FJob)
        Abort();
    if (!HasOutput())
        return Fail(TPrintError::NoPrinter);
    // The program prints every copy as a page of its own; copies asked for in the printer's
    // set-up must not multiply them.
    Printer().setCopyCount(1);
    // The job is kept only once the painter has begun, so a refused start leaves FJob empty and
    // later steps fail.
    auto Job = std::make_unique<TJob>();
    if (!Job->Painter.begin(&Printer()))
        return Fail(TPrintError::Start);
    FJob = std::move(Job);
    return true;
}

bool TQtPrinterDevice::NewPage()
{
    if (!FJob || !Printer().newPage())
        return Fail(TPrintError::NewPage);
    return true;
}

bool TQtPrinterDevice::DrawImage(const QRect& Target, const QImage& Image)
{
    if (!FJob || !FJob->Painter.isActive() || Image.isNull())
        return Fail(TPrintError::Draw);
    if (Target.size() == Image.size())
        FJob->Painter.drawImage(Target.topLeft(), Image);
    else
        FJob->Painter.drawImage(Target, Image);
    return true;
}

bool TQtPrinterDevice::EndDoc()
{
    if (!FJob)
        return Fail(TPrintError::End);
    const bool Ended = FJob->Painter.end();
    // The job is dropped whether or not ending worked, so a failed end leaves no open job for
    // Abort or the destructor.
    FJob.reset();
    return Ended ? true : Fail(TPrintError::End);
}

void TQtPrinterDevice::Abort()
{
    if (!FJob)
        return;
    Printer().abort();
    if (FJob->Painter.isActive())
        FJob->Painter.end();
    FJob.reset();
}
