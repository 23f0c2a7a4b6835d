#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Systems/Game/Camera/SightLines.h"

namespace Cinder {

class ModelPart;
class SceneObject;
class ScenePiece;

/// Keeps a body in view: each frame it hides the pieces of scenery that stand on the lines from the eye to the body's
/// sight points, at once, and shows a piece again once it has stood before none of them for a moment, so that nothing
/// flickers at an edge. Thin things across the body may stay while most of it shows, and so does what lies on the
/// ground, such as a floor of its own.
///
/// It only draws. Colliders, fires and roofs are left as they are, and a part that a house hides as well shows again
/// only once both let it. What it hides stays hidden when it ends, with the scene that holds it.
class SightHiding {
public:
    /// How long a piece stands clear of every line before it shows again.
    static constexpr float ShowDelay = 0.25f;

    /// How many points may stay covered by pieces that are left in place.
    static constexpr int CoverLeft = 3;

    SightHiding();
    ~SightHiding();
    SightHiding(const SightHiding&) = delete;
    SightHiding& operator=(const SightHiding&) = delete;

    /// `elapsed` is the time since the last step. A null body hides nothing more, and lets what is hidden show.
    void Step(Vec3 eye, const SceneObject* body, float elapsed);

    /// Shows at once whatever it hides.
    void ShowAll();

    /// What it hides now, in the order in which it hid them.
    std::vector<const ScenePiece*> Hidden() const;

    /// The points that drawn scenery still covered at the last step.
    SightLines::Mask StillCovered() const { return stillCovered; }

private:
    struct HiddenPiece {
        Ref<ScenePiece> Piece;
        std::vector<Ref<ModelPart>> Parts;
        float ClearFor = 0;
    };

    struct Blocker {
        ScenePiece* Piece = nullptr;  // null for scenery outside any piece, which cannot hide
        SightLines::Mask Points = 0;
    };

    void NoteBlocker(ScenePiece* piece, SightLines::Mask points);
    /// Shows what has stood clear of the lines long enough; without points, of every line.
    void LookThroughHidden(Vec3 eye, const SightLines::Points* points, float elapsed);
    void Hide(ScenePiece& piece);
    static void Show(HiddenPiece& hidden);

    std::vector<HiddenPiece> hidden;
    std::vector<Blocker> blockers;  // of the current step, kept to spare allocations
    SightLines::Mask stillCovered = 0;
};

}  // namespace Cinder
