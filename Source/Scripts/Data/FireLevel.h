/*
 * Numbers the fire levels from 1, so zero names no level.
 */
#pragma once

namespace Cinder {

enum class FireLevel { Level_1 = 1, Level_2 = 2, Level_3 = 3, Level_4 = 4, Level_5 = 5, For_Tutorial = 6 };

}  // namespace Cinder
