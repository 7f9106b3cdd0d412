// The interactive side of the 3D model of the current box: owns the block list every
// calculation clears and fills (model/BlockList.h) and serves the scene's picking,
// highlighting, hiding and the take-apart and put-together runs over it. It knows nothing
// about boxes.
#pragma once

#include "model/BlockList.h"
#include "model/ColorMix.h"
#include "view3d/THiddenElementsList.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TBoxManager {
public:
    using DelayFunction = std::function<void(uint32_t ms)>;

    // Picking walks at most this many blocks (a 16-bit counter).
    static constexpr int MaxPickedElements = 65535;
    // Picking tolerance in scene units on every side of a block (9 mm).
    static constexpr long double PickTolerance = 0.09L;

    TBoxManager();
    TBoxManager(const TBoxManager&) = delete;
    TBoxManager& operator=(const TBoxManager&) = delete;

    // The blocks the calculations fill.
    BlockList& Blocks() { return FBlocks; }
    const BlockList& Blocks() const { return FBlocks; }
    const std::vector<TBoxObject>& List() const { return FBlocks.List(); }
    int Count() const { return FBlocks.Count(); }

    // The hidden-elements list belongs to the window; the manager only adds and removes rows.
    THiddenElementsList* ListControl() const { return FListControl; }
    void SetListControl(THiddenElementsList* Value) { FListControl = Value; }

    // The wait between the steps of a take-apart or put-together run (Delay by default).
    void SetDelayFunction(DelayFunction delay);
    // True while a take-apart or put-together run is in progress.
    bool Animating() const { return FAnimate; }

    // Drops every block (Blocks().CLRElements() does the same); the hidden-elements list is
    // emptied with them and a run in progress stops at its next step.
    void CLRElements() { FBlocks.CLRElements(); }

    // Shows or hides block Index without touching the hidden-elements list; false when the
    // index is out of range.
    bool VISElement(int Index, bool Value);
    // Hands out block Index itself (valid until the list next changes); false when out of range.
    bool GetElement(int Index, TBoxObject*& Item);
    // Marks block ID as the one under the pointer and clears every other mark; −1 clears all.
    void Select(int ID);
    // Hides block ID and lists it among the hidden ones; false when it is hidden already or
    // does not exist.
    bool HideElem(int ID);
    // Makes the block of hidden-list row Row visible again and removes the row; false when
    // there is no such row.
    bool RestoreHidden(int Row);
    // The first visible block whose box, widened by the picking tolerance, holds PT.XYZ.
    // Rotations are ignored. ID is −1 when none does.
    bool GetElementID(const TBoxObject& PT, int& ID) const;

    // Take-apart run: hides the blocks one by one from the last pushed to the first, waiting
    // Pause ms after each one it hid. Does nothing on an empty list or during a run.
    void HideAll(uint32_t Pause);
    // Put-together run: shows the hidden blocks one by one from the first, removing their
    // hidden-list rows, waiting Pause ms after each. Does nothing on an empty list or during
    // a run.
    void ShowAll(uint32_t Pause);

private:
    enum class StepResult { Continue, Cleared, Destroyed };

    bool InRange(int Index) const { return Index >= 0 && Index < Count(); }
    // Waits between two steps of a run and tells whether the run may go on: the events
    // handled meanwhile may have cleared the list or destroyed the manager.
    StepResult WaitStep(uint32_t Pause, uint64_t generation);

    BlockList FBlocks;
    bool FAnimate = false;
    QPointer<THiddenElementsList> FListControl;
    DelayFunction FDelay;
    // Expires with the manager, so a run can tell that the manager is gone.
    std::shared_ptr<int> FAlive = std::make_shared<int>(0);
};
