#pragma once

#include <vector>

#include "Content/City/CityPlan.h"

namespace Cinder {

class HouseRoofComponent;
class UnlockZoneDoorsOpenComponent;
struct FireSourcesLockedPeople;

/// Builds one plot, and enters what the systems are wired to into the City.
///
/// A locked plot's scenery is scaled to nothing and switched off, each prop about its own foot. So whatever is read at
/// creation (volumes, sources, paths) stands beside the props, never below them.
class PlotBuilder {
public:
    PlotBuilder(SceneObject& parent, const CityPlan& cityPlan, const PlotPlan& plotPlan,
                const CitySettings& citySettings, City& built);

    void Build();

    /// What does not count for the walkable surface: it is gone or stands open when the plot is in play.
    const std::vector<const SceneObject*>& Passable() const { return passable; }

private:
    void BuildLock();
    void BuildHouse(const HousePlan& house);
    void BuildProp(const PropPlan& prop);
    GameZoneBoundsComponent& BuildHydrant(Vec3 position);
    void BuildFireZone(const FireZonePlan& fireZone);
    FireSourcesLockedPeople BuildTrappedPerson(const TrappedPersonPlan& person, size_t index);

    /// Hides it until the plot is unlocked.
    void Grow(SceneObject& scenery);

    /// The roof part of that name, or the plot for an empty one.
    SceneObject& Shelter(const std::string& roof) const;

    const CityPlan& plan;
    const PlotPlan& plot;
    const CitySettings& settings;
    City& city;
    SceneObject& root;
    UnlockableZoneComponent* zone = nullptr;
    NamedList<HouseRoofComponent*> roofs;
    std::vector<const SceneObject*> passable;
};

}  // namespace Cinder
