#pragma once

#include <optional>
#include <vector>
#include "Scripts/Components/FireSpriteComponent.h"
#include "Scripts/Optimization/ObjectsPull.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class Camera;

/// Keeps a gauge over each fire of the zones that the body stands in. Fires beyond the pool's size have none.
class FiresSpritesMoveSystem final : public Tornel::GameSystemWithScreen<GameUIScreen> {
public:
    Template<FireSpriteComponent> fireSpriteTemplate;

    void OnInit() override;
    void OnUpdate() override;

private:
    struct Pair {
        Ref<FireSourceComponent> Source;
        Ref<FireSpriteComponent> Sprite;
    };

    void Watch(FireZone& zone);
    void Forget(FireZone& zone);
    void ForgetCompletedZones();
    void OnIntensityChange(FireSourceComponent& source, float change);
    void OnSourceLiquidate(FireSourceComponent& source, ExtinguishingArgs args);
    FireSpriteComponent* SpriteOf(const FireSourceComponent& source) const;

    Ref<Camera> camera;
    std::optional<ObjectsPull<FireSpriteComponent>> pool;
    std::vector<Pair> activeFireSpritePairs;
    std::vector<Ref<FireZone>> watchedZones;
};

}  // namespace Cinder
