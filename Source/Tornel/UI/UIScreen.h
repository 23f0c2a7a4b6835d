#pragma once

#include <set>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Tornel/GameStates/GameStateID.h"
#include "Tornel/Interfaces/IUIScreen.h"
#include "Tornel/Interfaces/Injectable.h"

namespace Cinder::Tornel {

/// A screen of the interface. Its own object stays active; what it shows and hides is its content object.
/// A subclass that overrides OnCreate calls this one's.
class UIScreen : public Component, public IUIScreen, public Injectable {
public:
    bool shouldOpenWithState = false;
    bool getScreenFromChild = true;

    /// The content object; the first child when `getScreenFromChild` is set.
    Ref<SceneObject> screen;
    std::vector<GameStateID> statesToOpenWith;

    /// Notes for the designer: the two lists apply whatever these say.
    bool hideElementsOnOpen = false;
    bool showElementsOnHide = false;
    std::vector<Ref<SceneObject>> elementsToHideOnOpen;
    std::vector<Ref<SceneObject>> elementsToShowOnHide;

    void Open() override;
    void Close() override;

    /// Called once, when the screen is registered: the place to connect its buttons.
    virtual void Subscribe() {}

    void TryOpenWithState(GameStateID id);

    void OnCreate() override;

private:
    std::set<GameStateID> statesMap;
};

}  // namespace Cinder::Tornel
