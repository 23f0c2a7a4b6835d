/*
 * Builds the interface of play, with the main screen, pointers, coins, settings and joystick on
 * canvases at their own depths, and returns references to the parts that other code drives. Many
 * parts start inactive or transparent and wait to be shown. Within a canvas later children lie
 * over earlier ones, so the order of the Add calls is also the drawing order. The main screen is
 * built first because BuildJoystick stores the movement hint's content in it.
 */
#include "Content/Interface/Hud.h"

#include "Content/Interface/ScreenCanvas.h"
#include "Content/Interface/SmallScreens.h"
#include "Engine/UI/UiMotion.h"

namespace Cinder {

namespace {

using namespace Kit;

/// The middle of the row of counters, below the top edge.
constexpr float topRow = -100;

// Returns the object it switches off, so a part can be built, hidden and stored in one expression.
SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

SceneObject& AddMoveHint(Parent parent) {
    SceneObject& content = AddGroup(parent, "Content");
    Image& ring = AddIcon(content, "StickRing", At(Anchors::Bottom, {0, 520}, Vec2(270)));
    Image& knob = AddIcon(ring, "StickKnob", {.Size = Vec2(116)});
    // The hand is a child of the knob, so this one motion carries both.
    knob.Object().Add<UiMotion>(UiMotion::Settings{.Period = 1.8f, .Sway = {86, 0}});
    AddIcon(knob, "Hand", At({38, -68}, Vec2(170)));
    Image& plate = AddIcon(content, "Plate", At(Anchors::Bottom, {0, 280}, {680, 110}));
    AddLabel(plate, {.Text = "DRAG TO MOVE", .Place = At({0, 3}, {620, 90}), .Size = 60});
    return content;
}

JoystickParts BuildJoystick(GameUIScreen& main) {
    const Canvas& canvas = Canvas::Create("Joystick", {.SortOrder = Depth::Joystick});

    // The hint lies behind the touch area, so that the press that dismisses it already steers.
    SceneObject& hintObject = Hidden(AddGroup(canvas, "MoveHint"));
    auto& hint = hintObject.Add<Game::Helper::MoveHelper>();
    hint._helperObject = hintObject;
    // BuildGameScene passes this content on to the shop screens, so it must be set before BuildHud
    // returns.
    main.TutorialMoveContent = AddMoveHint(hintObject);

    SceneObject& ring = Hidden(AddIcon(canvas, "StickRing", {.Size = Vec2(330)}).Object());
    SceneObject& knob = Hidden(AddIcon(canvas, "StickKnob", {.Size = Vec2(132)}).Object());
    // The touch area is created only here, after the hint, the ring and the knob, and so lies over
    // all three. The knob, made after the ring, lies over the ring.
    return {AddGroup(canvas, "TouchArea").Add<EventTriggerActionsHub>(), knob, ring, hint};
}

PointersUIScreen& BuildPointers() {
    auto& screen = AddScreen<PointersUIScreen>(Depth::Pointers);
    screen.ZonePointersParent = AddGroup(*screen.screen, "ZonePointers");
    screen.UpPointersParent = AddGroup(*screen.screen, "UpPointers");
    screen.DirectionPointer = UiRect::Create(*screen.screen, "DirectionPointer");
    // The arrow stands 260 units off its parent's centre, so turning the parent carries the arrow
    // round in a circle.
    AddIcon(*screen.DirectionPointer, "GuideArrow", At({0, 260}, Vec2(130)));
    Hidden(screen.DirectionPointer->Object());
    return screen;
}

CoinsAnimationUIScreen& BuildCoins() {
    auto& screen = AddScreen<CoinsAnimationUIScreen>(Depth::Coins);
    screen.CoinsParent = AddGroup(*screen.screen, "Coins");
    return screen;
}

ExtinguisherStockBar AddWaterBar(Parent parent) {
    SceneObject& group = AddGroup(parent, "WaterBar");
    auto& fade = group.Add<FadeGroup>();
    fade.Alpha = 0;

    // The pivot lies outside the bar: -0.5 of the height 44 puts it 22 units beyond the edge,
    // which keeps the bar clear of the point it is placed at.
    Slider& bar = AddBar(group, {.Place = {.Size = {190, 44}, .Pivot = {0.45f, -0.5f}}, .Color = Colors::Water});
    Image& warning = AddIcon(bar, "TankWarning", FillParent(-26));
    // The warning has an alpha of its own, so the group can fade the bar in while the warning
    // stays unseen.
    warning.SetAlpha(0);
    AddIcon(bar, "Drop", At(Anchors::Left, {-2, 6}, Vec2(74)));
    return {.ParentCanvasGroup = fade, .ExtinguisherStockSlider = bar, .StockEndedImage = warning};
}

FadeGroup& AddSmoke(Parent parent) {
    auto& smoke = AddIcon(parent, "Smoke", FillParent(), Rgb(0x1d1a24)).Object().Add<FadeGroup>();
    smoke.Alpha = 0;
    return smoke;
}

Label& AddMoneyCounter(Parent parent) {
    Image& plate = AddIcon(parent, "Plate", At(Anchors::TopLeft, {186, topRow}, {272, 88}));
    AddIcon(plate, "Coin", At(Anchors::Left, {26, 0}, Vec2(112)));
    return AddLabel(plate, {.Text = "0", .Place = At({34, 2}, {176, 80}), .Size = 56});
}

void AddZoneProgress(GameUIScreen& screen) {
    SceneObject& group = AddGroup(*screen.screen, "ZoneProgress", At(Anchors::Top, {76, topRow}, {420, 62}));
    screen.ZoneExtinguishingProgressCanvasGroup = group.Add<FadeGroup>();
    screen.ZoneExtinguishingProgressCanvasGroup->Alpha = 0;
    // What is kept is the bar's fill image, not the Slider that AddBar returns.
    screen.ZoneExtinguishingProgressSlider = AddBar(group, {.Place = FillParent()}).FillImage;
    AddIcon(group, "Flame", At(Anchors::Left, {0, 8}, Vec2(100)));
    AddIcon(group, "Star", At(Anchors::Right, {-4, 6}, Vec2(96)));
}

void AddPeopleCounter(GameUIScreen& screen) {
    Image& plate = AddIcon(*screen.screen, "Plate", At(Anchors::Top, {0, -370}, {520, 164}));
    PopIn(plate);
    AddIcon(plate, "Person", At(Anchors::Left, {84, 2}, Vec2(116)));
    AddLabel(plate, {.Text = "PEOPLE SAVED", .Place = At({62, 38}, {330, 56}), .Size = 40});
    screen.RequiredProgressLevelSlider = AddBar(plate, {.Place = At({62, -28}, {330, 62})});
    screen.RequiredProgressLevelText = AddLabel(*screen.RequiredProgressLevelSlider, {.Text = "0/0", .Size = 42});
    // The icon, caption and bar are all children of the plate, so this one object switches the
    // whole counter on and off.
    screen.PeopleSavedPanel = Hidden(plate.Object());
}

void AddUnlockCaption(GameUIScreen& screen) {
    screen.UnlockZonePanel = AddIcon(*screen.screen, "Ribbon", At(Anchors::Top, {0, -560}, {700, 150}));
    screen.UnlockZoneText =
        AddLabel(*screen.UnlockZonePanel, {.Text = "NEW ZONE", .Place = FillParent(30), .Size = 68});
    // The ribbon and its text are made transparent one by one and stay active, unlike the parts
    // that Hidden switches off.
    screen.UnlockZonePanel->SetAlpha(0);
    screen.UnlockZoneText->SetAlpha(0);
}

void AddTransportButton(GameUIScreen& screen) {
    // With its centre 205 from the right edge and a width of 350, the button leaves 30 units
    // beside it. Its lower edge is at SheetTop + 130 - 75 = SheetTop + 55.
    constexpr Layout place = At(Anchors::BottomRight, {-205, SheetTop + 130}, {350, 150});

    SceneObject& group = AddGroup(*screen.screen, "Transport");

    // It only points the way: whoever would rather walk on can still steer.
    SceneObject& fade = AddGroup(group, "Fade");
    AddIcon(fade, "Smoke", FillParent(), Color(Vec3(Colors::Dim), 0.5f));
    // Reuses the button's anchor and offset, so the glow stays centred behind the button if its
    // place changes.
    Pulse(AddIcon(fade, "Glow", At(place.Anchor, place.Offset, Vec2(620)), Colors::Gold));
    screen.Fade = Hidden(fade);

    const TextButton button = AddButton(group, {.Name = "TransportChange",
                                                .Text = "DRIVE",
                                                .Icon = "SteeringWheel",
                                                .Color = ButtonColor::Orange,
                                                .Place = place});
    PopIn(button.Button);
    Hidden(button.Button.Object());
    screen.TransportChangeButton = button.Button;
    screen.TransportChangeButtonText = button.Text;
}

GameUIScreen& BuildMain() {
    auto& screen = AddScreen<GameUIScreen>(Depth::Hud);
    SceneObject& content = *screen.screen;
    // The order decides what covers what: the smoke lies over the fire gauges and the locked
    // zones, but under the water bar, the transport button and the counters. The transport
    // button's dimming in turn covers the water bar, but not the counters, which are added after
    // it.
    screen.FiresSpritesParent = AddGroup(content, "FireGauges");
    screen.LockedZoneButtonsParent = AddGroup(content, "LockedZones");
    screen.DarkScreen = AddSmoke(content);
    screen.ExtinguisherStockBar = AddWaterBar(content);
    AddTransportButton(screen);
    screen.MoneyText = AddMoneyCounter(content);
    AddZoneProgress(screen);
    AddPeopleCounter(screen);
    AddUnlockCaption(screen);
    return screen;
}

// The height is that of the row's centre: BuildSettings uses 82 and -128, which are 210 apart and
// leave 26 units between rows 184 high.
Button& AddSwitchRow(Parent panel, std::string_view icon, std::string_view caption, float height) {
    Image& row = AddPanel(panel, At({0, height}, {760, 184}), "Card");
    AddIcon(row, icon, At(Anchors::Left, {88, 4}, Vec2(108)));
    AddLabel(row, {.Text = caption,
                   .Place = At({-54, 4}, {330, 130}),
                   .Font = Fonts::Dark(),
                   .Align = TextAlign::Left,
                   .Wraps = true});
    // The switch image and the button share one object. It starts with the "SwitchOn" image,
    // whatever the setting's value.
    SceneObject& toggle = AddIcon(row, "SwitchOn", At(Anchors::Right, {-142, 4}, {220, TouchSize})).Object();
    // Both rows use the same switch image; naming the object after the row's icon tells the two
    // apart.
    toggle.Name = icon;
    return toggle.Add<Button>();
}

SettingsUIScreen& BuildSettings() {
    // The button lies under every sheet and dialog, its own panel included.
    const Canvas& buttons = Canvas::Create("SettingsButton", {.SortOrder = Depth::SideButtons});
    const Layout corner = At(Anchors::TopRight, {-100, topRow}, Vec2(TouchSize));

    auto& screen = AddScreen<SettingsUIScreen>(Depth::Dialogs);
    const Dialog dialog = AddDialog(*screen.screen, {.Name = "Settings", .Title = "SETTINGS", .Size = {880, 590}});
    screen.SettingsPanel = {
        .OnSprite = Sprite("SwitchOn"),
        .OffSprite = Sprite("SwitchOff"),
        .PanelParent = Hidden(dialog.Root),
        .OpenButton = AddRoundButton(buttons, {.Name = "Settings", .Icon = "Gear", .Place = corner}),
        .CloseButton = dialog.Close,
        .VibroButton = AddSwitchRow(dialog.Panel, "Vibration", "VIBRATION", -128),
        .MusicButton = AddSwitchRow(dialog.Panel, "Music", "SOUND", 82)};
    return screen;
}

}  // namespace

Hud BuildHud() {
    GameUIScreen& main = BuildMain();
    BuildSmallScreens();
    return {.Main = main,
            .Pointers = BuildPointers(),
            .Coins = BuildCoins(),
            .Settings = BuildSettings(),
            .Joystick = BuildJoystick(main),
            .Templates = MakeHudTemplates()};
}

}  // namespace Cinder
