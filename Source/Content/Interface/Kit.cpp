/*
 * Builds the interface elements that the screens are put together from. Objects come from
 * AddGroup, which creates a named rect under a parent; icons, labels and buttons add components to
 * such a rect, and dialogs, bars and hands combine those in turn. Sprites are picked by name, with
 * button colours turned into name endings by NameOf. The functions return references into the
 * scene, so callers can adjust an element after it is made. Motion is added as a UiMotion
 * component on the element that should move.
 */
#include "Content/Interface/Kit.h"

#include <array>

#include "Engine/UI/UiMotion.h"

namespace Cinder::Kit {
namespace {

/// How far the face of a button is raised by the lip below it.
constexpr float buttonLift = 6;

// The names stand in the order of ButtonColor, so a new colour needs its name at the same
// position. Purple has index 2 and yields "ButtonPurple" or "RoundPurple"; a value past the end
// makes at() throw.
std::string NameOf(ButtonColor color) {
    constexpr std::array names{"Green", "Grey", "Purple", "Blue", "Orange", "Red"};
    return names.at(static_cast<size_t>(color));
}

Button& AddButtonBase(Parent parent, std::string_view name, const Layout& place, Sprite sprite) {
    SceneObject& object = AddGroup(parent, std::string(name), place);
    object.Add<Image>(sprite);
    return object.Add<Button>();
}

}  // namespace

Font Fonts::Outlined(Color fill) {
    return {.Fill = fill, .OutlineColor = Colors::Ink, .Outline = 0.085f, .Shadow = 0.06f};
}

Font Fonts::Gold() {
    return Outlined(Colors::Gold);
}

Font Fonts::NoMoney() {
    return Outlined(Rgb(0xffb9ae));
}

Font Fonts::Dark() {
    return {.Fill = Rgb(0x46507a)};
}

Sprite ButtonSprite(ButtonColor color) {
    return Sprite("Button" + NameOf(color));
}

SceneObject& AddGroup(Parent parent, std::string name, const Layout& place) {
    return UiRect::Create(parent.Object, std::move(name), place).Object();
}

// The object takes the sprite's name, so a caller that wants another name has to set it
// afterwards.
Image& AddIcon(Parent parent, std::string_view sprite, const Layout& place, Color tint) {
    Image& image = AddGroup(parent, std::string(sprite), place).Add<Image>(Sprite(sprite));
    image.Tint = tint;
    return image;
}

Image& AddPanel(Parent parent, const Layout& place, std::string_view sprite) {
    Image& panel = AddIcon(parent, sprite, place);
    panel.BlocksPointer = true;
    return panel;
}

Image& AddBackdrop(Parent parent) {
    Image& backdrop = AddGroup(parent, "Backdrop").Add<Image>();
    backdrop.Tint = Colors::Dim;
    backdrop.BlocksPointer = true;
    return backdrop;
}

Label& AddLabel(Parent parent, const LabelSpec& spec) {
    Label& label = AddGroup(parent, "Label", spec.Place).Add<Label>(spec.Text);
    label.Size = spec.Size;
    label.Align = spec.Align;
    label.Wraps = spec.Wraps;
    label.SetFont(spec.Font);
    return label;
}

TextButton AddButton(Parent parent, const ButtonSpec& spec) {
    constexpr float margin = 22;
    Button& button = AddButtonBase(parent, spec.Name, spec.Place, ButtonSprite(spec.Color));

    Image* icon = nullptr;
    float iconSize = 0;
    if (!spec.Icon.empty()) {
        const Vec2 size = button.Rect().Size();
        // Height limits the icon on a wide button and width on a narrow one. For 420 by 150 the
        // limits are 87 and 109.2, so the icon is 87 units.
        iconSize = std::min(size.y * 0.58f, size.x * 0.26f);
        icon = &AddIcon(button, spec.Icon, At(Anchors::Left, {margin + iconSize / 2, buttonLift}, Vec2(iconSize)));
    }
    // With full stretch, Size is what is added to the button's own size. For 420 by 150 with an
    // icon of 87, the icon covers 22 to 109 from the left edge and the text 109 to 398, leaving
    // the margin of 22. Without an icon iconSize stays 0 and the text is centred across the
    // button.
    const Layout place{
        .Offset = {iconSize / 2, buttonLift - 1}, .Size = {-2 * margin - iconSize, -2 * margin}, .Stretch = Vec2(1)};
    return {button, AddLabel(button, {.Text = spec.Text, .Place = place, .Size = spec.TextSize, .Wraps = true}), icon};
}

Button& AddRoundButton(Parent parent, const RoundButtonSpec& spec) {
    Button& button = AddButtonBase(parent, spec.Name, spec.Place, Sprite("Round" + NameOf(spec.Color)));
    // Sized as a share of the button, so it scales along: on 130 units the icon is about 81,
    // centred some 4 units above the middle.
    if (!spec.Icon.empty()) AddIcon(button, spec.Icon, {.Anchor = {0.5f, 0.53f}, .Stretch = Vec2(0.62f)});
    return button;
}

Button& AddCloseButton(Parent panel) {
    return AddRoundButton(panel, {.Name = "Close",
                                  .Icon = "Close",
                                  .Color = ButtonColor::Red,
                                  .Place = At(Anchors::TopRight, {-36, -24}, Vec2(TouchSize))});
}

Dialog AddDialog(Parent parent, const DialogSpec& spec) {
    SceneObject& root = AddGroup(parent, std::string(spec.Name));
    // The backdrop goes in before the panel, so that it is drawn behind it.
    AddBackdrop(root);
    SceneObject& panel = AddPanel(root, At({0, BannerHeight / 4}, spec.Size)).Object();
    // The motion sits on the panel and not on the root, so the backdrop does not scale with it.
    if (spec.PopsIn) PopIn(panel);

    // Narrower than the panel by 120 units a side, which keeps it clear of the close button: on a
    // panel 880 wide the ribbon ends 320 from the centre and the button begins at 339.
    Image& ribbon = AddIcon(panel, "Ribbon", At(Anchors::Top, {0, -6}, {spec.Size.x - 240, 150}));
    const Layout titlePlace{.Offset = {0, 8}, .Size = {-90, -40}, .Stretch = Vec2(1)};
    Label& title = AddLabel(ribbon, {.Text = spec.Title, .Place = titlePlace, .Size = 68, .Wraps = true});
    return {root, panel, title, spec.Closable ? &AddCloseButton(panel) : nullptr};
}

Slider& AddBar(Parent parent, const BarSpec& spec) {
    Image& track = AddIcon(parent, "BarTrack", spec.Place);
    Slider& slider = track.Object().Add<Slider>();
    // The inset follows the track's height; a track 56 high gives about 9 units.
    slider.FillImage = AddIcon(track, "BarFill", FillParent(track.Rect().Size().y * 0.16f), spec.Color);
    slider.SetValue(0);
    return slider;
}

SceneObject& AddHand(Parent parent, Vec2 fingertip) {
    constexpr Vec2 fingertipInSprite{0.3f, 0.94f};
    // The group has no size and marks the fingertip. The picture hangs from it by the pivot at its
    // own fingertip and carries the motion, so the group can be moved without disturbing the
    // tapping.
    SceneObject& hand = AddGroup(parent, "Hand", At(fingertip, {}));
    Image& picture = AddIcon(hand, "Hand", {.Size = Vec2(170), .Pivot = fingertipInSprite});
    picture.Object().Add<UiMotion>(UiMotion::Settings{.Period = 0.8f, .Swell = 0.05f, .Sway = {14, -22}});
    return hand;
}

// Adds a UiMotion of its own, as Pulse does. Both work on the scale, so they belong on different
// elements.
void PopIn(Parent element) {
    element.Object.Add<UiMotion>(UiMotion::Settings{.PopSeconds = 0.25f});
}

void Pulse(Parent element, float amount) {
    element.Object.Add<UiMotion>(UiMotion::Settings{.Swell = amount});
}

void Spin(Parent element, float degreesPerSecond) {
    element.Object.Add<UiMotion>(UiMotion::Settings{.Spin = degreesPerSecond});
}

}  // namespace Cinder::Kit
