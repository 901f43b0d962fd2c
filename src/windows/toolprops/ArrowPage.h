// The arrow page: the width, height and wings of the arrow head. The pen width is the main
// window's and is never written from here.
#pragma once

#include "windows/toolprops/ShaftPage.h"

class TArrowPage : public TShaftPage
{
public:
    explicit TArrowPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    int VPilBredde() const { return Value(0); }
    int VPilHojde() const { return Value(1); }
    int VPilHak() const { return Value(2); }
};
