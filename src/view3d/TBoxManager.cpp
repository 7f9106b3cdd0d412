#include "TBoxManager.h"

#include "model/Delay.h"

#include <algorithm>

namespace {

// Metres to scene units. The records hold floats already rounded from the calculation's
// extended values; the scaling and the inset are done in extended precision and rounded to
// float once more, as the block is stored.
float ToScene(float metres, long double inset) {
    return ToSingle(10.0L * metres + inset);
}

bool Within(long double p, long double a, long double b, long double tolerance) {
    return std::min(a, b) - tolerance <= p && p <= std::max(a, b) + tolerance;
}

} // namespace

TBoxManager::TBoxManager() : FDelay(Delay) {}

void TBoxManager::SetDelayFunction(DelayFunction delay) {
    FDelay = delay ? std::move(delay) : DelayFunction(Delay);
}

void TBoxManager::CLRElements() {
    FList.clear();
    ++FGeneration;
    if (FListControl)
        FListControl->Clear();
}

void TBoxManager::Trans(TPosition XYZ) {
    TRS.X = ToScene(XYZ.X, 0);
    TRS.Y = ToScene(XYZ.Y, 0);
    TRS.Z = ToScene(XYZ.Z, 0);
}

int TBoxManager::PushElement(TPosition nXYZ, TProfile nLWH, uint32_t nCLR, TMaterial nMaterial) {
    return PushElement(nXYZ, nLWH, TPosition(), nCLR, nMaterial);
}

int TBoxManager::PushElement(TPosition nXYZ, TProfile nLWH, TPosition nANG, uint32_t nCLR,
                             TMaterial nMaterial) {
    if (Count() >= MaxElements)
        return -1;
    // The near faces move in by 0.01 unit, the far faces stay: touching blocks keep a gap so
    // their faces and outlines never coincide.
    TBoxObject block;
    block.XYZ.X = ToScene(nXYZ.X, 0.01L);
    block.XYZ.Y = ToScene(nXYZ.Y, 0.01L);
    block.XYZ.Z = ToScene(nXYZ.Z, 0.01L);
    block.LWH.L = ToScene(nLWH.L, -0.01L);
    block.LWH.W = ToScene(nLWH.W, -0.01L);
    block.LWH.H = ToScene(nLWH.H, -0.01L);
    block.CLR = nCLR;
    block.VIS = true;
    block.ANG = nANG;
    block.SEL = false;
    block.FILL = true;
    block.Material = nMaterial;
    FList.push_back(block);
    return Count() - 1;
}

bool TBoxManager::VISElement(int Index, bool Value) {
    if (!InRange(Index))
        return false;
    FList[Index].VIS = Value;
    return true;
}

bool TBoxManager::GetElement(int Index, TBoxObject*& Item) {
    if (!InRange(Index))
        return false;
    Item = &FList[Index];
    return true;
}

void TBoxManager::Select(int ID) {
    for (int i = 0; i < Count(); ++i)
        FList[i].SEL = i == ID;
}

bool TBoxManager::HideElem(int ID) {
    if (!InRange(ID) || !FList[ID].VIS)
        return false;
    FList[ID].VIS = false;
    if (FListControl)
        FListControl->AddEntry(ID);
    return true;
}

bool TBoxManager::RestoreHidden(int Row) {
    if (!FListControl || Row < 0 || Row >= FListControl->Count())
        return false;
    VISElement(FListControl->EntryData(Row), true);
    FListControl->RemoveRow(Row);
    return true;
}

bool TBoxManager::GetElementID(const TBoxObject& PT, int& ID) const {
    ID = -1;
    const int count = std::min(Count(), MaxPickedElements);
    for (int i = 0; i < count; ++i) {
        const TBoxObject& b = FList[i];
        if (!b.VIS)
            continue;
        const long double x = static_cast<long double>(TRS.X) + b.XYZ.X;
        const long double y = static_cast<long double>(TRS.Y) + b.XYZ.Y;
        const long double z = static_cast<long double>(TRS.Z) + b.XYZ.Z;
        if (Within(PT.XYZ.X, x, x + b.LWH.L, PickTolerance) &&
            Within(PT.XYZ.Y, y, y + b.LWH.W, PickTolerance) &&
            Within(PT.XYZ.Z, z, z + b.LWH.H, PickTolerance)) {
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
        if (!alive.expired())
            FAnimate = false;
        throw;
    }
    if (alive.expired())
        return StepResult::Destroyed;
    return generation == FGeneration ? StepResult::Continue : StepResult::Cleared;
}

void TBoxManager::HideAll(uint32_t Pause) {
    if (FList.empty() || FAnimate)
        return;
    FAnimate = true;
    const uint64_t generation = FGeneration;
    for (int i = Count() - 1; i >= 0; --i) {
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
    if (FList.empty() || FAnimate)
        return;
    FAnimate = true;
    const uint64_t generation = FGeneration;
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        if (FList[i].VIS)
            continue;
        FList[i].VIS = true;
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
