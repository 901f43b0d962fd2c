/*
 * Builds the polygon page: a 130 x 130 preview with tool 10 beside a group holding the corner
 * count field, the point counter, the number buttons and the finish button. A typed or clicked
 * count goes through the byte filter, capped at 99, into FPolyAntal and the preview, and is
 * reported as a change. Hent reads the count without a report, and Realiser and WriteToPreview
 * write it back. The counter follows the preview's own point count through OnPoly.
 */
#include "windows/toolprops/PolygonPage.h"

#include "picture/ImagePic.h"
#include "windows/toolprops/NumberEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The polygon store takes at most 99 corners from this page.
constexpr int MaxCorners = 99;

} // namespace

TPolygonPage::TPolygonPage(const TPagePainters& Painters, QWidget* Parent)
    : TPropPage(TToolPage::Polygon, Painters, Parent)
{
    PreviewRow(130, 130, 10)->addWidget(BuildPoints(), 1);
    TImagePic* Pic4 = Preview();
    Pic4->OnPoly = [this](TImageCurs*) { ShowPolyCount(Preview()->PolyCount()); };
    // ShowValue gives no report, so the starting 3 reaches the field without marking the page
    // changed.
    FPolyEdit->ShowValue(FPolyAntal);
    Pic4->SetPolyAntal(FPolyAntal);
}

QWidget* TPolygonPage::BuildPoints()
{
    auto* Group = new QGroupBox(this);
    SetCaption(Group, "Punkantal", "Number");
    auto* Grid = new QGridLayout(Group);
    FPolyEdit = new TNumberEdit(ByteFilter(MaxCorners), Group, 3);
    FPolyEdit->OnValue = [this](TNumberEdit*, int Value) { PolyAntalTyped(Value); };
    FPolyFelt = new QLabel(QStringLiteral("0"), Group);
    FPolyFelt->setFrameShape(QFrame::Panel);
    FPolyFelt->setFrameShadow(QFrame::Sunken);
    FPolyFelt->setMinimumWidth(36);
    FPolyFelt->setAlignment(Qt::AlignCenter);
    // 18 buttons starting at 3, six to a row: 3..8, 9..14 and 15..20.
    FButtons = NumberButtons(Group, FPolyEdit, 3, 18, 6);
    FAfslut = new QPushButton(Group);
    SetCaption(FAfslut, "Afslut", "Finalize");
    SetHint(FAfslut, "Afslut polygonen med nuværende punktantal",
        "Finalize the polygon with current number of points");
    FAfslut->setFocusPolicy(Qt::NoFocus);
    connect(FAfslut, &QPushButton::clicked, this, [this] { Afslut(); });
    Grid->addWidget(FPolyEdit, 0, 0);
    Grid->addWidget(FPolyFelt, 0, 1);
    Grid->addWidget(FAfslut, 0, 2);
    Grid->addWidget(FButtons, 1, 0, 1, 4);
    Grid->setColumnStretch(3, 1);
    Grid->setRowStretch(2, 1);
    return Group;
}

void TPolygonPage::PolyAntalTyped(int Value)
{
    FPolyAntal = Value;
    Preview()->SetPolyAntal(Value);
    Changed();
}

void TPolygonPage::ShowPolyCount(int Count)
{
    FPolyFelt->setText(QString::number(Count));
}

void TPolygonPage::Afslut()
{
    Preview()->AfslutPolygon();
    // When the source has an active picture, that picture's polygon is finished as well.
    if (TImagePic* Picture = Source().Picture)
        Picture->AfslutPolygon();
}

void TPolygonPage::Hent(TImagePic& Image)
{
    FPolyEdit->ShowValue(Image.PolyAntal());
    // Takes the value back from the field, so FPolyAntal holds the filtered number (at most 99)
    // rather than the picture's raw count.
    FPolyAntal = FPolyEdit->Value();
    RefreshPreview();
}

void TPolygonPage::Realiser(TImagePic& Image)
{
    Image.SetPolyAntal(FPolyAntal);
}

void TPolygonPage::WriteToPreview(TImagePic& Preview)
{
    Preview.SetPolyAntal(FPolyAntal);
}
