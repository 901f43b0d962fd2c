// The printer the program prints on. All distances are in the printer's device pixels
// (its dots), and the page is the printable area, with its origin at that area's top-left
// corner. A print job is BeginDoc, then DrawImage on the first page, NewPage before every
// further page, and EndDoc; Abort ends a job that failed on the way. Every step reports
// whether it worked, and Error says which step failed last.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QPrinter;

enum class TPrintError {
    None,
    NoPrinter, // no printer is configured and no output file is set
    Start, // the job was refused (the printer or the output file cannot be opened)
    NewPage,
    Draw,
    End, // the job could not be finished
};

class TPrinterDevice
{
public:
    virtual ~TPrinterDevice() = default;

    // The printable area in device pixels; empty when there is no printer to print on.
    virtual QSize PageSize() const = 0;
    // Dots per inch across the page.
    virtual int Resolution() const = 0;
    // The distance in dots from the paper's corner to the printable area's corner.
    virtual QPoint PhysicalOffset() const = 0;

    virtual bool BeginDoc() = 0;
    virtual bool NewPage() = 0;
    // Draws Image stretched into Target (unscaled when the sizes agree) on the current page.
    virtual bool DrawImage(const QRect& Target, const QImage& Image) = 0;
    virtual bool EndDoc() = 0;
    virtual void Abort() = 0;

    virtual TPrintError Error() const = 0;
};

// The desktop's printer through Qt's print support, in the printer's own resolution. With an
// output file name set the job goes to a PDF file instead. Qt's printer (which loads the
// desktop's print system) is made when it is first needed, not with the device.
class TQtPrinterDevice : public TPrinterDevice
{
public:
    TQtPrinterDevice();
    ~TQtPrinterDevice() override;

    // The printer's settings, which the printer set-up dialog changes.
    QPrinter& Printer() const;

    QSize PageSize() const override;
    int Resolution() const override;
    QPoint PhysicalOffset() const override;
    bool BeginDoc() override;
    bool NewPage() override;
    bool DrawImage(const QRect& Target, const QImage& Image) override;
    bool EndDoc() override;
    void Abort() override;
    TPrintError Error() const override { return FError; }

    // Whether a real printer or an output file is there to print on.
    bool HasOutput() const;

private:
    bool Fail(TPrintError Error);

    mutable std::unique_ptr<QPrinter> FPrinter;
    struct TJob;
    std::unique_ptr<TJob> FJob;
    TPrintError FError = TPrintError::None;
};
