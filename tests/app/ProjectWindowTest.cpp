/*
 * Checks the project window on its own, with a fake window context and a scripted message service,
 * so no main window is involved. The window gets its picture only through the OnNewPicture hook,
 * which the fixture answers with a fresh bitmap of the asked size and records each size asked for.
 * Layers are added with the name edit and the add button, picked with the list and its click
 * handler, and combined with the "Se billede" button. The tests then read pixels of the one shared
 * picture to see which layer or combination it shows.
 */
#include "app/projekt.h"

#include "picture/ImagePic.h"
#include "platform/Messages.h"

#include "windows/FakeWindowContext.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order, so Window goes before Image and both before Messages.
// The window never outlives the picture it was handed or the message service it reports to.
class ProjectWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Window = std::make_unique<TprojektForm>(Context);
        // Replacing Image destroys any earlier picture, and Asked keeps one pair per call. Only
        // the very first layer and the first layer after a close should end up here.
        Window->OnNewPicture = [this](int Bredde, int Hojde) -> TImagePic* {
            Asked.push_back({ Bredde, Hojde });
            Image = std::make_unique<TImagePic>();
            Image->NewBitmap(Bredde, Hojde);
            return Image.get();
        };
    }

    void AddLayer(const QString& Navn)
    {
        Window->lagEdit->setText(Navn);
        Window->lagKnapClick();
    }
    // Draws a pixel in the picture shown (as the user would on the layer).
    void Paint(int X, int Y, TColor Color)
    {
        Image->GetPicture().Canvas().SetPixels(X, Y, Color);
        Image->SetModified(true);
    }
    TColor Shown(int X, int Y) const { return Image->GetPicture().Canvas().Pixels(X, Y); }
    // This mirrors a user's click: the row is set first, and then the handler that reads it is
    // called.
    void Choose(int Row)
    {
        Window->lagBox->setCurrentRow(Row);
        Window->lagBoxClick();
    }
    QStringList Names() const
    {
        QStringList Result;
        for (int Row = 0; Row < Window->lagBox->count(); ++Row)
            Result << Window->lagBox->item(Row)->text();
        return Result;
    }

    TMessageServiceScope Messages { std::make_unique<TScriptedMessageService>() };
    TFakeWindowContext Context;
    std::unique_ptr<TImagePic> Image;
    std::unique_ptr<TprojektForm> Window;
    std::vector<std::pair<int, int>> Asked;
};

} // namespace

TEST_F(ProjectWindowTest, TheCombinationTakesTheLayersUpToTheShownOneWithWhiteTransparent)
{
    AddLayer(QStringLiteral("rød"));
    ASSERT_NE(Image, nullptr);
    // One call at 200 x 200 for the first layer; the later layers reuse that picture, as checked
    // below.
    EXPECT_EQ(Asked, (std::vector<std::pair<int, int>> { { 200, 200 } }));
    EXPECT_EQ(Shown(5, 5), clWhite); // a new layer is white
    Paint(5, 5, clRed);
    Paint(9, 9, clRed);
    AddLayer(QStringLiteral("blå"));
    EXPECT_EQ(Shown(5, 5), clWhite);
    Paint(5, 5, clBlue);
    AddLayer(QStringLiteral("grøn"));
    Paint(5, 5, clLime);
    EXPECT_EQ(Asked.size(), 1u); // later layers use the same picture

    // Layer 1 holds only the blue pixel, so (9,9), painted red in layer 0, shows white here.
    Choose(1);
    EXPECT_EQ(Window->lag, 1);
    EXPECT_EQ(Shown(5, 5), clBlue);
    EXPECT_EQ(Shown(9, 9), clWhite);
    // The layers 0..1 are combined with the higher layer on top and white letting the lower one
    // through. (5,5) becomes blue over red and (9,9) shows layer 0's red, while layer 2's green is
    // left out.
    Window->resKnapClick();
    EXPECT_TRUE(Window->resAktiv);
    EXPECT_FALSE(Window->modified);
    EXPECT_EQ(Shown(5, 5), clBlue); // blue over red, green left out
    EXPECT_EQ(Shown(9, 9), clRed); // red shows through white
    EXPECT_EQ(Shown(100, 100), clWhite);

    // The combination is kept in no layer: layer 2 is still green, layer 1 still blue only.
    Choose(2);
    EXPECT_FALSE(Window->resAktiv);
    EXPECT_EQ(Shown(5, 5), clLime);
    EXPECT_EQ(Shown(9, 9), clWhite);
    Choose(1);
    EXPECT_EQ(Shown(9, 9), clWhite);
}

TEST_F(ProjectWindowTest, EditsOfTheShownLayerAreKeptInThatLayer)
{
    AddLayer(QStringLiteral("a"));
    AddLayer(QStringLiteral("b"));
    AddLayer(QStringLiteral("c"));
    // Layer 0 shown and drawn on; adding a layer keeps the drawing in layer 0, not layer 2.
    Choose(0);
    Paint(3, 3, clRed);
    AddLayer(QStringLiteral("d"));
    Choose(0);
    EXPECT_EQ(Shown(3, 3), clRed);
    EXPECT_TRUE(Window->modified);
    Choose(2);
    EXPECT_EQ(Shown(3, 3), clWhite);

    // Drawn and combined at once: the drawing is part of the combination and of its layer.
    Paint(4, 4, clBlue);
    // The unsaved pixel at (4,4) is stored in layer 2 before combining, so it appears both in the
    // combination and in layer 2 when it is shown again.
    Window->resKnapClick();
    EXPECT_EQ(Shown(4, 4), clBlue);
    EXPECT_EQ(Shown(3, 3), clRed);
    Choose(0);
    Choose(2);
    EXPECT_EQ(Shown(4, 4), clBlue);

    // "Rens lag" makes the shown layer white.
    Window->clearKnapClick();
    EXPECT_EQ(Shown(4, 4), clWhite);
    EXPECT_TRUE(Window->modified);
    Choose(0);
    Choose(2);
    EXPECT_EQ(Shown(4, 4), clWhite);
}

TEST_F(ProjectWindowTest, NamesAreCutToSixteenCharacters)
{
    // Three names over sixteen characters, then an empty one, which is kept as an empty entry. The
    // emoji name expects sixteen whole emoji, so the cut counts characters and not UTF-16 units,
    // which would leave eight.
    AddLayer(QStringLiteral("Tyve tegn langt n1"));
    AddLayer(QStringLiteral("æøåÆØÅæøåÆØÅæøåÆØÅxy"));
    AddLayer(QStringLiteral("😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀")); // never half a character
    AddLayer(QString());
    EXPECT_EQ(Names(),
        (QStringList { QStringLiteral("Tyve tegn langt "), QStringLiteral("æøåÆØÅæøåÆØÅæøåÆ"),
            QStringLiteral("😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"), QString() }));
    EXPECT_EQ(Window->bitmaps[0].navn, QStringLiteral("Tyve tegn langt "));
    EXPECT_EQ(Window->antalLag(), 4);
    // The last added layer becomes the shown one, so 4 layers put lag at 3.
    EXPECT_EQ(Window->lag, 3);
}

TEST_F(ProjectWindowTest, ClickingTheShownLayerChangesNothing)
{
    AddLayer(QStringLiteral("a"));
    AddLayer(QStringLiteral("b"));
    Paint(2, 2, clRed);
    Window->resKnapClick();
    // A deep copy, so the comparison does not share data with the picture the click might change.
    const QImage Before = Image->GetPicture().Image().copy();
    Choose(1);
    EXPECT_TRUE(Window->resAktiv);
    EXPECT_EQ(Window->lag, 1);
    EXPECT_EQ(Image->GetPicture().Image(), Before);
    // Nor does a click in an empty list.
    Window->Luk();
    Window->lagBoxClick();
    EXPECT_EQ(Window->antalLag(), 0);
}

TEST_F(ProjectWindowTest, LayersOfDifferentSizesCombineOverTheAreaTheyShare)
{
    // Layer 0 is 300 x 120 red and layer 1 is 50 x 260 blue. The result stays 200 x 200 and each
    // layer covers only its own part of it. (100,100) lies outside blue's 50 columns, so red
    // shows; (100,150) is covered by neither, so it stays white; (10,199) lies inside blue's 260
    // rows.
    AddLayer(QStringLiteral("stor"));
    // The user scaled the picture of layer 0 up; layer 1 stays 200 x 200.
    TBitmap Large(300, 120);
    Large.Image().fill(qRgb(255, 0, 0));
    Image->UdskiftBitmap(Large);
    AddLayer(QStringLiteral("lille"));
    TBitmap Small(50, 260);
    Small.Image().fill(qRgb(0, 0, 255));
    Image->UdskiftBitmap(Small);
    Window->resKnapClick();
    EXPECT_EQ(Image->GetPicture().Width(), 200);
    EXPECT_EQ(Image->GetPicture().Height(), 200);
    EXPECT_EQ(Shown(10, 10), clBlue);
    EXPECT_EQ(Shown(100, 100), clRed);
    EXPECT_EQ(Shown(199, 10), clRed);
    EXPECT_EQ(Shown(100, 150), clWhite);
    EXPECT_EQ(Shown(10, 199), clBlue);
}

TEST_F(ProjectWindowTest, The256thLayerIsRefused)
{
    // The loop fills the project to its limit; none of these adds may raise a message.
    for (int I = 0; I < TprojektForm::MaxLag; ++I)
        AddLayer(QString::number(I));
    EXPECT_EQ(Window->antalLag(), 255);
    EXPECT_TRUE(static_cast<TScriptedMessageService&>(MessageService()).Requests.empty());
    // The refused add leaves the count, the list and the shown layer unchanged and raises exactly
    // one message.
    AddLayer(QStringLiteral("for mange"));
    EXPECT_EQ(Window->antalLag(), 255);
    EXPECT_EQ(Window->lagBox->count(), 255);
    EXPECT_EQ(Window->lag, 254);
    const auto& Requests = static_cast<TScriptedMessageService&>(MessageService()).Requests;
    ASSERT_EQ(Requests.size(), 1u);
    EXPECT_EQ(Requests[0].Text, QStringLiteral("Der kan højst være 255 lag i et projekt!"));
}

TEST_F(ProjectWindowTest, ThePictureClosedWhileTheWindowIsOpen)
{
    AddLayer(QStringLiteral("a"));
    AddLayer(QStringLiteral("b"));
    // The window must not keep the picture alive: Picture() turns null. Every button after that
    // leaves the layers as they were and asks for no new picture.
    Image.reset(); // the picture window is closed
    EXPECT_EQ(Window->Picture(), nullptr);
    Window->lagBox->setCurrentRow(0);
    Window->lagBoxClick();
    Window->clearKnapClick();
    Window->resKnapClick();
    AddLayer(QStringLiteral("c"));
    EXPECT_EQ(Window->antalLag(), 2);
    EXPECT_EQ(Window->lag, 1);
    EXPECT_FALSE(Window->resAktiv);
    EXPECT_EQ(Asked.size(), 1u);

    // Closing the window forgets the layers; the next layer opens a new picture.
    Window->show();
    Window->close();
    EXPECT_EQ(Window->antalLag(), 0);
    EXPECT_EQ(Window->lagBox->count(), 0);
    AddLayer(QStringLiteral("ny"));
    EXPECT_EQ(Asked.size(), 2u);
    EXPECT_EQ(Window->antalLag(), 1);
    EXPECT_NE(Window->Picture(), nullptr);
}

TEST_F(ProjectWindowTest, NoPictureNoLayer)
{
    // With no picture the add is dropped, and the captions keep their Danish defaults.
    // SetSprog(true) still leaves "Se billede" as the button text.
    Window->OnNewPicture = [](int, int) -> TImagePic* { return nullptr; };
    AddLayer(QStringLiteral("a"));
    EXPECT_EQ(Window->antalLag(), 0);
    EXPECT_EQ(Window->lagBox->count(), 0);
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Projekt"));
    EXPECT_EQ(Window->lagKnap->text(), QStringLiteral("Indfør"));
    EXPECT_EQ(Window->clearKnap->text(), QStringLiteral("Rens lag"));
    EXPECT_EQ(Window->resKnap->text(), QStringLiteral("Se billede"));
    Window->SetSprog(true);
    EXPECT_EQ(Window->resKnap->text(), QStringLiteral("Se billede"));
}
