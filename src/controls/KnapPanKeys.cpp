// The button panel: the keyboard and scrolling.
#include "controls/KnapPan.h"

#include "util/ScopedValue.h"

#include <algorithm>
#include <vector>

namespace {

// The keys that, while no field is current, are replaced by Space, so the walk starts from
// position -1 and lands on the first field that can be chosen.
bool IsStepKey(std::uint16_t Key)
{
    return Key == Keys::Space || Key == Keys::Left || Key == Keys::Right || Key == Keys::Up
        || Key == Keys::Down;
}

} // namespace

// A field can be reached by the keyboard unless it is inactive, or it is the field already down in
// tool mode without AlleOppe, where a click could not lift it.
bool TKnapPan::Selectable(int I) const
{
    const TFeltRec& Felt = F[std::size_t(I)];
    if (Felt.Sit == tsInaktiv)
        return false;
    return !(FToolFunktion && !FAlleOppe && Felt.Down);
}

int TKnapPan::CountSelectable() const
{
    int Count = 0;
    for (int I = 0; I < FAntal; ++I)
        Count += Selectable(I) ? 1 : 0;
    return Count;
}

// First pulls the current field back onto the list when the window reaches past its end. With
// AntalIalt 10, StartNr 8 and FANr 3, entry 11 does not exist, so FANr becomes 1. FKunRam holds
// FlatSelect only for this call, so the field changes below repaint just the frames when it is
// set.
void TKnapPan::KeyDown(std::uint16_t& Key, TShiftState)
{
    if (FAntal <= 0)
        return;
    if (FANr >= 0 && (long long)FANr + FStartNr >= FAntalIalt)
        FANr = std::max(FAntalIalt - FStartNr - 1, -1);
    const int Count = CountSelectable();
    if (Count == 0 || !FFocusOver)
        return;
    FKunRam = FFlatSelect;
    if (Key == Keys::Enter || Key == Keys::Insert || Key == Keys::Delete) {
        // Without a current field there is nothing to report.
        if (ValidFelt(FANr)) {
            if (Key == Keys::Enter && FToolFunktion)
                ToolStep();
            if (OnKey)
                OnKey(this, Key, FANr + FStartNr);
        }
    } else if (Count == 1) {
        // Only one field can be chosen: it is lit (the current field, when that is the one).
        int Current = FANr;
        // The loop stops as soon as Current is a valid, selectable field; since Count is 1, the
        // first selectable field it meets is the only one.
        for (int I = 0; I < FAntal && !(ValidFelt(Current) && Selectable(Current)); ++I)
            if (Selectable(I))
                Current = I;
        LightField(Current);
    } else if (Key == Keys::PageUp || Key == Keys::PageDown) {
        PageKey(Key);
    } else {
        StepKey(Key);
    }
    FKunRam = false;
}

// The position a key moves to from position A, before wrapping or clamping.
long long TKnapPan::StepTarget(std::uint16_t Key, int A) const
{
    // C columns by L rows hold B fields. With FNumLodret the positions run down each column, so a
    // column step is L; otherwise they run along each row, so a row step is C. Example,
    // column-wise with C 3 and L 4: Right from 9 (last column, second row) goes to 9 mod 4 + 1 =
    // 2, the first column's third row; Left from 2 goes to 12 + 2 - 4 - 1 = 9.
    const long long C = FAntalVandret;
    const long long L = FAntalLodret;
    const long long B = C * L;
    const long long Last = FAntal - 1;
    switch (Key) {
    case Keys::Space:
        return A + 1;
    case Keys::Right:
        if (!FNumLodret)
            return A + 1;
        if (A == Last && FRulRundt)
            return 0;
        if (A >= B - L && A != Last)
            return A % L + 1;
        return A + L;
    case Keys::Left:
        if (!FNumLodret)
            return A - 1;
        if (A > 0 && A < L)
            return B + A - L - 1;
        if (A == 0 && FRulRundt)
            return Last;
        return A - L;
    case Keys::Down:
        if (FNumLodret)
            return A + 1;
        if (A != B - 1 && A >= B - C)
            return A % C + 1;
        return A + C;
    case Keys::Up:
        if (FNumLodret)
            return A - 1;
        if (A > 0 && A < C)
            return B + A - C - 1;
        return A - C;
    case Keys::Home:
        // Without wrapping, Home and End aim outside the grid: -StartNr is list entry 0, and End's
        // target is cut to the last entry when StepKey moves the window.
        return FRulRundt ? 0 : -(long long)FStartNr;
    case Keys::End:
        return FRulRundt ? Last : (long long)FAntalIalt - 1;
    default:
        return A;
    }
}

void TKnapPan::PageKey(std::uint16_t Key)
{
    // The window moves by one grid and stays inside the list: with Antal 12, AntalIalt 30 and
    // StartNr 12, PageDown gives min(24, 18) = 18. The current position is kept and lit again.
    const long long Step = Key == Keys::PageDown ? FAntal : -FAntal;
    const long long Start
        = std::clamp((long long)FStartNr + Step, 0LL, std::max((long long)FAntalIalt - FAntal, 0LL));
    NytStartNr(int(Start), true);
    LightField(FANr);
}

void TKnapPan::StepKey(std::uint16_t Key)
{
    // Without a current field a step key goes to the first field that can be chosen.
    const bool NoCurrent = !ValidFelt(FANr);
    const std::uint16_t K = NoCurrent && IsStepKey(Key) ? Keys::Space : Key;
    const int Start = NoCurrent ? -1 : FANr;
    // Seen marks the positions already passed over, so a walk through fields that cannot be chosen
    // ends instead of circling.
    std::vector<char> Seen(std::size_t(FAntal), 0);
    if (Start >= 0)
        Seen[std::size_t(Start)] = 1;
    int A = Start;
    long long Unclamped = A;
    for (bool First = true;; First = false) {
        long long T = StepTarget(K, A);
        Unclamped = T;
        if (FRulRundt)
            T = T < 0 ? FAntal - 1 : (T >= FAntal ? 0 : T);
        else
            T = std::clamp(T, 0LL, (long long)FAntal - 1);
        const int Target = int(T);
        // The old field loses its light once, on the first move away from it.
        if (Target != A && ValidFelt(A) && F[std::size_t(A)].Fokus) {
            LoseFocus(A);
            if (OnMusOut)
                OnMusOut(this, A + FStartNr);
        }
        // A first step that leaves the position unchanged while wrapping changes nothing and
        // lights nothing.
        if (First && Target == A && FRulRundt)
            return;
        // Skipping fields that cannot be chosen ends where it would go round: stay put.
        if (!First && (Target == A || Seen[std::size_t(Target)])) {
            FANr = Start;
            LightField(FANr);
            return;
        }
        FANr = Target;
        if (Selectable(Target))
            break;
        Seen[std::size_t(Target)] = 1;
        A = Target;
    }
    // The unclamped target decides the scroll: an entry before the window becomes its first field,
    // and one after SlutNr() becomes its last. Example: StartNr 5 and Home give -5, so R is 0 and
    // the window starts at entry 0.
    if (!FRulRundt) {
        // The window follows the target.
        long long R = std::max(Unclamped + FStartNr, 0LL);
        long long NewStart = FStartNr;
        if (R < FStartNr) {
            NewStart = R;
        } else if (R > SlutNr()) {
            R = std::min(R, (long long)FAntalIalt - 1);
            NewStart = R - FAntal + 1;
        }
        NytStartNr(int(NewStart), true);
    }
    LightField(FANr);
}

// Enter in tool mode acts as a click. With AlleOppe, pressing Enter on the field that is down
// toggles it. Any other field goes down, and the Down flag of the field that was down before is
// cleared.
void TKnapPan::ToolStep()
{
    TFeltRec& Current = F[std::size_t(FANr)];
    if (FAlleOppe && FFunkNr == FANr) {
        Current.Down = !Current.Down;
        if (Current.Down)
            ShowState(FANr, tsNede);
        else
            MakeLit(FANr);
        return;
    }
    if (ValidFelt(FFunkNr))
        F[std::size_t(FFunkNr)].Down = false;
    Current.Down = true;
    PressLook(true);
    FFunkNr = FANr;
}

void TKnapPan::NytStartNr(int NytNr, bool Opkald)
{
    // FPaintingOn is held through TFlagScope for the rest of the call, and a call made while it is
    // set returns at once.
    if (FPaintingOn || NytNr < 0 || FAntal <= 0)
        return;
    TFlagScope Scrolling(FPaintingOn);
    // Even when the window does not move, a panel without a current field gets field 0 as current.
    if (FANr == -1)
        FANr = 0;
    if (NytNr == FStartNr)
        return;
    FKunRam = false;
    FStartNr = NytNr;
    if (FCompoPainted) {
        if (OnstartNrChange)
            OnstartNrChange();
        else
            RepaintFelter();
    }
    if (Opkald && OnStartNr)
        OnStartNr(this, FStartNr);
    if (OnMusOver)
        OnMusOver(this, FANr + FStartNr);
    // Only the first field that is down is reported, as its list entry.
    for (int I = 0; I < FAntal && I < int(F.size()); ++I) {
        if (F[std::size_t(I)].Down) {
            if (OnNewDown)
                OnNewDown(this, I + FStartNr);
            break;
        }
    }
}

// Unlike NytStartNr, this keeps the value in range through KeepStartInRange and always announces
// through OnStartNr. It leaves the current field, OnMusOver and OnNewDown alone.
void TKnapPan::SetStartNr(int Value)
{
    if (Value == FStartNr)
        return;
    FStartNr = Value;
    KeepStartInRange();
    if (FCompoPainted) {
        if (OnstartNrChange)
            OnstartNrChange();
        else
            RepaintFelter();
    }
    if (OnStartNr)
        OnStartNr(this, FStartNr);
}
