/*
 * Each step gathers the drawn scenery that covers the body's sight points, merges it into one
 * blocker per piece, and hides the widest blockers until few enough points stay covered. Pieces
 * that are hidden already are tested against the same lines and shown again after a clear spell.
 * The list of hidden pieces lives across steps, while the blockers are rebuilt in each.
 */
#include "Scripts/Systems/Game/Camera/SightHiding.h"

#include <algorithm>
#include <limits>

#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Components/ScenePiece.h"

namespace Cinder {
namespace {

/// A flat part at the foot of a piece that rises higher, no higher than this above the piece's lowest point, as a
/// house's floor of its own is, never stands before anyone, and stays when the rest of the piece hides.
constexpr float onTheGround = 0.1f;

}  // namespace

SightHiding::SightHiding() {
    blockers.reserve(64);
}

SightHiding::~SightHiding() = default;

void SightHiding::Step(Vec3 eye, const SceneObject* body, float elapsed) {
    blockers.clear();
    if (body == nullptr) {
        // Without points nothing can count as covered, so each hidden piece's clear time runs on
        // until it shows.
        LookThroughHidden(eye, nullptr, elapsed);
        stillCovered = 0;
        return;
    }

    const SightLines::Points points = SightLines::PointsOn(SightLines::OfBody(*body), body->Position(), eye);
    const Bounds fan = SightLines::Fan(eye, points);
    const auto look = [&](const Scenery::Item& item) {
        // Tests go from cheap to costly: box against box, lines against box, a walk up the
        // parents, and last the triangles.
        const Bounds volume = item.Part->WorldBounds();
        if (!volume.Overlaps(fan)) return;
        const bool crosses =
            std::ranges::any_of(points, [&](Vec3 point) { return SightLines::Crosses(volume, eye, point); });
        if (!crosses || !SightLines::IsScenery(item.Part->Object())) return;
        if (const SightLines::Mask covered = SightLines::Covered(*item.Part, eye, points); covered != 0) {
            NoteBlocker(SightLines::PieceOf(*item.Part), covered);
        }
    };
    const Scenery& scenery = Scenery::Current();
    scenery.ForEachLoose(look);
    for (const int cell : scenery.UsedCells()) {
        // A whole cell is passed over when its volume misses the fan, which spares testing its
        // items one by one.
        if (!scenery.IsEmpty(cell) && scenery.CellAt(cell).Volume.Overlaps(fan)) scenery.ForEachIn(cell, look);
    }

    // New parts of a piece that is hidden already, as when it grows or is rebuilt, hide with it.
    for (Blocker& blocker : blockers) {
        const auto held =
            std::ranges::find(hidden, blocker.Piece, [](const HiddenPiece& entry) { return entry.Piece.Get(); });
        if (blocker.Piece == nullptr || held == hidden.end()) continue;
        // Hide skips parts that are hidden already, so the old ones have to show first for the new
        // entry to collect old and new together. The new entry goes to the end of the list with
        // its clear time at 0.
        Show(*held);
        hidden.erase(held);
        Hide(*blocker.Piece);
        // The piece is hidden now, so its points no longer count as covered in the choice below.
        blocker.Points = 0;
    }
    // Runs before the widest blockers are hidden, so pieces hidden below do not age in the step
    // that hides them.
    LookThroughHidden(eye, &points, elapsed);

    // Whatever covers most of what is still covered goes first, so that thin things are the ones left.
    const auto covered = [this] {
        SightLines::Mask all = 0;
        for (const Blocker& blocker : blockers) all |= blocker.Points;
        return all;
    };
    // If one piece covers 6 points and another 3 different ones, 9 is over the limit of 3: the
    // first hides, 3 are left, and the second stays. Each pass clears one blocker's mask, so the
    // loop ends.
    for (SightLines::Mask all = covered(); SightLines::CountOf(all) > CoverLeft; all = covered()) {
        Blocker* widest = nullptr;
        for (Blocker& blocker : blockers) {
            if (blocker.Piece == nullptr || blocker.Points == 0) continue;
            if (widest == nullptr || SightLines::CountOf(blocker.Points) > SightLines::CountOf(widest->Points))
                widest = &blocker;
        }
        // What still covers points here belongs to no piece and cannot be hidden.
        if (widest == nullptr) break;
        Hide(*widest->Piece);
        widest->Points = 0;
    }
    stillCovered = covered();
}

void SightHiding::NoteBlocker(ScenePiece* piece, SightLines::Mask points) {
    const auto known = std::ranges::find(blockers, piece, &Blocker::Piece);
    if (known != blockers.end()) {
        known->Points |= points;
    } else {
        blockers.push_back({piece, points});
    }
}

void SightHiding::LookThroughHidden(Vec3 eye, const SightLines::Points* points, float elapsed) {
    for (auto entry = hidden.begin(); entry != hidden.end();) {
        SightLines::Mask covered = 0;
        if (entry->Piece && points != nullptr) {
            for (const Ref<ModelPart>& part : entry->Parts) {
                // Hidden parts are tested too, as the question is whether they would cover the
                // body if they were drawn.
                if (part && part->IsLive()) covered |= SightLines::Covered(*part, eye, *points);
            }
        }
        // One covered step starts the wait anew. With steps of 0.1 s, a clear piece reaches 0.1,
        // 0.2 and 0.3, and shows on the third. An entry whose piece is gone does not wait at all.
        entry->ClearFor = covered != 0 ? 0 : entry->ClearFor + elapsed;
        if (!entry->Piece || entry->ClearFor >= ShowDelay) {
            Show(*entry);
            entry = hidden.erase(entry);
            continue;
        }
        ++entry;
    }
}

void SightHiding::Hide(ScenePiece& piece) {
    HiddenPiece& entry = hidden.emplace_back();
    entry.Piece = piece;
    float foot = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    piece.Object().Visit(Search::IncludeInactive, [&foot, &top](Component& component) {
        if (const auto* part = dynamic_cast<const ModelPart*>(&component)) {
            foot = std::min(foot, part->WorldBounds().Min().y);
            top = std::max(top, part->WorldBounds().Max().y);
        }
    });
    // In a piece from 0 to 3 high, parts that end below 0.1 stay. In one that is only 0.08 high,
    // the limit falls back to the foot, so flat pieces can hide as a whole.
    const float floorTop = top > foot + onTheGround ? foot + onTheGround : foot;
    piece.Object().Visit(Search::IncludeInactive, [&entry, floorTop](Component& component) {
        auto* part = dynamic_cast<ModelPart*>(&component);
        // Parts hidden already are not recorded, so Show brings back just the parts that this
        // entry hid.
        if (part == nullptr || part->IsHidden() || part->WorldBounds().Max().y < floorTop ||
            !SightLines::IsScenery(part->Object()))
            return;
        part->SetHidden(true);
        entry.Parts.emplace_back(*part);
    });
}

void SightHiding::Show(HiddenPiece& entry) {
    for (const Ref<ModelPart>& part : entry.Parts) {
        if (part) part->SetHidden(false);
    }
    entry.Parts.clear();
}

void SightHiding::ShowAll() {
    // Shows the parts before the list is cleared, because the entries are the record of which
    // parts to bring back.
    for (HiddenPiece& entry : hidden) Show(entry);
    hidden.clear();
    stillCovered = 0;
}

std::vector<const ScenePiece*> SightHiding::Hidden() const {
    std::vector<const ScenePiece*> pieces;
    for (const HiddenPiece& entry : hidden) {
        // An entry can outlive its piece until the next step drops it.
        if (entry.Piece) pieces.push_back(entry.Piece.Get());
    }
    return pieces;
}

}  // namespace Cinder
