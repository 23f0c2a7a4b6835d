/*
 * Builds the panel shown when a zone is cleared and returns its screen with the parts it works
 * with filled in. The track's bands are computed from the screen's own list of multipliers, so the
 * picture follows that list. The panel starts transparent, and neither the coin amount nor the
 * watch button's text is set here.
 */
#include <fmt/format.h>

#include "Content/Interface/Kit.h"
#include "Content/Interface/RewardScreens.h"
#include "Scripts/Screens/CompleteZoneUIScreen.h"

namespace Cinder {
namespace {

using namespace Kit;

constexpr Vec2 trackSize{800, 110};

void AddHeadline(Parent parent) {
    Spin(AddIcon(parent, "Rays", At({0, 520}, Vec2(1000)), Color(Vec3(Colors::Gold), 0.55f)));
    // The sign mirrors the pair: the left star is turned by 16, the right one by -16.
    for (const float side : {-1.0f, 1.0f}) {
        AddIcon(parent, "Star", At({side * 235, 560}, Vec2(230))).Object().Turn({0, 0, side * -16});
    }
    Pulse(AddIcon(parent, "Star", At({0, 620}, Vec2(300))), 0.03f);
}

/// Lays each band over the wider ones. They are as wide as the panel's rule makes them: the middle one takes two shares
/// of the track, and each further one a share on either side, as far as the track reaches.
void AddBands(Parent track, const std::vector<int>& multipliers) {
    // One colour for each band from the middle outwards; at() throws if there are more than four
    // multipliers.
    constexpr std::array colors{Colors::Green, Colors::Gold, Colors::Orange, Colors::Red};
    constexpr float dividerWidth = 6;
    // Four multipliers make seven shares of about 114 in 800 units: two each for the first three
    // bands, and half a share on either side for the last, which the track's end cuts off.
    const float share = trackSize.x / static_cast<float>(2 * multipliers.size() - 1);
    const auto addStrip = [&track](float width, Color color) {
        AddGroup(track, "Strip", {.Size = {width, trackSize.y}}).Add<Image>().Tint = color;
    };

    // The unsigned index is tested before it is lowered, so the body runs from the last band down
    // to 0, and not at all for an empty list.
    for (size_t band = multipliers.size(); band-- > 0;) {
        const float inner = share * static_cast<float>(band);
        const float outer = std::min(inner + share, trackSize.x / 2);
        // The outermost band fills the whole track with the rounded image; the narrower ones are
        // plain strips laid on it.
        if (band + 1 == multipliers.size()) {
            AddIcon(track, "Rounded", FillParent(), colors.at(band));
        } else {
            // Ink reaching 3 units past the band's edge and colour stopping 3 units short of it
            // leave a divider 6 wide, centred on that edge.
            addStrip(2 * outer + dividerWidth, Colors::Ink);
            addStrip(2 * outer - dividerWidth, colors.at(band));
        }

        const auto addNumber = [&](float from, float to) {
            AddLabel(track, {.Text = fmt::format("×{}", multipliers[band]),
                             .Place = At({(from + to) / 2, 2}, {to - from, trackSize.y}),
                             .Size = 80 - 17 * static_cast<float>(band)});
        };
        // The middle band shows as one piece and gets one number; any other shows on both sides of
        // the narrower ones and gets two.
        if (band == 0) {
            addNumber(-outer, outer);
        } else {
            addNumber(-outer, -inner);
            addNumber(inner, outer);
        }
    }
}

Slider& AddMultiplierTrack(Parent panel, const std::vector<int>& multipliers) {
    const Image& frame = AddIcon(panel, "Rounded", At({0, -10}, trackSize + Vec2(14)), Colors::Ink);
    SceneObject& track = AddGroup(frame, "Multipliers", {.Size = trackSize});
    AddBands(track, multipliers);

    auto& slider = track.Add<Slider>();
    slider.Handle = AddIcon(track, "Marker", At({0, 88}, Vec2(116))).Rect();
    return slider;
}

Label& AddAmount(Parent panel) {
    AddIcon(panel, "CoinPile", At({-170, 240}, Vec2(190)));
    return AddLabel(
        panel, {.Place = At({130, 236}, {380, 150}), .Size = 124, .Font = Fonts::Gold(), .Align = TextAlign::Left});
}

}  // namespace

CompleteZoneUIScreen& BuildCompleteZonePanel() {
    // Under the other dialogs, since the rating dialog may open as it closes.
    SceneObject& canvas = Canvas::Create("CompleteZone", {.SortOrder = Depth::Dialogs - 1}).Object();
    auto& screen = canvas.Add<CompleteZoneUIScreen>();
    screen._canvasGroup = canvas.Add<FadeGroup>();
    screen._canvasGroup->Alpha = 0;
    screen._fade = AddGroup(canvas, "Fade").Add<FadeGroup>();
    screen._background = AddBackdrop(canvas);
    screen._background->BlocksPointer = false;

    AddHeadline(canvas);
    const Image& panel = AddPanel(canvas, At({0, -30}, {940, 860}));
    AddLabel(AddIcon(panel, "Ribbon", At(Anchors::Top, {0, -6}, {800, 160})),
             {.Text = "ZONE CLEARED!", .Place = At({0, 8}, {680, 110}), .Size = 76});
    screen._defaultCoinsText = AddAmount(panel);
    screen._rewardSlider = AddMultiplierTrack(panel, screen._rewardMultipliers);

    // No text is given, because the button's label serves as the screen's reward count.
    const TextButton watch = AddButton(panel, {.Name = "Watch",
                                               .Icon = "Video",
                                               .Color = ButtonColor::Purple,
                                               .Place = At({0, -250}, {620, 200}),
                                               .TextSize = 96});
    watch.Text.SetFont(Fonts::Gold());
    watch.Text.Rect().SetOffset({0, 8});
    AddIcon(watch.Button, "Coin", At(Anchors::Right, {-84, 6}, Vec2(104)));
    screen._rewardButton = watch.Button;
    screen._rewardMoneyCount = watch.Text;
    screen._interButton =
        AddButton(canvas, {.Name = "Next", .Text = "CONTINUE", .Place = At({0, -590}, {480, 150})}).Button;
    return screen;
}

}  // namespace Cinder
