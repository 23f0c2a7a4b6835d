#pragma once

#include "Content/Interface/Kit.h"
#include "Tornel/UI/UIScreen.h"

namespace Cinder::Kit {

/// Whether a screen opens by itself with the game, or waits for a call of its Open.
enum class Opens { WithGame, OnRequest };

/// A screen on a canvas of its own. Its elements go into its `screen`, which covers the display.
template <std::derived_from<Tornel::UIScreen> Screen>
Screen& AddScreen(int depth, Opens opens = Opens::WithGame) {
    SceneObject& canvas = Canvas::Create(TypeName(typeid(Screen)), {.SortOrder = depth}).Object();
    Screen& added = canvas.Add<Screen>();
    added.screen = AddGroup(canvas, "Content");
    added.shouldOpenWithState = opens == Opens::WithGame;
    added.statesToOpenWith = {GameStateID::Game};
    return added;
}

}  // namespace Cinder::Kit
