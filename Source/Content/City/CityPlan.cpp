/*
 * Reads the city's assets into a CityPlan and refuses a plan that does not hold together. Load
 * gathers the files, and Read does the checking, so it also works on values that come from
 * elsewhere. The grid is read first because the plots are read against it; the base and the unlock
 * order follow because both look up plots by name.
 */
#include "Content/City/CityPlan.h"

#include <algorithm>
#include <filesystem>

#include "Content/City/PlanValues.h"
#include "Content/City/PlotReader.h"
#include "Content/City/PropReader.h"

namespace Cinder {
namespace {

using namespace PlanValues;

constexpr int mostPlotsInARow = 8;

// The harbour keeps off the first and the last column: with 5 columns it may be in 1 to 3, and
// with fewer than 3 no column fits.
CityGrid ReadGrid(const AssetValue& city) {
    CityGrid grid{.Size = {city["columns"].Within(1, mostPlotsInARow), city["rows"].Within(1, mostPlotsInARow)}};
    if (const auto harbour = city.Find("harbour")) {
        harbour->AllowOnly({"column", "shore"});
        grid.Harbour = {.Column = (*harbour)["column"].Within(1, grid.Size.x - 2),
                        .Shore = (*harbour)["shore"].Within(0.0f, CityGrid::PlotArea.Max.y)};
    }
    return grid;
}

SpotPlan ReadSpot(const AssetValue& entry) {
    entry.AllowOnly({"area", "color", "label", "sign"});
    return {ReadRect(entry["area"]), ReadColor(entry["color"]), entry["label"].As<std::string>(),
            entry.Has("sign") ? ReadModelName(entry["sign"]) : ""};
}

// Expects the plots to be in `plan` already. The base's plot must be open from the start and have
// a hydrant.
BasePlan ReadBase(const AssetValue& entry, const CityPlan& plan) {
    entry.AllowOnly({"plot", "stationLevels", "stationAt", "playerShop", "garage", "helpers", "monument", "rewardAd",
                     "rewardPeople", "helperSpots"});
    BasePlan base{.Plot = entry["plot"].As<std::string>(),
                  .StationPosition = ReadPoint(entry["stationAt"]),
                  .PlayerShop = ReadSpot(entry["playerShop"]),
                  .Garage = ReadSpot(entry["garage"]),
                  .Helpers = ReadSpot(entry["helpers"]),
                  .Monument = ReadSpot(entry["monument"]),
                  .RewardAd = ReadSpot(entry["rewardAd"]),
                  .RewardPeople = ReadProps(entry["rewardPeople"].Items()),
                  .HelperSpots = ReadPoints(entry["helperSpots"])};
    for (const AssetValue& model : OneOrMore(entry["stationLevels"]))
        base.StationModels.push_back(ReadModelName(model));
    if (base.HelperSpots.empty()) entry["helperSpots"].Fail("at least one point");

    const PlotPlan* plot = plan.FindPlot(base.Plot);
    if (plot == nullptr || plot->Unlock || plot->Hydrants.empty()) {
        entry["plot"].Fail("a plot that is always open and has a hydrant");
    }
    return base;
}

// A plot without an unlock is never locked, so it has no place in the order either.
bool IsOpenedByProgress(const PlotPlan& plot) {
    return plot.Unlock && !plot.Unlock->IsVip();
}

/// Money and ads only open a zone early: one missing from the order could leave a player without a fire.
std::vector<std::string> ReadOrder(const AssetValue& list, const CityPlan& plan) {
    // The first loop refuses unknown, VIP and repeated names, the second looks for zones left out,
    // so the result holds each zone opened by progress exactly once. For zones A and B, the list
    // A, A fails at its second item and the list A fails for want of B.
    std::vector<std::string> order;
    for (const AssetValue& item : list.Items()) {
        std::string name = item.As<std::string>();
        const PlotPlan* plot = plan.FindPlot(name);
        if (plot == nullptr || !IsOpenedByProgress(*plot)) item.Fail("an unlockable zone other than a VIP one");
        if (std::ranges::count(order, name) > 0) item.Fail("each zone only once");
        order.push_back(std::move(name));
    }
    for (const PlotPlan& plot : plan.Plots) {
        if (IsOpenedByProgress(plot) && std::ranges::count(order, plot.Name) == 0) {
            list.Fail("every zone but the VIP ones, also " + plot.Name);
        }
    }
    return order;
}

}  // namespace

CityPlan CityPlan::Load() {
    NamedList<AssetValue> plots;
    for (const std::string& file : Assets::List("City/Zones", ".json")) {
        // The file name without its extension becomes the plot's name, by which the base and the
        // order refer to it: Park.json is "Park".
        plots.Add(std::filesystem::path(file).stem().string(), Assets::Load(file));
    }
    return Read(Assets::Load("City/City.json"), plots);
}

CityPlan CityPlan::Read(const AssetValue& city, const NamedList<AssetValue>& plots) {
    city.AllowOnly({"columns", "rows", "harbour", "base", "order"});
    CityPlan plan{.Grid = ReadGrid(city)};

    PlotReader reader(plan.Grid);
    for (const auto& [name, file] : plots) plan.Plots.push_back(reader.Read(name, file));
    // A grid of 4 columns and 3 rows needs 12 files.
    if (std::ssize(plan.Plots) != plan.Grid.Size.x * plan.Grid.Size.y) city["rows"].Fail("a file for every plot");

    plan.Base = ReadBase(city["base"], plan);
    plan.Order = ReadOrder(city["order"], plan);
    return plan;
}

// Null for an unknown name. The pointer leads into `Plots`, so it is good only until that list
// changes.
const PlotPlan* CityPlan::FindPlot(std::string_view name) const {
    const auto plot = std::ranges::find(Plots, name, &PlotPlan::Name);
    return plot != Plots.end() ? &*plot : nullptr;
}

}  // namespace Cinder
