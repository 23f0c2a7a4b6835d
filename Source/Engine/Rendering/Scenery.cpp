/*
 * Keeps the parts in linked chains, one for each cell and one for the loose. Add and NoteMoved put
 * a part among the loose, and Settle moves it to a cell once it has stood still long enough.
 * Whatever enters or leaves a cell is noted there, and the next Settle turns that into a new
 * revision, by which users tell that the cell has changed.
 */
#include "Engine/Rendering/Scenery.h"

#include <algorithm>

#include "Engine/Rendering/ModelPart.h"

namespace Cinder {
namespace {

constexpr float gridCoarsening = 3;

/// How much wider than its cell a part may be.
constexpr float overhang = 1.5f;

// Counted for all sceneries together, so a buffer kept from one scene never matches a cell of the
// next.
uint64_t NextRevision() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

int Scenery::Add(const ModelPart& part) {
    if (freeEntries.empty()) {
        freeEntries.push_back(static_cast<int>(entries.size()));
        entries.emplace_back();
        // Free ids cannot outnumber the entries, so Remove does not allocate.
        freeEntries.reserve(entries.capacity());
    }
    const int entry = freeEntries.back();
    freeEntries.pop_back();
    entries[entry] = {{.Part = &part, .Id = entry}};
    Link(entry, loose);
    return entry;
}

void Scenery::Remove(int entry) {
    Unlink(entry);
    freeEntries.push_back(entry);
}

void Scenery::NoteMoved(int entry) {
    // A part that moves before its first Settle ends here too and still counts as standing still,
    // so placing a new object does not delay its batch.
    if (!std::exchange(entries[entry].HasVolume, false)) return;
    entries[entry].StillFrames = 0;
    if (entries[entry].Cell == loose) return;
    // The volume is still the old one, so the cell's change covers where the part was.
    Unlink(entry);
    Link(entry, loose);
}

void Scenery::Settle() {
    previousRevision = std::exchange(revision, NextRevision());
    usedCells.reserve(CellCount);
    for (int next = cells[loose].First; next != none;) {
        const int index = std::exchange(next, entries[next].Next);
        Entry& entry = entries[index];
        if (!std::exchange(entry.HasVolume, true)) entry.Volume = entry.Part->WorldBounds();
        // After a move, 90 calls find 0 to 89 here and leave the part loose; the next one batches
        // it. Parts with a material stay loose.
        if (entry.Part->HasMaterial() || entry.StillFrames++ < SettlingFrames) continue;

        const int cell = CellFor(entry.Volume);
        Unlink(index);
        Link(index, cell);
        if (!std::exchange(cells[cell].Used, true)) usedCells.push_back(cell);
    }
    for (const int cell : usedCells) {
        cells[cell].Change = std::exchange(cells[cell].PendingChange, std::nullopt);
        if (cells[cell].Change) Remeasure(cell);
    }
}

int Scenery::CellFor(const Bounds& volume) {
    const float width = 2 * std::max(volume.Extents.x, volume.Extents.z);
    int grid = 0;
    float size = FinestCellSize;
    // Widths up to 9 stay in cells of 6, up to 27 go to cells of 18, and the rest to cells of 54.
    for (; grid < GridCount - 1 && width > size * overhang; ++grid) size *= gridCoarsening;
    // The mask wraps negative places too: with cells of 18, x = -20 gives -2 and then 30.
    const auto place = [size](float along) { return RoundToEven(std::floor(along / size)) & (GridSide - 1); };
    return (grid * GridSide + place(volume.Center.z)) * GridSide + place(volume.Center.x);
}

void Scenery::Link(int entry, int cell) {
    const int next = std::exchange(cells[cell].First, entry);
    if (next != none) entries[next].Previous = entry;
    entries[entry].Cell = cell;
    entries[entry].Previous = none;
    entries[entry].Next = next;
    NoteChange(entries[entry]);
}

void Scenery::Unlink(int entry) {
    const Entry& leaving = entries[entry];
    (leaving.Previous == none ? cells[leaving.Cell].First : entries[leaving.Previous].Next) = leaving.Next;
    if (leaving.Next != none) entries[leaving.Next].Previous = leaving.Previous;
    NoteChange(leaving);
}

void Scenery::NoteChange(const Entry& entry) {
    std::optional<Bounds>& change = cells[entry.Cell].PendingChange;
    change = entry.Volume.Including(change.value_or(entry.Volume));
}

void Scenery::Remeasure(int cell) {
    Chain& chain = cells[cell];
    chain.Revision = revision;
    if (chain.First == none) return;
    chain.Volume = entries[chain.First].Volume;
    ForEachIn(cell, [&chain](const Item& item) { chain.Volume = chain.Volume.Including(item.Volume); });
}

}  // namespace Cinder
