#pragma once

#include "Engine/Scene/Scene.h"
#include "Localization/LocalizationHandler.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Translates every label of the scene once, at start.
class TextAutoLocalizationSystem final : public Tornel::GameSystem {
public:
    void OnInit() override { LocalizationHandler::LocateTexts(Scene::Current().Root()); }
};

}  // namespace Cinder
