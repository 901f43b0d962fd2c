// The multi-colour page: the settings of the multi-colour generators (tools 50, 60 to 65, 70,
// 71 and 80). Every control writes its setting into the preview at once; Realiser writes
// them all into the picture. Which controls take part depends on the tool.
#pragma once

#include "picture/ImageProdu.h"
#include "windows/toolprops/NumberEdit.h"
#include "windows/toolprops/PropPage.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

class TMultiColourPage : public TPropPage
{
public:
    explicit TMultiColourPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    // Adjusts the controls to tool Nr: the direction box, the centre, form, degrees and
    // function groups and the minimum-dimension check.
    void ToolShown(int Nr) override;

    void Hent(TImagePic& Image) override;
    void Realiser(TImagePic& Image) override;

    // Whether a picture with tool Nr takes its sweep direction from the page.
    static bool TakesRetning(int Nr) { return Nr == 60 || Nr == 61 || Nr == 65; }

    QComboBox* BoxRet = nullptr;
    QComboBox* BoxMetode = nullptr;
    TNumberEdit* EditPAntal = nullptr;
    TNumberEdit* EditPFrekvens = nullptr;
    QCheckBox* MelCheck = nullptr;
    QCheckBox* McolCheck = nullptr;
    QGroupBox* CentrumGroup = nullptr;
    TNumberEdit* EditX = nullptr;
    TNumberEdit* EditY = nullptr;
    QGroupBox* checkRektangel = nullptr; // "Form"
    QRadioButton* RektangelItem = nullptr;
    QRadioButton* EllipseItem = nullptr;
    QGroupBox* GraderGroup = nullptr;
    TNumberEdit* EditG1 = nullptr;
    TNumberEdit* EditG2 = nullptr;
    TNumberEdit* EditG3 = nullptr;
    QGroupBox* FunkGroup = nullptr;
    QComboBox* Funkbox = nullptr;
    TNumberEdit* EditFB = nullptr;
    TNumberEdit* EditFH = nullptr;

private:
    void BuildLayout();
    QWidget* BuildNumbers();
    QGroupBox* BuildCentre();
    QGroupBox* BuildForm();
    QGroupBox* BuildDegrees();
    QGroupBox* BuildFunction();
    TNumberEdit* NumberEdit(QWidget* Parent, TNumberEdit::TFilter Filter, int MaxLength,
        std::function<void(TImagePic&, int)> Write, const QString& Suffix = {});
    void ConnectChoices();
    // A setting changed: Write puts it into the preview, which is renewed (for a combo box
    // only while it can be seen), and the page reports the change.
    void Apply(const std::function<void(TImagePic&)>& Write, bool Combo);
    // The "Form" item (0 rectangle, 1 ellipse).
    int FormItem() const;
    void ShowForm(TFigType Type);
    // Writes every setting of the controls into Image (the direction only WithRetning).
    void WriteSettings(TImagePic& Image, bool WithRetning) const;
};
