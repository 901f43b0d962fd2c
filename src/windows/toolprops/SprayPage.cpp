/*
 * Gives TShaftPage the spray's two settings, percent and radius, each 0 to 100 and starting at 10
 * with shared ticks, plus preview tool 22 and read-only fields.
 */
#include "windows/toolprops/SprayPage.h"

#include "picture/ImagePic.h"

namespace {

constexpr TTickSpec Ticks { .StartVal = 0, .SlutVal = 100, .Stor = 50, .Mellem = 10 };

} // namespace

TSprayPage::TSprayPage(const TPagePainters& Painters, QWidget* Parent)
    : TShaftPage(TToolPage::Spray, Painters,
        {
            { "Procent", "Percent", 0, 100, 10, Ticks, &TImagePic::SprayProcent,
                &TImagePic::SetSprayProcent },
            { "Radius", "Radius", 0, 100, 10, Ticks, &TImagePic::SprayRadius, &TImagePic::SetSprayRadius },
        },
        22, true, Parent)
{
    Preview()->SetBrushColor(clBlue);
}
