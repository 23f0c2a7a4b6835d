/*
 * Builds the screens around the game proper: the overlay shown while an ad loads, the popup for a
 * lost connection, the rating dialog and the button that gives coins for an ad. Each builder makes
 * its own canvas at a chosen depth, fills it from the kit and returns what its caller needs to
 * drive it. Pressing is not handled here: buttons are handed over in a controller, a screen or a
 * small struct.
 */
#include "Content/Interface/ServiceScreens.h"

#include <fmt/format.h>

#include "Content/Interface/ScreenCanvas.h"
#include "Localization/LocateTextComponent.h"
#include "RateUsController.h"
#include "Scripts/Screens/AdRewardsUIScreen.h"
#include "StarsController.h"

namespace Cinder {
namespace {

using namespace Kit;

constexpr int starCount = 5;

// The popup stops game time and with it the overlay's timer, so its button must not lie under the overlay.
constexpr int overlayDepth = Depth::Notices + 1;
// Comes to 72, over the overlay at 71 and the rating dialog at 70, yet below Depth::Ads at 100.
constexpr int popupDepth = Depth::Notices + 2;

Label& AddMessage(Parent parent, std::string_view text, const Layout& place, float size = 52) {
    return AddLabel(parent, {.Text = text, .Place = place, .Size = size, .Font = Fonts::Dark(), .Wraps = true});
}

RateUS::StarsController& AddStars(Parent parent) {
    constexpr float size = 146;
    constexpr float spacing = 154;
    auto& stars = parent.Object.Add<RateUS::StarsController>();
    for (int i = 0; i < starCount; ++i) {
        // Centres the row on the parent: five stars stand at -308, -154, 0, 154 and 308. With 146
        // units each they span 762, which fits the block of 800.
        const Layout place = At({(static_cast<float>(i) - (starCount - 1) / 2.0f) * spacing, 0}, Vec2(size));
        AddIcon(parent, "StarEmpty", place);  // What is seen while the star itself is clear.
        // Stars are stored from left to right, so the index in _stars is the position in the row.
        // The full star carries the button, the empty one beneath it does not.
        stars._stars.emplace_back(AddIcon(parent, "Star", place).Object().Add<Button>());
    }
    return stars;
}

}  // namespace

SceneObject& BuildAdWaitingOverlay() {
    Canvas& canvas = Canvas::Create("AdWaiting", {.SortOrder = overlayDepth, .KeptAcrossLoads = true});
    canvas.Object().Add<LocateTextComponent>();
    // The other pictures are children of the backdrop, so switching this one object shows or hides
    // the lot while the canvas stays active.
    SceneObject& overlay = AddBackdrop(canvas).Object();
    Spin(AddIcon(overlay, "Rays", At({0, 90}, Vec2(620)), Color(1, 1, 1, 0.6f)), 160);
    AddIcon(overlay, "Video", At({0, 90}, Vec2(240)));
    AddLabel(overlay, {.Text = "LOADING", .Place = At({0, -170}, {900, 110}), .Size = 72});
    overlay.SetActive(false);
    return overlay;
}

// Not closable, so Retry is its one button. Root is left active here, unlike the overlay and the
// rating dialog, and showing or hiding it is up to the caller.
NoNetworkPopup BuildNoNetworkPopup() {
    const Dialog dialog =
        AddDialog(Canvas::Create("NoNetwork", {.SortOrder = popupDepth}),
                  {.Name = "NoNetwork", .Title = "NO CONNECTION", .Size = {880, 900}, .Closable = false});
    AddIcon(dialog.Panel, "NoNetwork", At({0, 170}, Vec2(310)));
    AddMessage(dialog.Panel, "CONNECT TO A NETWORK TO GO ON PLAYING", At({0, -90}, {740, 170}));
    return {dialog.Root,
            AddButton(dialog.Panel, {.Name = "Retry", .Text = "RETRY", .Place = At({0, -295}, {520, 150})}).Button};
}

RateUS::RateUsController& BuildRatingDialog() {
    Canvas& canvas = Canvas::Create("Rating", {.SortOrder = Depth::Notices});
    const Dialog dialog = AddDialog(canvas, {.Name = "Rating", .Title = "RATE THE GAME", .Size = {900, 980}});
    AddIcon(dialog.Panel, "Firefighter", At({0, 250}, Vec2(270)));
    SceneObject& starsBlock = AddGroup(dialog.Panel, "Stars", At({0, -130}, {800, 160}));
    AddMessage(starsBlock, "HOW DO YOU LIKE IT HERE?", At({0, 160}, {760, 130}));

    // Sits on the canvas and not in the dialog, so it stays on an active object while the dialog's
    // root is hidden.
    auto& controller = canvas.Object().Add<RateUS::RateUsController>();
    controller._starsController = AddStars(starsBlock);
    controller._starsBlock = starsBlock;
    // Shares its area with the question and the stars, so it starts hidden. Those two sit together
    // in _starsBlock and can be switched off as one.
    controller._thanksText = AddMessage(dialog.Panel, "THANK YOU!", At({0, -140}, {760, 300}), 96);
    controller._rateUsButton =
        AddButton(dialog.Panel, {.Name = "Rate", .Text = "RATE", .Place = At({0, -340}, {520, 150})}).Button;
    controller._clouseButton = dialog.Close;
    controller._rateUsPanel = dialog.Root;
    controller._thanksText->Object().SetActive(false);
    dialog.Root.SetActive(false);
    return controller;
}

AdRewardsUIScreen& BuildAdRewardsScreen(int coins) {
    auto& screen = AddScreen<AdRewardsUIScreen>(Depth::SideButtons);
    const Layout place = At(SideButton::MoneyOffer);
    Button& button = AddRoundButton(
        *screen.screen, {.Name = "CoinsForAd", .Icon = "CoinPile", .Color = ButtonColor::Purple, .Place = place});
    AddIcon(button, "Video", At(Anchors::TopLeft, {8, -12}, Vec2(62)));
    // The plus sign is fixed text, so 50 gives "+50"; a negative count would read "+-5".
    AddLabel(button, {.Text = fmt::format("+{}", coins),
                      .Place = At(Anchors::Bottom, {0, 2}, {160, 56}),
                      .Size = 44,
                      .Font = Fonts::Gold()});
    button.Interactable = false;
    screen.CoinsButton = button;
    return screen;
}

}  // namespace Cinder
