// The colour box's links with the main window and the other windows: the commands that take its
// current colour, the hexadecimal colour field, the icon colour strip, the specific and
// transparent colour panels, the colour rule that follows the active picture together with its
// tool colours, the palette and sort dialogs it opens and the palette box's colours.
#include "app/Main.h"
#include "controls/ColorPan.h"
#include "picture/ImagePic.h"
#include "windows/ColUnit.h"
#include "windows/FarveBox.h"
#include "windows/Palbox.h"
#include "windows/SorterUnit.h"

#include <QDialog>
#include <QPointer>

void TMainform::WireColourBox()
{
    if (!Farveform)
        return;
    OnColourBoxColour = [this](TMainform*) { return Farveform->OutFarve(); };
    OnHexColour = [this](TMainform*, int Red, int Green, int Blue) {
        Farveform->SetRGB(Red, Green, Blue);
        Farveform->InsertColour();
    };
    Farveform->OnFollowPicture
        = [this](TFarveform*, TImagePic& Image, bool BoxColours) { FollowColourRule(Image, BoxColours); };
    for (TColorPan* Strip : { Iconpal, IconpalTrans })
        if (Strip)
            Strip->OnMus = [this, Strip](TKnapPan*, TMouseButton Button, int FeltNr) {
                Farveform->ColourClicked(Button, Strip->GetColor(FeltNr));
            };
    WireColourBoxWindows();
}

// "Vælg palette" chooses in the palette dialog, the sort button sorts in the sort dialog, and
// the palette box's colours go through the colour box, whose tool colours it shows.
void TMainform::WireColourBoxWindows()
{
    if (Palform)
        Farveform->OnChoosePalette = [this](TFarveform*) {
            const QPointer<TPalform> Dialog(Palform);
            Dialog->SetHentBox(true);
            Dialog->Clear();
            if (Dialog->ShowModal() != QDialog::Accepted || !Dialog)
                return QString();
            return Dialog->Filnavn();
        };
    if (Sortform)
        Farveform->OnSortPalette = [this](TFarveform*, TColorPan* Palette) {
            Sortform->SetPalette(1, Palette);
            Sortform->SetPalnummer(1);
            Sortform->ShowWindow();
        };
    if (Colform) {
        Colform->OnPaletteColour
            = [this](TColform*, TMouseButton Button, TColor Col) { Farveform->ColourClicked(Button, Col); };
        Colform->OnToolColour = [this](TColform*, TColor Col) { Farveform->SetOutFarve(Col, true, true); };
        Farveform->OnToolColour
            = [this](TFarveform*, int FeltNr, TColor Col) { Colform->SetToolColour(FeltNr, Col); };
    }
}

void TMainform::ShowInColourBox(TMouseButton Button, TColor Colour)
{
    if (!Farveform || Colour == clNone)
        return;
    if (!Farveform->Visible())
        Farveform->ShowWindow();
    Farveform->SetOutFarve(Colour, true, true);
    Farveform->SetFadeFelt(Button, Colour);
}

void TMainform::WhiteToColourBox()
{
    if (!Farveform)
        return;
    Farveform->SetOutFarve(clWhite, true, true);
    Farveform->PenFyldFarver(mbRight, clWhite);
    Farveform->SetFadeFelt(mbRight, clWhite);
}

// With BoxColours the picture takes the panels' specific and transparent colours and the chosen
// rule; otherwise the panels and the rule show the picture's.
void TMainform::FollowColourRule(TImagePic& Image, bool BoxColours)
{
    if (BoxColours) {
        if (Metapan)
            Image.SetMetaFarve(Metapan->GetColor(0));
        if (Transpan)
            Image.SetTransFarve(Transpan->GetColor(0));
        const TMainAction* Normal = Action(QStringLiteral("AMetaNormal"));
        const TMainAction* Farve = Action(QStringLiteral("AMetaFarve"));
        Image.SetMetaMetode(Normal && Normal->isChecked() ? mmNormal
                : Farve && Farve->isChecked()             ? mmFarve
                                                          : mmNotFarve);
        return;
    }
    for (TColorPan* Pan : { Metapan, ColorPan1 })
        if (Pan)
            Pan->FarveFelt(0, Image.MetaFarve());
    for (TColorPan* Pan : { Transpan, ColorPan2 })
        if (Pan)
            Pan->FarveFelt(0, Image.TransFarve());
    switch (Image.MetaMetode()) {
    case mmNormal:
        MetaNormalMetode();
        break;
    case mmFarve:
        MetaFarveMetode();
        break;
    case mmNotFarve:
        MetaNotFarveMetode();
        break;
    }
}
