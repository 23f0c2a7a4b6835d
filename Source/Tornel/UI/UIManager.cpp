/*
 * Gathers the scene's screens when it starts and keeps them in two static lists. The full list
 * serves closing and opening by game state, while the one by class serves lookups and leaves plain
 * UIScreen objects out. OnStart fills both before it hooks the state events, and OnDestroy empties
 * them.
 */
#include "Tornel/UI/UIManager.h"

#include "Engine/Scene/Scene.h"
#include "Tornel/Bootstrap.h"
#include "Tornel/Patterns/ExactClass.h"

namespace Cinder::Tornel {

void UIManager::OnStart() {
    const std::vector<UIScreen*> found = Scene::Current().FindAll<UIScreen>();
    uiScreens->assign(found.begin(), found.end());

    Screens registry;
    for (UIScreen* screen : found) {
        // typeid of the dereferenced pointer is the object's real class, so subclasses pass; a
        // plain UIScreen stays reachable through uiScreens alone.
        if (typeid(*screen) != typeid(UIScreen)) RegisterByClass(registry, *screen);
    }
    *uiScreensByType = registry;

    for (const Ref<UIScreen>& screen : registry) {
        Bootstrap::itemsToInject->push_back(screen.Get());
        screen->Subscribe();
    }
    Bootstrap::StateEnterEvent->Add(this, &UIManager::TryOpenScreenWithState);
    Bootstrap::StateExitEvent->Add(this, &UIManager::CloseAllScreens);
    CloseAllScreens();
}

void UIManager::OnDestroy() {
    Bootstrap::itemsToInject->clear();  // The screens go with this scene, which need not have had a Bootstrap.
    // Makes IsInitialized false, so a later lookup finds nothing and does not reach screens of the
    // old scene.
    uiScreensByType->reset();
    uiScreens->clear();
}

void UIManager::OpenScreen(const std::type_info& type) {
    if (UIScreen* screen = FindScreen(type)) screen->Open();
}

void UIManager::CloseScreen(const std::type_info& type) {
    if (UIScreen* screen = FindScreen(type)) screen->Close();
}

void UIManager::CloseAllScreens() {
    for (const Ref<UIScreen>& screen : *uiScreens) screen->Close();
}

void UIManager::TryOpenScreenWithState(GameStateID id) {
    for (const Ref<UIScreen>& screen : *uiScreens) screen->TryOpenWithState(id);
}

UIScreen& UIManager::GetUIScreen(const std::type_info& type) {
    UIScreen* screen = FindScreen(type);
    if (screen == nullptr) throw KeyNotFoundError("No screen is registered as " + TypeName(type));
    return *screen;
}

UIScreen* UIManager::FindScreen(const std::type_info& type) {
    // The optional must not be dereferenced while empty, so the answer is null before OnStart and
    // after OnDestroy.
    return IsInitialized() ? FindExactClass(**uiScreensByType, type) : nullptr;
}

}  // namespace Cinder::Tornel
