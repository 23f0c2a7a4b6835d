/*
 * Makes the pickups that grant boosters, each a swinging model inside a trigger sphere, and lists
 * them with their settings for the booster system.
 */
#include "Content/Actors/Pickups.h"

#include "Content/Interface/BoosterLook.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Models.h"

namespace Cinder::Actors {
namespace {

constexpr float triggerRadius = 0.9f;

// It swings rather than turns, so that a flat one is never seen edge on.
constexpr float swingAngle = 35;
// One way only: from -35 to 35 degrees takes 1.1 s, so a full swing there and back takes 2.2 s.
constexpr float swingSeconds = 1.1f;

// Lifts the helicopter to about the height at which it is meant to hover.
constexpr Vec3 helicopterOverPickup{0, 5, 0};

Template<Tornel::CollisionListener> Pickup(GameBoosterID id) {
    const std::string model(LookOf(id).PickupModel);
    return {model, [model](SceneObject& root) -> Tornel::CollisionListener& {
                // The model hangs on a child, so the swing turns the figure and leaves the root
                // with its trigger still.
                SceneObject& figure = root.AddChild("Figure");
                Models::Build(model, figure);
                const auto turn = [&figure](float yaw) { figure.SetLocalRotation(AngleAxis(yaw, Axis::Up)); };
                Tweens::Value(figure, -swingAngle, swingAngle, swingSeconds, turn).With(Ease::InOutSine).Yoyo();

                auto& trigger = root.Add<SphereCollider>();
                trigger.IsTrigger = true;
                trigger.Radius = triggerRadius;
                // Raised by 0.45 with a radius of 0.9, the sphere reaches from 0.45 below the root
                // to 1.35 above it.
                trigger.Center = Axis::Up * (triggerRadius / 2);
                return root.Add<Tornel::CollisionListener>();
            }};
}

}  // namespace

// A booster needs an entry here to get a pickup from this list.
std::vector<GameBoostersReceiveSystem::BoosterData> BoosterPickups() {
    using enum GameBoosterID;
    return {
        {.GameBoosterID = Player_Speed, .BoosterTriggerTemplate = Pickup(Player_Speed)},
        {.GameBoosterID = Money_Rewards, .BoosterTriggerTemplate = Pickup(Money_Rewards)},
        {.GameBoosterID = Helicopter_Control,
         .BoosterTriggerTemplate = Pickup(Helicopter_Control),
         .MoveOffcet = helicopterOverPickup},
        {.GameBoosterID = Endless_Stock, .BoosterTriggerTemplate = Pickup(Endless_Stock), .Inter = true},
    };
}

}  // namespace Cinder::Actors
