// The blocks of the 3D model of a box, as a calculation emits them: one block per part,
// pushed in metres and kept in scene units (0.1 m) with the near faces inset by 1 mm, plus
// the whole-model translation and the calculation's request to level the view's camera. It
// holds no view state: picking, hiding and the take-apart runs belong to the box manager that
// shows the list.
#pragma once

#include "TBoxObject.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class BlockList {
public:
    // A list longer than this refuses further blocks, so a runaway calculation cannot
    // exhaust memory.
    static constexpr int MaxElements = 1'000'000;

    BlockList() = default;
    BlockList(const BlockList&) = delete;
    BlockList& operator=(const BlockList&) = delete;

    const std::vector<TBoxObject>& List() const { return FList; }
    int Count() const { return static_cast<int>(FList.size()); }
    // Block Index itself, for the view to mark; the index must be in range.
    TBoxObject& At(int Index) { return FList[static_cast<size_t>(Index)]; }

    // The whole-model translation in scene units; the scene moves by it before drawing.
    TPosition TRS;

    // Drops every block and tells the listener (the view clears what it kept about them).
    void CLRElements();
    // Sets the whole-model translation to 10 × XYZ (metres to scene units, no inset).
    void Trans(TPosition XYZ);
    // Appends a block at corner nXYZ with extent nLWH (metres) and returns its index, or −1
    // when the list is full.
    int PushElement(TPosition nXYZ, TProfile nLWH, uint32_t nCLR, TMaterial nMaterial);
    // The same with rotation angles nANG in degrees about X, then Y, then Z (not scaled).
    int PushElement(TPosition nXYZ, TProfile nLWH, TPosition nANG, uint32_t nCLR,
                    TMaterial nMaterial);

    // Names the part the blocks pushed from now on belong to, as the parts list names it
    // ("Доски крышки"); blocks pushed before any name have none.
    void NamePart(const QString& name);
    // The part block Index belongs to; empty when it has none.
    QString PartName(int Index) const;
    // What block Index is: its part's name and its size in millimetres, smallest first
    // ("Доски крышки 25×100×1200"), or the size alone for a block without a name.
    QString Description(int Index) const;

    // Asks the view to bring its camera back to the model's level (vertical translation 0),
    // as every calculation does right after Trans. The view acts on each request once, by
    // comparing the count with the one it saw last.
    void LevelCamera() { ++FCameraLevelings; }
    uint64_t CameraLevelings() const { return FCameraLevelings; }

    // Counts the clearings, so a run over the blocks can tell that they are gone.
    uint64_t Generation() const { return FGeneration; }
    // Called after every clearing.
    void SetClearListener(std::function<void()> listener) { FOnClear = std::move(listener); }

private:
    std::vector<TBoxObject> FList;
    // The part names in the order they were first given, and each block's index into them
    // (NoName for none): one short number per block however many blocks share a name.
    static constexpr uint16_t NoName = 0xFFFF;
    std::vector<QString> FPartNames;
    std::vector<uint16_t> FNameOf;
    uint16_t FCurrentName = NoName;
    uint64_t FGeneration = 0;
    uint64_t FCameraLevelings = 0;
    std::function<void()> FOnClear;
};
