// The spray page: the density of the spray in percent and its radius.
#pragma once

#include "windows/toolprops/ShaftPage.h"

class TSprayPage : public TShaftPage
{
public:
    explicit TSprayPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    int VSprayProcent() const { return Value(0); }
    int VSprayRadius() const { return Value(1); }
};
