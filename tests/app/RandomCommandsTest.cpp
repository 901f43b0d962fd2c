// The main window's picture commands, mouse strokes of the drawing tools, undo and redo in a
// random order for a while (seeded and bounded): nothing crashes, undo always gives back the
// picture before the last change, redo the picture after it, and redo is offered exactly when
// an undo can be redone.
#include "app/Main.h"
#include "app/VimloUnit.h"

#include "picture/ToolTable.h"

#include "MainWindowScope.h"
#include "TestSupport.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Commands that change the whole picture at once, each saving the undo state first.
const char* const PictureCommands[] = { "AFlip1", "AFlip2", "ADrej1", "ADrej2", "ADrej3", "AInverter",
    "AGray", "AToning", "AToningDark", "AIntfadeV", "AIntfadeL" };

// The tools whose every stroke between two different points changes the picture and keeps
// the undo state first.
std::vector<int> StrokeTools()
{
    std::vector<int> Tools;
    for (int Nr = 0; Nr <= 120; ++Nr) {
        const TToolInfo& Info = ToolInfo(Nr);
        const bool Draws = Info.Stroke == TStroke::Pencil || Info.Stroke == TStroke::Shape
            || Info.Stroke == TStroke::Generator;
        if (Draws && Info.StrokeUndo[0])
            Tools.push_back(Nr);
    }
    return Tools;
}

QImage PictureOf(const TVimloform& Form)
{
    return Form.Image->Picture().Image().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(RandomCommands, UndoAndRedoAlwaysGiveBackThePicturesTheyKept)
{
    TMainWindowScope Scope;
    auto Main = std::make_unique<TMainform>();
    Main->Opt.GBredde = 60;
    Main->Opt.GHojde = 40;
    TVimloform* Form = NewPictureWindow(*Main);
    ASSERT_NE(Form, nullptr);
    Form->Image->SetPicture(NoiseBitmap(60, 40, 1));
    // A command that asks in a dialog is answered by closing it.
    QTimer Closer;
    QObject::connect(&Closer, &QTimer::timeout, [] {
        if (QWidget* Modal = QApplication::activeModalWidget())
            Modal->close();
    });
    Closer.start(50);

    const std::vector<int> Tools = StrokeTools();
    ASSERT_FALSE(Tools.empty());
    QRandomGenerator Random(36);
    QImage Before; // the picture before the last change
    QImage After; // and after it
    bool Undone = false;
    int Undos = 0;
    int Redos = 0;
    int Strokes = 0;
    int Changes = 0; // strokes and commands that changed the picture
    TMainAction* Undo = Main->Action(QStringLiteral("AUndo"));
    TMainAction* Redo = Main->Action(QStringLiteral("ARedo"));
    for (int Step = 0; Step < 400; ++Step) {
        SCOPED_TRACE(Step);
        Main->UpdateActions();
        EXPECT_EQ(Redo->isEnabled(), Undone) << "redo is offered exactly after an undo";
        const int Roll = int(Random.bounded(10));
        if (Roll < 2 && Undo->isEnabled() && !After.isNull() && !Undone) {
            Undo->trigger();
            EXPECT_EQ(PictureOf(*Form), Before) << "undo";
            Undone = true;
            ++Undos;
        } else if (Roll < 4 && Undone) {
            Redo->trigger();
            EXPECT_EQ(PictureOf(*Form), After) << "redo";
            Undone = false;
            ++Redos;
        } else if (Roll < 7) {
            const int Tool = Tools[Random.bounded(int(Tools.size()))];
            const int X1 = int(Random.bounded(60)), Y1 = int(Random.bounded(40));
            const int X2 = (X1 + 5 + int(Random.bounded(50))) % 60,
                      Y2 = (Y1 + 5 + int(Random.bounded(30))) % 40;
            Before = PictureOf(*Form);
            Form->Image->SetToolNr(Tool);
            Form->Image->MouseDown(Qt::LeftButton, {}, X1, Y1);
            Form->Image->MouseMove({}, (X1 + X2) / 2, (Y1 + Y2) / 2);
            Form->Image->MouseMove({}, X2, Y2);
            Form->Image->MouseUp(Qt::LeftButton, {}, X2, Y2);
            After = PictureOf(*Form);
            Changes += After != Before;
            Undone = false;
            ++Strokes;
        } else {
            const char* Name = PictureCommands[Random.bounded(int(std::size(PictureCommands)))];
            TMainAction* Command = Main->Action(QString::fromLatin1(Name));
            ASSERT_NE(Command, nullptr) << Name;
            if (!Command->isEnabled())
                continue;
            Before = PictureOf(*Form);
            Command->trigger();
            After = PictureOf(*Form);
            Changes += After != Before;
            Undone = false;
        }
        ASSERT_EQ(Main->GForm, Form);
    }
    EXPECT_GT(Undos, 20);
    EXPECT_GT(Redos, 10);
    EXPECT_GT(Strokes, 50);
    EXPECT_GT(Changes, 150);
    Form->Image->SetModified(false);
}
