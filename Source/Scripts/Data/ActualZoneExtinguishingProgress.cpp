/*
 * Adds up progress and tells listeners of each new level, then of completion when the bar is full.
 */
#include "Scripts/Data/ActualZoneExtinguishingProgress.h"

#include "Engine/Math/Math.h"

namespace Cinder {

void ActualZoneExtinguishingProgress::AddProgress(float progress) {
    // For example, 0.7 plus 0.5 is held at 1.
    currentProgress = Clamp01(currentProgress + progress);
    OnProgressChange.Raise(currentProgress);
    if (IsComplete()) OnComplete.Raise();
}

void ActualZoneExtinguishingProgress::ResetProgress() {
    currentProgress = 0;
    OnProgressChange.Raise(currentProgress);
}

}  // namespace Cinder
