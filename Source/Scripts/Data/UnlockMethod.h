#pragma once

namespace Cinder {

/// How a locked zone of the city is opened.
enum class UnlockMethod {
    For_Money = 0,
    For_Mission = 1,                ///< By the game's progress alone.
    Only_For_Reward_Ad = 2,         ///< A VIP zone: open for a while after an ad, and never saved.
    Additionaly_For_Reward_Ad = 3,  ///< Has no lock icon, so no zone may use it.
    For_Mission_Or_Reward = 4,
};

}  // namespace Cinder
