#pragma once

#include <memory>
#include "Engine/Scene/Template.h"
#include "Scripts/Screens/CoinsAnimationUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class Camera;
class TransformKinematicMover;
template <class T>
class ObjectsPull;

/// Sends coins flying to the money counter: from each fire that the player puts out, and for rewards.
class CoinsAnimationSystem final : public Tornel::GameSystemWithScreen<CoinsAnimationUIScreen> {
public:
    /// A burst has one coin fewer than `coinsCount`, sent off over `animationDuration` seconds.
    float animationDuration = 0.5f;
    int coinsCount = 8;
    Template<TransformKinematicMover> coinTemplate;

    Event<> OnCoinAnimationBegin;

    /// A burst from a point of the canvas. Does nothing if the interface was switched off at the start.
    void ProduceCoinsAnimation(Vec2 startScreenPosition);

    void OnInit() override;

private:
    void OnSourceLiquidate(FireSourceComponent& source, ExtinguishingArgs args);
    Routine Burst(Vec2 start);
    void LaunchCoin(Vec2 start);

    std::shared_ptr<ObjectsPull<TransformKinematicMover>> coinsPull;
    Ref<Camera> camera;
};

}  // namespace Cinder
