/*
 * Packs the recipes for the small display pieces made during play: edge arrows, zone icons, locks,
 * coins, the fire gauge and the "+1". A build function receives a root object, gives it a UiRect,
 * adds the pictures and labels, and returns the component that drives the piece, or the root
 * itself for the "+1". MakeHudTemplates pairs these functions with names; Arrow and Lock first
 * bind a spec, so that one function serves several variants. Arrows and the zone icon start out
 * invisible and have to be brought into view.
 */
#include "Content/Interface/HudTemplates.h"

#include "Content/Interface/Kit.h"
#include "Localization/LocateTextComponent.h"
#include "Scripts/Components/FireSpriteComponent.h"
#include "Scripts/Components/LockedZoneUI.h"
#include "Scripts/Components/TransformKinematicMover.h"
#include "Scripts/Components/UIPointer.h"
#include "Scripts/Components/ZoneIconUIComponent.h"

namespace Cinder {

namespace {

using namespace Kit;

struct ArrowSpec {
    std::string_view Icon;
    Color Tint;

    /// How far inward it is drawn. An arrow that rides near the edge needs this to clear the banner and the top bar.
    float Inset = 66;
    // Adds a pulsing upgrade mark to the badge, handed over through AdditionalElements.
    bool MarksUpgrades = false;
};

UIPointer& BuildArrow(SceneObject& root, const ArrowSpec& spec) {
    UiRect::AddTo(root);
    UIPointer& pointer = root.Add<UIPointer>();
    // The arm hangs inside this rect, so the inset turns with it: at 66 the arrow sits 66 units
    // below the rect's centre before turning, and at 0 it turns about its own centre.
    pointer.PointerParent = UiRect::Create(root, "Turned");
    SceneObject& arm = AddGroup(*pointer.PointerParent, "Arm", {.Offset = {0, -spec.Inset}});

    Image& arrow = AddIcon(arm, "EdgeArrow", {.Size = Vec2(204)}, spec.Tint);
    Image& badge = AddIcon(arm, "Badge", {.Size = Vec2(110)});
    pointer.Pointer = arrow.Rect();
    pointer.PointerImage = badge.Rect();
    pointer.Images = {arrow, badge, AddIcon(badge, spec.Icon, At({0, 2}, Vec2(84)))};
    // The three pictures start clear but active. The upgrade mark is not in this list, so it is
    // hidden separately, by SetActive.
    for (const Ref<Image>& image : pointer.Images) image->SetAlpha(0);

    if (spec.MarksUpgrades) {
        SceneObject& mark = AddIcon(badge, "Upgrade", At({54, 46}, Vec2(66))).Object();
        Pulse(mark, 0.14f);
        mark.SetActive(false);
        pointer.AdditionalElements = {mark};
    }
    return pointer;
}

// The lambda keeps its own copy of the spec, because the caller's is a temporary. Icon is still a
// string_view, so its text must outlive the template, as a literal does.
Template<UIPointer> Arrow(const ArrowSpec& spec) {
    return {std::string(spec.Icon) + "Arrow", [spec](SceneObject & root) -> auto& {return BuildArrow(root, spec);
}
};  // namespace
}  // namespace Cinder

// Starts both clear and at scale zero, so showing it takes a change of each. The bottom pivot puts
// the bubble's lower edge 90 units above the root's centre.
ZoneIconUIComponent& BuildZoneIcon(SceneObject& root) {
    auto& icon = root.Add<ZoneIconUIComponent>();
    icon.TargetTransform = UiRect::AddTo(root);
    icon.Image =
        AddGroup(root, "Bubble", {.Offset = {0, 90}, .Size = Vec2(230), .Pivot = Anchors::Bottom}).Add<Image>();
    icon.Image->SetAlpha(0);
    root.SetLocalScale(Vec3(0));
    return icon;
}

// Color picks the form: with one, the lock gets a button carrying Text and Icon; without one, Text
// goes on a plate and Icon is not used.
struct LockSpec {
    std::string_view Emblem = "Lock";
    std::string_view Text;
    std::string_view Icon;

    /// Without one there is nothing to press, and the text stands on a plain plate.
    std::optional<ButtonColor> Color;
};

// Both branches fill BuyButton and ZonePriceText, so LockedZoneUI has them for either kind of
// lock. Measured from the root's centre, the emblem covers heights -7 to 143 and the button -131
// to -1, so they barely overlap.
LockedZoneUI& BuildLock(SceneObject& root, const LockSpec& spec) {
    constexpr Layout tag = At({0, -66}, {350, TouchSize});
    UiRect::AddTo(root, {.Size = {350, 280}});
    root.Add<LocateTextComponent>();
    auto& icon = root.Add<LockedZoneUI>();
    icon.Fade = root.Add<FadeGroup>();
    icon.LockTransform = AddIcon(root, spec.Emblem, At({0, 68}, Vec2(150))).Rect();

    if (spec.Color) {
        const TextButton button = AddButton(root, {.Name = "Unlock",
                                                   .Text = spec.Text,
                                                   .Icon = spec.Icon,
                                                   .Color = *spec.Color,
                                                   .Place = tag,
                                                   .TextSize = 56});
        icon.BuyButton = button.Button;
        icon.ZonePriceText = button.Text;
    } else {
        Image& plate = AddIcon(root, "Plate", At({0, -62}, {350, 112}));
        icon.ZonePriceText = AddLabel(plate, {.Text = spec.Text, .Place = FillParent(16), .Size = 34, .Wraps = true});

        // Coins fly to the button of every icon; this one lets presses through to the joystick.
        icon.BuyButton = plate.Object().Add<Button>();
        icon.BuyButton->SetEnabled(false);
    }
    return icon;
}

// Copies the spec into the template as Arrow does, with the same demand on its string_views.
Template<LockedZoneUI> Lock(const LockSpec& spec) {
    return {"LockedZone", [spec](SceneObject & root) -> auto& {return BuildLock(root, spec);
}
}
;
}

TransformKinematicMover& BuildCoin(SceneObject& root) {
    UiRect::AddTo(root, {.Size = Vec2(76)});
    root.Add<Image>(Sprite("Coin"));
    return root.Add<TransformKinematicMover>();
}

FireSpriteComponent& BuildFireGauge(SceneObject& root) {
    UiRect::AddTo(root, {.Size = Vec2(96)});
    auto& gauge = root.Add<FireSpriteComponent>();
    // Back, ring and flame are added in drawing order. The component gets the ring alone, whose
    // radial fill can show part of a circle.
    AddIcon(root, "GaugeBack", FillParent());
    gauge.image = AddIcon(root, "GaugeRing", FillParent());
    gauge.image->Method = FillMethod::Radial;
    AddIcon(root, "Flame", FillParent(21));
    return gauge;
}

// The text box spans -151 to 19 and the person 14 to 138, so together they are 289 units wide, or
// about 159 after the root's scale of 0.55.
SceneObject& BuildPlusOne(SceneObject& root) {
    UiRect::AddTo(root);
    AddLabel(root,
             {.Text = "+1", .Place = At({-66, 0}, {170, 130}), .Size = 104, .Font = Fonts::Outlined(Rgb(0x9bf04e))});
    AddIcon(root, "Person", At({76, 4}, Vec2(124)));
    root.SetLocalScale(Vec3(0.55f));
    return root;
}

}  // namespace

// Designated initialisers must follow the order in which HudTemplates declares its fields. The two
// fire arrows and the base arrow name no inset and so keep the default of 66.
HudTemplates MakeHudTemplates() {
    return {
        .FireArrow = Arrow({"Flame", Colors::Orange}),
        .EngineFireArrow = Arrow({"EngineFire", Colors::Orange}),
        .HydrantArrow = Arrow({.Icon = "Hydrant", .Tint = Colors::Water, .Inset = 0}),
        .EngineArrow = Arrow({.Icon = "Engine", .Tint = Colors::Red, .Inset = 0}),
        .BaseArrow = Arrow({.Icon = "Base", .Tint = Colors::Green, .MarksUpgrades = true}),
        .ZoneIcon = {"ZoneIcon", BuildZoneIcon},
        .NeedsEngine = Sprite("NeedsEngine"),
        .NeedsFirefighter = Sprite("NeedsFirefighter"),
        .LockForMoney = Lock({.Text = "0", .Icon = "Coin", .Color = ButtonColor::Green}),
        .LockForProgress = Lock({.Text = "PUT OUT MORE FIRES"}),
        .LockForAd = Lock({.Emblem = "Crown", .Text = "VIP", .Icon = "Video", .Color = ButtonColor::Purple}),
        .LockForProgressOrAd = Lock({.Text = "OPEN", .Icon = "Video", .Color = ButtonColor::Purple}),
        .Coin = {"Coin", BuildCoin},
        .FireGauge = {"FireGauge", BuildFireGauge},
        .PlusOne = {"PlusOne", BuildPlusOne},
    };
}

}  // namespace Cinder
