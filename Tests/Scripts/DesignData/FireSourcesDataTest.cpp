/*
 * Checks the table of fire levels, first as shipped and then with small tables built from text.
 * Row makes one JSON entry and Read wraps the entries in the outer object and parses them, so a
 * test states just the level and difficulty it cares about.
 */
#include "Scripts/DesignData/FireSourcesData.h"

#include "Engine/Core/Asset.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

using FireSourcesDataTest = SceneTest;

std::string Row(std::string_view level, std::string_view difficulty = "1") {
    // The level is put in quotes but the difficulty is not, so it must be passed as a valid JSON
    // number.
    return std::string(R"({"fire": "Fire", "bigFire": "BigFire", "smoke": "Steam", "reward": 5, "level": ")")
        .append(level)
        .append(R"(", "difficulty": )")
        .append(difficulty)
        .append("}");
}

FireSourcesData Read(const std::string& rows) {
    return FireSourcesData::Read(AssetValue::Parse(R"({"levels": [)" + rows + "]}", "Levels"),
                                 ParticleEffect::TemplateOf);
}

TEST_F(FireSourcesDataTest, TheShippedTableListsEveryLevel) {
    const auto data = FireSourcesData::Read(Assets::Load(FireSourcesData::AssetName), ParticleEffect::TemplateOf);
    for (int level = 1; level <= static_cast<int>(FireLevel::For_Tutorial); ++level) {
        // The row's own level is compared because a missing level would not fail: the lookup would
        // return the first row.
        EXPECT_EQ(data.GetFireSourceLevel(static_cast<FireLevel>(level)).FireLevel, static_cast<FireLevel>(level));
    }
}

TEST_F(FireSourcesDataTest, TheFirstRowStandsInForAMissingLevel) {
    const auto data = Read(Row("Level_2") + "," + Row("Level_3"));
    EXPECT_EQ(data.GetFireSourceLevel(FireLevel::Level_5).FireLevel, FireLevel::Level_2);
}

TEST_F(FireSourcesDataTest, RefusesTablesThatCannotBePlayed) {
    // In order: no rows at all, an unknown level name, a difficulty of zero and the same level
    // twice.
    for (const std::string& rows :
         {std::string(), Row("Level_9"), Row("Level_1", "0"), Row("Level_1") + "," + Row("Level_1")}) {
        EXPECT_THROW(Read(rows), AssetError) << rows;
    }
}

}  // namespace
}  // namespace Cinder
