/*
 * Looks up the model for a level in the tables of ImprovingObjects, leaving the fallback for
 * unlisted levels to EntryOfLevel. Results refer into those tables, so changing a table can
 * invalidate them.
 */
#include "Scripts/DesignData/ImprovingObjects.h"

#include "Scripts/DesignData/LevelLookup.h"

namespace Cinder {

const ObjectImproveData<Player>& ImprovingObjects::GetPlayerImproveData(int level) const {
    return EntryOfLevel(PlayerImproveLevels, level, &ObjectImproveData<Player>::ImproveLevel);
}

const ObjectImproveData<Helper>& ImprovingObjects::GetHelperImproveData(int level) const {
    return EntryOfLevel(HelpersImproveLevels, level, &ObjectImproveData<Helper>::ImproveLevel);
}

const ObjectSpawnData<SceneObject>& ImprovingObjects::GetFireBaseImproveData(int level) const {
    // The level sits one struct deeper here, out of reach of a single member pointer. If no entry
    // has level 1, asking for it yields the last entry.
    return EntryOfLevel(FireBaseImproveLevels, level,
                        [](const auto& entry) { return entry.ObjectImproveData.ImproveLevel; });
}

const ObjectImproveData<Player>* ImprovingObjects::GetTransportImproveData(CurrentControl control, int level) const {
    const auto transport =
        std::ranges::find(TransportImproveLevels, control, &TransportImproveData<Player>::TransportID);
    // Only an unknown vehicle gives null; a listed one with no levels still throws.
    if (transport == TransportImproveLevels.end()) return nullptr;
    return &EntryOfLevel(transport->ImproveLevels, level, &ObjectImproveData<Player>::ImproveLevel);
}

}  // namespace Cinder
