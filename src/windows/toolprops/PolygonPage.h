// The polygon page: the number of corners of the polygon tools, the number of points of the
// polygon being drawn, and the button that finishes it with the points given so far.
#pragma once

#include "windows/toolprops/PropPage.h"

class QLabel;
class QPushButton;
class TNumberEdit;

class TPolygonPage : public TPropPage
{
public:
    explicit TPolygonPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    int VPolyAntal() const { return FPolyAntal; }
    // The point count field, the number buttons "3" to "20", the point counter and "Afslut".
    TNumberEdit* PolyEdit() const { return FPolyEdit; }
    QWidget* Buttons() const { return FButtons; }
    QLabel* polyFelt() const { return FPolyFelt; }
    QPushButton* AfslutKnap() const { return FAfslut; }

    // The counter shows Count, the points of the polygon being drawn.
    void ShowPolyCount(int Count);
    // "Afslut": finishes the polygon in the preview and in the active picture.
    void Afslut();

    void Hent(TImagePic& Image) override;
    void Realiser(TImagePic& Image) override;

protected:
    void WriteToPreview(TImagePic& Preview) override;

private:
    QWidget* BuildPoints();
    void PolyAntalTyped(int Value);

    int FPolyAntal = 3;
    TNumberEdit* FPolyEdit = nullptr;
    QWidget* FButtons = nullptr;
    QLabel* FPolyFelt = nullptr;
    QPushButton* FAfslut = nullptr;
};
