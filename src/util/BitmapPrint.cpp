/*
 * Prints a bitmap once per copy through a single printer device. PrintDraw, PrintStretchDraw and
 * PrintBitmap each hand PrintJob a lambda that draws one copy. PrintJob runs the document around
 * those copies: begin, a new page between copies, end. It records the failing step in FError.
 * CmRect turns centimetres into the dot rectangle that PrintBitmap stretches into.
 */
#include "util/BitmapPrint.h"

#include "platform/Graphics.h"
#include "platform/Numerics.h"

TBitmapPrint::TBitmapPrint()
    : FPrinter(std::make_unique<TQtPrinterDevice>())
{
}

TBitmapPrint::TBitmapPrint(std::unique_ptr<TPrinterDevice> Printer)
    : FPrinter(std::move(Printer))
{
}

TBitmapPrint::~TBitmapPrint() = default;

void TBitmapPrint::SetPrinter(std::unique_ptr<TPrinterDevice> Value)
{
    // A null printer is ignored, so the current one stays in place.
    if (Value)
        FPrinter = std::move(Value);
}

void TBitmapPrint::GetPageSize(int& W, int& H) const
{
    const QSize Size = FPrinter->PageSize();
    W = Size.width();
    H = Size.height();
}

bool TBitmapPrint::PrintJob(const std::function<bool()>& DrawCopy)
{
    FError = TPrintError::None;
    if (FKopiAntal <= 0)
        return true;
    if (!FPrinter->BeginDoc()) {
        FError = FPrinter->Error();
        return false;
    }
    for (int Copy = 1; Copy <= FKopiAntal; ++Copy) {
        // A new page starts only between copies, so the last copy leaves no blank page. && skips
        // NewPage once drawing has failed.
        const bool Drawn = DrawCopy() && (Copy == FKopiAntal || FPrinter->NewPage());
        if (!Drawn) {
            // A draw that fails while the device reports no error is recorded as Draw.
            FError = FPrinter->Error() == TPrintError::None ? TPrintError::Draw : FPrinter->Error();
            FPrinter->Abort();
            return false;
        }
    }
    if (!FPrinter->EndDoc()) {
        FError = FPrinter->Error();
        return false;
    }
    return true;
}

bool TBitmapPrint::PrintDraw(const TBitmap& Bitmap)
{
    const QRect Target(FX1, FY1, Bitmap.Width(), Bitmap.Height());
    return PrintJob([&] { return FPrinter->DrawImage(Target, Bitmap.Image()); });
}

bool TBitmapPrint::DrawStretched(const TBitmap& Bitmap, const TRect& R)
{
    return PrintJob([&] {
        // An empty rectangle prints an empty page.
        if (R.IsEmpty())
            return true;
        return FPrinter->DrawImage(QRect(R.Left, R.Top, R.Width(), R.Height()), Bitmap.Image());
    });
}

bool TBitmapPrint::PrintStretchDraw(const TBitmap& Bitmap)
{
    return DrawStretched(Bitmap, Rect(FX1, FY1, FX2, FY2));
}

TRect TBitmapPrint::CmRect(double cmX1, double cmY1, double cmX2, double cmY2) const
{
    const double R = FPrinter->Resolution();
    const QPoint Offset = FPrinter->PhysicalOffset();
    const auto Dots = [R](double Cm) { return Round(R * Cm / 2.54); };
    // Positions are dots less the device's PhysicalOffset, while cmX2 and cmY2 are width and
    // height. At 300 dots per inch, cmX1 = 2.54 with offset 50 gives Left 250, and cmX2 = 5.08
    // then gives Right 850.
    const int Left = Dots(cmX1) - Offset.x();
    const int Top = Dots(cmY1) - Offset.y();
    return Rect(Left, Top, Left + Dots(cmX2), Top + Dots(cmY2));
}

bool TBitmapPrint::PrintBitmap(const TBitmap& Bitmap, double cmX1, double cmY1, double cmX2, double cmY2)
{
    return DrawStretched(Bitmap, CmRect(cmX1, cmY1, cmX2, cmY2));
}
