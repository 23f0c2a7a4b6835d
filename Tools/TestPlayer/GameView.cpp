/*
 * Reads the running game through the global Bootstrap data and the current scene, keeping no state
 * of its own. Position, equipment and distance go by whichever body is under control at the
 * moment, so their answers change when the player changes bodies. StateHash boils the saved
 * record, the random sequence and parts of the scene down to one number for comparing two runs.
 */
#include "TestPlayer/GameView.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/DynamicBody.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Tornel/Data/RecordJson.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {
namespace {

/// FNV-1a.
class Hasher {
public:
    void Add(std::string_view bytes) {
        // The cast matters where char is signed: byte 0xE9 would otherwise be sign-extended and
        // flip the upper bits of the hash as well.
        for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
    }

    template <class T>
    void AddBits(const T& value) {
        Add({reinterpret_cast<const char*>(&value), sizeof value});
    }

    uint64_t Value() const { return hash; }

private:
    uint64_t hash = 0xcbf29ce484222325;
};

}  // namespace

bool GameView::IsRunning() {
    return static_cast<bool>(Tornel::Bootstrap::PlayerData);
}

PlayerControlsData& GameView::Controls() {
    return *Tornel::Bootstrap::Systems().front()->PlayerControlsData;
}

CurrentControl GameView::Control() {
    return Controls().CurrentControl();
}

Vec3 GameView::BodyPosition() {
    return Controls().CurrentPlayer()->Position();
}

ExtinguishingEquipment& GameView::Equipment() {
    return Saved().GetExtinguishingProperties(Control());
}

float GameView::DistanceTo(Vec3 point) {
    return glm::length(TransformExtensions::XZ(point - BodyPosition()));
}

bool GameView::IsOver(const Bounds& box, Vec3 point, float margin) {
    // How far the point lies past the sides, negative inside. With an extent of 2, a point 3 from
    // the centre gives 1 and needs a margin of at least 1. Height is ignored.
    const Vec3 beyond = glm::abs(point - box.Center) - box.Extents;
    return beyond.x <= margin && beyond.z <= margin;
}

const SceneObject* GameView::BodyOutside(const Bounds& world) {
    const Scene& scene = Scene::Current();
    for (const auto* body : scene.FindAll<DynamicBody>()) {
        if (!world.Contains(body->Object().Position())) return &body->Object();
    }
    for (const auto* walker : scene.FindAll<CharacterMover>()) {
        if (!world.Contains(walker->Object().Position())) return &walker->Object();
    }
    return nullptr;
}

uint64_t GameView::StateHash() {
    Hasher hasher;
    hasher.Add(Tornel::RecordWriter::ToJson(Saved()));
    // Draws from a temporary copy, so that taking the hash does not advance the game's own
    // sequence.
    hasher.AddBits(RandomStream(Random()).Next());
    for (const auto& object : Scene::Current().Root().Children()) hasher.AddBits(object->Position());
    for (const auto* source : Scene::Current().FindAll<FireSourceComponent>()) hasher.AddBits(source->Intensity);
    return hasher.Value();
}

}  // namespace Cinder
