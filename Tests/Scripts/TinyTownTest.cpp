/*
 * Builds a small but complete town in code and supplies the moves that tests play it with.
 * StartTown gives StartGame a callback that creates the ads manager, city, screens and systems in
 * that order, so AddSystems can use zones such as `yard` that BuildCity stored. The local builders
 * make single elements, bodies and volumes, and several double as templates from which systems
 * spawn copies. The remaining methods act on the running game by moving bodies, lowering fires or
 * raising clicks.
 */
#include "Scripts/TinyTownTest.h"

#include <algorithm>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/DynamicBody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Slider.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/Helicopter.h"
#include "Scripts/Components/Helper.h"
#include "Scripts/Components/LockedZoneUI.h"
#include "Scripts/Components/RunningPeopleComponent.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/Components/SavedPeopleComponent.h"
#include "Scripts/Components/SavedPeoplesZoneComponent.h"
#include "Scripts/Components/TransformKinematicMover.h"
#include "Scripts/Components/UnlockZoneDoorsOpenComponent.h"
#include "Scripts/DesignData/AnimatorProperties.h"
#include "Scripts/DesignData/ImprovingObjects.h"
#include "Scripts/Screens/CoinsAnimationUIScreen.h"
#include "Scripts/Screens/CompleteZoneUIScreen.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Scripts/Screens/PointersUIScreen.h"
#include "Scripts/Screens/RewardedAdScreen.h"
#include "Scripts/Systems/Game/Bodies/PlayerDataInstallSystem.h"
#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"
#include "Scripts/Systems/Game/Fire/ExtinguisherStockStateSystem.h"
#include "Scripts/Systems/Game/Fire/ExtinguishingRewardSystem.h"
#include "Scripts/Systems/Game/Fire/FireExtinguisherInstallSystem.h"
#include "Scripts/Systems/Game/Fire/FireExtinguishingSystem.h"
#include "Scripts/Systems/Game/Fire/FireRegenerateSystem.h"
#include "Scripts/Systems/Game/Fire/ProtectMaskSystem.h"
#include "Scripts/Systems/Game/Fire/RandomZoneActivateSystem.h"
#include "Scripts/Systems/Game/Fire/RewardedZoneFiresRegenerateSystem.h"
#include "Scripts/Systems/Game/Fire/WaterStockIncreaseSystem.h"
#include "Scripts/Systems/Game/Helpers/HelperExtinguishingSystem.h"
#include "Scripts/Systems/Game/Helpers/HelpersInstallSystem.h"
#include "Scripts/Systems/Game/Helpers/HelpersMovementSystem.h"
#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"
#include "Scripts/Systems/Game/Services/ReferencesFindSystem.h"
#include "Scripts/Systems/Game/Services/SavingSystem.h"
#include "Scripts/Systems/Game/Zones/GameZoneHandleSystem.h"
#include "Scripts/Systems/Game/Zones/LiquidateZoneSystem.h"
#include "Scripts/Systems/Game/Zones/NextZoneUnlockSystem.h"
#include "Scripts/Systems/Game/Zones/OutLockZonePlayerMoveSystem.h"
#include "Scripts/Systems/Game/Zones/SavedPeoplesHandleSystem.h"
#include "Scripts/Systems/Game/Zones/SavedPeoplesRegenerateSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneCameraTargetChangeSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneDoorsOpenSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZonePeopleRunSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "Scripts/Systems/Game/Zones/VipZoneBoosterSystem.h"
#include "Scripts/Systems/Game/Zones/VipZonesLockSystem.h"
#include "Services/ReadyAds.h"

namespace Cinder {
namespace {

using enum CurrentControl;

// Shared by the starting camera, the overview and the zone tour. 100 up and 60 back calls for a
// pitch of atan(100 / 60), about 59 degrees, which the camera's fixed 60 nearly matches, so the
// followed point stays near the middle of the picture.
constexpr Vec3 cameraOffset{0, 100, -60};

template <class T>
T& Element(SceneObject& parent) {
    return UiRect::Create(parent, "Element", {.Size = Vec2(100)}).Object().Add<T>();
}

template <class Screen>
Screen& AddScreen() {
    SceneObject& canvas = Canvas::Create("Screen", {}).Object();
    auto& screen = canvas.Add<Screen>();
    // BuildScreens looks this child up by name and hangs a screen's elements below it, so renaming
    // it breaks that lookup.
    UiRect::Create(canvas, "Content", FillParent());
    screen.shouldOpenWithState = true;
    screen.statesToOpenWith = {GameStateID::Game};
    return screen;
}

CompleteZoneUIScreen& AddCompletePanel(SceneObject& parent) {
    auto& panel = Element<CompleteZoneUIScreen>(parent);
    SceneObject& root = panel.Object();
    panel._canvasGroup = root.Add<FadeGroup>();
    panel._fade = Element<FadeGroup>(root);
    panel._background = Element<Image>(root);
    panel._interButton = Element<Button>(root);
    panel._rewardButton = Element<Button>(root);
    panel._rewardSlider = Element<Slider>(root);
    panel._defaultCoinsText = Element<Label>(root);
    panel._rewardMoneyCount = Element<Label>(root);
    panel.indexCount = -1;
    return panel;
}

// Serves as the template for the four kinds of lock icon, so TapLock can press BuyButton whether
// the zone is sold, earned or paid for by an ad.
LockedZoneUI& BuildLockIcon(SceneObject& root) {
    UiRect::AddTo(root, {.Size = Vec2(200)});
    auto& icon = root.Add<LockedZoneUI>();
    icon.LockTransform = UiRect::Create(root, "Padlock");
    icon.ZonePriceText = Element<Label>(root);
    icon.BuyButton = Element<Button>(root);
    icon.Fade = root.Add<FadeGroup>();
    return icon;
}

// Used in two ways: BuildCity calls it for the person behind the yard's fires, and the
// regenerating system receives it as a template for later ones. A change here affects both.
SavedPeopleComponent& BuildTrappedPerson(SceneObject& root) {
    auto& person = root.Add<SavedPeopleComponent>();
    person.RunTriggerName = "Run";
    person.RandomIdleTriggresNames = {"Cheer"};
    person.Emojies = {ParticleEffect::TemplateOf("EmojiHeart")};
    person.AnimationRig = root.Add<Animator>("Person");
    return person;
}

RunningPeopleComponent& BuildRunningPerson(SceneObject& root) {
    auto& person = root.Add<RunningPeopleComponent>();
    person.runBoolName = "Running";
    person.AnimationRig = root.Add<Animator>("Person");
    person.PathAgent = root.Add<NavAgent>();
    return person;
}

Helper& BuildHelper(SceneObject& root) {
    auto animation = std::make_shared<AnimatorProperties>();
    animation->UpLayerIndex = 1;
    auto& helper = root.Add<Helper>();
    helper.Extinguishers = {root.AddChild("Nozzle").AddChild("Jet").Add<ParticleEffect>("Jet")};
    // The helper's own root gives the direction, so it sprays the way it faces and has to turn as
    // a whole to aim.
    helper.ExtinguishingDirection = root;
    helper.AnimationRig = root.Add<Animator>("Person");
    helper.AnimatorProperties = animation;
    helper.PathAgent = root.Add<NavAgent>();
    // Makes the helper stop short of its goal instead of walking onto it.
    helper.PathAgent->StoppingDistance = 1.5f;
    return helper;
}

// The two vehicles keep their body reference in different places, FireCar inside CarElements and
// Helicopter directly, so the caller passes a function that returns the right member. Vehicle has
// to be named explicitly at the call: the lambda can convert to a function pointer only because
// the parameter type is already known, and for the same reason it cannot capture anything.
template <class Vehicle>
Vehicle& BuildVehicle(SceneObject& root, Ref<DynamicBody>& physicsBody(Vehicle&)) {
    auto& vehicle = root.Add<Vehicle>();
    root.Add<BoxCollider>().Center = {0, 0.6f, 0};
    physicsBody(vehicle) = root.Add<DynamicBody>();
    // Without gravity a vehicle keeps the height it is given, which lets the helicopter hang at y
    // = 5.
    physicsBody(vehicle)->HasGravity = false;
    return vehicle;
}

// Anything other than a car or a helicopter becomes a runner, so a new control value would
// silently get a walking body until it has a branch of its own.
Player& BuildBareBody(SceneObject& root, CurrentControl control) {
    if (control == Car_Player) {
        return BuildVehicle<FireCar>(
            root, [](FireCar & car) -> auto& { return car.CarElements.PhysicsBody; });
    }
    if (control == Helicopter_Player) {
        return BuildVehicle<Helicopter>(
            root, [](Helicopter & helicopter) -> auto& { return helicopter.PhysicsBody; });
    }
    auto& runner = root.Add<RunningPlayer>();
    runner.WalkController = root.Add<CharacterMover>();
    return runner;
}

// Returns the parent and not the marker, because the fields it fills expect an object whose
// children are the points. The point is local to that parent.
SceneObject& AddMarker(Vec3 point) {
    SceneObject& parent = Scene::Current().Create("Markers");
    parent.AddChild("Marker", point);
    return parent;
}

// The box is centred on the object, so a size of 4 reaches 2 to each side. As a trigger it reports
// bodies without blocking them.
GameZoneBoundsComponent& AddVolume(GameZoneID kind, Vec3 center, Vec3 size) {
    SceneObject& object = Scene::Current().Create("Volume", center);
    auto& box = object.Add<BoxCollider>();
    box.Size = size;
    box.IsTrigger = true;
    auto& volume = object.Add<GameZoneBoundsComponent>();
    volume.GameZoneID = kind;
    return volume;
}

}  // namespace

// Stores the finished tutorial before a test starts the game, so the town opens in normal play.
TinyTownTest::TinyTownTest() {
    StoreSave([](Tornel::PlayerData& save) { save.TutorialData.CompleteTutorial(); });
}

// `extras` is copied into the callback, which therefore does not depend on the caller's argument
// staying alive. It runs last, when zones and systems exist, so a test can still move the hydrant,
// for example. It is called without a check and must not be empty.
void TinyTownTest::StartTown(const std::function<void()>& extras) {
    StartGame([this, extras] {
        AddBareAdsManager();
        BuildCity();
        BuildScreens();
        AddSystems();
        extras();
    });
}

// The returned template holds `control` by value and can be spawned long after this call.
// BuildCity uses it for the first bodies, AddSystems for the upgrade models and tests for
// replacements. The jet sits on the nozzle itself, so the two turn together.
Template<Player> TinyTownTest::Body(CurrentControl control) {
    return {"Body", [control](SceneObject& root) -> Player& {
                Player& body = BuildBareBody(root, control);
                body.ExtinguishingDirection = root.AddChild("Nozzle", {0, 0.8f, 0});
                body.Extinguishers = {body.ExtinguishingDirection->Add<ParticleEffect>("Jet")};
                return body;
            }};
}

UnlockZoneSystem& TinyTownTest::Unlocker() {
    return Tornel::Bootstrap::GetSystem<UnlockZoneSystem>();
}

ResourceStorage& TinyTownTest::Tank(CurrentControl control) {
    return Saved().GetExtinguishingProperties(control).ExtinguisherStock;
}

// Works for a parked body as well as the controlled one. The jump is immediate, and the two frames
// give the game time to notice the new place before the test goes on.
void TinyTownTest::Put(CurrentControl control, Vec3 position) {
    Controls().GetPlayer(control)->SetPosition(position);
    RunFrames(2);
}

void TinyTownTest::Take(CurrentControl control) {
    Controls().ChangeCurrentControl(control);
    RunFrames(2);
}

// The small first step takes a source above 0.1 through a partly lowered state before it goes out.
// The second step takes the maximum, enough for whatever is left. Both carry the same kind of
// extinguisher, so the loss is credited to `by`.
void TinyTownTest::PutOut(FireSourceComponent& source, ExtinguishingType by) {
    source.ChangeIntensity(-0.1f, {by});
    source.ChangeIntensity(-FireSourceComponent::MaxIntensity, {by});
}

// Takes the first source that still burns, and returns false without touching anything when there
// is none.
bool TinyTownTest::PutOutOne(const FireZone& zone) {
    const auto fire =
        std::ranges::find_if(zone.FireSources, [](const auto& source) { return !source->FireLuquidated(); });
    if (fire == zone.FireSources.end()) return false;
    PutOut(**fire);
    return true;
}

// Puts out fires until the save lists the zone as liquidated, and returns how many that took. A
// zone may belong to a group, and then the fires of the other members count too.
int TinyTownTest::Clear(const FireZone& zone) {
    // Ends the loop even if fires keep being relit or the zone is never marked as liquidated.
    constexpr int mostFires = 100;
    int fires = 0;
    while (!Saved().LiquidatedZonesData.ContainsID(zone.ZoneUniqueID) && fires < mostFires) {
        // The predicate does the work: none_of stops at the first member where PutOutOne succeeds,
        // so each round puts out one fire. With three zones of four fires, rounds one to four
        // empty the first zone, and the fifth moves on to the second. When no member has a burning
        // source left, the loop breaks.
        if (std::ranges::none_of(zone.Group(), [](const auto& member) { return PutOutOne(*member); })) break;
        ++fires;
    }
    EXPECT_TRUE(Saved().LiquidatedZonesData.ContainsID(zone.ZoneUniqueID)) << "the group was not completed";
    return fires;
}

int TinyTownTest::Burning(const FireZone& zone) {
    return static_cast<int>(
        std::ranges::count_if(zone.FireSources, [](const auto& source) { return !source->FireLuquidated(); }));
}

// Needs a zone that still has its icon, since the result of the lookup is used at once. An opened
// zone has lost it; the VIP zone gets one again after locking.
void TinyTownTest::TapLock(const UnlockableZoneComponent& zone) {
    const Ref<LockedZoneUI> icon = Unlocker().FindIcon(zone);
    icon->BuyButton->OnClick.Raise();
}

void TinyTownTest::BuildCity() {
    Scene& scene = TheScene();
    SceneObject& ground = scene.Create("Ground", {20, -0.5f, 0});
    // Covers x from -50 to 90 and z from -20 to 20 with its top at y = 0, so every zone stands on
    // it. The size has to be set before the bake, which works from this object.
    ground.Add<BoxCollider>().Size = {140, 1, 40};
    Navigation::Bake(ground);

    SceneObject& camera = scene.Create("Camera", cameraOffset);
    camera.SetRotation(FromEuler({60, 0, 0}));
    camera.Add<Camera>();
    Body(Running_Player).Spawn();
    Body(Car_Player).Spawn({.Position = Vec3(0, 0, -15)});
    Body(Helicopter_Player).Spawn({.Position = Vec3(0, 5, 15)});
    hydrant = AddVolume(GameZoneID::Water_Stock_Increase_Zone, {10, 0, 0}, Vec3(4));
    garage = AddVolume(GameZoneID::Garage_Zone, {0, 0, 10}, Vec3(4));

    // One table with a single level is shared by the fire zones, so a change to its reward applies
    // to the whole town.
    auto levels = std::make_shared<FireSourcesData>();
    levels->fireSourceLevels = {{FireLevel::Level_1, ParticleEffect::TemplateOf("Fire"),
                                 ParticleEffect::TemplateOf("BigFire"), ParticleEffect::TemplateOf("Steam"), 0.5f,
                                 FireReward}};
    // Fire zones and locked zones draw from the same counter, so no two share a number. Arguments
    // are built first: the yard gets 1, the market's fires 2 and the market itself 3. Saves refer
    // to zones by these IDs, so the building order must stay the same between two starts of a
    // test.
    int lastID = 0;
    const auto addFires = [&](float x, int sources) -> FireZone& {
        auto& zone = scene.Create("Fires", {x, 0, 0}).Add<FireZone>();
        zone.fireSourcesData = levels;
        zone.ZoneUniqueID = ++lastID;
        // Spans 4 to each side in x and -7 to 17 in z. Six sources at steps of 3 end at z = 15,
        // still inside, and neighbours 10 apart, such as those at 60 and 70, leave a gap of 2.
        zone.AttachedGameZoneBounds = AddVolume(GameZoneID::Fire_Extinguishing_Zone, {x, 0, 5}, {8, 14, 24});
        // Travels with the volume's reports, so a listener can tell which fire zone was entered.
        zone.AttachedGameZoneBounds->optionalArgs = {&zone};
        for (int i = 0; i < sources; ++i) {
            const Vec3 place{0, 0, 3 * static_cast<float>(i)};
            zone.Object().AddChild("Source", place).Add<FireSourceComponent>().Intensity = SourceIntensity;
        }
        return zone;
    };
    const auto addZone = [&](float x, UnlockMethod method, std::vector<Ref<FireZone>> fires) -> auto& {
        SceneObject& object = scene.Create("Zone", {x, 0, 0});
        auto& zone = object.Add<UnlockableZoneComponent>();
        zone.UnlockMethod = method;
        zone.ZoneID = zone._zoneFBIndex = ++lastID;
        zone.AttachedFireZones = std::move(fires);
        zone.ScalerObject = object.AddChild("Extent", {0, 0, 5});
        // The scale gives the extent its size. Over a unit box it reaches 5 to each side in x and
        // from -8 to 18 in z, one unit beyond the fire volume.
        zone.ScalerObject->SetLocalScale({10, 6, 26});
        zone.ScalerObject->Add<BoxCollider>().IsTrigger = true;
        zone.TargetScalingZones = {object.AddChild("Scenery")};
        zone.ZoneLockObjectsParent = object.AddChild("Barriers");
        zone.peopleSpawnPointsParent = AddMarker(object.Position());
        object.Add<UnlockZoneDoorsOpenComponent>().DoorsData = {{object.AddChild("Door"), 90}};
        return zone;
    };

    yard = addFires(20, 4);
    // Lets the car and the helicopter work in the yard besides the runner.
    yard->AdditionalControls = {Car_Player, Helicopter_Player};
    market = addZone(40, UnlockMethod::For_Money, {addFires(40, 6)});
    market->Price = MarketPrice;
    // One lock stands before three fire zones, so opening it opens them together.
    row = addZone(70, UnlockMethod::For_Mission, {addFires(60, 4), addFires(70, 4), addFires(80, 4)});
    park = addZone(-20, UnlockMethod::For_Mission_Or_Reward, {addFires(-20, 4)});
    vip = addZone(-40, UnlockMethod::Only_For_Reward_Ad, {addFires(-40, 6)});
    vip->UnlockingTime = VipTime;
    vip->MoveOutLockZonePoint = scene.Create("Exit", VipExit);

    // The first two sources, at z = 0 and z = 3, hold the person captive. They are looked up here
    // because addFires does not hand them out.
    const auto yardSources = yard->Object().FindAllBelow<FireSourceComponent>();
    yardPeople = yard->Object().Add<SavedPeoplesZoneComponent>();
    yardPeople->AttachedFireZone = yard;
    yardPeople->FireSourcesLockedPeoples = {{
        .AttachedFireSources = {yardSources[0], yardSources[1]},
        .SavedPeopleComponent = BuildTrappedPerson(yard->Object().AddChild("Person", {1, 0, 0})),
        .MovePointsObjectsParent = AddMarker(PersonsRefuge),
    }};
}

void TinyTownTest::BuildScreens() {
    hud = AddScreen<GameUIScreen>();
    SceneObject& content = hud->Object().Child("Content");
    hud->LockedZoneButtonsParent = content;
    hud->ExtinguisherStockBar.StockEndedImage = Element<Image>(content);
    // These parts start invisible, so a test that sees them knows that the game has shown them.
    hud->ExtinguisherStockBar.StockEndedImage->SetAlpha(0);
    hud->DarkScreen = Element<FadeGroup>(content);
    hud->DarkScreen->Alpha = 0;
    hud->ZoneExtinguishingProgressSlider = Element<Image>(content);
    hud->ZoneExtinguishingProgressCanvasGroup = Element<FadeGroup>(content);
    hud->CompleteZoneUIScreen = AddCompletePanel(content);
    hud->MoneyText = Element<Label>(content);

    AddScreen<PointersUIScreen>();
    auto& coins = AddScreen<CoinsAnimationUIScreen>();
    coins.CoinsParent = coins.Object().Child("Content");

    offers = AddScreen<RewardedAdScreen>();
    SceneObject& windows = offers->Object().Child("Content");
    offers->GameBoosterReceiveWindow = Element<GameBoostersReceiveWindow>(windows);
    // The assignment stores the reference in the screen, and the dereference then gives direct
    // access to the new element for the lines below.
    auto& vipOffer = *(offers->RewardZoneWindow = Element<RewardZoneWindow>(windows));
    vipOffer.GetZoneButton = Element<Button>(vipOffer.Object());
    vipOffer.CloseButton = Element<Button>(vipOffer.Object());
    vipOffer.TimerText = Element<Label>(vipOffer.Object());
    auto& vipTimer = *(offers->VipZoneTimerWindow = Element<VipZoneTimerWindow>(windows));
    vipTimer.TimerText = Element<Label>(vipTimer.Object());
    auto& zoneOffer = *(offers->GetZoneByRewardWindow = Element<GetZoneByRewardWindow>(windows));
    zoneOffer.window = zoneOffer.Object().AddChild("Window");
    // The buttons hang below the window, so hiding the window takes them out of the scene too.
    // AskForAd depends on that when it checks that a button can be reached.
    zoneOffer.getZoneButton = Element<Button>(*zoneOffer.window);
    zoneOffer.closeButton = Element<Button>(*zoneOffer.window);
    zoneOffer.rewardedAdScreen = offers;
}

void TinyTownTest::AddSystems() {
    // The player system and the helper system share this one object. Each body has a single level,
    // built by the same function as the bodies in the city, so an installed model matches the one
    // it replaces.
    auto models = std::make_shared<ImprovingObjects>();
    models->PlayerImproveLevels = {{1, Body(Running_Player)}};
    models->TransportImproveLevels = {{Car_Player, {{1, Body(Car_Player)}}},
                                      {Helicopter_Player, {{1, Body(Helicopter_Player)}}}};
    models->HelpersImproveLevels = {{1, {"Helper", BuildHelper}}};

    AddSystem<ReferencesFindSystem>();
    AddSystem<PlayerDataInstallSystem>().improvingObjects = models;
    AddSystem<FireExtinguisherInstallSystem>();
    AddSystem<ExtinguisherStockStateSystem>();
    overview._relativeOffcet = cameraOffset;
    overview.SetTargetPosition(Vec3(0));
    // Tests compare the camera's current properties with the address of `overview`, so it is a
    // member of the fixture and must live as long as the game does.
    AddSystem<CameraMovementSystem>().SetFollowProperties(overview);
    AddSystem<GameZoneHandleSystem>();

    auto& unlocker = AddSystem<UnlockZoneSystem>();
    unlocker.coinTemplate = {"Coin", [](SceneObject & root) -> auto& {return root.Add<TransformKinematicMover>();
}
};  // namespace Cinder
// One plain icon stands in for the four variants, which keeps BuyButton available whatever a zone
// asks for.
unlocker.buyIconTemplate = unlocker.getForMissionIconTemplate = unlocker.getForAdIconTemplate =
    unlocker.getForMissionOrRewardIconTemplate = {"Lock", BuildLockIcon};
// Makes the yard playable from the start, which is why the count of unlocked fire zones begins at
// 1.
unlocker.startUnlockedZones = {yard};

AddSystem<UnlockZoneCameraTargetChangeSystem>().followProperties._relativeOffcet = cameraOffset;
AddSystem<UnlockZoneDoorsOpenSystem>();
auto& crowd = AddSystem<UnlockZonePeopleRunSystem>();
// People start at the opened zone and run here, so those from the market at x = 40 move towards
// smaller x.
crowd.targetPointsParent = AddMarker({0, 0, 5});
crowd.runningPeopleComponents = {{"Runaway", BuildRunningPerson}};
// A test looks this booster up by its ID while the VIP zone is open.
AddSystem<VipZoneBoosterSystem>().rewardZoneBoosters = {{GameBoosterID::Endless_Stock, 5, 0, ""}};
AddSystem<VipZonesLockSystem>();
AddSystem<OutLockZonePlayerMoveSystem>();

AddSystem<SavedPeoplesHandleSystem>().plusOneIconTemplate = {"PlusOne", [](SceneObject& root) -> auto& {return root;
}
}
;
AddSystem<SavedPeoplesRegenerateSystem>().peoples = {{"Person", BuildTrappedPerson}};
AddSystem<RandomZoneActivateSystem>();
AddSystem<FireExtinguishingSystem>();
AddSystem<ExtinguishingRewardSystem>();
AddSystem<LiquidateZoneSystem>();
// The order decides what progress opens next. The market is for sale and is passed over, so
// clearing the yard opens `row` while `park` waits behind it.
AddSystem<NextZoneUnlockSystem>().unlockableZones = {market, row, park};
AddSystem<FireRegenerateSystem>();
AddSystem<RewardedZoneFiresRegenerateSystem>();
AddSystem<WaterStockIncreaseSystem>();
AddSystem<ProtectMaskSystem>();

auto& helpers = AddSystem<HelpersInstallSystem>();
helpers.improveObjects = models;
// Two units to the right of where the runner starts; the marker below lies as far to the left.
helpers.helperSpawnPosition = {2, 0, 0};
helpers.helpersInstalSpawnPositionsParent = AddMarker({-2, 0, 0});
AddSystem<HelpersMovementSystem>();
AddSystem<HelperExtinguishingSystem>();
// Copies the template from the unlock system, so it has to come after the line that sets it there.
AddSystem<CoinsAnimationSystem>().coinTemplate = unlocker.coinTemplate;
AddSystem<SavingSystem>();
}

}  // namespace Cinder
