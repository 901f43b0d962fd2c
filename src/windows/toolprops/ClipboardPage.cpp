/*
 * Builds the clipboard page: five command buttons in a two-column grid above a scroll area. The
 * scroll area holds a label that shows the last copied picture. ShowCopy puts a picture in the
 * label and sizes the label to it so the area can scroll; a null picture clears the label instead.
 */
#include "windows/toolprops/ClipboardPage.h"

#include "platform/Graphics.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The commands of the buttons, with the captions they show until they are bound.
const struct
{
    const char* Name;
    const char* Danish;
    const char* English;
} Commands[] = {
    { "ALoadFromCB", "Indsæt som nyt", "Paste as new" },
    { "APasteRepTrans", "Indsæt gentaget transparent", "Paste repeated transparent" },
    { "APasteRep", "Indsæt gentaget", "Paste repeated" },
    { "APasteTrans", "Indsæt transparent", "Paste transparent" },
    { "APaste", "Indsæt", "Paste" },
};

} // namespace

TClipboardPage::TClipboardPage(const TPagePainters& Painters, QWidget* Parent)
    : TPropPage(TToolPage::Clipboard, Painters, Parent)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(4, 4, 4, 4);
    auto* Buttons = new QGridLayout;
    Buttons->setSpacing(2);
    // Five buttons at two per row: indices 0 and 1 go in row 0, 2 and 3 in row 1, and 4 alone in
    // row 2. Knapper keeps them in the order of Commands.
    for (int I = 0; I < 5; ++I) {
        const auto& C = Commands[I];
        QToolButton* Button = CommandButton(this, C.Name, C.Danish, C.English);
        Button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Knapper[std::size_t(I)] = Button;
        Buttons->addWidget(Button, I / 2, I % 2);
    }
    Layout->addLayout(Buttons);
    auto* Area = new QScrollArea(this);
    Area->setBackgroundRole(QPalette::Dark);
    cbImage = new QLabel(Area);
    cbImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Area->setWidget(cbImage);
    Area->setAlignment(Qt::AlignCenter);
    Layout->addWidget(Area, 1);
}

void TClipboardPage::ShowCopy(const TBitmap& Copied)
{
    // A bitmap goes through its image, so the null case is handled in one place.
    ShowCopy(Copied.Image());
}

void TClipboardPage::ShowCopy(const QImage& Copied)
{
    if (Copied.isNull()) {
        ClearCopy();
        return;
    }
    cbImage->setPixmap(QPixmap::fromImage(Copied));
    // Resizing the label lets the scroll area take in the new picture's size; otherwise the label
    // would keep its old size.
    cbImage->adjustSize();
}

void TClipboardPage::ClearCopy()
{
    cbImage->clear();
    cbImage->adjustSize();
}
