#include "Content/Scenes.h"

namespace Cinder {

std::vector<std::function<void()>> ShippedScenes() {
    return {};
}

}  // namespace Cinder
