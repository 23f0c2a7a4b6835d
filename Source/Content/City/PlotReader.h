#pragma once

#include <set>
#include <string>

#include "Content/City/CityPlan.h"

namespace Cinder {

/// Reads the files of a city's plots, and sees to it that no two claim the same place, name or id.
class PlotReader {
public:
    explicit PlotReader(const CityGrid& cityGrid) : grid(cityGrid) {}

    PlotPlan Read(std::string name, const AssetValue& file);

private:
    Cell ReadPlace(const AssetValue& value);
    UnlockPlan ReadUnlock(const AssetValue& entry);
    HousePlan ReadHouse(const AssetValue& entry, const PlotPlan& plot);
    FireZonePlan ReadFireZone(const AssetValue& entry, const PlotPlan& plot);
    void ReadNamedPoints(const AssetValue& entries, PlotPlan& plot);

    /// Fails at `where` if that `kind` of thing already has this `key`.
    void Claim(std::string_view kind, const std::string& key, const AssetValue& where);

    const CityGrid& grid;
    std::set<std::pair<std::string, std::string>> claimed;
};

}  // namespace Cinder
