#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Scripts/Data/CurrentControl.h"

namespace Cinder {

class Helper;
class Player;

template <class T>
struct ObjectImproveData {
    int ImproveLevel = 0;
    Template<T> ImproveObject;
};

template <class T>
struct ObjectSpawnData {
    Cinder::ObjectImproveData<T> ObjectImproveData;
    Cinder::Pose Pose;
};

template <class T>
struct TransportImproveData {
    CurrentControl TransportID{};
    std::vector<ObjectImproveData<T>> ImproveLevels;
};

/// The model of each improvement level. A level that is not listed gets the last entry; an empty list throws
/// std::out_of_range.
class ImprovingObjects {
public:
    std::vector<TransportImproveData<Player>> TransportImproveLevels;
    std::vector<ObjectImproveData<Player>> PlayerImproveLevels;
    std::vector<ObjectSpawnData<SceneObject>> FireBaseImproveLevels;
    std::vector<ObjectImproveData<Helper>> HelpersImproveLevels;

    /// The first level stands in the city and has no entry.
    int MaxFireBaseLevel() const { return static_cast<int>(FireBaseImproveLevels.size()) + 1; }

    const ObjectImproveData<Player>& GetPlayerImproveData(int level) const;
    const ObjectImproveData<Helper>& GetHelperImproveData(int level) const;
    const ObjectSpawnData<SceneObject>& GetFireBaseImproveData(int level) const;

    /// Null for a vehicle that is not listed.
    const ObjectImproveData<Player>* GetTransportImproveData(CurrentControl control, int level) const;
};

}  // namespace Cinder
