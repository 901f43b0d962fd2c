// The print component: prints a bitmap on the printer, one page per copy, unscaled at a
// position, stretched into a rectangle, or stretched into a rectangle given in centimetres.
// Positions are printer dots counted from the top-left corner of the printable area. The
// component keeps its values between prints, so the last margins are offered next time.
#pragma once

#include "platform/Printer.h"
#include "platform/Types.h"

#include <functional>
#include <memory>

class TBitmap;

class TBitmapPrint
{
public:
    // Prints on the desktop's printer.
    TBitmapPrint();
    explicit TBitmapPrint(std::unique_ptr<TPrinterDevice> Printer);
    ~TBitmapPrint();

    int X1() const { return FX1; }
    void SetX1(int Value) { FX1 = Value; }
    int Y1() const { return FY1; }
    void SetY1(int Value) { FY1 = Value; }
    int X2() const { return FX2; }
    void SetX2(int Value) { FX2 = Value; }
    int Y2() const { return FY2; }
    void SetY2(int Value) { FY2 = Value; }
    int KopiAntal() const { return FKopiAntal; }
    void SetKopiAntal(int Value) { FKopiAntal = Value; }

    TPrinterDevice& Printer() const { return *FPrinter; }
    void SetPrinter(std::unique_ptr<TPrinterDevice> Value);

    // The printable area in dots (0 x 0 when there is no printer).
    void GetPageSize(int& W, int& H) const;

    // Each prints KopiAntal pages and returns whether the job went through; a count of 0 or
    // less prints nothing and is no failure. A failure aborts the job; Error() tells the step.
    bool PrintDraw(const TBitmap& Bitmap);
    bool PrintStretchDraw(const TBitmap& Bitmap);
    bool PrintBitmap(const TBitmap& Bitmap, double cmX1, double cmY1, double cmX2, double cmY2);

    // The rectangle PrintBitmap prints into: left and top from cmX1, cmY1, width and height
    // from cmX2, cmY2, at the printer's resolution, counted from the printable area.
    TRect CmRect(double cmX1, double cmY1, double cmX2, double cmY2) const;

    TPrintError Error() const { return FError; }

private:
    bool PrintJob(const std::function<bool()>& DrawCopy);
    bool DrawStretched(const TBitmap& Bitmap, const TRect& R);

    std::unique_ptr<TPrinterDevice> FPrinter;
    int FX1 = 160;
    int FY1 = 160;
    int FX2 = 0;
    int FY2 = 0;
    int FKopiAntal = 1;
    TPrintError FError = TPrintError::None;
};
