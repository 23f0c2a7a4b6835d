/*
 * Lists the builders so that their positions match the scene indices.
 */
#include "Content/Scenes.h"

#include "Content/GameScene.h"
#include "Content/LoadingScene.h"

namespace Cinder {

std::vector<std::function<void()>> ShippedScenes() {
    return {BuildLoadingScene, BuildGameScene};
}

}  // namespace Cinder
