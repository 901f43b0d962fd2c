/*
 * Builds the rounded rectangle page from the shaft page: two settings read through RoundB and
 * RoundH and written through SetRoundB and SetRoundH, both with ticks 1 to 10, preview tool 6 and
 * no number fields.
 */
#include "windows/toolprops/RoundRectPage.h"

#include "picture/ImagePic.h"

namespace {

constexpr TTickSpec Ticks { .StartVal = 1, .SlutVal = 10, .Stor = 5, .Mellem = 1 };

} // namespace

TRoundRectPage::TRoundRectPage(const TPagePainters& Painters, QWidget* Parent)
    : TShaftPage(TToolPage::RoundRect, Painters,
        {
            { "Vandret", "Horizontal", 1, 10, 2, Ticks, &TImagePic::RoundB, &TImagePic::SetRoundB },
            { "Lodret", "Vertical", 1, 10, 2, Ticks, &TImagePic::RoundH, &TImagePic::SetRoundH },
        },
        6, false, Parent)
{
}
