#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Template.h"

namespace Cinder {

class ComingHouseComponent;
struct FireSourcesData;
class FireZone;
class GameZoneBoundsComponent;
class SavedPeopleComponent;
class UnlockableZoneComponent;
class WayCreator;

/// Values under the names that the city plan gives them, in the plan's order.
template <class T>
class NamedList {
public:
    void Add(std::string name, T value) { entries.emplace_back(std::move(name), std::move(value)); }

    const T* Find(std::string_view name) const {
        for (const auto& [key, value] : entries) {
            if (key == name) return &value;
        }
        return nullptr;
    }

    /// Throws KeyNotFoundError where Find gives null.
    const T& operator[](std::string_view name) const {
        const T* value = Find(name);
        if (value == nullptr) throw KeyNotFoundError("The city has nothing named " + std::string(name));
        return *value;
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<std::pair<std::string, T>> entries;
};

/// What the city takes from the rest of the content.
struct CitySettings {
    std::shared_ptr<const FireSourcesData> FireLevels;

    /// The trapped people are made from these in turn.
    std::vector<Template<SavedPeopleComponent>> TrappedPeople;
};

/// The volumes of the base plot.
struct BaseVolumes {
    Ref<GameZoneBoundsComponent> PlayerShop;
    Ref<GameZoneBoundsComponent> Garage;
    Ref<GameZoneBoundsComponent> Helpers;
    Ref<GameZoneBoundsComponent> Monument;
    Ref<GameZoneBoundsComponent> FireBase;
    Ref<GameZoneBoundsComponent> RewardAd;
    Ref<GameZoneBoundsComponent> Hydrant;
};

/// A house that can be walked into.
struct CityHouse {
    Ref<ComingHouseComponent> House;

    /// Bars the doorway while it is active; built inactive. Empty for a house that the plan gives none.
    Ref<SceneObject> DoorBlocker;
};

/// The built city: whatever of it the systems are wired to. It stands as it does after the tutorial.
struct City {
    /// Among them the tutorial's: Yard, CottageHouse, CottageGarden, MarketStreet, MarketStalls and Park. A fire zone's
    /// object stands on the ground in the middle of its volume, and its sources are its children in the plan's order.
    NamedList<Ref<FireZone>> FireZones;

    /// Among them the tutorial's: Cottages, Market and Park.
    NamedList<Ref<UnlockableZoneComponent>> Zones;

    /// Every zone but the VIP one, the tutorial's first.
    std::vector<Ref<UnlockableZoneComponent>> UnlockOrder;

    /// The fire zones that belong to no unlockable zone and burn from the start.
    std::vector<Ref<FireZone>> StartZones;

    BaseVolumes Volumes;

    /// The group that stands at the reward-ad spot.
    Ref<SceneObject> RewardPeople;

    /// The tutorial's is CottageHouse.
    NamedList<CityHouse> Houses;

    Ref<WayCreator> Ways;

    /// The fire station at level 1, and the templates of levels 2 and up, all of which stand at FireBasePose.
    Ref<SceneObject> FireBase;
    std::vector<Template<>> FireBaseUpgrades;
    Pose FireBasePose;

    /// The children of these mark where saved helpers start, and where people run to from a zone that opens.
    Ref<SceneObject> HelperStartSpots;
    Ref<SceneObject> RunningPeopleTargets;

    /// PlayerStart, EngineStart, HelicopterStart, Helipad, HelperSpawn, TutorialHouseDoor, and whatever else the plan
    /// names. The middle of a volume on the ground is its object's position.
    NamedList<Pose> Points;

    /// What lies within the invisible boundary.
    Bounds Limits;

    Vec3 Point(std::string_view name) const { return Points[name].Position; }
};

/// Builds the city of `Assets/City` into the current scene and bakes its walkable surface. Call it within
/// Scene::Build. A wrong plan throws AssetError.
City BuildCity(const CitySettings& settings);

}  // namespace Cinder
