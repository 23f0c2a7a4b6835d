/*
 * Replaces a pointer's fades with new ones for its images.
 */
#include "Scripts/Extensions/PointersExtensions.h"

#include "Engine/UI/Image.h"
#include "Scripts/Components/UIPointer.h"

namespace Cinder::PointersExtensions {

void SetPointerActive(UIPointer& pointer, std::vector<Tween>& tweens, bool visible, std::function<void()> callback) {
    constexpr float fadeDuration = 1;

    // Old fades end first, or they would compete with the new ones over the same images.
    for (const Tween& tween : tweens) tween.Kill();
    tweens.clear();
    for (const auto& image : pointer.Images) tweens.push_back(image->FadeTo(visible ? 1 : 0, fadeDuration));
    // Attached to one fade, so it runs once rather than once per image.
    if (callback && !tweens.empty()) tweens.front().OnComplete(std::move(callback));
}

}  // namespace Cinder::PointersExtensions
