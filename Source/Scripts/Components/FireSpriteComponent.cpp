/*
 * Fades the images below this object in and out together by their tint. Showing them also starts a
 * timer that hides them again after two seconds, and further calls while they are shown only
 * restart it.
 */
#include "Scripts/Components/FireSpriteComponent.h"

namespace Cinder {

namespace {

constexpr float fadeSeconds = 0.25f;
constexpr float lingerSeconds = 2;
constexpr Color shown{1};
constexpr Color hidden{1, 1, 1, 0};

}  // namespace

void FireSpriteComponent::OnCreate() {
    GatherImages();
    SetColor(hidden);
}

void FireSpriteComponent::SetVisible(bool value) {
    // Called in every frame of spraying, which should not cost two new tweens each time.
    if (value && isVisible) return disableTweener.Restart();

    // A leftover fade would write the same tints as the new one, and a leftover timer could hide
    // the images early.
    lastVisibleTweener.Kill();
    disableTweener.Kill();
    isVisible = value;
    GatherImages();
    // Starting from the first image's present tint lets an interrupted fade turn back without a
    // jump. at() throws if no image was found.
    lastVisibleTweener = Tweens::Value(*this, images.at(0)->Tint, value ? shown : hidden, fadeSeconds,
                                       [this](Color color) { SetColor(color); });
    if (value) disableTweener = After(lingerSeconds, [this] { SetVisible(false); });
}

void FireSpriteComponent::GatherImages() {
    if (!images.empty()) return;
    for (Image* found : Object().FindAllBelow<Image>()) images.emplace_back(found);
}

void FireSpriteComponent::SetColor(Color color) {
    for (const Ref<Image>& entry : images) entry->Tint = color;
}

}  // namespace Cinder
