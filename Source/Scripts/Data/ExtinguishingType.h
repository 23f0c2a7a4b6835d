#pragma once

namespace Cinder {

/// Who sprays.
enum class ExtinguishingType { Player = 0, Car = 1, Helper = 2, Helicopter = 3 };

}  // namespace Cinder
