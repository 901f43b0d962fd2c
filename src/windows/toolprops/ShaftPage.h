// A page whose settings are whole numbers, each set with a scroll shaft and, where the page
// asks for it, shown in a read-only field beside the shaft. The rounded rectangle, spray and
// arrow pages are such pages, each described by a table of its settings.
#pragma once

#include "windows/toolprops/PropPage.h"

#include <vector>

class QLineEdit;
class TImagePic;
class TRulskakt;

// One setting: its caption, its range, its working value at start, its ticks and the picture
// property it is read from and written to.
struct TShaftSetting
{
    const char* Danish;
    const char* English;
    int Min;
    int Max;
    int Default;
    TTickSpec Ticks;
    int (TImagePic::*Get)() const;
    void (TImagePic::*Set)(int);
};

class TShaftPage : public TPropPage
{
public:
    // PreviewTool is the preview's first tool; with ShowFields each value is also shown in a
    // read-only field.
    TShaftPage(TToolPage Index, const TPagePainters& Painters, std::vector<TShaftSetting> Settings,
        int PreviewTool, bool ShowFields, QWidget* Parent = nullptr);

    // The working value, shaft and read-only field (null without fields) of setting I.
    int Value(int I) const { return FValues.at(I); }
    TRulskakt* Shaft(int I) const { return FShafts.at(I); }
    QLineEdit* Field(int I) const { return FFields.at(I); }

    void Hent(TImagePic& Image) override;
    void Realiser(TImagePic& Image) override;

protected:
    void WriteToPreview(TImagePic& Preview) override;

private:
    QWidget* BuildSettings();
    // A new position of shaft I: a value that differs from the working value is kept, shown
    // and drawn, and the page reports the change.
    void ShaftMoved(int I, int Position);
    void ShowValue(int I);

    std::vector<TShaftSetting> FSettings;
    std::vector<int> FValues;
    std::vector<TRulskakt*> FShafts;
    std::vector<QLineEdit*> FFields;
};
