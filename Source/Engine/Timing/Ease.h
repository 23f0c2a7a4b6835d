#pragma once

namespace Cinder {

enum class Ease { Linear, OutQuad, InOutSine, InOutQuint, OutBack };

/// Maps the share of time passed, 0..1, to the share of the way covered.
float Eased(Ease ease, float time);

}  // namespace Cinder
