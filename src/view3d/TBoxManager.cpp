/*
 * Keeps the block list, the per-block visibility and selection flags the scene reads, and a mirror
 * of the hidden blocks in an optional THiddenElementsList. HideAll and ShowAll step through the
 * blocks with a wait between steps. WaitStep copies the delay and watches the FAlive token and the
 * list's generation, so a run stops when the manager is destroyed or the list changes during a
 * wait. FAnimate keeps a second run from starting meanwhile.
 */
#include "TBoxManager.h"

#include "model/Delay.h"

#include <algorithm>

namespace {

// A closed test of p against the span between a and b in either order, widened by tolerance: with
// a 1, b 0.5 and tolerance 0.09, p from 0.41 to 1.09 is accepted.
bool Within(long double p, long double a, long double b, long double tolerance) {
    return std::min(a, b) - tolerance <= p && p <= std::max(a, b) + tolerance;
}

} // namespace

TBoxManager::TBoxManager() : FDelay(Delay) {
    // FListControl is a QPointer, so a window already destroyed reads as null here and is skipped.
    FBlocks.SetClearListener([this] {
        if (FListControl)
            FListControl->Clear();
    });
}

void TBoxManager::SetDelayFunction(DelayFunction delay) {
    // An empty function puts the default Delay back, so FDelay is never empty when a run calls it.
    FDelay = delay ? std::move(delay) : DelayFunction(Delay);
}

bool TBoxManager::VISElement(int Index, bool Value) {
    if (!InRange(Index))
        return false;
    FBlocks.At(Index).VIS = Value;
    return true;
}

bool TBoxManager::GetElement(int Index, TBoxObject*& Item) {
    if (!InRange(Index))
        return false;
    Item = &FBlocks.At(Index);
    return true;
}

void TBoxManager::Select(int ID) {
    for (int i = 0; i < Count(); ++i)
        FBlocks.At(i).SEL = i == ID;
}

bool TBoxManager::HideElem(int ID) {
    if (!InRange(ID) || !FBlocks.At(ID).VIS)
        return false;
    FBlocks.At(ID).VIS = false;
    if (FListControl)
        FListControl->AddEntry(ID, FBlocks.Description(ID));
    return true;
}

bool TBoxManager::RestoreHidden(int Row) {
    if (!FListControl || Row < 0 || Row >= FListControl->Count())
        return false;
    // The stored id goes through VISElement, which ignores an id no longer in range; the row is
    // removed either way.
    VISElement(FListControl->EntryData(Row), true);
    FListControl->RemoveRow(Row);
    return true;
}

bool TBoxManager::GetElementID(const TBoxObject& PT, int& ID) const {
    ID = -1;
    const int count = std::min(Count(), MaxPickedElements);
    for (int i = 0; i < count; ++i) {
        const TBoxObject& b = FBlocks.List()[static_cast<size_t>(i)];
        if (!b.VIS)
            continue;
        // World position is the list offset TRS plus the block's own XYZ, and L, W and H extend it
        // along X, Y and Z. With TRS.X 0, XYZ.X 1 and L 0.5, the accepted X span is 0.91 to 1.59.
        const long double x = static_cast<long double>(FBlocks.TRS.X) + b.XYZ.X;
        const long double y = static_cast<long double>(FBlocks.TRS.Y) + b.XYZ.Y;
        const long double z = static_cast<long double>(FBlocks.TRS.Z) + b.XYZ.Z;
        if (Within(PT.XYZ.X, x, x + b.LWH.L, PickTolerance) &&
            Within(PT.XYZ.Y, y, y + b.LWH.W, PickTolerance) &&
            Within(PT.XYZ.Z, z, z + b.LWH.H, PickTolerance)) {
            // Where boxes overlap, the block earlier in the list wins.
            ID = i;
            return true;
        }
    }
    return false;
}

TBoxManager::StepResult TBoxManager::WaitStep(uint32_t Pause, uint64_t generation) {
    const std::weak_ptr<int> alive = FAlive;
    // A copy, so the wait survives the manager being destroyed while it runs.
    const DelayFunction delay = FDelay;
    try {
        delay(Pause);
    } catch (...) {
        // FAnimate is reset only while the manager still exists, so a throwing wait does not block
        // later runs.
        if (!alive.expired())
            FAnimate = false;
        throw;
    }
    if (alive.expired())
        return StepResult::Destroyed;
    return generation == FBlocks.Generation() ? StepResult::Continue : StepResult::Cleared;
}

void TBoxManager::HideAll(uint32_t Pause) {
    if (FBlocks.List().empty() || FAnimate)
        return;
    FAnimate = true;
    const uint64_t generation = FBlocks.Generation();
    for (int i = Count() - 1; i >= 0; --i) {
        // Blocks already hidden are skipped without a wait.
        if (!HideElem(i))
            continue;
        const StepResult step = WaitStep(Pause, generation);
        if (step == StepResult::Destroyed)
            return;
        if (step == StepResult::Cleared)
            break;
    }
    FAnimate = false;
}

void TBoxManager::ShowAll(uint32_t Pause) {
    if (FBlocks.List().empty() || FAnimate)
        return;
    FAnimate = true;
    const uint64_t generation = FBlocks.Generation();
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        if (FBlocks.At(i).VIS)
            continue;
        FBlocks.At(i).VIS = true;
        if (FListControl)
            FListControl->RemoveEntryOf(i);
        const StepResult step = WaitStep(Pause, generation);
        if (step == StepResult::Destroyed)
            return;
        if (step == StepResult::Cleared)
            break;
    }
    FAnimate = false;
}
