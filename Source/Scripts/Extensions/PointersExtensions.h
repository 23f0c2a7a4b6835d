#pragma once

#include <functional>
#include <vector>

#include "Engine/Timing/Tween.h"

namespace Cinder {
class UIPointer;
}

namespace Cinder::PointersExtensions {

/// Fades a screen pointer in or out from wherever the fades in `tweens` have got, and puts the new ones there.
void SetPointerActive(UIPointer& pointer, std::vector<Tween>& tweens, bool visible,
                      std::function<void()> callback = nullptr);

}  // namespace Cinder::PointersExtensions
