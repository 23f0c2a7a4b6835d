/*
 * Sets up the twelve tutorial steps and hands them to TutorialSystem as one ordered list, together
 * with the arrows, the marker and what to bring back at the end. Each step is a system of its own,
 * and a small function here fills it and returns it as the common base. Objects that the first
 * step switches off are switched on again by a later step or by the final lists, so both sides
 * have to be kept in agreement. WireRewards and WireServices must run earlier, because the steps
 * use screens built there.
 */
#include "Content/Actors/Actors.h"
#include "Content/GameParts.h"
#include "Content/Interface/Kit.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Rendering/Models.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/FadeGroup.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/PointerMotionComponent.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Screens/AdRewardsUIScreen.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Scripts/Screens/GarageImprovementsUIScreen.h"
#include "Scripts/Screens/HelpersImprovementsUIScreen.h"
#include "Scripts/Screens/UpgradeButtonsScreen.h"
#include "Scripts/Systems/Game/Tutorial/BuyCarTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/BuyHelperTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/BuyZoneTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/DriveCarTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/ExtinguishFireSourcesTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/ExtinguishFireTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/ExtinguishHouseFireTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/HelicopterTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/ImprovePlayerTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/StartTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/TutorialSystem.h"

namespace Cinder {
namespace {

/// The very first fires are this much of their size, so that they go out quickly.
constexpr float firstFiresIntensity = 0.5f;

// Looks the step up by its type alone and stores the name in it. The twelve steps therefore use
// twelve classes: two steps of one class would share their fields, and the second would overwrite
// the first.
template <class Step>
Step& NamedStep(const GameParts& parts, const std::string& name) {
    Step& step = parts.System<Step>();
    step.StateName = name;
    return step;
}

enum class HandFrom { Below, Above };

/// A hand that taps on a button while a step shows it. Near a sheet it reaches down from above: one from below would
/// vanish under the banner or cover the sheet's own buttons.
SceneObject& AddHiddenHand(const Component& button, HandFrom side = HandFrom::Below) {
    // The offset for a hand from below. A half turn takes (20, -25) to (-20, 25), so negating the
    // offset together with the turn keeps the fingertip on the same spot of the button.
    constexpr Vec2 fingertip{20, -25};
    SceneObject& hand = Kit::AddHand(button, side == HandFrom::Below ? fingertip : -fingertip);
    if (side == HandFrom::Above) hand.Turn({0, 0, 180});
    // Hands start hidden, so that none is seen before its step.
    hand.SetActive(false);
    return hand;
}

/// Holds the button that gets into and out of the engine.
SceneObject& TransportButtonParent(const GameParts& parts) {
    // DriveCar and MarketStalls both use this parent, so the lookup is kept in one place.
    return *parts.Hud.Main->TransportChangeButton->Object().Parent();
}

/// What would only distract a beginner, or tell him nothing: the bar stands still during the tutorial.
std::vector<Ref<SceneObject>> LaterInterface(const GameParts& parts) {
    // Read twice: GetGear hides these objects and WireTutorial lists them to be shown at the end.
    // An entry added here is thus covered on both sides. The last one needs the ad rewards screen
    // in the scene, which WireServices builds.
    return {parts.Shops.Shortcuts.Object(), parts.Hud.Pointers->UpPointersParent,
            parts.Hud.Main->ZoneExtinguishingProgressCanvasGroup->Object(),
            Scene::Current().Find<AdRewardsUIScreen>()->CoinsButton->Object()};
}

/// A hint in the world: a model some way above the object that the sequencer places.
SceneObject& AddHint(std::string_view model, float height) {
    SceneObject& hint = Scene::Current().Create(std::string(model));
    // The height goes to the child, so the root can be put exactly on its target and the model
    // still floats above it.
    Models::Build(model, hint.AddChild("Model", Axis::Up * height));
    hint.SetActive(false);
    return hint;
}

// Returns the motion component and not the object. The object stays inactive, as AddHint leaves
// it.
PointerMotionComponent& AddMarker() {
    auto& marker = AddHint("HintMarker", 0.5f).Add<PointerMotionComponent>();
    marker.moveSpeed = 5;
    marker.moveAmplitude = Axis::Up * 0.22f;
    marker.scaleSpeed = 5;
    // Y has the opposite sign to X and Z, so the marker gets flatter as it gets wider.
    marker.scaleAmplitude = {0.06f, -0.06f, 0.06f};
    return marker;
}

// The opening step, which leads to the firefighter shop. Besides its target it carries the lists
// of what is switched off for the time being.
TutorialStateSystemBase& GetGear(const GameParts& parts) {
    const BaseVolumes& volumes = parts.City.Volumes;
    auto& step = NamedStep<StartTutorialState>(parts, "Start");
    step.replacePlayerEffect = ParticleEffect::TemplateOf("GearUp");
    step.runningPlayerTemplate = Actors::Firefighter(1);
    step.targetPlayerZone = volumes.PlayerShop;
    step.targetPosition = volumes.PlayerShop->Position();

    // With the other shops shut, the money that the fires pay is always there for what the steps ask to buy.
    step.gameZonesToDeactivate = {volumes.Garage, volumes.Helpers};
    step.deactivatedObjects = LaterInterface(parts);
    // These two come back as soon as PutOutTheYard, through its activatedObjects. That is why they
    // are not part of LaterInterface, whose objects wait for the end of the tutorial.
    step.deactivatedObjects.insert(step.deactivatedObjects.end(),
                                   {parts.City.FireZones["Yard"]->Object(), parts.Hud.Pointers->ZonePointersParent});
    return step;
}

TutorialStateSystemBase& PutOutTheYard(const GameParts& parts) {
    SceneObject& yard = parts.City.FireZones["Yard"]->Object();
    auto& step = NamedStep<ExtinguishFireSourcesTutorialState>(parts, "FirstFires");
    step.activatedObjects = {yard, parts.Hud.Pointers->ZonePointersParent};
    // Collects the sources from the yard's object tree, so a fire added to the yard counts without
    // a change here. Sources created after the wiring would not be in the list.
    for (auto* source : yard.FindAllBelow<FireSourceComponent>()) step.fireSources.emplace_back(source);
    return step;
}

TutorialStateSystemBase& BuyUpgrades(const GameParts& parts) {
    auto& step = NamedStep<ImprovePlayerTutorialState>(parts, "ImprovePlayer");
    step.playerImprovementsPanel = parts.Shops.Firefighter.Object();
    step.targetPlayerZone = parts.City.Volumes.PlayerShop;
    // Read through the field set one line above, so the zone and the position can't drift apart.
    step.targetPosition = step.targetPlayerZone->Position();
    for (const CharacteristicItemUI& item : parts.Shops.Firefighter.Items) {
        // Each item gets a hand of its own, so the step can point at one button without moving a
        // shared hand about.
        step.improveItems.push_back({item.ItemID, item.ItemButton, AddHiddenHand(*item.ItemButton, HandFrom::Above)});
    }
    return step;
}

// The longest setup, as this step takes a locked zone, a hydrant, a door and a burning house. The
// key CottageHouse is used for both the fire zone and the house, so the two must keep the same
// name in the city.
TutorialStateSystemBase& PutOutTheHouse(const GameParts& parts) {
    const City& city = parts.City;
    auto& step = NamedStep<ExtinguishHouseFireTutorialState>(parts, "HouseFire");
    step.targetLockedZone = city.Zones["Cottages"];
    step.targetFireZone = city.FireZones["CottageHouse"];
    step.hydrantZone = city.Volumes.Hydrant;
    step.targetHouseComponent = city.Houses["CottageHouse"].House;
    step.houseBlockObject = city.Houses["CottageHouse"].DoorBlocker;
    // This position and the next are read from the zones stored above, so those assignments must
    // come first.
    step.zonePosition = step.targetFireZone->Position();
    step.hydrantPosition = step.hydrantZone->Position();
    step.houseDoorPosition = city.Point("TutorialHouseDoor");
    return step;
}

// Shared by the steps that put out one fire zone. The zone's name also becomes the step's name, so
// renaming a zone in the city renames the step as well. Step must have targetFireZone and
// targetPosition.
template <class Step>
Step& PutOut(const GameParts& parts, const std::string& fireZone) {
    auto& step = NamedStep<Step>(parts, fireZone);
    step.targetFireZone = parts.City.FireZones[fireZone];
    step.targetPosition = step.targetFireZone->Position();
    return step;
}

TutorialStateSystemBase& BuyTheEngine(const GameParts& parts) {
    auto& step = NamedStep<BuyCarTutorialState>(parts, "BuyCar");
    step.targetCarZone = parts.City.Volumes.Garage;
    // Uses a point beside the engine and not the middle of the garage zone. GetIntoTheEngine has
    // the same point, so the target stays put from one step to the next.
    step.targetPosition = parts.City.Point("BesideEngine");
    step.buyPointer = AddHiddenHand(*parts.Shops.Garage.TransportDataPanel.BuyButton);
    return step;
}

TutorialStateSystemBase& GetIntoTheEngine(const GameParts& parts, SceneObject& hand) {
    auto& step = NamedStep<DriveCarTutorialState>(parts, "DriveCar");
    step.garageZone = parts.City.Volumes.Garage;
    step.targetPosition = parts.City.Point("BesideEngine");
    // Both fields take the same hand, the one on the transport button.
    step.drivePointer = hand;
    step._finger = hand;
    step.driveButtonParent = TransportButtonParent(parts);
    return step;
}

TutorialStateSystemBase& OpenTheMarket(const GameParts& parts) {
    auto& step = NamedStep<BuyZoneTutorialState>(parts, "BuyZone");
    step.targetUnlockableZoneComponent = parts.City.Zones["Market"];
    step.disablePlayerZone = parts.City.Volumes.PlayerShop;
    // These two fields take scene objects, not coordinates: first the market zone, then the
    // burning street in it.
    step.startPosition = step.targetUnlockableZoneComponent->Object();
    step.endPosition = parts.City.FireZones["MarketStreet"]->Object();
    step.changeTargetDuration = 2.5f;
    parts.Design.ReadCameraPreset("NewZone", step.followProperties);
    return step;
}

// Starts from the common PutOut setup, then adds the button for changing transport and the hand
// that points at it.
TutorialStateSystemBase& PutOutTheStalls(const GameParts& parts, SceneObject& hand) {
    auto& step = PutOut<ExtinguishZoneWithPlayerTutorialState>(parts, "MarketStalls");
    step.activatedObjects = {TransportButtonParent(parts)};
    step.drivePointer = hand;
    return step;
}

TutorialStateSystemBase& HireAHelper(const GameParts& parts) {
    auto& step = NamedStep<BuyHelperTutorialState>(parts, "BuyHelper");
    step.targetHelpersZone = parts.City.Volumes.Helpers;
    step.targetPosition = step.targetHelpersZone->Position();
    step.buyPointer = AddHiddenHand(*parts.Shops.Helpers.BuyHelperButton, HandFrom::Above);
    return step;
}

TutorialStateSystemBase& FlyOverThePark(const GameParts& parts) {
    auto& step = NamedStep<HelicopterTutorialState>(parts, "Helicopter");
    step.boostersProperties = parts.Design.Boosters;
    step.targetZone = parts.City.Zones["Park"];
    step.fireZone = parts.City.FireZones["Park"];
    // Copied from the HUD, so WireRewards must have put the panel there already.
    step.zoneUIScreen = parts.Hud.Main->CompleteZoneUIScreen;
    return step;
}

}  // namespace

void WireTutorial(const GameParts& parts) {
    // Made once, before the list, because DriveCar and MarketStalls point at the same button and
    // share this hand.
    SceneObject& transportHand = AddHiddenHand(*parts.Hud.Main->TransportChangeButton, HandFrom::Above);
    auto& tutorial = parts.System<TutorialSystem>();
    // The entries stand in the order of the tutorial, from Start to Helicopter. A braced list is
    // evaluated from left to right, so the setup functions run in that order too.
    tutorial.tutorialStates = {GetGear(parts),
                               PutOutTheYard(parts),
                               BuyUpgrades(parts),
                               PutOutTheHouse(parts),
                               PutOut<ExtinguishFireTutorialState>(parts, "CottageGarden"),
                               BuyTheEngine(parts),
                               GetIntoTheEngine(parts, transportHand),
                               OpenTheMarket(parts),
                               PutOut<ExtinguishFireOnCarTutorialState>(parts, "MarketStreet"),
                               PutOutTheStalls(parts, transportHand),
                               HireAHelper(parts),
                               FlyOverThePark(parts)};

    // The three arrows share one model and differ in height alone: 0.3 here, 0.9 for the car and
    // 0.6 for the helicopter.
    tutorial.tutorialArrow = AddHint("HintArrow", 0.3f);
    tutorial.tutorialArrowCar = AddHint("HintArrow", 0.9f);
    tutorial.tutorialHelicopterArrow = AddHint("HintArrow", 0.6f);
    tutorial.pointer = AddMarker();
    tutorial.emptyPlayerTemplate = Actors::Civilian();
    // Only the yard is listed, so this setting lowers no other fire zone.
    tutorial.startChangeIntensity = {{parts.City.FireZones["Yard"], firstFiresIntensity}};

    const BaseVolumes& volumes = parts.City.Volumes;
    // Made by the same function as the list in GetGear, so what was hidden there is what comes
    // back here.
    tutorial.objectsToActivateFinally = LaterInterface(parts);
    // GetGear shuts just the garage and the helper shop. The firefighter shop is here as well
    // because OpenTheMarket names it as the zone to disable.
    tutorial.zonesToActivateFinally = {volumes.PlayerShop, volumes.Garage, volumes.Helpers};
}

}  // namespace Cinder
