/*
 * Turns an asset into the shops' price data and calculates prices from it. Read fills both lists,
 * then refuses the asset unless the required pieces each occur once, so the getters can find those
 * by a plain search. An entry from GetImproveData converts implicitly to PieceImproveData, which
 * the static calculations take. These use no shared state: they choose a fixed first price, a
 * geometric curve or a linear one, and pass the curve's result through ToPrice.
 */
#include "Scripts/DesignData/ImprovesData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Errors.h"
#include "Scripts/DesignData/ReadEnum.h"
#include "Scripts/Extensions/MathExtensions.h"

namespace Cinder {
namespace {

constexpr int priceStep = 50;
constexpr int largestAmount = 100'000'000;

/// Toward zero, and within what an int can hold.
int Truncated(double value) {
    // NaN can arise from a huge curve: a multiplier of 100'000'000 to the power 5 overflows a
    // float to infinity, and infinity times a start price of 0 is NaN.
    return std::isnan(value) ? 0 : RoundToEven(std::trunc(value));
}

// Drops the fraction first, then the rest above a multiple of 50: 337.5 becomes 337 and then 300,
// and anything from 0 to below 50 becomes 0.
int ToPrice(double value) {
    return MathExtensions::RoundNumber(Truncated(value), priceStep);
}

// Each purchase multiplies the price once more: 100 with multiplier 1.5 costs 337.5 after 3, so
// 300. A count of -1 is free; the power would otherwise divide the start price by the multiplier.
int GeometricPrice(float startPrice, float multiplier, int count) {
    return count == -1 ? 0 : ToPrice(std::pow(multiplier, static_cast<float>(count)) * startPrice);
}

// Returns a reference into the list itself, so it lasts only as long as the list stays unchanged.
template <class Pieces, class Key>
const auto& FindPiece(const Pieces& pieces, Key id) {
    const auto piece = std::ranges::find(pieces, id, &Pieces::value_type::PieceID);
    if (piece == pieces.end()) throw KeyNotFoundError();
    return *piece;
}

template <class T>
T ReadAmount(const AssetValue& value) {
    return value.Within<T>(0, largestAmount);
}

// T follows from the fallback's type: 0.0f reads a float, 0 an int.
template <class T>
T ReadAmount(const AssetValue& entry, std::string_view name, T fallback) {
    return entry.Has(name) ? ReadAmount<T>(entry[name]) : fallback;
}

KeyedPieceImproveData<CharacteristicID> ReadImprovement(const AssetValue& entry) {
    entry.AllowOnly({"PieceID", "OverridableFirstPrice", "StartPrice", "NextPriceMultiplier", "NextPriceDelta",
                     "ImproveDelta", "ImproveDeltaMultiplier"});
    return {.PieceID = ReadEnum<CharacteristicID>(entry["PieceID"]),
            .OverridableFirstPrice = entry.Get("OverridableFirstPrice", -1),
            .StartPrice = ReadAmount<float>(entry["StartPrice"]),
            .NextPriceMultiplier = ReadAmount(entry, "NextPriceMultiplier", 0.0f),
            .NextPriceDelta = ReadAmount(entry, "NextPriceDelta", 0.0f),
            .ImproveDelta = ReadAmount<float>(entry["ImproveDelta"]),
            .ImproveDeltaMultiplier = ReadAmount(entry, "ImproveDeltaMultiplier", 1.0f)};
}

KeyedPieceBuyData<CurrentControl> ReadTransportPrice(const AssetValue& entry) {
    entry.AllowOnly({"PieceID", "Price"});
    return {ReadEnum<CurrentControl>(entry["PieceID"]), ReadAmount<int>(entry["Price"])};
}

PieceBuyData ReadPriceCurve(const AssetValue& entry) {
    entry.AllowOnly({"OverridableFirstPrice", "StartPrice", "NextPriceMultiplier", "NextPriceDelta"});
    return {.OverridableFirstPrice = entry.Get("OverridableFirstPrice", -1),
            .StartPrice = ReadAmount<int>(entry["StartPrice"]),
            .NextPriceMultiplier = ReadAmount(entry, "NextPriceMultiplier", 0.0f),
            .NextPriceDelta = ReadAmount(entry, "NextPriceDelta", 0)};
}

}  // namespace

std::shared_ptr<const ImprovesData> ImprovesData::Read(const AssetValue& asset) {
    asset.AllowOnly({"ImproveData", "TransportBuyData", "HelpersImproveData", "HelperBuyPrice"});
    auto data = std::make_shared<ImprovesData>();
    for (const AssetValue& entry : asset["ImproveData"].Items()) data->ImproveData.push_back(ReadImprovement(entry));
    for (const AssetValue& entry : asset["TransportBuyData"].Items()) {
        data->TransportBuyData.push_back(ReadTransportPrice(entry));
    }
    ExpectEachOnce(asset["ImproveData"], "PieceID", ValuesOf<CharacteristicID>());
    // Only these two vehicles must be priced. For another control, GetTransportBuyData throws
    // unless the asset happens to list it.
    ExpectEachOnce(asset["TransportBuyData"], "PieceID",
                   std::array{CurrentControl::Car_Player, CurrentControl::Helicopter_Player});
    data->HelpersImproveData = ReadPriceCurve(asset["HelpersImproveData"]);
    data->HelperBuyPrice = ReadPriceCurve(asset["HelperBuyPrice"]);
    return data;
}

const KeyedPieceImproveData<CharacteristicID>& ImprovesData::GetImproveData(CharacteristicID id) const {
    return FindPiece(ImproveData, id);
}

const KeyedPieceBuyData<CurrentControl>& ImprovesData::GetTransportBuyData(CurrentControl control) const {
    return FindPiece(TransportBuyData, control);
}

int ImprovesData::CalculateCurrentPrice(const PieceImproveData& data, int improvesCount) {
    // The first price is returned as it stands, without rounding to the price step: 75 stays 75.
    if (improvesCount == 0 && data.OverrtidableFirstPrice >= 0) return data.OverrtidableFirstPrice;
    // A multiplier other than 0 takes precedence, and NextPriceDelta is then ignored.
    if (data.NextPriceMultiplier != 0) return GeometricPrice(data.StartPrice, data.NextPriceMultiplier, improvesCount);
    return ToPrice(data.StartPrice + data.NextPriceDelta * static_cast<float>(improvesCount));
}

int ImprovesData::CalculateCurrentPrice(const PieceBuyData& data, int buyCount) {
    if (buyCount == 0 && data.OverridableFirstPrice >= 0) return data.OverridableFirstPrice;
    if (data.NextPriceMultiplier != 0) {
        return GeometricPrice(static_cast<float>(data.StartPrice), data.NextPriceMultiplier, buyCount);
    }
    // The product is taken in double, because an int would overflow at a step of 100'000'000 and
    // 22 purchases.
    return ToPrice(data.StartPrice + static_cast<double>(data.NextPriceDelta) * buyCount);
}

// Unlike prices, steps keep single units: a delta of 10 with multiplier 1.5 gives 22.5 for number
// 3, so 22. Number 0 adds nothing.
int ImprovesData::CalculateDeltaImprove(const PieceImproveData& data, int improveNumber) {
    return Truncated(
        MathExtensions::GetGeometricProgressionNumber(data.ImproveDelta, data.ImproveDeltaMultiplier, improveNumber));
}

}  // namespace Cinder
