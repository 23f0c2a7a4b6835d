#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

class Label;

/// Shows the frame rate in the top left corner. Outside a development build it does nothing.
class SC_FPSCounter final : public Component {
public:
    float updateInterval = 0.5f;

    void OnCreate() override;
    void OnStart() override;

private:
    void OnFrame() override;

    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float fps = 0;
    Ref<Label> label;
};

}  // namespace Cinder
