#pragma once

#include "Content/Interface/HudTemplates.h"
#include "Scripts/Components/EventTriggerActionsHub.h"
#include "Scripts/Components/MoveHelper.h"
#include "Scripts/Screens/CoinsAnimationUIScreen.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Scripts/Screens/PointersUIScreen.h"
#include "Scripts/Screens/SettingsUIScreen.h"

namespace Cinder {

/// What the joystick and the movement hint work with.
struct JoystickParts {
    Ref<EventTriggerActionsHub> Area;
    Ref<SceneObject> Knob;
    Ref<SceneObject> Ring;
    Ref<Cinder::Game::Helper::MoveHelper> Hint;
};

/// The interface that is always there during play.
struct Hud {
    /// Its zone-complete panel is composed elsewhere, and is for the scene to set.
    Ref<GameUIScreen> Main;
    Ref<PointersUIScreen> Pointers;
    Ref<CoinsAnimationUIScreen> Coins;
    Ref<SettingsUIScreen> Settings;
    JoystickParts Joystick;
    HudTemplates Templates;
};

/// Adds its canvases to the current scene, with the settings and the small notice screens.
Hud BuildHud();

}  // namespace Cinder
