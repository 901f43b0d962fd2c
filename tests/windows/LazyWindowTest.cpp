// A window that builds its controls when first needed: not at creation, but when it is shown
// floating or modal, when its page of a book comes to the front, or when a member first
// reaches its controls; once, in the language in use then, and shown at once with the window.
#include "FakeWindowContext.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class TLazyWindow : public TToolWindow
{
public:
    explicit TLazyWindow(TWindowContext& Context)
        : TToolWindow(Context, QStringLiteral("Doven"), QStringLiteral("Lazy"))
    {
        BuildWhenNeeded();
        SetSprog(Context.Engelsk());
    }

    void SetSprog(bool Engelsk) override
    {
        TToolWindow::SetSprog(Engelsk);
        if (Built())
            Label->setText(Engelsk ? QStringLiteral("Hello") : QStringLiteral("Hej"));
    }
    // A member that reaches the controls builds them first.
    QString LabelText() const
    {
        EnsureBuilt();
        return Label->text();
    }

    QLabel* Label = nullptr;
    int Builds = 0;

protected:
    void BuildControls() override
    {
        ++Builds;
        auto* Layout = new QVBoxLayout(this);
        Label = new QLabel(this);
        Label->setMinimumSize(300, 200);
        Layout->addWidget(Label);
    }
};

TEST(LazyWindow, BuildsOnceWhenAMemberFirstReachesItsControlsInTheLanguageThenInUse)
{
    TFakeWindowContext Context;
    TLazyWindow Window(Context);
    EXPECT_FALSE(Window.Built());
    EXPECT_EQ(Window.Label, nullptr);
    Window.SetSprog(true); // the caption follows at once; the controls are not made for it
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Lazy"));
    EXPECT_EQ(Window.Label, nullptr);

    EXPECT_EQ(Window.LabelText(), QStringLiteral("Hello"));
    EXPECT_EQ(Window.LabelText(), QStringLiteral("Hello"));
    Window.SetSprog(false);
    EXPECT_EQ(Window.LabelText(), QStringLiteral("Hej"));
    EXPECT_EQ(Window.Builds, 1);
}

TEST(LazyWindow, AFloatingWindowIsBuiltBeforeItTakesItsSizeFromItsControls)
{
    TFakeWindowContext Context;
    TLazyWindow Window(Context);
    Window.ShowWindow();
    ASSERT_TRUE(Window.Built());
    EXPECT_TRUE(Window.Label->isVisible());
    EXPECT_GE(Window.width(), 300);
    EXPECT_GE(Window.height(), 200);
    Window.HideWindow();
    Window.ShowWindow();
    EXPECT_EQ(Window.Builds, 1);
}

TEST(LazyWindow, ADockedWindowIsBuiltWhenItsPageComesToTheFrontAndShowsItsControlsAtOnce)
{
    // As in the main window: a book whose second page holds a dock panel, itself a book.
    TFakeWindowContext Context;
    QTabWidget Book;
    Book.addTab(new QWidget, QStringLiteral("first"));
    auto* Panel = new QTabWidget;
    Book.addTab(Panel, QStringLiteral("second"));
    Book.show();
    QApplication::processEvents();

    // Docked behind the page in front (the panel makes it its current page), and polished
    // and laid out with the book, the window stays unbuilt.
    auto* Window = new TLazyWindow(Context);
    Window->setParent(nullptr, Qt::Widget);
    Window->SetDocked(true);
    Panel->addTab(Window, QStringLiteral("lazy"));
    Book.ensurePolished();
    QApplication::processEvents();
    EXPECT_FALSE(Window->Built());

    Book.setCurrentIndex(1);
    ASSERT_TRUE(Window->Built());
    EXPECT_TRUE(Window->Label->isVisible());
    QApplication::processEvents();
    EXPECT_GE(Window->Label->width(), 300);
    EXPECT_EQ(Window->Builds, 1);
}

} // namespace
