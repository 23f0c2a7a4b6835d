#pragma once

#include <utility>

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"

namespace Cinder::ButtonExtensions {

/// Makes a button clickable or not, and dims its first label while it is not.
inline void SetClickable(Button& button, bool value) {
    constexpr float dimmed = 0.5f;
    if (std::exchange(button.Interactable, value) == value) return;
    if (auto* caption = button.Object().FindBelow<Label>()) caption->SetAlpha(value ? 1 : dimmed);
}

}  // namespace Cinder::ButtonExtensions
