/*
 * Builds three small windows that open on request and stores in each screen component the widgets
 * it will need. The thanks window and the ad break notice share a showcase dialog with a single
 * confirming button, while the waiting screen is a backdrop with a turning gear.
 */
#include "Content/Interface/SmallScreens.h"

#include "Content/Interface/ScreenCanvas.h"
#include "Scripts/Screens/InterstitialNotificationUIScreen.h"
#include "Scripts/Screens/LoadingUIScreen.h"
#include "Scripts/Screens/ThanksWindowUIScreen.h"

namespace Cinder {

namespace {

using namespace Kit;

/// A dialog that shows one picture in rays of light.
SceneObject& AddShowcase(Tornel::UIScreen& screen, std::string_view title, std::string_view picture) {
    // Has no close button, so each caller must add a button of its own for the player to leave by.
    SceneObject& panel = AddDialog(*screen.screen, {.Title = title, .Size = {880, 800}, .Closable = false}).Panel;
    // Shares its centre with the picture, so the rays turn around it.
    Spin(AddIcon(panel, "Rays", At({0, 90}, Vec2(480)), Colors::Gold));
    AddIcon(panel, picture, At({0, 90}, Vec2(270)));
    return panel;
}

Button& AddConfirmButton(Parent panel, std::string_view text) {
    // Its centre lies 130 above the panel's lower edge, which leaves 55 free below a button 150
    // high.
    return AddButton(panel, {.Text = text, .Place = At(Anchors::Bottom, {0, 130}, {500, 150})}).Button;
}

void BuildThanks() {
    auto& screen = AddScreen<ThanksWindowUIScreen>(Depth::Dialogs, Opens::OnRequest);
    screen.continueButton = AddConfirmButton(AddShowcase(screen, "THANK YOU", "Firefighter"), "CONTINUE");
}

void BuildAdBreakNotice() {
    auto& screen = AddScreen<InterstitialNotificationUIScreen>(Depth::Dialogs, Opens::OnRequest);
    SceneObject& panel = AddShowcase(screen, "AD BREAK", "CoinPile");
    // The zero only holds the place; the screen gets the label to write the amount.
    screen.MoneyCount =
        AddLabel(panel, {.Text = "0", .Place = At({0, -120}, {500, 110}), .Size = 88, .Font = Fonts::Gold()});
    screen.GetButton = AddConfirmButton(panel, "GET");
}

void BuildWaitingScreen() {
    auto& screen = AddScreen<LoadingUIScreen>(Depth::Notices, Opens::OnRequest);
    AddBackdrop(*screen.screen);
    Spin(AddIcon(*screen.screen, "Gear", At({0, 90}, Vec2(170))), 120);
    screen.Text = AddLabel(*screen.screen, {.Text = "LOADING", .Place = At({0, -80}, {900, 110}), .Size = 72});
}

}  // namespace

void BuildSmallScreens() {
    BuildThanks();
    BuildAdBreakNotice();
    BuildWaitingScreen();
}

}  // namespace Cinder
