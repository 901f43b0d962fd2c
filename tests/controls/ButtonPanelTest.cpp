/*
 * Drives TKnapPan, a grid of clickable fields over a scrolling list of entries, through its mouse,
 * key, timer and focus entry points. The tests check field states, frame colours and the order of
 * the events the panel raises. The ButtonPanel fixture builds a panel with a one-ring TRammeFeltX
 * frame, records every event as a short text in Events, and offers helpers that aim the pointer at
 * a field's centre. Reported numbers are list entries, StartNr plus the field position, while
 * Felt, ANr and SetKnapDown take grid positions. Tests call Make first, because the helpers read
 * the field rectangles that its Redraw lays out.
 */
#include "controls/KnapPan.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A text painter that counts the captions it writes.
class TCountingTekstX : public TTekstX
{
public:
    int Written = 0;

protected:
    // This only counts captions; nothing is drawn, so pixel checks never depend on text.
    void DrawText(int, int, const QString&) override { ++Written; }
};

// A button panel of Columns x Rows fields 20 pixels apart, each with a one-ring frame, that
// logs every event it raises.
class ButtonPanel : public ::testing::Test
{
protected:
    TRammeFeltX Ramme;
    TKnapPan Pan;
    Log Events;

    void Make(int Columns, int Rows, int Total)
    {
        Ramme.SetAfstandLodret(0);
        Ramme.SetAfstandVandret(0);
        Ramme.SetFarveRamme(clBlack);
        Ramme.SetFarveOver(clRed);
        Ramme.SetFarveAktiv(clBlue);
        Ramme.SetReaktionOver(rtIngen);
        Ramme.SetReaktionNede(rtIngen);
        Pan.SetRammeFelt(&Ramme);
        // The pointer lights fields without the keyboard focus (the test window has none).
        Pan.SetFocusReguler(false);
        // Each field is 20 pixels wide or high. The extra pixel leaves room for the last frame
        // line.
        Pan.resize(Columns * 20 + 1, Rows * 20 + 1);
        Pan.SetAntalVandret(Columns);
        Pan.SetAntalLodret(Rows);
        Pan.SetAntalIalt(Total);
        Pan.Redraw();
        // Indexing the string by the button value turns the button into the letter L, R or M in
        // the log.
        Pan.OnMus = [this](TKnapPan*, TMouseButton B, int Nr) {
            Events.push_back(std::string("mus ") + "LRM"[B] + " " + std::to_string(Nr));
        };
        Pan.OnMusKlik = [this](TMouseButton, int Nr) { Events.push_back("klik " + std::to_string(Nr)); };
        Pan.OnMusOver = [this](TKnapPan*, int Nr) { Events.push_back("over " + std::to_string(Nr)); };
        Pan.OnMusOut = [this](TKnapPan*, int Nr) { Events.push_back("out " + std::to_string(Nr)); };
        Pan.OnKey = [this](TKnapPan*, std::uint16_t Key, int Nr) {
            Events.push_back("key " + std::to_string(Key) + " " + std::to_string(Nr));
        };
        Pan.OnStartNr = [this](TKnapPan*, int Nr) { Events.push_back("start " + std::to_string(Nr)); };
        Pan.OnNewDown = [this](TKnapPan*, int Nr) { Events.push_back("newdown " + std::to_string(Nr)); };
    }

    TPoint Centre(int Field) const
    {
        // IR is the field's inner rectangle, so its midpoint is inside the field whatever the
        // frame width.
        const TRect& R = Pan.Felt(Field).IR;
        return Point((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    }
    void Hover(int Field) { Pan.MouseMove(0, Centre(Field).X, Centre(Field).Y); }
    // Point (0, 0) lies on the outer frame line, which belongs to no field, so this moves the
    // pointer off every field while it stays on the panel.
    void HoverOff() { Pan.MouseMove(0, 0, 0); } // on a frame ring, outside every field
    void Press(int Field, TMouseButton B = mbLeft) { Pan.MouseDown(B, 0, Centre(Field).X, Centre(Field).Y); }
    // The ssLeft shift state marks a move with the left button held, which the panel treats as a
    // drag.
    void Drag(int Field) { Pan.MouseMove(ssLeft, Centre(Field).X, Centre(Field).Y); }
    void DragOff() { Pan.MouseMove(ssLeft, 0, 0); }
    void Release(int Field, TMouseButton B = mbLeft) { Pan.MouseUp(B, 0, Centre(Field).X, Centre(Field).Y); }
    void Click(int Field)
    {
        Press(Field);
        Release(Field);
    }
    void Key(std::uint16_t K)
    {
        std::uint16_t Code = K;
        Pan.KeyDown(Code, 0);
    }
    // Makes Field the current, lit field, and forgets the events that took.
    void MakeCurrent(int Field)
    {
        Hover(Field);
        // Hovering makes the field current only if the field is active and the panel lets the
        // pointer light fields. The assert stops a test that would otherwise start from the wrong
        // field.
        ASSERT_EQ(Pan.ANr(), Field);
        Events.clear();
    }
    TColor FramePixel(int Field) const
    {
        // YR is the field's outer rectangle. One pixel right of its top-left corner is on the top
        // frame line, clear of the corner, so its colour shows the frame state: black normal, red
        // lit, blue pressed.
        return FromQRgb(Pan.Screen().pixel(Pan.Felt(Field).YR.Left + 1, Pan.Felt(Field).YR.Top));
    }
};

} // namespace

TEST_F(ButtonPanel, ClickReportsTheListIndexAfterLightingTheField)
{
    Make(4, 2, 20);
    // With StartNr 10, field position 2 shows entry 12, which is the number the events report.
    Pan.SetStartNr(10);
    Events.clear();
    Press(2);
    EXPECT_EQ(Pan.Felt(2).Sit, int(tsNede));
    EXPECT_EQ(FramePixel(2), clBlue);
    EXPECT_TRUE(Events.empty()) << "a press reports nothing";
    Release(2);
    // The release raises all three events, in this order: it lights the field, then reports the
    // click and then the button.
    EXPECT_EQ(Events, Log({ "over 12", "klik 12", "mus L 12" }));
    EXPECT_EQ(Pan.Felt(2).Sit, int(tsOver));
    EXPECT_EQ(FramePixel(2), clRed);
    Events.clear();
    Press(3, mbRight);
    Release(3, mbRight);
    EXPECT_EQ(Events, Log({ "over 13", "klik 13", "mus R 13" }));
}

TEST_F(ButtonPanel, ReleaseOverAnotherFieldIsNoClick)
{
    // The same drag-off release is tried with and without an OnMusOp handler. Only the handler
    // sees a release over a different field, and it gets both field positions.
    for (const bool WithMusOp : { false, true }) {
        Make(4, 2, 8);
        Events.clear();
        if (WithMusOp)
            Pan.OnMusOp = [this](TKnapPan*, TMouseButton, int Ned, int Op) {
                Events.push_back("op " + std::to_string(Ned) + " " + std::to_string(Op));
            };
        Pan.SetStartNr(0);
        Press(2);
        Drag(5);
        EXPECT_EQ(Pan.Felt(2).Sit, int(tsNormal)) << "dragged off, the field comes up";
        Release(5);
        EXPECT_EQ(Events, WithMusOp ? Log({ "op 2 5" }) : Log()) << WithMusOp;
        EXPECT_EQ(Pan.Felt(2).Sit, int(tsNormal));
        EXPECT_FALSE(Pan.MouseNede());
        Events.clear();
        // The handler captured Events from this fixture, so it is cleared before the next round
        // rebuilds the panel.
        Pan.OnMusOp = nullptr;
    }
}

TEST_F(ButtonPanel, DraggingOffAndBackKeepsTheClick)
{
    Make(4, 2, 8);
    Press(1);
    // Leaving the pressed field lifts it but keeps the press. Coming back lowers it again, and the
    // release still counts as a click.
    DragOff();
    EXPECT_EQ(Pan.Felt(1).Sit, int(tsNormal));
    Drag(1);
    EXPECT_EQ(Pan.Felt(1).Sit, int(tsNede));
    Events.clear();
    Release(1);
    EXPECT_EQ(Events, Log({ "over 1", "klik 1", "mus L 1" }));
}

TEST_F(ButtonPanel, PressesThatTakeNoField)
{
    // Six entries in a panel of eight means positions 6 and 7 have no entry. Position 7 is used to
    // test a press past the list.
    Make(4, 2, 6);
    Pan.EnableFelt(3, false);
    Press(3);
    EXPECT_FALSE(Pan.MouseNede()) << "an inactive field";
    Pan.MouseDown(mbLeft, 0, 0, 0);
    EXPECT_FALSE(Pan.MouseNede()) << "between fields";
    Press(7);
    EXPECT_FALSE(Pan.MouseNede()) << "a field past the list";
    Release(2);
    EXPECT_TRUE(Events.empty()) << "a release without a press";
    Pan.SetNoMouse(true);
    Press(2);
    EXPECT_FALSE(Pan.MouseNede()) << "NoMouse";
}

// The first repeat comes after 400 ms, and each later one 100 ms after the one before, while the
// pointer stays on the pressed field.
TEST_F(ButtonPanel, HeldButtonRepeatsAfter400ThenEvery100Milliseconds)
{
    Make(4, 2, 8);
    QTimer Timer;
    Pan.SetTimer(&Timer);
    Press(2);
    ASSERT_TRUE(Timer.isActive());
    EXPECT_EQ(Timer.interval(), 400);
    // A simulated clock: the timer fires whenever its interval has passed since it last
    // started; the pointer leaves the field at 650 ms and comes back at 850 ms.
    struct Move
    {
        int At;
        bool OnField;
    };
    std::vector<Move> Moves = { { 650, false }, { 850, true } };
    std::vector<int> Repeats;
    int Now = 0;
    int Started = 0;
    // The loop stops at 1000 ms or when the panel stops the timer. A pointer move due before the
    // next firing is applied first, without moving the clock's start, so the firings go on at 100
    // ms steps.
    while (Timer.isActive() && Started + Timer.interval() <= 1000) {
        const int Due = Started + Timer.interval();
        if (!Moves.empty() && Moves.front().At < Due) {
            Now = Moves.front().At;
            if (Moves.front().OnField)
                Drag(2);
            else
                DragOff();
            Moves.erase(Moves.begin());
            continue;
        }
        Now = Due;
        Started = Now;
        const std::size_t Before = Events.size();
        Pan.RepeatStep();
        // A firing counts as a repeat only if it raised an event. At 700 and 800 ms the pointer is
        // off the field, so those firings raise nothing, which explains the gap in the expected
        // list.
        if (Events.size() > Before)
            Repeats.push_back(Now);
    }
    EXPECT_EQ(Repeats, std::vector<int>({ 400, 500, 600, 900, 1000 }));
    EXPECT_EQ(Events.back(), "mus L 2");
    Release(2);
    EXPECT_FALSE(Timer.isActive()) << "the release stops the timer";
}

TEST_F(ButtonPanel, TheTimerDrivesTheRepeatStep)
{
    Make(4, 2, 8);
    QTimer Timer;
    Pan.SetTimer(&Timer);
    // A delay of 0 makes the timer fire as soon as the event loop runs. The long interval keeps a
    // second repeat from coming before the assertions.
    Pan.SetTimerDelay(0);
    Pan.SetTimerInterval(60000);
    Press(1, mbRight);
    // The loop gives the event loop up to 100 turns, so the test ends even if the timer never
    // fires.
    for (int I = 0; I < 100 && Events.empty(); ++I)
        QCoreApplication::processEvents();
    EXPECT_EQ(Events, Log({ "mus R 1" }));
    // After the first firing the timer switches from the delay to the repeat interval.
    EXPECT_EQ(Timer.interval(), 60000);
    Release(1, mbRight);
}

TEST_F(ButtonPanel, AnAutomaticTimerKeepsItsOwnHandler)
{
    Make(4, 2, 8);
    QTimer Timer;
    Timer.setInterval(1234);
    Timer.start();
    Pan.SetTimer(&Timer);
    EXPECT_FALSE(Timer.isActive()) << "assigning a timer stops it";
    // With TimerAuto the panel starts the timer on a press but leaves its interval alone, so the
    // 1234 set above survives.
    Pan.SetTimerAuto(true);
    Press(1);
    EXPECT_TRUE(Timer.isActive());
    EXPECT_EQ(Timer.interval(), 1234);
    Release(1);
    EXPECT_FALSE(Timer.isActive());
}

TEST_F(ButtonPanel, HoverLightsAndTheLightFollowsFocusInOut)
{
    struct Case
    {
        bool FocusInOut;
        int SitAfterLeaving;
        Log Expected;
    };
    // In both cases, hovering an already-lit field raises nothing, and moving straight from field
    // 1 to field 2 reports only the new field. FocusInOut decides whether leaving the fields also
    // takes the light away.
    const Case Cases[] = {
        { true, tsNormal, { "over 1", "out 1", "over 1", "over 2" } },
        // The last field lit stays lit, and hovering it again raises nothing.
        { false, tsOver, { "over 1", "out 1", "over 2" } },
    };
    for (const Case& C : Cases) {
        Events.clear();
        Make(4, 2, 8);
        Events.clear();
        Pan.SetFocusInOut(C.FocusInOut);
        Hover(1);
        Hover(1);
        EXPECT_EQ(Pan.Felt(1).Sit, int(tsOver));
        EXPECT_EQ(FramePixel(1), clRed);
        HoverOff();
        EXPECT_EQ(Pan.Felt(1).Sit, C.SitAfterLeaving);
        Hover(1);
        Hover(2);
        EXPECT_EQ(Pan.Felt(1).Sit, int(tsNormal));
        EXPECT_EQ(Pan.Felt(2).Sit, int(tsOver));
        EXPECT_EQ(Events, C.Expected) << "FocusInOut " << C.FocusInOut;
        HoverOff();
        // The loop ends with the pointer on field 3, so the next round's Make starts with a lit
        // field.
        Hover(3);
    }
}

TEST_F(ButtonPanel, LeavingTheControlClearsTheLight)
{
    Make(4, 2, 8);
    Hover(5);
    QEvent Leave(QEvent::Leave);
    // The Leave event goes through Qt's event dispatch, as a real pointer leaving the widget
    // would.
    QCoreApplication::sendEvent(&Pan, &Leave);
    EXPECT_EQ(Pan.Felt(5).Sit, int(tsNormal));
    EXPECT_EQ(FramePixel(5), clBlack);
    EXPECT_EQ(Events, Log({ "over 5", "out 5" }));
}

TEST_F(ButtonPanel, WithoutTheFocusThePointerLightsNothingWhenTheFieldFrameHasNoFocusRing)
{
    Make(4, 2, 8);
    // With FocusReguler on and no keyboard focus in the test window, hovering depends on
    // NoOverFocus. The next Redraw sets NoOverFocus from whether the frame draws a focus ring.
    Pan.SetFocusReguler(true);
    Pan.Redraw();
    EXPECT_TRUE(Pan.NoOverFocus()) << "the paint sets it from the field frame";
    Hover(1);
    EXPECT_TRUE(Events.empty());
    Ramme.SetFocusRamme(true);
    Pan.Redraw();
    EXPECT_FALSE(Pan.NoOverFocus());
    Hover(1);
    EXPECT_EQ(Events, Log({ "over 1" }));
}

TEST_F(ButtonPanel, FlatSelectRepaintsOnlyFrames)
{
    for (const bool Flat : { false, true }) {
        TCountingTekstX Tekster;
        Make(4, 2, 8);
        Pan.SetTekstFelt(&Tekster);
        // The fields are given captions "0" to "7" so that each repaint of a field with its
        // caption is counted.
        Pan.SetTekst({ "0", "1", "2", "3", "4", "5", "6", "7" });
        Pan.SetFlatSelect(Flat);
        Pan.Redraw();
        EXPECT_EQ(Tekster.Written, 8);
        Tekster.Written = 0;
        Hover(1);
        Press(1);
        Release(1);
        // Without FlatSelect each change repaints that one field with its caption.
        EXPECT_EQ(Tekster.Written, Flat ? 0 : 3) << "FlatSelect " << Flat;
        // Tekster dies at the end of this loop body, so the panel must stop pointing at it.
        Pan.SetTekstFelt(nullptr);
    }
}

TEST_F(ButtonPanel, ArrowKeysAlongRowsWrapAround)
{
    struct Case
    {
        int From;
        std::uint16_t Key;
        int To;
    };
    // Fields are numbered along rows: 0 to 3 on top, 4 to 7 below. Left and Right step through
    // that order. Up and Down step through the column-major order 0, 4, 1, 5, 2, 6, 3, 7, so Up
    // from 2 gives 5 and Down from 6 gives 3. Both orders wrap at the ends. Space acts like Right,
    // and a letter moves nothing.
    const Case Cases[] = {
        { 2, Keys::Up, 5 },
        { 5, Keys::Up, 1 },
        { 6, Keys::Down, 3 },
        { 7, Keys::Down, 0 },
        { 1, Keys::Down, 5 },
        { 0, Keys::Left, 7 },
        { 4, Keys::Left, 3 },
        { 7, Keys::Right, 0 },
        { 3, Keys::Right, 4 },
        { 7, Keys::Space, 0 },
        { 5, Keys::Home, 0 },
        { 2, Keys::End, 7 },
        { 6, 'A', 6 },
    };
    Make(4, 2, 8);
    for (const Case& C : Cases) {
        MakeCurrent(C.From);
        Key(C.Key);
        EXPECT_EQ(Pan.ANr(), C.To) << C.From << " key " << C.Key;
        EXPECT_EQ(Pan.Felt(C.To).Sit, int(tsOver));
        if (C.To != C.From) {
            EXPECT_EQ(Events, Log({ "out " + std::to_string(C.From), "over " + std::to_string(C.To) }));
            EXPECT_EQ(Pan.Felt(C.From).Sit, int(tsNormal));
        } else {
            EXPECT_TRUE(Events.empty()) << "no move, no event";
        }
    }
}

TEST_F(ButtonPanel, ArrowKeysDownColumns)
{
    struct Case
    {
        int From;
        std::uint16_t Key;
        int To;
    };
    // 4 columns of 2: field 1 is below field 0, field 2 right of field 0.
    const Case Cases[] = {
        { 0, Keys::Right, 2 },
        { 6, Keys::Right, 1 },
        { 7, Keys::Right, 0 },
        { 1, Keys::Left, 6 },
        { 0, Keys::Left, 7 },
        { 4, Keys::Left, 2 },
        { 0, Keys::Down, 1 },
        { 1, Keys::Down, 2 },
        { 2, Keys::Up, 1 },
        { 0, Keys::Up, 7 },
    };
    Make(4, 2, 8);
    Pan.SetNumLodret(true);
    Pan.Redraw();
    // This confirms the new numbering took effect: field 1 sits under field 0 rather than beside
    // it.
    ASSERT_EQ(Pan.Felt(1).YR.Left, Pan.Felt(0).YR.Left);
    for (const Case& C : Cases) {
        MakeCurrent(C.From);
        Key(C.Key);
        EXPECT_EQ(Pan.ANr(), C.To) << C.From << " key " << C.Key;
    }
}

TEST_F(ButtonPanel, KeysScrollAListLongerThanThePanel)
{
    Make(4, 2, 20);
    // With RulRundt off, a key at the panel's edge scrolls the list instead of wrapping. Twenty
    // entries in eight fields give StartNr values from 0 to 12.
    Pan.SetRulRundt(false);
    MakeCurrent(7);
    Key(Keys::Right);
    EXPECT_EQ(Pan.StartNr(), 1);
    EXPECT_EQ(Pan.ANr(), 7);
    // The lit field stays at position 7, but it now shows entry 1 + 7 = 8.
    EXPECT_EQ(Events, Log({ "start 1", "over 8" }));
    Events.clear();
    Key(Keys::End);
    EXPECT_EQ(Pan.StartNr(), 12);
    EXPECT_EQ(Pan.ANr(), 7);
    Key(Keys::Home);
    EXPECT_EQ(Pan.StartNr(), 0);
    EXPECT_EQ(Pan.ANr(), 0);
    Events.clear();
    Key(Keys::PageDown);
    EXPECT_EQ(Pan.StartNr(), 8);
    EXPECT_EQ(Pan.ANr(), 0);
    EXPECT_EQ(Events, Log({ "start 8", "over 8" }));
    Key(Keys::PageDown);
    // Start 8 plus a page of 8 would be 16, and 16 + 8 passes the 20 entries, so the start stops
    // at 20 - 8 = 12.
    EXPECT_EQ(Pan.StartNr(), 12) << "the last page ends with the list";
    Key(Keys::PageUp);
    EXPECT_EQ(Pan.StartNr(), 4);
    Key(Keys::Left);
    EXPECT_EQ(Pan.StartNr(), 3) << "Left on the first field scrolls back by one";
    EXPECT_EQ(Pan.ANr(), 0);
    Key(Keys::Up);
    // A row back from start 3 would be 3 - 4 = -1, and the start stops at 0.
    EXPECT_EQ(Pan.StartNr(), 0) << "Up from the top row shows the entry a row back";
    EXPECT_EQ(Pan.ANr(), 0);
    MakeCurrent(5);
    Key(Keys::Down);
    EXPECT_EQ(Pan.StartNr(), 0) << "Down from the bottom row goes to the top of the next column";
    EXPECT_EQ(Pan.ANr(), 2);
    MakeCurrent(7);
    Key(Keys::Down);
    EXPECT_EQ(Pan.StartNr(), 4) << "Down from the last field scrolls a row on";
    EXPECT_EQ(Pan.ANr(), 7);
}

TEST_F(ButtonPanel, EnterInsertAndDeleteReportTheirKeyAndEntry)
{
    Make(4, 2, 20);
    Pan.SetStartNr(4);
    MakeCurrent(3);
    Key(Keys::Enter);
    Key(Keys::Insert);
    Key(Keys::Delete);
    Key('Q');
    // With StartNr 4, field 3 shows entry 7. The numbers 13, 45 and 46 are the key codes of Enter,
    // Insert and Delete. Q has no action, so it reports nothing.
    EXPECT_EQ(Events, Log({ "key 13 7", "key 45 7", "key 46 7" }));
}

TEST_F(ButtonPanel, KeysWithoutACurrentField)
{
    Make(4, 2, 20);
    Pan.SetStartNr(4);
    Events.clear();
    ASSERT_EQ(Pan.ANr(), -1);
    Key(Keys::Enter);
    Key(Keys::Delete);
    EXPECT_TRUE(Events.empty()) << "nothing to report without a current field";
    Key(Keys::Up);
    EXPECT_EQ(Pan.ANr(), 0) << "a step key starts at the first field";
    // The lit field is position 0, which shows entry 4.
    EXPECT_EQ(Events, Log({ "over 4" }));
}

TEST_F(ButtonPanel, CurrentFieldPastTheListIsPulledBack)
{
    Make(4, 2, 8);
    MakeCurrent(6);
    // Shrinking the list to five entries leaves the current position 6 without an entry.
    Pan.SetAntalIalt(5);
    Key(Keys::Enter);
    // The next key first pulls the current field back to the last entry, 4, and then acts on it.
    EXPECT_EQ(Pan.ANr(), 4);
    EXPECT_EQ(Events, Log({ "key 13 4" }));
}

TEST_F(ButtonPanel, InactiveFieldsAreSkippedAndKeysNeedASelectableField)
{
    Make(4, 2, 8);
    Pan.EnableFelt(2, false);
    Pan.EnableFelt(3, false);
    MakeCurrent(1);
    // Disabled fields 2 and 3 are passed over, so Right from 1 lands on 4.
    Key(Keys::Right);
    EXPECT_EQ(Pan.ANr(), 4);
    Pan.SetRulRundt(false);
    Pan.EnableFelt(7, false);
    MakeCurrent(6);
    Key(Keys::Right);
    EXPECT_EQ(Pan.ANr(), 6) << "skipping stops at the edge";
    EXPECT_EQ(Pan.Felt(6).Sit, int(tsOver));
    for (int I = 0; I < 8; ++I)
        Pan.EnableFelt(I, I == 5);
    Events.clear();
    Key(Keys::Right);
    // The current field 6 is now disabled, and Right can only light the single active field. No
    // out event is raised for field 6.
    EXPECT_EQ(Pan.ANr(), 5) << "with one field left, keys only light it";
    EXPECT_EQ(Events, Log({ "over 5" }));
    Pan.EnableFelt(5, false);
    Events.clear();
    Key(Keys::Enter);
    Key(Keys::Right);
    EXPECT_TRUE(Events.empty()) << "no field to choose: every key is ignored";
}

TEST_F(ButtonPanel, NoKeysOrHoverWithoutFocusOver)
{
    Make(4, 2, 8);
    // With FocusOver off, neither the pointer nor the keys light or choose fields.
    Pan.SetFocusOver(false);
    Hover(1);
    Key(Keys::Right);
    Key(Keys::Enter);
    EXPECT_TRUE(Events.empty());
    Click(1);
    EXPECT_EQ(Events, Log({ "over 1", "klik 1", "mus L 1" })) << "clicks still work";
}

TEST_F(ButtonPanel, ToolModeKeepsOneFieldDown)
{
    Make(4, 2, 8);
    // In tool mode a click leaves its field down and raises no over event. FunkNr then holds the
    // position of the field that is down.
    Pan.SetToolFunktion(true);
    Click(1);
    EXPECT_TRUE(Pan.Felt(1).Down);
    EXPECT_EQ(Pan.Felt(1).Sit, int(tsNede));
    EXPECT_EQ(Pan.FunkNr(), 1);
    EXPECT_EQ(Events, Log({ "klik 1", "mus L 1" }));
    Events.clear();
    Press(3, mbRight);
    EXPECT_EQ(Pan.Felt(1).Sit, int(tsNormal)) << "the press look lifts the field that is down";
    DragOff();
    EXPECT_EQ(Pan.Felt(1).Sit, int(tsNede)) << "and puts it back when the pointer leaves";
    Drag(3);
    Release(3, mbRight);
    EXPECT_FALSE(Pan.Felt(1).Down);
    EXPECT_TRUE(Pan.Felt(3).Down);
    EXPECT_EQ(Pan.Felt(1).Sit, int(tsNormal));
    // The right-button press ended as a normal click, but in tool mode the reported button is
    // always left.
    EXPECT_EQ(Events, Log({ "klik 3", "mus L 3" })) << "OnMus reports the left button in tool mode";
    Events.clear();
    Click(3);
    EXPECT_TRUE(Pan.Felt(3).Down) << "without AlleOppe the field that is down stays down";
    EXPECT_TRUE(Events.empty());
    Pan.SetAlleOppe(true);
    Click(3);
    EXPECT_FALSE(Pan.Felt(3).Down) << "with AlleOppe it comes up";
    EXPECT_EQ(Events, Log({ "klik 3", "mus L 3" }));
}

TEST_F(ButtonPanel, ToolModeByKeyboardAndFromOutside)
{
    Make(4, 2, 20);
    Pan.SetToolFunktion(true);
    MakeCurrent(2);
    Key(Keys::Enter);
    // Enter presses the current field like a click, but reports only the key event.
    EXPECT_TRUE(Pan.Felt(2).Down);
    EXPECT_EQ(Events, Log({ "key 13 2" }));
    Key(Keys::Right);
    Key(Keys::Enter);
    EXPECT_FALSE(Pan.Felt(2).Down);
    EXPECT_TRUE(Pan.Felt(3).Down);
    Key(Keys::Left);
    EXPECT_EQ(Pan.ANr(), 2);
    Key(Keys::Right);
    // Moving by key passes over the field that is down, as it does over a disabled field.
    EXPECT_EQ(Pan.ANr(), 4) << "the field that is down is skipped";
    Pan.SetStartNr(5);
    // Down takes a list entry: with start 5, entry 8 is position 3, which is down, while entry 3
    // is not shown.
    EXPECT_TRUE(Pan.Down(8));
    EXPECT_FALSE(Pan.Down(3));
    Pan.SetKnapDown(6, true);
    EXPECT_TRUE(Pan.Felt(6).Down);
    EXPECT_FALSE(Pan.Felt(3).Down) << "setting one down lifts the others in tool mode";
    EXPECT_EQ(Pan.FunkNr(), 6);
    // InitDown makes position 0 both the field that is down and the current field, and clears the
    // pointer's field, so OverNr is -1.
    Pan.InitDown(0);
    EXPECT_FALSE(Pan.Felt(6).Down);
    EXPECT_TRUE(Pan.Felt(0).Down);
    EXPECT_EQ(Pan.ANr(), 0);
    EXPECT_EQ(Pan.OverNr(), -1);
    Pan.InitDown(99);
    Pan.InitUp(-1);
    EXPECT_TRUE(Pan.Felt(0).Down) << "positions outside the grid are ignored";
}

TEST_F(ButtonPanel, ScrollingAnnouncesAndReportsTheFirstFieldDown)
{
    Make(4, 2, 30);
    Pan.SetKnapDown(5, true);
    Events.clear();
    ASSERT_EQ(Pan.ANr(), -1);
    // Field 5 is down, so after the scroll to 10 the newdown event reports entry 10 + 5 = 15.
    Pan.NytStartNr(10, true);
    EXPECT_EQ(Pan.ANr(), 0) << "a scroll makes field 0 current";
    EXPECT_EQ(Events, Log({ "start 10", "over 10", "newdown 15" }));
    Events.clear();
    // Passing false leaves out the start event but still lights field 0 and reports the field that
    // is down, now entry 17.
    Pan.NytStartNr(12, false);
    EXPECT_EQ(Events, Log({ "over 12", "newdown 17" }));
    Events.clear();
    Pan.NytStartNr(12, true);
    Pan.NytStartNr(-1, true);
    // Scrolling to the current start, or to a negative start, changes nothing and raises nothing.
    EXPECT_TRUE(Events.empty());
    // A handler that scrolls the panel again while it scrolls is not obeyed.
    Pan.OnStartNr = [this](TKnapPan* Sender, int Nr) {
        Events.push_back("start " + std::to_string(Nr));
        Sender->NytStartNr(0, true);
    };
    Pan.NytStartNr(3, true);
    // The handler's nested NytStartNr(0) is ignored, so the start stays at 3.
    EXPECT_EQ(Pan.StartNr(), 3);
    int Refills = 0;
    Pan.OnstartNrChange = [&Refills] { ++Refills; };
    Pan.NytStartNr(4, false);
    // OnstartNrChange fires even when the start event is suppressed.
    EXPECT_EQ(Refills, 1);
}

TEST_F(ButtonPanel, ANewGridStartsAfresh)
{
    for (const int Total : { 30, 5 }) {
        Make(4, 2, Total);
        Pan.SetStartNr(3);
        Hover(1);
        // Ten columns by two rows give 20 fields, fewer if the list is shorter. The new grid
        // resets the start, the current field and the pointer's field.
        Pan.NytAntalVL(10, 2);
        EXPECT_EQ(Pan.AntalVandret(), 10);
        EXPECT_EQ(Pan.Antal(), std::min(Total, 20));
        EXPECT_EQ(Pan.StartNr(), 0);
        EXPECT_EQ(Pan.ANr(), -1);
        EXPECT_EQ(Pan.OverNr(), -1);
        EXPECT_EQ(Pan.Felt(1).Sit, int(tsNormal));
        // Field 9 ends the first row of ten, so its top matches field 0.
        EXPECT_EQ(Pan.Felt(9).YR.Top, Pan.Felt(0).YR.Top) << "the fields are laid out again";
    }
}

TEST_F(ButtonPanel, EnablingGivesFieldsThatAreDownTheirPressedLook)
{
    Make(4, 2, 8);
    Pan.SetKnapDown(2, true);
    Pan.SetEnabled(false);
    EXPECT_EQ(Pan.Felt(2).Sit, int(tsInaktiv));
    EXPECT_EQ(Pan.Felt(0).Sit, int(tsInaktiv));
    // Disabling the panel makes every field inactive. Enabling it restores each field's look from
    // its Down flag.
    Pan.SetEnabled(true);
    EXPECT_EQ(Pan.Felt(2).Sit, int(tsNede));
    EXPECT_EQ(Pan.Felt(0).Sit, int(tsNormal));
}

TEST_F(ButtonPanel, EnteringAsATabStopLightsTheCurrentField)
{
    Make(4, 2, 8);
    Pan.SetTabStop(true);
    Pan.SetFocusInOut(false);
    QFocusEvent In(QEvent::FocusIn);
    QFocusEvent Out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&Pan, &In);
    EXPECT_TRUE(Pan.Focus());
    // With no current field, gaining focus lights nothing.
    EXPECT_TRUE(Events.empty()) << "no current field: nothing is lit";
    Hover(3);
    QCoreApplication::sendEvent(&Pan, &Out);
    EXPECT_FALSE(Pan.Focus());
    EXPECT_EQ(Pan.Felt(3).Sit, int(tsNormal)) << "leaving takes the light away";
    Events.clear();
    QCoreApplication::sendEvent(&Pan, &In);
    // Gaining focus again relights the field that was current before focus was lost.
    EXPECT_EQ(Events, Log({ "over 3" }));
    EXPECT_EQ(Pan.Felt(3).Sit, int(tsOver));
}

TEST_F(ButtonPanel, QtEventsReachTheEntryPoints)
{
    Make(4, 2, 8);
    const QPointF At(Centre(6).X, Centre(6).Y);
    QMouseEvent Move(QEvent::MouseMove, At, At, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Pan, &Move);
    QMouseEvent Down(QEvent::MouseButtonPress, At, At, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Pan, &Down);
    QMouseEvent Up(QEvent::MouseButtonRelease, At, At, Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Pan, &Up);
    // The move lights field 6. The release raises over, klik and mus again, as in the click test,
    // and the middle button is reported as M.
    EXPECT_EQ(Events, Log({ "over 6", "over 6", "klik 6", "mus M 6" }));
    Events.clear();
    QKeyEvent Left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(&Pan, &Left);
    QKeyEvent Return(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&Pan, &Return);
    EXPECT_EQ(Events, Log({ "out 6", "over 5", "key 13 5" }));
    QKeyEvent Shortcut(QEvent::ShortcutOverride, Qt::Key_Down, Qt::NoModifier);
    // The event starts out ignored, so its accepted state afterwards can only come from the panel
    // claiming the arrow key.
    Shortcut.ignore();
    QCoreApplication::sendEvent(&Pan, &Shortcut);
    EXPECT_TRUE(Shortcut.isAccepted()) << "the panel keeps the arrow keys";
}
