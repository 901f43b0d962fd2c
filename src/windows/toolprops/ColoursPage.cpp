/*
 * Builds the colours page: two one-field colour panels for the picked colour and the new colour,
 * both starting white, a replace button and a check box. The button reads both panels at click
 * time and asks the active picture to replace its pixels. The check box switches the method number
 * between 0 and 1.
 */
#include "windows/toolprops/ColoursPage.h"

#include "controls/ColorPan.h"
#include "picture/ImagePic.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TColoursPage::TColoursPage(const TPagePainters& Painters, QWidget* Parent)
    : TPropPage(TToolPage::Colours, Painters, Parent)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(4, 4, 4, 4);
    auto* Box = new QGroupBox(this);
    QGridLayout* Grid = ControlGrid(Box);
    Pixelfelt = MakeColourFields(Box, 1);
    PixelfeltNew = MakeColourFields(Box, 1);
    Pixelfelt->FarveFelt(0, clWhite);
    PixelfeltNew->FarveFelt(0, clWhite);
    AddLabelled(Grid, 0, "Pixelfarve", "Pixel color", Pixelfelt);
    AddLabelled(Grid, 1, "Ny pixelfarve", "New pixel color", PixelfeltNew);
    UdskiftKnap = new QPushButton(Box);
    UdskiftKnap->setAutoDefault(false);
    SetCaption(UdskiftKnap, "Udskift pixels", "Change pixelcolor");
    connect(UdskiftKnap, &QPushButton::clicked, this, [this] { UdskiftPixels(); });
    InversCheck = new QCheckBox(Box);
    SetCaption(InversCheck, "Invers pixelblanding", "Inverse pixelblend");
    // Here MetodeNr is only set to 0 or 1; UdskiftPixels passes it on as a byte.
    connect(InversCheck, &QCheckBox::toggled, this, [this](bool On) { MetodeNr = On ? 1 : 0; });
    Grid->addWidget(UdskiftKnap, 2, 0, 1, 2, Qt::AlignLeft);
    Grid->addWidget(InversCheck, 3, 0, 1, 2);
    Grid->setColumnStretch(2, 1);
    Layout->addWidget(Box);
    Layout->addStretch(1);
}

TColor TColoursPage::PixelFarve() const
{
    return Pixelfelt->GetColor(0);
}

void TColoursPage::SetPixelFarve(TColor Col)
{
    Pixelfelt->FarveFelt(0, Col);
}

TColor TColoursPage::NyPixelFarve() const
{
    return PixelfeltNew->GetColor(0);
}

void TColoursPage::SetNyPixelFarve(TColor Col)
{
    PixelfeltNew->FarveFelt(0, Col);
}

void TColoursPage::UdskiftPixels()
{
    // Without an active picture the click does nothing. The colours are read from the panels at
    // the moment of the click, not cached.
    if (TImagePic* Picture = Source().Picture)
        Picture->UdskiftPixels(PixelFarve(), NyPixelFarve(), std::uint8_t(MetodeNr));
}
