#pragma once

#include <vector>
#include "Engine/UI/Image.h"

namespace Cinder {

/// The gauge over a fire. It shows while the fire keeps changing, and fades soon after.
class FireSpriteComponent final : public Component {
public:
    /// Its fill shows how much of the fire is left.
    Ref<Image> image;

    bool IsVisible() const { return isVisible; }
    void SetVisible(bool value);
    void SetFill(float value) { image->SetFill(value); }

    void OnCreate() override;

private:
    void GatherImages();
    void SetColor(Color color);

    bool isVisible = false;
    std::vector<Ref<Image>> images;
    Tween lastVisibleTweener;
    Tween disableTweener;
};

}  // namespace Cinder
