#pragma once

#include <optional>

namespace Cinder {

/// What a body fixes of its jet, whatever the jet's strength.
struct ExtinguisherOverrideParams {
    std::optional<float> Angle;
};

}  // namespace Cinder
