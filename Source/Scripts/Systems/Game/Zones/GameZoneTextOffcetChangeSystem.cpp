#include "Scripts/Systems/Game/Zones/GameZoneTextOffcetChangeSystem.h"

#include <cmath>

#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Components/GameZoneTextComponent.h"

namespace Cinder {

void GameZoneTextOffcetChangeSystem::OnInit() {
    const auto labels = Scene::Current().FindAll<GameZoneTextComponent>(Search::IncludeInactive);
    gameZoneTextComponents.assign(labels.begin(), labels.end());
}

void GameZoneTextOffcetChangeSystem::OnUpdate() {
    for (const auto& label : gameZoneTextComponents) {
        // The texture repeats, and a small offset keeps its precision through hours of play.
        float& offset = label->TargetMaterial->TextureOffset.x;
        offset = std::fmod(offset + Time::Delta() * offcetSpeed, 1.0f);
    }
}

}  // namespace Cinder
