/*
 * Switches a content object on and off together with the lists of elements tied to it, on request
 * or when a listed game state is entered.
 */
#include "Tornel/UI/UIScreen.h"

namespace Cinder::Tornel {

void UIScreen::OnCreate() {
    if (getScreenFromChild) {
        if (Object().Children().empty()) throw NullReferenceError("The screen " + Object().Name + " has no child");
        screen = Object().Children().front().get();
    }
    // Copied once, without duplicates: a change to statesToOpenWith after OnCreate does not reach
    // TryOpenWithState.
    statesMap = {statesToOpenWith.begin(), statesToOpenWith.end()};
}

void UIScreen::Open() {
    for (const Ref<SceneObject>& element : elementsToHideOnOpen) element->SetActive(false);
    screen->SetActive(true);
}

void UIScreen::Close() {
    for (const Ref<SceneObject>& element : elementsToShowOnHide) {
        if (element) element->SetActive(true);
    }
    screen->SetActive(false);
}

void UIScreen::TryOpenWithState(GameStateID id) {
    if (shouldOpenWithState && statesMap.contains(id)) Open();
}

}  // namespace Cinder::Tornel
