#include "Engine/Rendering/ModelPass.h"

#include <algorithm>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Rendering/View.h"

namespace Cinder {
namespace {

constexpr size_t usualStyledParts = 64;

}  // namespace

ModelPass::ModelPass() : cells(Scenery::CellCount) {
    seenCells.reserve(cells.size());
    styled.reserve(usualStyledParts);
}

void ModelPass::Prepare(const Scenery& scenery, const View& view, const Frustum& sunVolume) {
    facing.Follow(view.Rays);
    PrepareCells(scenery, view);
    PrepareLoose(scenery, view, sunVolume);
}

void ModelPass::DrawCellShadows(const Scenery& scenery, const Frustum& sunVolume) {
    for (const int cell : scenery.UsedCells()) {
        if (scenery.IsEmpty(cell) || !sunVolume.Touches(scenery.CellAt(cell).Volume)) continue;
        const Buffered& buffered = Refresh(scenery, cell);
        buffered.Draw(buffered.Casting);
    }
}

void ModelPass::DrawLooseShadows() const {
    loose.Draw(loose.Casting);
}

void ModelPass::DrawOpaque(const View& view, const ShadowMap& shadows) {
    shader.BeginFrame(view, shadows);
    shader.UsePlain();
    loose.Draw(plainLoose);
    for (const SeenCell& cell : seenCells) cell.Triangles->Draw(cell.Triangles->Seen);
    DrawStyled(false);
}

void ModelPass::DrawBlended() {
    DrawStyled(true);
}

void ModelPass::Buffered::Take(Batch& batch) {
    batch.Finish();
    Buffer.Upload(batch.Vertices(), batch.Indices());
    Seen = batch.Seen();
    Casting = batch.Casting();
}

void ModelPass::PrepareCells(const Scenery& scenery, const View& view) {
    seenCells.clear();
    for (const int cell : scenery.UsedCells()) {
        if (scenery.IsEmpty(cell)) continue;
        const Bounds& volume = scenery.CellAt(cell).Volume;
        if (view.Volume.Touches(volume)) seenCells.push_back({&Refresh(scenery, cell), -volume.Max().y});
    }
    // Seen from above, high things hide low ones, and what is hidden is not shaded.
    std::ranges::sort(seenCells, {}, &SeenCell::Order);
}

void ModelPass::PrepareLoose(const Scenery& scenery, const View& view, const Frustum& sunVolume) {
    batch.Clear();
    styled.clear();
    plainLoose = {};
    scenery.ForEachLoose([&](const ModelPart& part, const Bounds& volume) {
        const bool seen = view.Volume.Touches(volume);
        if (part.Material() == nullptr) {
            const bool casts = sunVolume.Touches(volume);
            if (seen || casts) plainLoose.Count += Merge(part, {.Seen = seen, .CastsShadow = casts}).Count;
        } else if (seen) {
            styled.push_back({&part, view.DepthOf(volume.Center)});
        }
    });

    std::ranges::sort(styled, std::greater(), &Styled::Depth);
    for (Styled& entry : styled) {
        entry.Range = Merge(*entry.Part, {.CastsShadow = entry.Part->Material()->Blending == Blending::Opaque});
    }
    loose.Take(batch);
}

const ModelPass::Buffered& ModelPass::Refresh(const Scenery& scenery, int cell) {
    Buffered& buffered = cells[cell] ? *cells[cell] : cells[cell].emplace();
    const uint64_t revision = scenery.CellAt(cell).Revision;
    if (buffered.CellRevision == revision && buffered.FacingRevision == facing.Revision()) return buffered;

    batch.Clear();
    scenery.ForEachIn(cell, [this](const ModelPart& part, const Bounds&) { Merge(part, {}); });
    buffered.Take(batch);
    buffered.CellRevision = revision;
    buffered.FacingRevision = facing.Revision();
    return buffered;
}

IndexRange ModelPass::Merge(const ModelPart& part, Batch::Uses uses) {
    return batch.Add(part.Mesh()->Geometry(), part.Object().WorldMatrix(), facing, uses);
}

void ModelPass::DrawStyled(bool blended) {
    for (const Styled& entry : styled) {
        const Material& material = *entry.Part->Material();
        if ((material.Blending != Blending::Opaque) != blended) continue;
        shader.Use(material);
        loose.Draw(entry.Range);
    }
}

}  // namespace Cinder
