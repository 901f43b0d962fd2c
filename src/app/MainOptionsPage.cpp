// What the controls of the options page do to the options record and to the main window.
#include "app/Main.h"
#include "app/OptionsPage.h"
#include "controls/ColorPan.h"
#include "lists/Gallery.h"
#include "lists/Kliche.h"
#include "windows/ColUnit.h"
#include "windows/FarveBox.h"
#include "windows/FlytUnit.h"
#include "windows/ReguUnit.h"
#include "windows/TekstUnit.h"
#include "windows/toolprops/ToolPropUnit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The frame style of the look list's items: "3D ind", "Flad", "3D ud".
TRammeXType LookStyle(int Item)
{
    return Item == 1 ? rtIngen : Item == 2 ? rtUd : rtInd;
}
// The mouse-over reaction of the function list's items: "Ud-ind", "Flad-ind".
TRammeXType LookReaction(int Item)
{
    return Item == 1 ? rtIngen : rtUd;
}

} // namespace

void TOptionsPage::PixPalClick(int FeltNr)
{
    if (FeltNr < 0 || FeltNr > 1)
        return;
    PixPal->FarveFelt(FeltNr, ChosenColour(ColorBox));
    FMain.Opt.GridCol = PixPal->GetColor(0);
    FMain.Opt.RammeCol = PixPal->GetColor(1);
}

void TOptionsPage::ResetZoomColours()
{
    PixPal->FarveFelt(0, clGray);
    PixPal->FarveFelt(1, clRed);
    FMain.Opt.GridCol = clGray;
    FMain.Opt.RammeCol = clRed;
}

void TOptionsPage::ApplyMaxDimensions()
{
    FMain.Opt.ZmaxW = FPF.EditByte(EditW->text());
    FMain.Opt.ZmaxH = FPF.EditByte(EditH->text());
}

void TOptionsPage::ApplyJpgQuality()
{
    const int Quality = std::clamp(FPF.EditPosInteger(jpgEdit->text()), 1, 100);
    jpgEdit->setText(QString::number(Quality));
    jpgEdit->setCursorPosition(int(jpgEdit->text().size()));
    FMain.Opt.JPGkvali = std::uint8_t(Quality);
}

void TOptionsPage::PreviewLook()
{
    if (FLoading)
        return;
    FMain.FrammeProp.SetArt(LookStyle(ArtBox->currentIndex()));
    FMain.FrammeProp.SetReaktionOver(LookReaction(RObox->currentIndex()));
    FMain.FrammeProp.SetFarveOver(ChosenColour(ColorBox2));
    PrePal->Redraw();
}

void TOptionsPage::ApplyLook()
{
    TOptions& Opt = FMain.Opt;
    Opt.PalSelFarve = ChosenColour(ColorBox2);
    Opt.ColRArt = std::uint8_t(LookStyle(ArtBox->currentIndex()));
    Opt.ColRRo = std::uint8_t(LookReaction(RObox->currentIndex()));
    FMain.Framme1.SetArt(Opt.ColourPanelStyle());
    FMain.Framme1.SetReaktionOver(Opt.ColourPanelReaction());
    FMain.Framme1.SetFarveOver(Opt.PalSelFarve);
    // The windows whose colour panels use the frame are shown again, so they repaint.
    TToolWindow* const Windows[] = { FMain.Farveform, FMain.Tpform, FMain.Colform, FMain.GalForm,
        FMain.Klicheform, FMain.Tekstform, FMain.Flytform, FMain.Reguform };
    for (TToolWindow* Window : Windows) {
        if (!Window || !Window->Visible())
            continue;
        Window->HideWindow();
        Window->ShowWindow();
    }
    for (TColorPan* Pan : { FMain.IconpalTrans, FMain.Iconpal })
        if (Pan)
            Pan->Redraw();
}

void TOptionsPage::LanguageChosen(int Index)
{
    if (FLoading || Index < 0 || Index > 1)
        return;
    FMain.Opt.Sprog = std::uint8_t(Index);
    FMain.SetSprog();
}

void TOptionsPage::StyleChosen(int Index)
{
    if (Index >= 0)
        FMain.ChooseStyle(designBox->itemText(Index));
    // A refused style leaves the list at the style in use.
    const QSignalBlocker Block(designBox);
    designBox->setCurrentIndex(designBox->findText(FMain.designName));
}
