#pragma once

#include <memory>
#include <vector>

#include "Scripts/Data/CharacteristicID.h"
#include "Scripts/Data/CurrentControl.h"

namespace Cinder {

class AssetValue;

/// The price curve and the steps of one improvement.
struct PieceImproveData {
    int OverrtidableFirstPrice = -1;  ///< From 0 up, it is the price of the first purchase.
    float StartPrice = 0;
    float NextPriceMultiplier = 0;  ///< 0 selects the linear curve, which rises by NextPriceDelta.
    float NextPriceDelta = 0;
    float ImproveDelta = 0;
    float ImproveDeltaMultiplier = 1;
};

template <class Key>
struct KeyedPieceImproveData {
    Key PieceID{};
    int OverridableFirstPrice = -1;
    float StartPrice = 0;
    float NextPriceMultiplier = 0;
    float NextPriceDelta = 0;
    float ImproveDelta = 0;
    float ImproveDeltaMultiplier = 1;

    operator PieceImproveData() const {
        return {OverridableFirstPrice, StartPrice,   NextPriceMultiplier,
                NextPriceDelta,        ImproveDelta, ImproveDeltaMultiplier};
    }
};

/// The price curve of something that is bought again and again; its members mean what PieceImproveData's do.
struct PieceBuyData {
    int OverridableFirstPrice = -1;
    int StartPrice = 0;
    float NextPriceMultiplier = 0;
    int NextPriceDelta = 0;
};

template <class Key>
struct KeyedPieceBuyData {
    Key PieceID{};
    int Price = 0;
};

/// The economy of the shops.
class ImprovesData {
public:
    static constexpr const char* AssetName = "Design/Economy.json";
    static std::shared_ptr<const ImprovesData> Read(const AssetValue& asset);

    std::vector<KeyedPieceImproveData<CharacteristicID>> ImproveData;
    std::vector<KeyedPieceBuyData<CurrentControl>> TransportBuyData;
    PieceBuyData HelpersImproveData;
    PieceBuyData HelperBuyPrice;

    /// Both throw KeyNotFoundError for what is not listed.
    const KeyedPieceImproveData<CharacteristicID>& GetImproveData(CharacteristicID id) const;
    const KeyedPieceBuyData<CurrentControl>& GetTransportBuyData(CurrentControl control) const;

    /// The price after that many purchases, rounded down to 50. Prices and steps stop at the largest that fits an int.
    static int CalculateCurrentPrice(const PieceImproveData& data, int improvesCount);
    static int CalculateCurrentPrice(const PieceBuyData& data, int buyCount);

    /// What the improvement of that number, counted from 1, adds.
    static int CalculateDeltaImprove(const PieceImproveData& data, int improveNumber);
};

}  // namespace Cinder
