/*
 * Checks the design tables that set prices, improvement steps, levels and upgrade conditions. The
 * first tests build small tables in code and try the calculations and lookups at their limits. The
 * last one takes the shipped assets, spoils one piece of text through ReadingWith and expects the
 * reader to refuse them with a message that tells what was wrong.
 */
#include <gmock/gmock.h>

#include <limits>

#include "Engine/Core/Asset.h"
#include "Scripts/DesignData/GameBoostersProperties.h"
#include "Scripts/DesignData/ImprovesData.h"
#include "Scripts/DesignData/ImprovingObjects.h"
#include "Scripts/DesignData/UpgradeConditions.h"

namespace Cinder {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int largestInt = std::numeric_limits<int>::max();
// Prices are multiples of 50, so the highest is the largest such multiple in an int,
// 2,147,483,600.
constexpr int largestPrice = largestInt / 50 * 50;

TEST(DesignDataTest, PricesFollowTheirCurveAndNeverOverflow) {
    // The fields are the first price, start price, multiplier and delta. A first price of -1 means
    // none, while 0 makes the first purchase free and 75 is used unrounded. Other prices are cut
    // down to 50s: 120 * 1.5 = 180 gives 150. With multiplier 0 the price grows by the delta, so
    // three steps give 100 + 3 * 75 = 325, cut to 300. A start price of 0 stays 0 even where the
    // power overflows.
    const struct {
        PieceBuyData Curve;
        std::vector<std::pair<int, int>> PriceAfter;
    } cases[] = {
        {{-1, 120, 1.5f, 0},
         {{-1, 0}, {0, 100}, {1, 150}, {2, 250}, {3, 400}, {60, largestPrice}, {999, largestPrice}}},
        {{0, 120, 1.5f, 0}, {{0, 0}, {1, 150}}},
        {{75, 49, 1, 0}, {{0, 75}, {1, 0}}},
        {{-1, 100, 0, 75}, {{0, 100}, {1, 150}, {2, 250}, {3, 300}, {1'000'000'000, largestPrice}}},
        {{-1, 0, 2, 0}, {{999, 0}}},
    };
    for (const auto& [curve, prices] : cases) {
        // The same curve in the other record type, which holds floats, must give identical prices.
        const PieceImproveData same{curve.OverridableFirstPrice, static_cast<float>(curve.StartPrice),
                                    curve.NextPriceMultiplier, static_cast<float>(curve.NextPriceDelta)};
        for (const auto& [count, price] : prices) {
            EXPECT_EQ(ImprovesData::CalculateCurrentPrice(curve, count), price) << count;
            EXPECT_EQ(ImprovesData::CalculateCurrentPrice(same, count), price) << count;
        }
    }
}

TEST(DesignDataTest, StepsGrowAndAreWholeNumbers) {
    const PieceImproveData piece{.ImproveDelta = 10, .ImproveDeltaMultiplier = 1.2f};
    // The steps are 10, then 10 * 1.2 = 12, then 14.4 cut to 14. Step 0 adds nothing, and step 500
    // is held at the largest int.
    for (const auto& [number, step] : {std::pair{0, 0}, {1, 10}, {2, 12}, {3, 14}, {500, largestInt}}) {
        EXPECT_EQ(ImprovesData::CalculateDeltaImprove(piece, number), step);
    }
}

TEST(DesignDataTest, ALevelThatIsNotListedGetsTheLastEntry) {
    const ImprovingObjects objects{.TransportImproveLevels = {{CurrentControl::Car_Player, {{1}, {2}}}},
                                   .PlayerImproveLevels = {{1}, {3}, {5}}};
    EXPECT_EQ(objects.GetPlayerImproveData(3).ImproveLevel, 3);
    // Level 2 is missing from the list and gets the last entry, not a neighbour. An unknown
    // transport gives null, but an empty list throws, as there is no last entry.
    EXPECT_EQ(objects.GetPlayerImproveData(2).ImproveLevel, 5);
    EXPECT_EQ(objects.GetTransportImproveData(CurrentControl::Car_Player, 9)->ImproveLevel, 2);
    EXPECT_EQ(objects.GetTransportImproveData(CurrentControl::Helicopter_Player, 1), nullptr);
    EXPECT_THROW(objects.GetHelperImproveData(1), std::out_of_range);

    const UpgradeConditions conditions{.fireBaseUpgradeConditions = {{10, 2}, {25, 3}}};
    // The level asked for is the present one, while an entry names the level it leads to: level 1
    // finds the entry for 2, and level 7 falls back to the last.
    for (const auto& [level, score] : {std::pair{1, 10}, {2, 25}, {7, 25}}) {
        EXPECT_EQ(conditions.GetFireBaseUpgradeCondition(level).RequiredScore, score);
    }
}

/// Reads a shipped asset with the first occurrence of one text replaced.
template <class Data>
auto ReadingWith(const std::string& from, const std::string& to) {
    // Returned as a callable because the matcher has to make the call itself to catch the
    // exception. It copies both texts, since the arguments are gone by then.
    return [=] {
        std::string text = Assets::ReadText(Data::AssetName);
        // The text to replace must occur in the asset. Otherwise replace throws out_of_range,
        // which is not the AssetError that the tests expect.
        Data::Read(AssetValue::Parse(text.replace(text.find(from), from.size(), to), Data::AssetName));
    };
}

TEST(DesignDataTest, AWrongAssetIsRefusedWithWhatWasExpected) {
    EXPECT_THAT(ReadingWith<ImprovesData>("\"Car_Move_Speed", "\"Player_Move_Speed"),
                ThrowsMessage<AssetError>(HasSubstr("one entry for Player_Move_Speed")));
    EXPECT_THAT(ReadingWith<ImprovesData>("\"Price\": ", "\"Price\": -"),
                ThrowsMessage<AssetError>(HasSubstr("TransportBuyData")));
    EXPECT_THAT(ReadingWith<GameBoostersProperties>("Player_Speed", "Speed"),
                ThrowsMessage<AssetError>(HasSubstr("one of Money_Rewards, Player_Speed")));
    EXPECT_THAT(ReadingWith<UpgradeConditions>("\"NextLevel\"", "\"Level\""),
                ThrowsMessage<AssetError>(HasSubstr("UpgradeConditions.json")));
}

}  // namespace
}  // namespace Cinder
