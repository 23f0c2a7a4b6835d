/*
 * Flattens the revenue asset into one row per country and placement, with a separate list for each
 * genre that is built on the first call and kept for the rest of the run.
 */
#include "Quillet/ConfRevenues.h"

#include "Engine/Core/Asset.h"

namespace Cinder::Quillet {
namespace {

std::vector<ConfRevenueItem> ReadGenre(std::string_view genre) {
    const AssetValue table = Assets::Load("Quillet/Revenues.json")[genre];
    std::vector<ConfRevenueItem> rows;
    for (const auto& [country, placements] : table["countries"].Members()) {
        const std::optional<AssetValue> known = table["known"].Find(country);
        for (const std::string& placement : placements.AsList<std::string>()) {
            // The choice is made per placement: a country with known figures for some placements
            // still takes the placeholder for one it lacks.
            const AssetValue values = known && known->Has(placement) ? *known : table["placeholders"];
            rows.push_back({country, placement, values[placement].As<float>()});
        }
    }
    return rows;
}

}  // namespace

const std::vector<ConfRevenueItem>& ConfRevenues::revenues_HC() {
    static const std::vector<ConfRevenueItem> rows = ReadGenre("Hypercasual");
    return rows;
}

const std::vector<ConfRevenueItem>& ConfRevenues::revenues_IDLE() {
    static const std::vector<ConfRevenueItem> rows = ReadGenre("Idle");
    return rows;
}

}  // namespace Cinder::Quillet
