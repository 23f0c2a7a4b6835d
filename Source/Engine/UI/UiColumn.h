#pragma once

#include "Engine/UI/UiRect.h"

namespace Cinder {

/// Stacks its active children downwards from their anchor, so that one which is hidden leaves no gap.
class UiColumn final : public Component {
public:
    /// From one child to the next, in canvas units.
    explicit UiColumn(float rowPitch) : pitch(rowPitch) {}

private:
    void OnLateFrame() override {
        Vec2 offset;
        for (const auto& child : Object().Children()) {
            if (!child->IsActive()) continue;
            child->Get<UiRect>().SetOffset(offset);
            offset.y -= pitch;
        }
    }

    float pitch;
};

}  // namespace Cinder
