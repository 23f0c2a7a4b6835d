/*
 * Keeps a source in the current Scenery's list from when it is enabled until it is disabled.
 */
#include "Engine/Rendering/Billboard.h"

#include "Engine/Rendering/Scenery.h"

namespace Cinder {

void BillboardSource::OnEnable() {
    Scenery::Current().BillboardSources.push_back(this);
}

void BillboardSource::OnDisable() {
    std::erase(Scenery::Current().BillboardSources, this);
}

}  // namespace Cinder
