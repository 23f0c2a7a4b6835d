#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Cinder {

/// A design-time aid that slides a sprite against its mask to show a fill. It does nothing while the game runs.
class WorldFillSpriteComponent : public Component {
public:
    float _fill = 0;
    float _spriteScale = 1;
    Ref<SceneObject> _mask;
    Ref<SceneObject> _sprite;

    /// For whoever edits the values above.
    void ApplyFill() const {
        const Vec3 offset = Axis::Up * _fill * _spriteScale;
        _mask->SetLocalPosition(-offset);
        _sprite->SetLocalPosition(offset);
    }
};

}  // namespace Cinder
