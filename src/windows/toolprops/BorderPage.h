// The border page: which sides of the plain border are drawn, how many lines it has and the
// space between them.
#pragma once

#include "picture/ImageDraw.h"
#include "windows/toolprops/PropPage.h"

#include <array>

class QAbstractButton;
class QButtonGroup;
class TNumberEdit;

class TBorderPage : public TPropPage
{
public:
    explicit TBorderPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    // The sides of each of the 16 side buttons, in their order.
    static const std::array<TBorderLines, 16> SideButtons;

    int VBorderCount() const { return FBorderCount; }
    int VBorderSpace() const { return FBorderSpace; }
    TBorderLines VBorderLines() const { return FBorderLines; }

    QAbstractButton* SideButton(int I) const;
    TNumberEdit* CountEdit() const { return FCountEdit; }
    TNumberEdit* SpaceEdit() const { return FSpaceEdit; }

    void Hent(TImagePic& Image) override;
    void Realiser(TImagePic& Image) override;

protected:
    void WriteToPreview(TImagePic& Preview) override;

private:
    QWidget* BuildSides();
    QWidget* BuildNumbers();
    void SidesChosen(int I);
    void ShowSides();
    // A change of a value: the preview draws it and the page reports the change.
    void ValueChanged();

    int FBorderCount = 1;
    int FBorderSpace = 1;
    TBorderLines FBorderLines = AllBorderLines;
    QButtonGroup* FSides = nullptr;
    TNumberEdit* FCountEdit = nullptr;
    TNumberEdit* FSpaceEdit = nullptr;
};
