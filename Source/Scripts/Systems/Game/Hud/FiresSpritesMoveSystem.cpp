/*
 * Gives the fire sources of active zones sprites from a pool, keeps each above its fire on the
 * screen and fills it by the share of intensity left. Watch takes sprites and subscribes to the
 * sources when a zone becomes active; Forget undoes both when it is removed, or when a later Watch
 * finds it completed.
 */
#include "Scripts/Systems/Game/Hud/FiresSpritesMoveSystem.h"

#include <algorithm>
#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"

namespace Cinder {

namespace {

constexpr int poolSize = 80;
constexpr Vec3 aboveFire{0, 2, 0};

}  // namespace

void FiresSpritesMoveSystem::OnInit() {
    camera = Camera::Main();
    // The pool must exist before the subscriptions below, since Watch takes sprites from it.
    pool.emplace(poolSize, fireSpriteTemplate, *screen->FiresSpritesParent);
    GameData->ExtinguishingProgress.OnActiveFireZoneAdd.Add(this, &FiresSpritesMoveSystem::Watch);
    GameData->ExtinguishingProgress.OnActiveFireZoneRemove.Add(this, &FiresSpritesMoveSystem::Forget);
}

void FiresSpritesMoveSystem::OnUpdate() {
    for (const auto& [source, sprite] : activeFireSpritePairs) {
        sprite->Object().SetPosition(Vec3(Vec2(camera->WorldToScreen(source->Position() + aboveFire)), 0));
    }
}

void FiresSpritesMoveSystem::Watch(FireZone& zone) {
    // Comes first so that the sprites of completed zones are back in the pool for this one.
    ForgetCompletedZones();
    if (std::find(watchedZones.begin(), watchedZones.end(), &zone) == watchedZones.end())
        watchedZones.emplace_back(zone);
    // Watch may run again for a zone it already knows, and this keeps its handler single.
    zone.OnSourceLuquidate.AddUnique(this, &FiresSpritesMoveSystem::OnSourceLiquidate);
    for (const Ref<FireSourceComponent>& source : zone.FireSources) {
        // A source that has a sprite is not given or subscribed a second time. Once all 80 are in
        // use, further sources go without a sprite.
        if (SpriteOf(*source) != nullptr || std::ssize(activeFireSpritePairs) == poolSize) continue;
        activeFireSpritePairs.push_back({source, pool->ExtractObject()});
        source->OnIntensityChange.Add(this, &FiresSpritesMoveSystem::OnIntensityChange);
    }
}

void FiresSpritesMoveSystem::Forget(FireZone& zone) {
    std::erase(watchedZones, &zone);
    zone.OnSourceLuquidate.RemoveAll(this);
    for (const Ref<FireSourceComponent>& source : zone.FireSources) {
        source->OnIntensityChange.RemoveAll(this);
        FireSpriteComponent* sprite = SpriteOf(*source);
        if (sprite == nullptr) continue;
        sprite->SetVisible(false);
        pool->ReturnObject(*sprite);
        // The pair must go with the sprite, or OnUpdate would keep moving one that the pool may
        // have given to another fire.
        std::erase_if(activeFireSpritePairs, [&source](const Pair& pair) { return pair.Source == source; });
    }
}

/// A completed zone leaves the active list without an event, and would keep its gauges from all later zones.
void FiresSpritesMoveSystem::ForgetCompletedZones() {
    const auto& active = GameData->ExtinguishingProgress.ActiveFireZones();
    // Loops over a copy because Forget erases from watchedZones.
    for (const Ref<FireZone>& zone : std::vector(watchedZones)) {
        if (std::find(active.begin(), active.end(), zone) == active.end()) Forget(*zone);
    }
}

void FiresSpritesMoveSystem::OnIntensityChange(FireSourceComponent& source, float /*change*/) {
    if (FireSpriteComponent* sprite = SpriteOf(source)) {
        // A fire that started at 120 and is down to 30 shows 0.25. This handler is also what makes
        // the sprite visible, so an untouched fire shows none.
        sprite->SetFill(source.Intensity / source.StartIntensity);
        sprite->SetVisible(true);
    }
}

void FiresSpritesMoveSystem::OnSourceLiquidate(FireSourceComponent& source, ExtinguishingArgs /*args*/) {
    // Only hides the sprite; the pair stays until Forget, so a source whose intensity changes
    // again shows the same one.
    if (FireSpriteComponent* sprite = SpriteOf(source)) sprite->SetVisible(false);
}

FireSpriteComponent* FiresSpritesMoveSystem::SpriteOf(const FireSourceComponent& source) const {
    for (const Pair& pair : activeFireSpritePairs) {
        if (pair.Source == &source) return pair.Sprite.Get();
    }
    return nullptr;
}

}  // namespace Cinder
