/*
 * Makes the templates from which the fire engine, the helicopter and the traffic cars are spawned.
 * Each maker reads and checks its asset values at once and leaves copies in the template's lambda,
 * so a wrong value fails when the template is made and not at a spawn. A spawn builds the model
 * first, then adds the colliders, the body and the component that drives it, which for the
 * player's vehicles is wired to parts of the model by node name. Only those two go through
 * MarkAsPlayer.
 */
#include <fmt/core.h>

#include "Content/Actors/ActorParts.h"
#include "Content/Actors/Actors.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/DynamicBody.h"
#include "Engine/Physics/Wheel.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Models.h"
#include "Scripts/Components/AICarComponent.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/Helicopter.h"
#include "Scripts/PhysicsLayers.h"

namespace Cinder::Actors {
namespace {

// A traffic car fits its lane, and reaches above the rays with which the others look for it.
constexpr float trafficWidth = 0.85f;
constexpr float trafficHeight = 1.1f;

constexpr float engineSpinDrag = 0.9f;
// Means "no limit" where a body is not to be confined: sideways and upward for the engine, up and
// down for the helicopter.
constexpr float farAway = 1000;

// Plain numbers taken out of the asset, so that the template can hold them by value and spawn
// without reading the asset again.
struct EngineTuning {
    explicit EngineTuning(const AssetValue& asset)
        : Mass(Positive(asset["mass"])),
          HullSize(Positive(asset["hull"]["width"]), Positive(asset["hull"]["height"]),
                   Positive(asset["hull"]["length"])),
          Clearance(Positive(asset["hull"]["clearance"])),
          WheelRadius(Positive(asset["wheel"]["radius"])),
          Travel(Positive(asset["wheel"]["travel"])),
          Stiffness(Positive(asset["wheel"]["stiffness"])),
          Damping(Positive(asset["wheel"]["damping"])),
          Grip(Positive(asset["wheel"]["grip"])),
          FlashersFrequency(Positive(asset["flashersFrequency"])),
          Volume(asset["volume"].Within(0.0f, 1.0f)),
          Motion{.MaxSteerAngle = Positive(asset["maxSteerAngle"]),
                 .HoseRotateSpeed = Positive(asset["hoseTurnSpeed"]),
                 .AccelerationMultiplier = Positive(asset["acceleration"]),
                 .BrakeTorque = Positive(asset["brakeTorque"])} {}

    float Mass;
    Vec3 HullSize;
    // From the root's origin up to the underside of the hull.
    float Clearance;
    float WheelRadius;
    float Travel;
    float Stiffness;
    float Damping;
    float Grip;
    float FlashersFrequency;
    float Volume;
    CarMotionProperties Motion;
};

// Pairs a physical wheel with the drawn one at `node`. The hub hangs from the root and not from
// the drawn wheel, so turning the drawn wheel does not turn the hub. All wheels drive; `steers` is
// what sets the front pair apart.
WheelData AddWheel(SceneObject& root, std::string_view node, bool steers, const EngineTuning& tuning) {
    SceneObject& seen = root.Child(node);
    // The drawn wheel may sit deeper in the model, so its place is converted to the root's
    // coordinates before the hub is put there.
    auto& wheel = root.AddChild("Hub", root.ToLocal(seen.Position())).Add<Wheel>();
    wheel.Radius = tuning.WheelRadius;
    wheel.Travel = tuning.Travel;
    wheel.Stiffness = tuning.Stiffness;
    wheel.Damping = tuning.Damping;
    wheel.Grip = tuning.Grip;
    return {.isTurning = steers, .isTorque = true, .PhysicsWheel = wheel, .WheelTransform = seen};
}

DynamicBody& AddEngineHull(SceneObject& root, const EngineTuning& tuning) {
    auto& hull = root.Add<BoxCollider>();
    hull.Size = tuning.HullSize;
    // Lifts the box by the clearance: with a clearance of 0.3 and a height of 1, the middle is at
    // 0.8 and the box reaches from 0.3 to 1.3.
    hull.Center = {0, tuning.Clearance + tuning.HullSize.y / 2, 0};
    hull.Friction = 0;  // It slides along whatever it meets.
    root.Layer = PhysicsLayers::TrafficObstacle;

    auto& body = root.Add<DynamicBody>();
    body.Mass = tuning.Mass;
    body.AngularDrag = engineSpinDrag;

    // Its velocity is steered along its nose, so an engine that a kerb could tip upward would take off.
    body.StaysUpright = true;

    // Scenery that appears around it must not press it into the ground.
    body.Confines = Bounds::FromCorners({-farAway, -tuning.Clearance, -farAway}, Vec3(farAway));
    // The root's origin lies a clearance below the underside of the box, so the weight sits lower
    // than the box's own middle would put it, which works against rolling over.
    body.SetCenterOfMass(Vec3(0));
    return body;
}

// The model has to be built before anything else, because the flashers, the wheels and the hose
// joints are looked up among its nodes. A model for a further level must have nodes of the same
// names.
FireCar& BuildEngine(const std::string& model, SceneObject& root, const EngineTuning& tuning) {
    Models::Build(model, root);
    const auto flasher = [&root](std::string_view node) {
        return CarFlasher{root.Child(node).Get<ModelPart>().Material().get()};
    };

    auto& car = root.Add<FireCar>();
    // A braced list is evaluated in the order in which it is written, so the four wheels are added
    // before the hull and the body.
    car.CarElements = {.flashersFrequency = tuning.FlashersFrequency,
                       .CarFlashers = {flasher("FlasherLeft"), flasher("FlasherRight")},
                       .CarMotionProperties = tuning.Motion,
                       .Wheels = {AddWheel(root, "WheelFL", true, tuning), AddWheel(root, "WheelFR", true, tuning),
                                  AddWheel(root, "WheelRL", false, tuning), AddWheel(root, "WheelRR", false, tuning)},
                       .FireHose = root.Child("HoseYaw"),
                       .FireHoseVertical = root.Child("HosePitch"),
                       .PhysicsBody = AddEngineHull(root, tuning)};
    car.Extinguishers = {AddJet(root)};

    // The yaw joint, because no fire passes the cone test of a jet that is pitched.
    car.ExtinguishingDirection = car.CarElements.FireHose;
    MarkAsPlayer(car, "Engine", tuning.Volume);
    return car;
}

// `mass` and `patience` are the same for all cars, the rest comes from the entry. The lambda
// captures only the values read here, not `entry`, which is a reference and may be gone by the
// time of a spawn.
Template<AICarComponent> TrafficCar(const AssetValue& entry, float mass, float patience) {
    entry.AllowOnly({"model", "speed", "length", "paint"});
    const auto model = entry["model"].As<std::string>();
    if (!Models::Exists(model)) entry["model"].Fail("the name of a model");
    const float speed = Positive(entry["speed"]);
    const float length = Positive(entry["length"]);
    ModelOptions look;
    // Without paint no colours are passed on to the model.
    if (entry.Has("paint")) look.Colors = {{"paint", entry["paint"].As<std::string>()}};

    return {model, [=](SceneObject& root) -> AICarComponent& {
                Models::Build(model, root, look);
                root.Layer = PhysicsLayers::Traffic;
                auto& hull = root.Add<BoxCollider>();
                hull.Size = {trafficWidth, trafficHeight, length};
                // Half the height, so that the box stands on the road: its middle is at 0.55 and
                // it reaches from 0 to 1.1.
                hull.Center = {0, trafficHeight / 2, 0};

                auto& body = root.Add<DynamicBody>();
                body.Mass = mass;
                // The car is moved by its component: forces and collisions do not push a kinematic
                // body.
                body.SetKinematic(true);

                auto& car = root.Add<AICarComponent>();
                car.MaxSpeed = speed;
                car.Patience = patience;
                return car;
            }};
}

}  // namespace

// The level picks nothing but the model, so level 2 gives "FireEngine2"; the tuning is shared by
// all levels.
Template<Player> FireEngine(int level) {
    const std::string model = fmt::format("FireEngine{}", level);
    const EngineTuning tuning(Tuning("engine"));
    return {model, [=](SceneObject& root) -> Player& { return BuildEngine(model, root, tuning); }};
}

Template<Player> FireHelicopter(const Bounds& cityLimits) {
    const AssetValue tuning = Tuning("helicopter");
    const float hullRadius = Positive(tuning["hullRadius"]);
    const float volume = tuning["volume"].Within(0.0f, 1.0f);

    // Keeps the city's limits sideways but replaces the vertical extent, so that height is not
    // bounded here in practice.
    const Bounds airspace{cityLimits.Center, {cityLimits.Extents.x, farAway, cityLimits.Extents.z}};

    return {"Helicopter", [=](SceneObject& root) -> Player& {
                Models::Build("Helicopter", root);
                auto& helicopter = root.Add<Helicopter>();
                helicopter.UpPropeller = root.Child("MainRotor");
                helicopter.BackPropeller = root.Child("TailRotor");

                ParticleEffect& jet = AddJet(root);
                helicopter.Extinguishers = {jet};
                // The jet's own object gives the direction here, unlike on the engine, where the
                // yaw joint does.
                helicopter.ExtinguishingDirection = jet.Object();

                auto& hull = root.Add<SphereCollider>();
                hull.Radius = hullRadius;
                hull.IsYielding = true;
                auto& body = root.Add<DynamicBody>();
                // Nothing pulls it down, so it keeps its height unless something moves it.
                body.HasGravity = false;
                body.Confines = airspace;
                helicopter.PhysicsBody = body;

                MarkAsPlayer(helicopter, "Rotor", volume);
                return helicopter;
            }};
}

std::vector<Template<AICarComponent>> TrafficCars() {
    const AssetValue tuning = Tuning("traffic");
    std::vector<Template<AICarComponent>> cars;
    for (const AssetValue& entry : tuning["cars"].Items()) {
        cars.push_back(TrafficCar(entry, Positive(tuning["mass"]), Positive(tuning["patience"])));
    }
    // Whoever picks a car from the list can count on there being one.
    if (cars.empty()) tuning["cars"].Fail("at least one car");
    return cars;
}

}  // namespace Cinder::Actors
