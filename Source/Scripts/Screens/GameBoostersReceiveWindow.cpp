/*
 * Picks which booster's part of the window is visible.
 */
#include "Scripts/Screens/GameBoostersReceiveWindow.h"

#include "Engine/Scene/SceneObject.h"

namespace Cinder {

void GameBoostersReceiveWindow::SetBoosterWindowActive(GameBoosterID gameBoosterID, bool value) const {
    for (const BoosterWindow& window : BoosterWindows) {
        // With value false, a match gives true == false and is hidden.
        window.WindowParent->SetActive((window.GameBoosterID == gameBoosterID) == value);
    }
}

}  // namespace Cinder
