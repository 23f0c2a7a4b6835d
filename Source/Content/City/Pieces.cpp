/*
 * Builds the scene objects for props, colliders, volumes and markers. A prop is split in two: an
 * anchor holds its place and turn at scale 1, and a "Model" child holds the scale, the looks and
 * the movement. Colliders hang on the anchor, so they work out the prop's scale for themselves.
 * AddProp joins AddScenery and AddColliders; callers use the two apart when the colliders must
 * hang elsewhere than the model.
 */
#include "Content/City/Pieces.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/MovingPointsObject.h"
#include "Scripts/Components/PunchMoveComponent.h"
#include "Scripts/Components/ScenePiece.h"

namespace Cinder {
namespace {

/// Sets a prop's animation and effect going, again whenever it comes back into view.
class PropStarter final : public Component {
public:
    std::string Trigger;

    void OnEnable() override {
        if (auto* effect = Object().Find<ParticleEffect>()) effect->Play();
        // The trigger needs an Animator on the same object, which Enliven adds for props that name
        // an animation.
        if (!Trigger.empty()) Object().Get<Animator>().SetTrigger(Animator::Hash(Trigger));
    }
};

void Enliven(SceneObject& model, SceneObject& parent, const PropPlan& prop) {
    if (prop.Shake > 0) model.Add<PunchMoveComponent>().punchStrength = prop.Shake;
    if (!prop.Path.empty()) {
        auto& mover = model.Add<MovingPointsObject>();
        mover.speed = prop.Speed;
        // The markers hang on the parent rather than on the model, which would otherwise carry its
        // own path along.
        mover.movingPointsParent = AddMarkers(parent, "Path", prop.Path);
    }
    if (!prop.Animation.empty()) model.Add<Animator>(prop.Animation);
    if (!prop.Effect.empty()) model.Add<ParticleEffect>(prop.Effect);
    // Added after the animator and the effect, which it looks up on its object.
    if (!prop.Trigger.empty() || !prop.Effect.empty()) model.Add<PropStarter>().Trigger = prop.Trigger;
}

}  // namespace

SceneObject& AddAnchor(SceneObject& parent, const PropPlan& prop) {
    SceneObject& anchor = parent.AddChild(prop.Model, prop.Position);
    anchor.SetLocalRotation(AngleAxis(prop.Turn, Axis::Up));
    return anchor;
}

SceneObject& AddScenery(SceneObject& parent, const PropPlan& prop) {
    SceneObject& anchor = AddAnchor(parent, prop);
    SceneObject& model = anchor.AddChild("Model");
    model.SetLocalScale(prop.Scale);
    Models::Build(prop.Model, model, prop.Look);
    Enliven(model, parent, prop);
    // What travels or acts keeps in view whatever stands behind it.
    if (prop.Path.empty() && prop.Animation.empty()) anchor.Add<ScenePiece>();
    return anchor;
}

void AddColliders(SceneObject& anchor, const PropPlan& prop) {
    // A travelling prop gets no colliders: they would stay with the anchor while the model moves
    // off.
    if (!prop.Solid || !prop.Path.empty()) return;
    for (const ModelBox& box : Models::Colliders(prop.Model)) {
        SceneObject& object = anchor.AddChild("Collider", box.Center * prop.Scale);
        object.SetLocalRotation(box.Rotation);
        object.Layer = box.Layer;

        const glm::mat3 axes = glm::mat3_cast(box.Rotation);
        Vec3& size = object.Add<BoxCollider>().Size;
        // Scales each side by how much the prop's scale stretches the direction in which that side
        // points. With a scale of {2, 1, 1} and a box turned by 90 degrees about the up axis, the
        // box's z side lies along x and doubles, while its x side keeps its length.
        for (int axis = 0; axis < 3; ++axis) size[axis] = box.Size[axis] * glm::length(axes[axis] * prop.Scale);
    }
}

SceneObject& AddProp(SceneObject& parent, const PropPlan& prop) {
    SceneObject& anchor = AddScenery(parent, prop);
    AddColliders(anchor, prop);
    return anchor;
}

BoxCollider& AddBox(SceneObject& parent, std::string name, const Bounds& box) {
    // Lowers the object to the floor of the box and lifts the collider by the same amount: a box
    // from 0 to 12 has its object at 0 and its collider's centre at 6. BuildFireZone relies on
    // this place.
    const Vec3 rise = Axis::Up * box.Extents.y;
    auto& collider = parent.AddChild(std::move(name), box.Center - rise).Add<BoxCollider>();
    collider.Center = rise;
    // Extents are half sizes.
    collider.Size = box.Extents * 2.0f;
    return collider;
}

BoxCollider& AddTrigger(SceneObject& parent, std::string name, const Bounds& box) {
    BoxCollider& collider = AddBox(parent, std::move(name), box);
    collider.IsTrigger = true;
    return collider;
}

GameZoneBoundsComponent& AddVolume(SceneObject& parent, std::string name, GameZoneID kind, const Bounds& box) {
    auto& volume = AddTrigger(parent, std::move(name), box).Object().Add<GameZoneBoundsComponent>();
    volume.GameZoneID = kind;
    return volume;
}

SceneObject& AddMarkers(SceneObject& parent, std::string name, std::span<const Vec3> points) {
    SceneObject& markers = parent.AddChild(std::move(name));
    for (const Vec3& point : points) markers.AddChild("Marker", point);
    return markers;
}

}  // namespace Cinder
