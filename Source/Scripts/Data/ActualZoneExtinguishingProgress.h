#pragma once

#include "Engine/Core/Event.h"
#include "Tornel/Patterns/MemberList.h"

namespace Cinder {

/// The fill level, 0..1, of the progress bar of the zone group being worked on.
class ActualZoneExtinguishingProgress {
public:
    Event<float> OnProgressChange;
    Event<> OnComplete;

    float CurrentProgress() const { return currentProgress; }
    bool IsComplete() const { return currentProgress >= completeFrom; }

    void AddProgress(float progress);
    void ResetProgress();

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("currentProgress", currentProgress, Tornel::Range<float>{0, 1});
    }

private:
    static constexpr float completeFrom = 0.999f;  // a sum of equal shares may fall just short of 1

    float currentProgress = 0;
};

}  // namespace Cinder
