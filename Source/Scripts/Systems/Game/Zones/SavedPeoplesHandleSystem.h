#pragma once

#include "Engine/Scene/Template.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class PointersUIScreen;
class SavedPeopleComponent;
struct FireSourcesLockedPeople;

/// Plays the rescue of a trapped person and counts it. Those who are free when it starts were counted in an earlier
/// run, and are only put where their way out ends.
class SavedPeoplesHandleSystem final : public Tornel::GameSystemWithScreen<PointersUIScreen> {
public:
    /// It grows from the scale it is built with to 1 as it rises.
    Template<> plusOneIconTemplate;

    /// Eases each leg of the way out.
    Curve moveCurve;

    void OnInit() override;

private:
    static constexpr float runSpeed = 1;
    static constexpr float turnDuration = 0.3f;
    static constexpr float iconDuration = 2.5f;
    static constexpr Vec3 iconRise{120, 400, 0};
    static constexpr Vec3 emojiOffset{0, 2, 0};

    void MovePeople(FireSourcesLockedPeople& lockedPeople);
    void CreateEmojies(SavedPeopleComponent& savedPeople, Vec2 screenPosition);
};

}  // namespace Cinder
