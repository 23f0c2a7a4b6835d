#pragma once

#include <string>
#include <string_view>

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"

/// The building blocks of every screen, in the game's one look. Sprites are named as in `Assets/Icons`.
namespace Cinder::Kit {

/// The least width and height of anything that is pressed.
inline constexpr float TouchSize = 130;

/// The strip at the bottom of the screen that belongs to the banner.
inline constexpr float BannerHeight = 170;

/// Shop sheets lie between the banner and this height.
inline constexpr float SheetTop = 720;

/// The side columns of the screen are free from this far below its top edge.
inline constexpr float TopBarHeight = 190;

/// The sort orders of the canvases, back to front.
namespace Depth {
inline constexpr int Joystick = 0;
inline constexpr int Pointers = 10;
inline constexpr int Hud = 20;
inline constexpr int SideButtons = 30;
inline constexpr int Sheets = 40;
inline constexpr int Dialogs = 50;
inline constexpr int Coins = 60;
inline constexpr int Notices = 70;
inline constexpr int Ads = 100;
}  // namespace Depth

constexpr Color Rgb(unsigned hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

namespace Colors {
inline constexpr Color White{1};
inline constexpr Color Ink = Rgb(0x26304f);  ///< Of every outline.
inline constexpr Color Cream = Rgb(0xfff6e3);
inline constexpr Color Gold = Rgb(0xffd23c);
inline constexpr Color Green = Rgb(0x62d336);
inline constexpr Color Red = Rgb(0xf0453a);
inline constexpr Color Orange = Rgb(0xff9420);
inline constexpr Color Water = Rgb(0x35cdfa);
inline constexpr Color Purple = Rgb(0xa45cf5);
inline constexpr Color Dim = Rgb(0x141a33, 0.68f);  ///< Behind a dialog.
}  // namespace Colors

namespace Fonts {
Font Outlined(Color fill = Colors::White);
Font Gold();

/// For a price that cannot be paid.
Font NoMoney();

/// Without an outline, for running text on a light panel.
Font Dark();
}  // namespace Fonts

/// Green buys or confirms, grey cannot be paid, purple shows an ad.
enum class ButtonColor { Green, Grey, Purple, Blue, Orange, Red };

Sprite ButtonSprite(ButtonColor color);

/// The object that an element goes into, given by itself or by any of its components.
struct Parent {
    Parent(SceneObject& parent) : Object(parent) {}
    Parent(const Component& component) : Object(component.Object()) {}

    SceneObject& Object;
};

/// So far from the parent's centre, and of this size.
constexpr Layout At(Vec2 offset, Vec2 size) {
    return {.Offset = offset, .Size = size};
}

/// The element's centre lies so far from an anchor of the parent.
constexpr Layout At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {.Anchor = anchor, .Offset = offset, .Size = size};
}

/// The round buttons down the right edge, below the settings button.
enum class SideButton { Wheel, MoneyOffer, Upgrade };

/// Leaves room for a caption under each.
constexpr Layout At(SideButton button) {
    return At(Anchors::TopRight, {-100, -TopBarHeight - 66 - 190 * static_cast<int>(button)}, Vec2(TouchSize));
}

/// An element that shows nothing itself.
SceneObject& AddGroup(Parent parent, std::string name, const Layout& place = FillParent());

/// A picture that lets presses through. The white sprites "Rounded", "Pill" (both sliced), "Disc", "Ring", "Glow" and
/// "Rays" are made to be tinted.
Image& AddIcon(Parent parent, std::string_view sprite, const Layout& place, Color tint = Colors::White);

/// A sliced picture that stops presses: "Panel" (cream, outlined), "Card" (white, for an item on a panel), "CardGold"
/// (the same, highlighted), "Well" (a hollow in a panel), "Plate" (dark, under text over the city) or "Ribbon".
Image& AddPanel(Parent parent, const Layout& place, std::string_view sprite = "Panel");

/// Darkens the whole parent and stops presses.
Image& AddBackdrop(Parent parent);

struct LabelSpec {
    std::string_view Text;
    Layout Place = FillParent();
    float Size = 52;
    Cinder::Font Font = Fonts::Outlined();
    TextAlign Align = TextAlign::Center;
    bool Wraps = false;
};

Label& AddLabel(Parent parent, const LabelSpec& spec);

struct ButtonSpec {
    std::string_view Name = "Button";
    std::string_view Text;
    std::string_view Icon;  ///< Stands left of the text: "Coin" for a price, "Video" for an ad.
    ButtonColor Color = ButtonColor::Green;
    Layout Place = {.Size = {420, 150}};
    float TextSize = 60;
};

struct TextButton {
    Cinder::Button& Button;
    Label& Text;
    Image* Icon;  ///< Null when none was asked for.
};

TextButton AddButton(Parent parent, const ButtonSpec& spec);

struct RoundButtonSpec {
    std::string_view Name = "Button";
    std::string_view Icon;
    ButtonColor Color = ButtonColor::Blue;
    Layout Place = {.Size = Vec2(TouchSize)};
};

Button& AddRoundButton(Parent parent, const RoundButtonSpec& spec);

/// The red cross on the top right corner of a panel.
Button& AddCloseButton(Parent panel);

struct DialogSpec {
    std::string_view Name = "Dialog";
    std::string_view Title;
    Vec2 Size{880, 900};  ///< Of the panel. The title ribbon takes its top 90 units.
    bool Closable = true;
    bool PopsIn = true;  ///< Off for one that shows while the application is paused, when nothing moves.
};

struct Dialog {
    SceneObject& Root;   ///< The backdrop and the panel: the object to show and hide.
    SceneObject& Panel;  ///< Where the content goes.
    Label& Title;
    Button* Close;  ///< Null unless closable. What it does is for the caller to wire.
};

/// A window in the middle of the screen over a dim backdrop. It pops up whenever its root is activated.
Dialog AddDialog(Parent parent, const DialogSpec& spec);

struct BarSpec {
    Layout Place = {.Size = {400, 56}};
    Cinder::Color Color = Colors::Green;
};

/// A progress bar. Its slider's FillImage can also be filled directly.
Slider& AddBar(Parent parent, const BarSpec& spec);

/// A hand that keeps tapping at a point, given from the parent's centre. It lies below and right of that point.
SceneObject& AddHand(Parent parent, Vec2 fingertip = {});

// Motion that only decorates. It runs on real time and owns the scale or rotation that it changes.

/// Springs to full size whenever it is activated.
void PopIn(Parent element);

/// Swells and shrinks for ever, to draw the eye.
void Pulse(Parent element, float amount = 0.06f);

/// Turns for ever, clockwise.
void Spin(Parent element, float degreesPerSecond = 20);

}  // namespace Cinder::Kit
