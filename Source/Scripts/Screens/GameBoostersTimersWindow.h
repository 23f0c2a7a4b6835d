#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Data/GameBoosterID.h"

namespace Cinder {

class Label;

/// The count-downs of the active boosters.
class GameBoostersTimersWindow final : public Component {
public:
    struct BoosterImage {
        Cinder::GameBoosterID GameBoosterID{};
        Ref<Label> TimerText;
        Ref<SceneObject> TimerParent;
    };

    std::vector<BoosterImage> boosterImagesTimers;

    /// A timer shows while its time is above 0.
    void SetTimer(int seconds, GameBoosterID gameBoosterID);
    void Remove(GameBoosterID gameBoosterID) { SetTimer(-1, gameBoosterID); }

    void OnCreate() override;

private:
    void RefreshImage(const BoosterImage& boosterImage) const;

    int currentSecondsValue = 0;
};

}  // namespace Cinder
