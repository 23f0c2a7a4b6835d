/*
 * Builds the scene in which the preview shows its models. MakeExhibit creates each object and
 * measures its bounds, Arrange sets the objects out in rows and moves the bounds along with them,
 * and Aim places the camera by those moved bounds. The order therefore matters: measure, arrange,
 * aim. The lawn is no exhibit, so its size does not affect the framing.
 */
#include "Showroom.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Models.h"
#include "Engine/Rendering/Palette.h"
#include "Engine/Rendering/Shape.h"
#include "Engine/Scene/Scene.h"

namespace Cinder {
namespace {

constexpr float fieldOfView = 25;
constexpr float gap = 0.4f;
constexpr float lawnSize = 1000;
// Slightly below zero, so that flat undersides standing at height 0 do not flicker against the
// lawn.
constexpr float lawnHeight = -0.01f;
constexpr float effectHeight = 0.5f;  // keeps a falling jet out of the lawn

// Volume is in world space and has to be moved whenever Object is.
struct Exhibit {
    SceneObject* Object = nullptr;
    Bounds Volume;
};

void Animate(SceneObject& object, const ShowroomSettings& settings) {
    auto& animator = object.Add<Animator>(settings.Animations);
    animator.SetTrigger(Animator::Hash(settings.Trigger));
    for (const auto& [name, value] : settings.Parameters) animator.SetFloat(Animator::Hash(name), value);
    // Weights go to the layers in order: the first to layer 0, the second to layer 1.
    for (int layer = 0; const float weight : settings.LayerWeights) animator.SetLayerWeight(layer++, weight);
}

Exhibit PlayEffect(SceneObject& object, const std::filesystem::path& file) {
    auto& effect = object.AddChild("Effect", {0, effectHeight, 0}).Add<ParticleEffect>(file.stem().string());
    effect.Play();
    // Extents are half sizes, so the cube is half as wide as the effect's bounds and stands on the
    // ground. Extents.x of 2 gives a cube from height 0 to 2.
    const float half = effect.WorldBounds().Extents.x / 2;
    return {&object, {{0, half, 0}, Vec3(half)}};
}

Exhibit MakeExhibit(Scene& scene, const std::string& model, const ShowroomSettings& settings) {
    SceneObject& object = scene.Create(model);
    // Turned before it is measured, so that the bounds fit the turned model.
    object.SetRotation(AngleAxis(settings.Yaw, Axis::Up));
    if (model.ends_with(".json")) return PlayEffect(object, model);

    Models::Build(model, object);
    if (!settings.Animations.empty()) Animate(object, settings);

    // Starts without a value, so that the first part begins the bounds; a default box would be
    // counted in as if it were a part.
    std::optional<Bounds> volume;
    int triangles = 0;
    for (const ModelPart* part : object.FindAllBelow<ModelPart>()) {
        volume = part->WorldBounds().Including(volume.value_or(part->WorldBounds()));
        triangles += part->Mesh()->Geometry().TriangleCount();
    }
    const Vec3 size = volume.value_or(Bounds()).Extents * 2.0f;
    fmt::print("{:<24}{:>6} triangles  {:.2f} x {:.2f} x {:.2f}\n", model, triangles, size.x, size.y, size.z);
    return {&object, volume.value_or(Bounds())};
}

/// The ground that an exhibit takes up or hides.
Vec2 RoomFor(const Exhibit& exhibit, float pitch) {
    const Vec3 size = exhibit.Volume.Extents * 2.0f;
    // Seen at an angle, height hides ground behind it. At a pitch of 50, a model 2 wide, 1 deep
    // and 3 high needs 2 + 0.4 by 1 + 3 / 1.19 + 0.4, about 2.4 by 3.9. Pitches under 15 count as
    // 15, as the hidden ground would grow without end towards 0.
    return Vec2(size.x, size.z + size.y / std::tan(std::max(pitch, 15.0f) * DegreesToRadians)) + gap;
}

void Arrange(std::vector<Exhibit>& exhibits, const ShowroomSettings& settings, float aspect) {
    float area = 0;
    for (const Exhibit& exhibit : exhibits)
        area += RoomFor(exhibit, settings.Pitch).x * RoomFor(exhibit, settings.Pitch).y;
    // A block of this width and the same total area has the picture's proportions: area 100 at
    // aspect 1.42 gives rows about 11.9 wide and 8.4 of depth.
    const float rowWidth = std::sqrt(area * aspect);

    float rowFront = 0;
    for (size_t first = 0, end = 0; first < exhibits.size(); first = end) {
        Vec2 row(0);
        for (; end < exhibits.size(); ++end) {
            // Without a column count, a row closes once it has reached the width, so its last
            // exhibit may stick out. A row takes at least one exhibit either way, which keeps the
            // outer loop moving.
            if (settings.Columns > 0 ? end - first == static_cast<size_t>(settings.Columns) : row.x >= rowWidth) break;
            const Vec2 room = RoomFor(exhibits[end], settings.Pitch);
            row = {row.x + room.x, std::max(row.y, room.y)};
        }
        // Rows come towards the camera, so the first one is farthest away and appears at the top.
        rowFront -= row.y;
        float left = -row.x / 2;
        for (size_t i = first; i < end; ++i) {
            Bounds& volume = exhibits[i].Volume;
            // Lifts what reaches below the ground but never lowers what floats: a lowest point of
            // -0.3 is raised by 0.3, one of 0.5 stays.
            const Vec3 move(left - volume.Min().x, std::max(-volume.Min().y, 0.0f), rowFront - volume.Min().z);
            // Setting the position and shifting the volume agree only because the object was
            // measured at the origin.
            exhibits[i].Object->SetPosition(move);
            volume.Center += move;
            left += RoomFor(exhibits[i], settings.Pitch).x;
        }
    }
}

/// Stands the camera as near as it can be with all exhibits in view.
void Aim(Camera& camera, const std::vector<Exhibit>& exhibits, float pitch) {
    const Quat rotation = FromEuler({pitch, 0, 0});
    // Half the width and half the height that the view gains with each unit of depth.
    const Vec2 slope = Vec2(camera.Aspect(), 1) * std::tan(fieldOfView / 2 * DegreesToRadians);

    // How far out the sides of a view from depth 0 would have to be moved to hold every corner.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Exhibit& exhibit : exhibits) {
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner choose the sides: 5 is binary 101 and gives (1, -1, 1).
            const Vec3 side = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) * 2.0f - 1.0f;
            // Into the camera's axes, where z is depth.
            const Vec3 point = glm::conjugate(rotation) * (exhibit.Volume.Center + exhibit.Volume.Extents * side);
            low = glm::min(low, Vec2(point) + slope * point.z - gap / 4);
            high = glm::max(high, Vec2(point) - slope * point.z + gap / 4);
        }
    }
    // A view moved back by b reaches slope * b further to either side, so it needs half the span
    // divided by the slope. A height span of 8 at a slope of 0.222 takes about 18. The larger of
    // the two distances holds both directions.
    const Vec2 back = (high - low) / (2.0f * slope);
    camera.Object().SetWorldPose({rotation * Vec3((low + high) / 2.0f, -std::max(back.x, back.y)), rotation});
    camera.FieldOfView = fieldOfView;
    camera.FarPlane = lawnSize;
}

}  // namespace

void BuildShowroom(Scene& scene, const std::vector<std::string>& models, const ShowroomSettings& settings) {
    auto& camera = scene.Create("Camera").Add<Camera>();
    std::vector<Exhibit> exhibits;
    exhibits.reserve(models.size());
    for (const std::string& model : models) exhibits.push_back(MakeExhibit(scene, model, settings));
    Arrange(exhibits, settings, camera.Aspect());
    Aim(camera, exhibits, settings.Pitch);

    const Shape lawn{.Form = Shape::Kind::Quad, .Size = Vec3(lawnSize), .Color = Palette::Get("grass")};
    scene.Create("Lawn", {0, lawnHeight, 0}).Add<ModelPart>(std::make_shared<Mesh>(lawn.Build()));
}

}  // namespace Cinder
