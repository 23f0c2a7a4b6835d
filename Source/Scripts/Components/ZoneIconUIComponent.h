#pragma once

#include "Engine/UI/Image.h"

namespace Cinder {

/// Shows over a burning zone which body it needs.
class ZoneIconUIComponent final : public Component {
public:
    Ref<UiRect> TargetTransform;
    Ref<Cinder::Image> Image;
};

}  // namespace Cinder
