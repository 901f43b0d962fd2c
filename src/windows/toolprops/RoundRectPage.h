// The rounded rectangle page: the rounding of the corners, horizontal and vertical.
#pragma once

#include "windows/toolprops/ShaftPage.h"

class TRoundRectPage : public TShaftPage
{
public:
    explicit TRoundRectPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    int VRoundB() const { return Value(0); }
    int VRoundH() const { return Value(1); }
};
