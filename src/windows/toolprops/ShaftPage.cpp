/*
 * Turns a list of settings into labelled horizontal shafts, with an optional read-only field
 * beside each, sharing value and field vectors indexed like the settings. Moving a shaft stores
 * the value, shows it, renews the preview and reports a change. Hent reads each value through its
 * getter, clamped to the range. Realiser writes the values through the setters, which is also how
 * the preview receives them.
 */
#include "windows/toolprops/ShaftPage.h"

#include "controls/Rulskakt.h"
#include "picture/ImagePic.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

TShaftPage::TShaftPage(TToolPage Index, const TPagePainters& Painters, std::vector<TShaftSetting> Settings,
    int PreviewTool, bool ShowFields, QWidget* Parent)
    : TPropPage(Index, Painters, Parent)
    , FSettings(std::move(Settings))
{
    for (const TShaftSetting& S : FSettings) {
        FValues.push_back(S.Default);
        // A null entry keeps FFields indexed like FSettings when no fields are shown.
        FFields.push_back(ShowFields ? new QLineEdit(this) : nullptr);
    }
    // The values and fields must exist first, because BuildSettings reads FFields and ShowValue
    // needs the shafts it creates.
    PreviewRow(130, 130, PreviewTool)->addWidget(BuildSettings(), 1);
    for (int I = 0; I < int(FSettings.size()); ++I)
        ShowValue(I);
}

QWidget* TShaftPage::BuildSettings()
{
    auto* Box = new QWidget(this);
    QGridLayout* Grid = ControlGrid(Box);
    int Row = 0;
    for (int I = 0; I < int(FSettings.size()); ++I) {
        const TShaftSetting& S = FSettings[I];
        Grid->addWidget(MakeLabel(S.Danish, S.English, Box), Row++, 0, 1, 2);
        TRulskakt* Shaft = MakeShaft(S.Min, S.Max, S.Ticks);
        Shaft->OnPosition = [this, I](TPreRulskakt*, int Position) { ShaftMoved(I, Position); };
        FShafts.push_back(Shaft);
        Grid->addWidget(Shaft, Row, 0);
        if (QLineEdit* Field = FFields[I]) {
            Field->setReadOnly(true);
            Field->setFocusPolicy(Qt::NoFocus);
            Field->setFixedWidth(40);
            Grid->addWidget(Field, Row, 1);
        }
        ++Row;
    }
    Grid->setColumnStretch(0, 1);
    Grid->setRowStretch(Row, 1);
    return Box;
}

void TShaftPage::ShowValue(int I)
{
    FShafts[I]->SetPosition(FValues[I]);
    if (FFields[I])
        FFields[I]->setText(QString::number(FValues[I]));
}

void TShaftPage::ShaftMoved(int I, int Position)
{
    // An unchanged position neither renews the preview nor reports a change.
    if (Position == FValues[I])
        return;
    FValues[I] = Position;
    ShowValue(I);
    RefreshPreview();
    Changed();
}

void TShaftPage::Hent(TImagePic& Image)
{
    for (int I = 0; I < int(FSettings.size()); ++I) {
        const TShaftSetting& S = FSettings[I];
        // A picture value outside the range is held to it: 15 with the range 1..10 becomes 10.
        FValues[I] = std::clamp((Image.*S.Get)(), S.Min, S.Max);
        ShowValue(I);
    }
    RefreshPreview();
}

void TShaftPage::Realiser(TImagePic& Image)
{
    for (int I = 0; I < int(FSettings.size()); ++I)
        (Image.*FSettings[I].Set)(FValues[I]);
}

void TShaftPage::WriteToPreview(TImagePic& Preview)
{
    Realiser(Preview);
}
