#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/AppStatic.h"
#include "Engine/Scene/Component.h"

namespace Cinder::Quillet {

/// Counts the minutes of game time over all starts, and reports each milestone once. It outlives scene loads.
class PlaytimeAchivements final : public Component {
public:
    struct PlaytimeAchivement {
        std::string ValueString() const;
        std::string ValueWithoutComma() const;

        float Value = 0;  ///< In minutes.
        bool Achived = false;
        int NumberOfAchivement = 0;
    };

    static constexpr std::string_view PLAY_TIME_KEY = "PLAY_TIME_KEY";

    /// Reserved for marking a first event.
    static constexpr std::string_view IS_SENT_FIRST_EVENT = "IS_SENT_FIRST_EVENT";

    PlaytimeAchivements();

    std::vector<PlaytimeAchivement> Achivements;

    void CheckPlayTimeAchievements(int playTimeMinutes);
    void HandlePlaytimeAchivement(PlaytimeAchivement& achivement, int playTimeMinutes) const;

    void OnCreate() override;
    void OnDestroy() override { StorePlayTime(); }

private:
    void OnFrame() override;
    void StorePlayTime() const;

    /// Seconds towards the next minute.
    static inline AppStatic<float> oneMin;

    int playTime = 0;  // in seconds
};

}  // namespace Cinder::Quillet
