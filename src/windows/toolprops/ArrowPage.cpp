/*
 * Sets up the arrow page as a shaft page with three rows: width, height and wings. Each row runs
 * from 0 to 50 on one shared tick scale and is bound to the picture's arrow getters and setters.
 */
#include "windows/toolprops/ArrowPage.h"

#include "picture/ImagePic.h"

namespace {

constexpr TTickSpec Ticks {
    .StartVal = 0, .SlutVal = 50, .Stor = 20, .Mellem = 10, .Lille = 2, .DimMellem = 8
};

} // namespace

TArrowPage::TArrowPage(const TPagePainters& Painters, QWidget* Parent)
    : TShaftPage(TToolPage::Arrow, Painters,
        {
            { "Bredde", "Width", 0, 50, 8, Ticks, &TImagePic::PilBredde, &TImagePic::SetPilBredde },
            { "Højde", "Height", 0, 50, 16, Ticks, &TImagePic::PilHojde, &TImagePic::SetPilHojde },
            { "Vinger", "Wings", 0, 50, 0, Ticks, &TImagePic::PilHak, &TImagePic::SetPilHak },
        },
        34, true, Parent)
{
}
