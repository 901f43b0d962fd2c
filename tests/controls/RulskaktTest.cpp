/*
 * Drives a TRulskakt shaft through its layout accessors, setters, mouse, timer, key and focus
 * input, and checks both the geometry it reports and the pixels of its Screen image. The Shaft
 * fixture gives the buttons a TRammeFeltX and the knob a TRammeX, each with its own colours, sizes
 * the shaft 16 x 100, paints it once and then clears the log, so each case sees only the events
 * its own calls cause. Every OnPosition, OnMusOver, OnMusNede and OnMusOp callback appends one
 * line to Events, and the cases compare that log in order. Pixels are probed through At and
 * KnobAt.
 */
#include "controls/Rulskakt.h"

#include <QCoreApplication>
#include <QFocusEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// One distinct colour per painted role, so a probed pixel tells which part drew it.
const TColor Back = RGB(10, 20, 30);
const TColor KnapRing = RGB(1, 1, 1);
const TColor KnapFill = RGB(2, 2, 2);
const TColor KnapPressed = RGB(3, 3, 3);
const TColor KnapOver = RGB(4, 4, 4);
const TColor PosRing = RGB(5, 5, 5);
const TColor PosFill = RGB(6, 6, 6);
const TColor Mark = RGB(7, 7, 7);
const TColor Tick = RGB(8, 8, 8);

// Indexes Names directly by the value, so the words stand in the order of TOverRul's values and
// hold only for the six values 0..5.
std::string Name(TOverRul Over)
{
    static const char* const Names[] = { "dec", "inc", "pos", "out", "focus", "over" };
    return Names[Over];
}

// Returns a W x H bitmap of one colour, used here for knob pictures.
TBitmap Solid(int W, int H, TColor Fill)
{
    TBitmap B(W, H);
    B.Canvas().Brush().SetColor(Fill);
    B.Canvas().FillRect(Rect(0, 0, W, H));
    return B;
}

// A vertical shaft 16 x 100 without outer or inner frame, range 0..10, ten positions
// visible: buttons (0, 0, 15, 15) and (0, 84, 15, 99), track 16..83, knob 35 long with a
// travel of 32 pixels (3.2 per position). Every event is logged.
class Shaft : public ::testing::Test
{
protected:
    TRammeFeltX Knap;
    TRammeX Pos;
    TRulskakt S;
    Log Events;

    void SetUp() override
    {
        // The buttons react with rtIngen to presses and hover, so a pressed or hovered button
        // keeps a flat ring and only its colour changes to the active or over colour.
        Knap.SetFarveRamme(KnapRing);
        Knap.SetFarveFelt(KnapFill);
        Knap.SetFarveAktiv(KnapPressed);
        Knap.SetFarveOver(KnapOver);
        Knap.SetReaktionNede(rtIngen);
        Knap.SetReaktionOver(rtIngen);
        Pos.SetFarveRamme(PosRing);
        Pos.SetFarveFelt(PosFill);
        S.SetColor(Back);
        S.SetRammeKnap(&Knap);
        S.SetRammePos(&Pos);
        S.resize(16, 100);
        // Each callback logs one line; the shaft argument is not used.
        S.OnPosition = [this](TPreRulskakt*, int P) { Events.push_back("pos " + std::to_string(P)); };
        S.OnMusOver = [this](TPreRulskakt*, TOverRul O) { Events.push_back("over " + Name(O)); };
        S.OnMusNede = [this](TPreRulskakt*, TOverRul O) { Events.push_back("nede " + Name(O)); };
        S.OnMusOp = [this](TPreRulskakt*, TOverRul O) { Events.push_back("op " + Name(O)); };
        // The first paint computes the layout and reports the position, and that report is dropped
        // so every case starts with an empty log.
        S.Redraw();
        Events.clear();
    }

    // Reads one pixel of the shaft's off-screen image as a TColor.
    TColor At(int X, int Y) const { return FromQRgb(S.Screen().pixel(X, Y)); }
    // The knob's fill, a little way into it from its top.
    bool KnobAt(int Top) const { return At(7, Top) == PosRing && At(7, Top + 3) == PosFill; }
};

} // namespace

// --- layout ---

TEST_F(Shaft, LayoutOfAVerticalShaft)
{
    EXPECT_EQ(S.DecR(), Rect(0, 0, 15, 15));
    EXPECT_EQ(S.IncR(), Rect(0, 84, 15, 99));
    EXPECT_EQ(S.RulRekt(), Rect(0, 16, 15, 83));
    // 67 is the track's Bottom minus Top, 83 - 16.
    EXPECT_EQ(S.KnapH(), 35) << "Trunc(67 * 11 / 21)";
    // The travel is 67 - 35 = 32 pixels for 10 steps, so Interval is 3.2 pixels per position.
    EXPECT_EQ(S.IntDim(), 32);
    EXPECT_DOUBLE_EQ(S.Interval(), 3.2);
    // At position 0 the knob starts at the track's top and ends 35 rows further, at 51.
    EXPECT_EQ(S.PosR(), Rect(0, 16, 15, 51));
    EXPECT_EQ(At(7, 0), KnapRing);
    EXPECT_EQ(At(7, 7), KnapFill);
    EXPECT_EQ(At(7, 99), KnapRing);
    EXPECT_TRUE(KnobAt(16));
    EXPECT_EQ(At(7, 51), PosRing) << "the knob's frame covers its last row";
    // Below the knob, the free track shows the shaft's own colour.
    EXPECT_EQ(At(7, 60), Back);
}

TEST_F(Shaft, LayoutOfAHorizontalShaft)
{
    S.resize(100, 16);
    // The layout turns: the buttons take 16 columns at each end and the knob moves along x.
    S.SetOrientering(coVandret);
    EXPECT_EQ(S.DecR(), Rect(0, 0, 15, 15));
    EXPECT_EQ(S.IncR(), Rect(84, 0, 99, 15));
    EXPECT_EQ(S.RulRekt(), Rect(16, 0, 83, 15));
    EXPECT_EQ(S.PosR(), Rect(16, 0, 51, 15));
    S.SetPosition(10);
    // At position 10 the knob's left edge is 16 + 32 = 48 and its right edge meets the track's end
    // at 83.
    EXPECT_EQ(S.PosR(), Rect(48, 0, 83, 15));
    EXPECT_EQ(At(60, 7), PosFill);
}

TEST_F(Shaft, FramesShrinkTheShaft)
{
    TRammeGrundX Ydre;
    Ydre.SetBredde(1);
    TRammeIndreX Indre;
    Indre.SetBredde(1);
    Indre.SetAfstandLodret(1);
    Indre.SetAfstandVandret(2);
    S.SetRammeYdre(&Ydre);
    S.SetRammeIndre(&Indre);
    S.Redraw();
    // Content (1, 1, 14, 98); the inner frame takes 2 across and 3 along.
    EXPECT_EQ(S.DecR(), Rect(3, 4, 12, 13));
    EXPECT_EQ(S.IncR(), Rect(3, 86, 12, 95));
    // The track runs from one row after DecR's bottom to one row before IncR's top.
    EXPECT_EQ(S.RulRekt(), Rect(3, 14, 12, 85));
    EXPECT_TRUE(S.SkaktBeregnet()) << "kept while the outer frame allows it";
}

TEST_F(Shaft, KnobLengthFollowsTheVisibleShare)
{
    // In every row the travel is 67 minus the knob length; with PosKnapDim set the knob is exactly
    // the minimum (10) instead of the visible share, and a minimum above 67 is cut to the whole
    // track.
    const struct
    {
        int PosMax, PosVisible, KnapMin;
        bool Dim;
        int KnapH, Travel;
    } Cases[] = {
        { 10, 11, 4, false, 35, 32 },
        { 0, 11, 4, false, 67, 0 }, // nothing to scroll: the knob fills the track
        { 1000, 1, 4, false, 4, 63 }, // the smallest knob
        { 10, 11, 10, true, 10, 57 }, { 10, 11, 200, false, 67, 0 }, // a minimum longer than the track
        { 10, 11, 200, true, 67, 0 }, { 10, -5, 4, false, 6, 61 }, // PosVisible 1: Trunc(67 / 11)
    };
    for (const auto& Case : Cases) {
        S.SetPosMax(Case.PosMax);
        S.SetPosVisible(Case.PosVisible);
        S.SetPosKnapMin(Case.KnapMin);
        S.SetPosKnapDim(Case.Dim);
        // Moving to PosMax puts the knob at the far end, where any overrun past the track would
        // show.
        S.SetPosition(Case.PosMax);
        EXPECT_EQ(S.KnapH(), Case.KnapH) << Case.PosMax << " " << Case.KnapMin;
        EXPECT_EQ(S.IntDim(), Case.Travel) << Case.PosMax << " " << Case.KnapMin;
        EXPECT_GE(S.PosR().Top, S.RulRekt().Top);
        EXPECT_LE(S.PosR().Bottom, S.RulRekt().Bottom) << "the knob stays on the track";
    }
}

TEST_F(Shaft, ATinyShaftStillPaints)
{
    for (const QSize Size : { QSize(16, 20), QSize(1, 1), QSize(40, 5) }) {
        S.resize(Size);
        S.Redraw();
        // Sizes too small for buttons and a track leave no knob and no travel; the position and
        // mouse calls that follow must still run.
        EXPECT_EQ(S.KnapH(), 0) << Size.width() << "x" << Size.height();
        EXPECT_EQ(S.IntDim(), 0);
        S.SetPosition(10);
        S.MouseDown(mbLeft, 0, 0, 0);
        S.MouseMove(ssLeft, 3, 3);
        S.MouseUp(mbLeft, 0, 3, 3);
    }
}

// --- the knob and its reports ---

TEST_F(Shaft, PositionChangesMoveTheKnobAndReportOnce)
{
    S.Redraw();
    EXPECT_EQ(Events, Log({ "pos 0" })) << "every full paint reports";
    Events.clear();
    S.SetPosition(10);
    EXPECT_EQ(S.PosR(), Rect(0, 48, 15, 83));
    EXPECT_TRUE(KnobAt(48));
    EXPECT_EQ(At(7, 30), Back) << "the old place shows what was under the knob";
    S.SetPosition(10);
    S.SetPosition(99);
    S.SetPosition(-5);
    EXPECT_EQ(Events, Log({ "pos 10", "pos 0" })) << "clamped, and unchanged positions are not reported";
    EXPECT_TRUE(KnobAt(16));
    EXPECT_EQ(At(7, 60), Back);

    Events.clear();
    // NyPosition moves the knob without reporting: 5 puts its top at 16 + Trunc(3.2 * 5) = 32.
    S.NyPosition(5);
    EXPECT_EQ(S.Position(), 5);
    EXPECT_TRUE(KnobAt(32));
    S.NyPosition(50);
    S.NyPosition(-1);
    EXPECT_EQ(S.Position(), 5) << "NyPosition ignores positions outside the range";
    EXPECT_TRUE(Events.empty()) << "NyPosition reports nothing";

    // NyePos takes the visible count, the maximum and the position in that order, and reports the
    // new position once.
    S.NyePos(1, 20, 7);
    EXPECT_EQ(S.PosMax(), 20);
    EXPECT_EQ(S.PosVisible(), 1);
    EXPECT_EQ(Events, Log({ "pos 7" }));
}

TEST_F(Shaft, ANewRangePullsThePositionInside)
{
    S.SetPosition(8);
    Events.clear();
    // Lowering the maximum below the position pulls the position down to 5 and reports it.
    S.SetPosMax(5);
    EXPECT_EQ(S.Position(), 5);
    S.SetPosMin(7);
    EXPECT_EQ(S.Position(), 7) << "the minimum wins over a smaller maximum";
    EXPECT_EQ(Events, Log({ "pos 5", "pos 7" }));
}

TEST_F(Shaft, TheKnobIsDrawnOverItsSavedBackground)
{
    TDimLinier Lin;
    Lin.SetOrientering(loVandret);
    Lin.SetSlutVal(10);
    Lin.SetIntervalLille(1);
    Lin.SetDimLille(4);
    Lin.SetLinieFarve(Tick);
    S.SetIntervalLin(&Lin);
    S.SetPosition(10);
    // Each tick lies under the knob's centre at its position: 16 + 35 div 2 + Trunc(3.2 v).
    for (int V = 0; V <= 4; ++V)
        EXPECT_EQ(At(1, 33 + int(3.2 * V)), Tick) << V;
    // Row 34 lies between the ticks for values 0 and 1, at rows 33 and 36.
    EXPECT_EQ(At(1, 34), Back);
    S.SetPosition(0);
    // The knob now covers 16..51; the ticks below it come back from under the knob.
    for (int V = 6; V <= 10; ++V)
        EXPECT_EQ(At(1, 33 + int(3.2 * V)), Tick) << V << ": restored from under the knob";
    Lin.SetDimLille(8);
    // Value 7's tick at row 55 is clear of the knob at 16..51 and reaches column 6 only once it is
    // 8 long.
    EXPECT_EQ(At(6, 55), Tick) << "a change of the tick painter repaints the shaft";
}

TEST_F(Shaft, UpdateBgRefillsTheTrackInstead)
{
    for (const bool UpdateBg : { false, true }) {
        S.SetUpdateBg(UpdateBg);
        S.SetPosition(0);
        S.Redraw();
        // Marks a track pixel by hand; the knob passes over it and back, and then either the track
        // is refilled with the shaft colour (UpdateBg) or the saved pixels come back, mark
        // included.
        const_cast<QImage&>(S.Screen()).setPixel(3, 70, ToQRgb(clYellow));
        S.SetPosition(10);
        S.SetPosition(0);
        EXPECT_EQ(At(3, 70), UpdateBg ? Back : clYellow) << UpdateBg;
        EXPECT_TRUE(KnobAt(16));
    }
}

TEST_F(Shaft, KnobPicturesWithWhiteTransparent)
{
    // With the field colour off, the knob's inside is left to the picture.
    Pos.SetMedFeltFarve(false);
    TBitmap Normal = Solid(4, 4, clBlue);
    Normal.Canvas().SetPixels(0, 0, clWhite);
    S.SetBitmapPos(Normal);
    S.SetBitmapPosA(Solid(4, 4, clLime));
    EXPECT_EQ(At(7, 40), clBlue);
    EXPECT_EQ(At(2, 18), Back) << "white is transparent";
    // Row 30 lies on the knob (16..51), so this press holds it and shows BitmapPosA until the
    // release.
    S.MouseDown(mbLeft, 0, 7, 30);
    EXPECT_EQ(At(7, 40), clLime) << "the held knob shows its second picture";
    S.MouseUp(mbLeft, 0, 7, 30);
    EXPECT_EQ(At(7, 40), clBlue);
}

// --- buttons, repeats and dragging ---

TEST_F(Shaft, ButtonsStepAndReportBeforeTheirEvents)
{
    // Step 3: the increase button moves 0 to 3 and reports it before 'nede inc'; the right-button
    // press on the decrease button steps back to 0, and the press on the free track logs nothing.
    S.SetStep(3);
    S.MouseDown(mbLeft, 0, 7, 90);
    EXPECT_EQ(S.TilInc(), tsNede);
    EXPECT_EQ(At(7, 84), KnapPressed);
    S.MouseUp(mbLeft, 0, 7, 90);
    EXPECT_EQ(S.TilInc(), tsOver);
    S.MouseDown(mbRight, 0, 7, 7);
    S.MouseUp(mbRight, 0, 7, 7);
    S.MouseDown(mbLeft, 0, 7, 70); // the free track
    S.MouseUp(mbLeft, 0, 7, 70);
    EXPECT_EQ(Events, Log({ "pos 3", "nede inc", "op inc", "pos 0", "nede dec", "op dec" }));
}

TEST_F(Shaft, HoldingAButtonRepeatsAfter400ThenEvery100Milliseconds)
{
    // PosMax 200 leaves room to step down from 100.
    S.SetPosMax(200);
    S.SetPosition(100);
    Events.clear();
    S.MouseDown(mbLeft, 0, 7, 7);
    EXPECT_EQ(S.Position(), 99) << "one step at once";
    ASSERT_TRUE(S.RepeatTimer().isActive());
    EXPECT_EQ(S.RepeatTimer().interval(), 400);
    // A simulated clock: the timer fires whenever its interval has passed since it last fired.
    std::vector<int> Steps;
    int Now = 0;
    while (S.RepeatTimer().isActive() && Now + S.RepeatTimer().interval() <= 1000) {
        Now += S.RepeatTimer().interval();
        const int Before = S.Position();
        S.TimerTick();
        if (S.Position() != Before)
            Steps.push_back(Now);
    }
    // The first repeat comes 400 ms after the press, after which the interval is 100, so repeats
    // land at 400, 500, ..., 1000; seven repeats plus the press's own step take 100 down to 92.
    EXPECT_EQ(Steps, std::vector<int>({ 400, 500, 600, 700, 800, 900, 1000 }));
    EXPECT_EQ(S.Position(), 92);
    S.MouseUp(mbLeft, 0, 7, 7);
    EXPECT_FALSE(S.RepeatTimer().isActive());
    EXPECT_EQ(S.RepeatTimer().interval(), 400) << "back to the first delay";

    S.SetPosition(2);
    Events.clear();
    S.MouseDown(mbLeft, 0, 7, 7);
    // Five ticks starting from 1 would go below 0; the position stops at PosMin, and the ticks
    // past it report nothing.
    for (int I = 0; I < 5; ++I)
        S.TimerTick();
    S.MouseUp(mbLeft, 0, 7, 7);
    EXPECT_EQ(S.Position(), 0);
    EXPECT_EQ(Events, Log({ "pos 1", "nede dec", "pos 0", "op dec" })) << "never below PosMin";
}

TEST_F(Shaft, LeavingAHeldButtonPausesTheRepeats)
{
    for (const bool FocusInOut : { true, false }) {
        S.SetFocusInOut(FocusInOut);
        S.MouseDown(mbLeft, 0, 7, 90);
        // Dragging off a held button stops the timer; with FocusInOut the button drops to normal,
        // otherwise it stays lit as hovered, and coming back resumes the repeats.
        S.MouseMove(ssLeft, 7, 60);
        EXPECT_FALSE(S.RepeatTimer().isActive());
        EXPECT_EQ(S.TilInc(), FocusInOut ? tsNormal : tsOver);
        EXPECT_EQ(At(7, 84), FocusInOut ? KnapRing : KnapOver);
        S.MouseMove(ssLeft, 7, 92);
        EXPECT_TRUE(S.RepeatTimer().isActive());
        EXPECT_EQ(S.TilInc(), tsNede);
        S.MouseUp(mbLeft, 0, 7, 92);
        EXPECT_FALSE(S.RepeatTimer().isActive());
    }
}

TEST_F(Shaft, TheTimerDrivesTheRepeats)
{
    // With delay 0 the first repeat comes from the event loop almost at once, and interval 60000
    // keeps any second repeat out of the loop, so the press's step plus one timed step give 2.
    S.SetTimerDelay(0);
    EXPECT_EQ(S.RepeatTimer().interval(), 0);
    S.SetTimerInterval(60000);
    S.MouseDown(mbLeft, 0, 7, 90);
    for (int I = 0; I < 100 && S.Position() < 2; ++I)
        QCoreApplication::processEvents();
    EXPECT_EQ(S.Position(), 2);
    EXPECT_EQ(S.RepeatTimer().interval(), 60000);
    S.MouseUp(mbLeft, 0, 7, 90);
}

TEST_F(Shaft, DraggingTheKnob)
{
    S.MouseDown(mbLeft, 0, 7, 30);
    EXPECT_EQ(Events, Log({ "pos 0", "nede pos" })) << "a press on the knob reports at once";
    Events.clear();
    const struct
    {
        int Y;
        int Position;
    } Moves[] = { { 50, 6 }, { 30, 0 }, { 25, 0 }, { 130, 10 }, { 47, 5 } };
    // Each move sets the position from the pointer's travel since the press at 30, about one
    // position per 3.2 pixels and kept within 0..10: 20 pixels down gives 6, 17 pixels down gives
    // 5, and 100 pixels gives 10.
    for (const auto& Move : Moves) {
        S.MouseMove(ssLeft, 7, Move.Y);
        EXPECT_EQ(S.Position(), Move.Position) << Move.Y;
    }
    EXPECT_TRUE(KnobAt(16 + 16));
    S.MouseUp(mbLeft, 0, 7, 47);
    // The move to 25 keeps 0 and is not logged; the release reports the position once more before
    // 'op pos'.
    EXPECT_EQ(Events, Log({ "pos 6", "pos 0", "pos 10", "pos 5", "pos 5", "op pos" }));
    EXPECT_FALSE(S.MnPos());
}

TEST_F(Shaft, NothingToScrollMakesTheButtonsAndTheKnobChangeNothing)
{
    S.SetPosMax(0);
    Events.clear();
    // Copies the track, rows 16..83, to prove that the presses and the drag below leave it
    // unchanged.
    const QImage Before = S.Screen().copy(0, 16, 16, 68);
    S.MouseDown(mbLeft, 0, 7, 90);
    S.MouseUp(mbLeft, 0, 7, 90);
    S.MouseDown(mbLeft, 0, 7, 40);
    S.MouseMove(ssLeft, 7, 80);
    EXPECT_EQ(S.Position(), 0);
    S.MouseUp(mbLeft, 0, 7, 80);
    EXPECT_EQ(S.Screen().copy(0, 16, 16, 68), Before);
    // With nothing to scroll, the knob press and the drag still report position 0, as they do in a
    // normal drag.
    EXPECT_EQ(Events, Log({ "nede inc", "op inc", "pos 0", "nede pos", "pos 0", "op pos" }));
}

// --- hover, focus, marks ---

TEST_F(Shaft, HoverLightsTheButtonsAndReportsEachPart)
{
    // MouseMove with no button held is hover; each part logs once when the pointer enters it, and
    // a move within the same part logs nothing.
    S.MouseMove(0, 7, 7);
    EXPECT_EQ(S.TilDec(), tsOver);
    EXPECT_EQ(At(7, 0), KnapOver);
    S.MouseMove(0, 8, 8);
    S.MouseMove(0, 7, 30);
    EXPECT_EQ(S.TilDec(), tsNormal);
    S.MouseMove(0, 7, 70);
    S.MouseMove(0, 7, 90);
    // PointerLeft reports 'out' and returns the increase button to normal.
    S.PointerLeft();
    EXPECT_EQ(S.TilInc(), tsNormal);
    EXPECT_EQ(Events, Log({ "over dec", "over pos", "over out", "over inc", "over out" }));
    // NoOverFocus turns every hover report into 'over over' and lights no button.
    S.SetNoOverFocus(true);
    Events.clear();
    S.MouseMove(0, 7, 7);
    S.MouseMove(0, 7, 60);
    EXPECT_EQ(Events, Log({ "over over", "over over" }));
    EXPECT_EQ(S.TilDec(), tsNormal);
}

TEST_F(Shaft, TakingTheFocusRedrawsWithoutAReport)
{
    // A shaft with TabStop takes the focus; gaining it logs 'over focus', losing it logs nothing.
    S.SetTabStop(true);
    QFocusEvent In(QEvent::FocusIn);
    QCoreApplication::sendEvent(&S, &In);
    EXPECT_TRUE(S.Focus());
    EXPECT_EQ(Events, Log({ "over focus" }));
    Events.clear();
    QFocusEvent Out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&S, &Out);
    EXPECT_FALSE(S.Focus());
    EXPECT_TRUE(Events.empty());
}

TEST_F(Shaft, MarksPointAwayFromTheTrack)
{
    S.SetMedMark(true);
    S.SetMarkFarve(Mark);
    // Decrease: apex (7, 3), base from (3, 12) to (12, 12); increase mirrored.
    EXPECT_EQ(At(7, 3), Mark);
    EXPECT_EQ(At(3, 12), Mark);
    EXPECT_EQ(At(7, 10), Mark);
    EXPECT_EQ(At(4, 10), Mark);
    EXPECT_EQ(At(3, 5), KnapFill);
    EXPECT_EQ(At(7, 95), Mark);
    EXPECT_EQ(At(4, 89), Mark);
    EXPECT_EQ(At(3, 94), KnapFill);
    // Pressing the decrease button insets its mark further, so the apex and the base corner show
    // the fill while (7, 10) stays marked.
    S.MouseDown(mbLeft, 0, 7, 7);
    EXPECT_EQ(At(7, 3), KnapFill) << "a pressed button's mark is inset one more";
    EXPECT_EQ(At(3, 12), KnapFill);
    EXPECT_EQ(At(7, 10), Mark);
    S.MouseUp(mbLeft, 0, 7, 7);
    // With coVandret the marks point left at the start and right at the end.
    S.SetOrientering(coVandret);
    S.resize(100, 16);
    S.Redraw();
    EXPECT_EQ(At(4, 7), Mark) << "pointing left";
    EXPECT_EQ(At(10, 4), Mark);
    EXPECT_EQ(At(95, 7), Mark) << "pointing right";
}

// --- keys and a driven panel ---

TEST_F(Shaft, KeysMoveByOne)
{
    const struct
    {
        TCompoOrientering Orientering;
        std::uint16_t Key;
        int Expected;
    } Cases[] = {
        { coLodret, Keys::Down, 6 },
        { coLodret, Keys::Up, 4 },
        { coLodret, Keys::Left, 4 },
        { coLodret, Keys::Right, 6 },
        { coLodret, Keys::End, 10 },
        { coLodret, Keys::Home, 0 },
        { coVandret, Keys::Up, 6 },
        { coVandret, Keys::Down, 4 },
        { coVandret, Keys::Left, 4 },
        { coVandret, Keys::Right, 6 },
        { coVandret, 'A', 5 },
    };
    // Keys move by one whatever Step is: in coLodret Down and Right increase and Up and Left
    // decrease, in coVandret Up and Down swap, End and Home jump to the ends, and a letter key
    // leaves 5.
    S.SetStep(3);
    for (const auto& Case : Cases) {
        S.SetOrientering(Case.Orientering);
        S.SetPosition(5);
        std::uint16_t Key = Case.Key;
        S.KeyDown(Key, 0);
        EXPECT_EQ(S.Position(), Case.Expected) << Case.Orientering << " " << Case.Key;
    }
}

TEST_F(Shaft, AComponentTakesTheKeysAndTheKnobFollowsWithoutASecondReport)
{
    // A panel of 10 items, 4 across, without wrapping; its OnStartNr logs and then moves the shaft
    // silently through NyPosition.
    TKnapPan Pan;
    Pan.resize(81, 21);
    Pan.SetAntalVandret(4);
    Pan.SetRulRundt(false);
    Pan.SetAntalIalt(10);
    Pan.Redraw();
    Pan.OnStartNr = [&](TKnapPan*, int Nr) {
        Events.push_back("start " + std::to_string(Nr));
        S.NyPosition(Nr);
    };
    S.SetPosMax(6);
    S.SetPosVisible(4);
    // With a component set, keys go to the panel: End brings its start number to 6, the panel's
    // callback moves the knob, and the shaft reports no position of its own.
    S.SetComponent(&Pan);
    Events.clear();
    std::uint16_t Key = Keys::End;
    S.KeyDown(Key, 0);
    EXPECT_EQ(Pan.StartNr(), 6);
    EXPECT_EQ(S.Position(), 6);
    EXPECT_EQ(Events, Log({ "start 6" }));
    // The knob sits 6 steps of Interval below the track's top.
    EXPECT_EQ(S.PosR().Top, S.PosRekt().Top + int(6 * S.Interval()));

    Events.clear();
    S.SetCompoFunktion(true);
    S.SetPosition(2);
    EXPECT_EQ(Pan.StartNr(), 2) << "the shaft scrolls the panel itself";
    EXPECT_TRUE(Events.empty()) << "neither OnPosition nor the panel's OnStartNr";
}
