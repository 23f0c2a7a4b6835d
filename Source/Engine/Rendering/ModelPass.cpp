/*
 * Merges the scenery's model parts into large buffers and draws them in ranges. Prepare comes
 * first in a frame: it picks the cells in view, refills those that are out of date, and merges the
 * loose parts. The shadow calls then draw the casting ranges, while DrawOpaque and DrawBlended
 * draw what Prepare listed. One batch is the workspace for all merging, so each buffer takes its
 * contents before the next is begun.
 */
#include "Engine/Rendering/ModelPass.h"

#include <algorithm>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ModelPart.h"

namespace Cinder {
namespace {

// Room is made for this much at the start, so that frames do not allocate as more comes into view.
constexpr size_t usualParts = 512;
constexpr size_t usualTriangles = 20000;

}  // namespace

// Cell buffers are made in place on first use and the vector is never resized, so the pointers in
// seenCells hold.
ModelPass::ModelPass() : cells(Scenery::CellCount) {
    seenCells.reserve(cells.size());
    cellItems.reserve(usualParts);
    styled.reserve(usualParts);
    batch.Reserve(usualTriangles);
}

void ModelPass::Prepare(const Scenery& scenery, const View& view, const Frustum& sunVolume) {
    // Facing goes into every merge and is compared in Refresh, so it has to follow the view before
    // any buffer is judged.
    facing.Follow(view.Rays);
    PrepareCells(scenery, view);
    PrepareLoose(scenery, view, sunVolume);
}

void ModelPass::DrawCellShadows(const Scenery& scenery, const Frustum& sunVolume) {
    for (const int cell : scenery.UsedCells()) {
        if (scenery.IsEmpty(cell) || !sunVolume.Touches(scenery.CellAt(cell).Volume)) continue;
        // A cell outside the camera's view can still cast a shadow into it, and is filled here if
        // need be. One that Prepare has refreshed comes back unchanged.
        const Buffered& buffered = Refresh(scenery, cell);
        buffered.Draw(buffered.Casting);
    }
}

void ModelPass::DrawLooseShadows() const {
    loose.Draw(loose.Casting);
}

void ModelPass::DrawOpaque(const View& view, const ShadowMap& shadows) {
    // DrawBlended relies on this too, as it starts no frame of its own.
    shader.BeginFrame(view, shadows);
    shader.UsePlain();
    loose.Draw(plainLoose);
    for (const SeenCell& cell : seenCells) cell.Triangles->Draw(cell.Range);
    DrawStyled(false);
}

void ModelPass::DrawBlended() {
    DrawStyled(true);
}

void ModelPass::Buffered::Take(Batch& batch) {
    batch.Finish();
    Buffer.Upload(batch.Vertices(), batch.Indices());
    Casting = batch.Casting();
}

void ModelPass::PrepareCells(const Scenery& scenery, const View& view) {
    // Resizing keeps the ranges of cells that are not refilled in this frame.
    itemRanges.resize(scenery.IdLimit());
    seenCells.clear();
    for (const int cell : scenery.UsedCells()) {
        if (scenery.IsEmpty(cell)) continue;
        const Bounds& volume = scenery.CellAt(cell).Volume;
        if (!view.Volume.Touches(volume)) continue;
        const Buffered& buffered = Refresh(scenery, cell);
        seenCells.push_back({&buffered, RangeInView(scenery, cell, view), volume.Max().y});
    }
    // Seen from above, high things hide low ones, and what is hidden is not shaded.
    std::ranges::sort(seenCells, std::greater(), &SeenCell::Top);
}

void ModelPass::PrepareLoose(const Scenery& scenery, const View& view, const Frustum& sunVolume) {
    batch.Clear();
    styled.clear();
    plainLoose = {};
    scenery.ForEachLoose([&](const Scenery::Item& item) {
        const auto& [part, volume, id] = item;
        const bool seen = view.Volume.Touches(volume);
        if (!part->HasMaterial()) {
            const bool casts = sunVolume.Touches(volume);
            // Parts with a material are merged only after this loop, so the plain ones lie
            // together from the start of the batch and one count describes them all.
            if (seen || casts) plainLoose.Count += Merge(*part, {.Seen = seen, .CastsShadow = casts}).Count;
        } else if (seen) {
            const float depth = view.DepthOf(volume.Center);
            const auto& looks = part->SubMeshMaterials();
            if (looks.empty()) styled.push_back({part, part->Material().get(), -1, depth});
            for (size_t i = 0; i < looks.size(); ++i)
                styled.push_back({part, looks[i].get(), static_cast<int>(i), depth});
        }
    });

    // Blended parts need what lies behind them drawn first. Sub-meshes share the depth of their
    // part's centre.
    std::ranges::sort(styled, std::greater(), &Styled::Depth);
    for (Styled& entry : styled) {
        const bool opaque = entry.Look == nullptr || entry.Look->Blending == Blending::Opaque;
        entry.Range = Merge(*entry.Part, {.CastsShadow = opaque}, entry.SubMesh);
    }
    loose.Take(batch);
}

const ModelPass::Buffered& ModelPass::Refresh(const Scenery& scenery, int cell) {
    Buffered& buffered = cells[cell] ? *cells[cell] : cells[cell].emplace();
    const uint64_t revision = scenery.CellAt(cell).Revision;
    // A new buffer has revision 0, which no filled cell has, so it is never taken for current.
    if (buffered.CellRevision == revision && buffered.FacingRevision == facing.Revision()) return buffered;

    // From left to right, because the view is narrow and cuts most cells that way.
    cellItems.clear();
    scenery.ForEachIn(cell, [this](const Scenery::Item& item) { cellItems.push_back(item); });
    std::ranges::sort(cellItems, {}, [](const auto& item) { return std::pair(item.Volume.Center.x, item.Id); });

    batch.Clear();
    for (const Scenery::Item& item : cellItems) itemRanges[item.Id] = Merge(*item.Part, {});
    buffered.Take(batch);
    buffered.CellRevision = revision;
    buffered.FacingRevision = facing.Revision();
    return buffered;
}

// Gives one range from the first part in view to the last, so parts out of view between them are
// drawn as well. With parts at 0 to 30, 30 to 42 and 42 to 102, of which the last two are in view,
// it gives first 30 and count 72.
IndexRange ModelPass::RangeInView(const Scenery& scenery, int cell, const View& view) const {
    size_t first = std::numeric_limits<size_t>::max();
    size_t end = 0;
    scenery.ForEachIn(cell, [&](const Scenery::Item& item) {
        if (!view.Volume.Touches(item.Volume)) return;
        first = std::min(first, itemRanges[item.Id].First);
        end = std::max(end, itemRanges[item.Id].First + itemRanges[item.Id].Count);
    });
    return end == 0 ? IndexRange() : IndexRange{first, end - first};
}

IndexRange ModelPass::Merge(const ModelPart& part, Batch::Uses uses, int subMesh) {
    const Geometry& geometry = part.Mesh()->Geometry();
    if (subMesh < 0) return batch.Add(geometry, part.Object().WorldMatrix(), facing, uses);
    const SubMesh& range = part.Mesh()->SubMeshes()[static_cast<size_t>(subMesh)];
    return batch.Add(geometry, range, part.Object().WorldMatrix(), facing, uses);
}

void ModelPass::DrawStyled(bool blended) {
    for (const Styled& entry : styled) {
        if ((entry.Look != nullptr && entry.Look->Blending != Blending::Opaque) != blended) continue;
        if (entry.Look == nullptr) {
            shader.UsePlain();
        } else {
            shader.Use(*entry.Look);
        }
        loose.Draw(entry.Range);
    }
}

}  // namespace Cinder
