#pragma once

namespace Cinder {

/// Which flame a source shows. Its zone turns the first two into one of the last two.
enum class FirePlacement { From_Fire_Zone = 0, From_Height = 1, Ground = 2, House = 3 };

}  // namespace Cinder
