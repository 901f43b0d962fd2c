/*
 * Runs the layer project window. Layers are kept in bitmaps, and one at a time is pushed into the
 * picture control through Show. Before another layer or the combination is shown, KeepShownLayer
 * copies the picture's current pixels back into the shown layer, so edits made in the picture
 * window are kept. resAktiv marks that the picture holds the combination rather than a layer,
 * which blocks that copy. FPicture is a QPointer: once the picture control is destroyed it reads
 * as null and the buttons return early.
 */
#include "app/projekt.h"

#include "picture/ImagePic.h"
#include "platform/Messages.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The first Count characters (code points, never half of one) of Text.
QString FirstCharacters(const QString& Text, int Count)
{
    // toUcs4 joins surrogate pairs into single code points, so cutting this list never splits a
    // character. For example, a 20-character name with Count 16 keeps its first 16.
    const QList<uint> Points = Text.toUcs4();
    if (Points.size() <= Count)
        return Text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(Points.constData()), Count);
}

} // namespace

TprojektForm::TprojektForm(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Projekt"), QStringLiteral("Projekt"))
{
    lagBox = new QListWidget(this);
    lagBox->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(lagBox, &QListWidget::itemClicked, this, [this] { lagBoxClick(); });
    lagEdit = new QLineEdit(this);
    lagKnap = new QPushButton(QStringLiteral("Indfør"), this);
    clearKnap = new QPushButton(QStringLiteral("Rens lag"), this);
    resKnap = new QPushButton(QStringLiteral("Se billede"), this);
    connect(lagKnap, &QPushButton::clicked, this, [this] { lagKnapClick(); });
    connect(clearKnap, &QPushButton::clicked, this, [this] { clearKnapClick(); });
    connect(resKnap, &QPushButton::clicked, this, [this] { resKnapClick(); });

    auto* Layout = new QGridLayout(this);
    Layout->addWidget(lagBox, 0, 0, 6, 1);
    Layout->addWidget(lagEdit, 0, 1);
    Layout->addWidget(lagKnap, 1, 1);
    Layout->addWidget(clearKnap, 2, 1);
    Layout->addWidget(resKnap, 3, 1);
    Layout->setRowStretch(5, 1);
    Layout->setColumnStretch(0, 1);
    resize(635, 564);
}

TImagePic* TprojektForm::Picture() const
{
    return FPicture;
}

void TprojektForm::SetPicture(TImagePic* Image)
{
    FPicture = Image;
}

TBitmap TprojektForm::FreshLayer() const
{
    // Every layer has the project's size, bredde x hojde, and starts all white, the colour the
    // combination treats as transparent.
    TBitmap Bitmap(bredde, hojde);
    Bitmap.Image().fill(qRgb(255, 255, 255));
    return Bitmap;
}

void TprojektForm::Show(const TBitmap& Bitmap)
{
    if (FPicture)
        FPicture->UdskiftBitmap(Bitmap);
}

void TprojektForm::KeepShownLayer()
{
    // While the combination is shown, its pixels must not overwrite a layer. The flag is cleared
    // because the caller goes on to show a layer.
    if (resAktiv) {
        // The combined picture belongs to no layer.
        resAktiv = false;
        return;
    }
    // Guards against a lag outside the list, for example lag 0 after Luk emptied it.
    if (FPicture && lag >= 0 && lag < antalLag()) {
        bitmaps[size_t(lag)].billede.Assign(FPicture->GetPicture());
        modified = FPicture->Modified();
    }
}

void TprojektForm::lagKnapClick()
{
    // At most MaxLag (255) layers; the 256th is refused with a message.
    if (antalLag() >= MaxLag) {
        ShowMessage(Context().Tekst(QStringLiteral("Der kan højst være %1 lag i et projekt!").arg(MaxLag),
            QStringLiteral("A project holds at most %1 layers!").arg(MaxLag)));
        return;
    }
    // The first layer opens the picture. If OnNewPicture is unset or returns null, no layer is
    // added.
    if (antalLag() == 0) {
        TImagePic* Image = OnNewPicture ? OnNewPicture(bredde, hojde) : nullptr;
        if (!Image)
            return;
        FPicture = Image;
    } else if (!FPicture) {
        return;
    } else {
        // The edits of the layer shown so far go into that layer.
        KeepShownLayer();
    }
    // An empty edit gives an empty name, and duplicate names are accepted.
    const QString Navn = FirstCharacters(lagEdit->text(), MaxNavn);
    bitmaps.push_back(TBitmaps { FreshLayer(), Navn });
    // The new layer goes on top and becomes the shown one, matching its row in lagBox.
    lag = antalLag() - 1;
    lagBox->addItem(Navn);
    lagBox->setCurrentRow(lag);
    resAktiv = false;
    Show(bitmaps.back().billede);
}

void TprojektForm::lagBoxClick()
{
    const int Row = lagBox->currentRow();
    // Clicking the row already shown returns without reloading it, so the picture's pixels stay as
    // they are.
    if (!FPicture || antalLag() == 0 || Row < 0 || Row >= antalLag() || Row == lag)
        return;
    KeepShownLayer();
    lag = Row;
    Show(bitmaps[size_t(lag)].billede);
}

void TprojektForm::clearKnapClick()
{
    if (!FPicture || antalLag() == 0)
        return;
    // Pixels drawn in the picture since this layer was last kept are dropped, not copied back.
    bitmaps[size_t(lag)].billede = FreshLayer();
    resAktiv = false;
    Show(bitmaps[size_t(lag)].billede);
    modified = true;
}

void TprojektForm::resKnapClick()
{
    if (!FPicture || antalLag() == 0)
        return;
    // When the picture already shows the combination, copying it would put the combination into a
    // layer.
    if (!resAktiv) {
        // The shown layer's edits are part of the combination.
        bitmaps[size_t(lag)].billede.Assign(FPicture->GetPicture());
    }
    TBitmap Result = FreshLayer();
    // Only layers 0 up to the shown one are combined. For example, with five layers and layer 2
    // shown, layers 0, 1 and 2 are copied in turn onto white, each over the ones below.
    for (int I = 0; I <= lag; ++I)
        TImagePicture::TransKopierBitmap(bitmaps[size_t(I)].billede, Result, clWhite);
    Show(Result);
    modified = false;
    resAktiv = true;
}

void TprojektForm::Luk()
{
    // FPicture is kept, so a new first layer after Luk does not open another picture while the old
    // one is still open.
    bitmaps.clear();
    lagBox->clear();
    lag = 0;
    modified = false;
    resAktiv = false;
}

void TprojektForm::closeEvent(QCloseEvent* Event)
{
    // The base class decides whether the close goes ahead; the layers are dropped only when it
    // does.
    TToolWindow::closeEvent(Event);
    if (Event->isAccepted())
        Luk();
}
