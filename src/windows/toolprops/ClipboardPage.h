// The clipboard page: the picture of the last copy and the paste commands.
#pragma once

#include "windows/toolprops/PropPage.h"

#include <array>

class QImage;
class QLabel;
class QToolButton;
class TBitmap;

class TClipboardPage : public TPropPage
{
public:
    explicit TClipboardPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    // Shows Copied, the picture of the last copy (an empty picture shows nothing).
    void ShowCopy(const TBitmap& Copied);
    void ShowCopy(const QImage& Copied);
    // Nothing to show.
    void ClearCopy();

    QLabel* cbImage = nullptr;
    // "Indsæt som nyt", the repeated transparent, repeated and transparent pastes, the paste.
    std::array<QToolButton*, 5> Knapper {};
};
