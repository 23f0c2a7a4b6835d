#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

/// Lets a designer try a growth curve on a house: the space key grows it from nothing and shrinks it again.
class TempScriptHouseScaler : public Component {
public:
    Curve scalingCurve;

    void OnCreate() override { Shrink(); }

private:
    static constexpr float growDuration = 1;

    void OnFrame() override;
    void ChangeScale();
    void Shrink();

    bool scaleIsZero = false;
};

}  // namespace Cinder
