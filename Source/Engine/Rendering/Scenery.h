#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Scene.h"

namespace Cinder {

class BillboardSource;
class ModelPart;

/// All that the scene has to draw. Model parts that stand still lie in the cells of a grid over the ground, each of
/// which is drawn as one batch; the others are loose, and merged anew for every frame.
class Scenery : public SceneModule {
public:
    /// Large parts go into coarser grids, so that they do not make the cell of small ones large. The grids repeat.
    static constexpr float FinestCellSize = 6;
    static constexpr int GridCount = 3;
    static constexpr int GridSide = 32;
    static constexpr int CellCount = GridCount * GridSide * GridSide;

    /// For how many drawn frames a part that has moved must stand still to be batched again.
    static constexpr int SettlingFrames = 90;

    struct Item {
        const ModelPart* Part = nullptr;
        Bounds Volume;
        int Id = 0;  ///< Below IdLimit.
    };

    struct Cell {
        Bounds Volume;
        uint64_t Revision = 0;         ///< That of the scenery when its contents last changed.
        std::optional<Bounds> Change;  ///< Holds the parts that came and went with the latest revision.
    };

    static Scenery& Current() { return Scene::Current().Module<Scenery>(); }

    /// Returns the id of its item, which the other two calls take.
    int Add(const ModelPart& part);
    void Remove(int entry);
    void NoteMoved(int entry);

    /// Brings bounds and cells up to date; once for each drawn frame, before the calls below.
    void Settle();

    /// Each Settle makes a revision that no other of the process has.
    uint64_t Revision() const { return revision; }
    uint64_t PreviousRevision() const { return previousRevision; }

    /// The cells that hold or have held a part.
    const std::vector<int>& UsedCells() const { return usedCells; }
    const Cell& CellAt(int index) const { return cells[index]; }
    bool IsEmpty(int cell) const { return cells[cell].First == none; }

    size_t IdLimit() const { return entries.size(); }

    /// Both call `visit` with each Item.
    template <class Visitor>
    void ForEachIn(int cell, Visitor&& visit) const {
        for (int i = cells[cell].First; i != none; i = entries[i].Next) visit(static_cast<const Item&>(entries[i]));
    }

    template <class Visitor>
    void ForEachLoose(Visitor&& visit) const {
        ForEachIn(loose, visit);
    }

    /// The live ones.
    std::vector<const BillboardSource*> BillboardSources;

private:
    static constexpr int none = -1;
    static constexpr int loose = CellCount;  // The loose parts are listed like a cell's.

    /// Parts are chained through their entries, so that going from one cell to another allocates nothing.
    struct Entry : Item {
        int Cell = none;
        int Previous = none;
        int Next = none;
        int StillFrames = SettlingFrames;  // A new part is taken to stand still.
        bool HasVolume = false;
    };

    struct Chain : Cell {
        int First = none;
        bool Used = false;
        std::optional<Bounds> PendingChange;
    };

    static int CellFor(const Bounds& volume);
    void Link(int entry, int cell);
    void Unlink(int entry);
    void NoteChange(const Entry& entry);
    void Remeasure(int cell);

    std::vector<Entry> entries;
    std::vector<int> freeEntries;
    std::vector<Chain> cells = std::vector<Chain>(CellCount + 1);
    std::vector<int> usedCells;
    uint64_t revision = 0;
    uint64_t previousRevision = 0;
};

}  // namespace Cinder
