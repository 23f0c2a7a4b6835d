/*
 * Checks how a city plan is read from JSON, without building a scene. One test damages a tiny
 * valid city one piece of text at a time and expects an error that names the file and the fault.
 * Another looks up the shipped plan's ground labels in the phrase file. The rest read short prop
 * lists and compare the resulting places, turns and sizes with worked-out values.
 */
#include "Content/City/CityPlan.h"

#include <gmock/gmock.h>

#include "Content/City/PropReader.h"
#include "Engine/Core/Asset.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

// These three texts are valid only together: a grid of 2 by 1 needs exactly the plots Home and
// Lot, and the order must list Lot because it can be unlocked. The cases below search for exact
// text, so a change of spacing here makes a replacement miss, and the case fails as nothing is
// thrown.
constexpr const char* cityText = R"({
  "columns": 2, "rows": 1,
  "base": {"plot": "Home", "stationLevels": "FireBase1", "stationAt": [0, 7], "rewardPeople": [], "helperSpots": [0, 0],
           "playerShop": {"area": [0, 0, 1, 1], "color": "amber", "label": "A"},
           "garage": {"area": [0, 0, 1, 1], "color": "amber", "label": "B"},
           "helpers": {"area": [0, 0, 1, 1], "color": "amber", "label": "C"},
           "monument": {"area": [0, 0, 1, 1], "color": "amber", "label": "D"},
           "rewardAd": {"area": [0, 0, 1, 1], "color": "amber", "label": "E"}},
  "order": ["Lot"]})";

constexpr const char* homeText = R"({
  "plot": [0, 0], "ground": {"color": "grass"}, "hydrants": [[1, 1]],
  "fireZones": [{"name": "Yard", "id": 1, "level": "For_Tutorial", "for": "runner", "area": [0, 0, 5, 5],
                 "sources": [[1, 1], [2, 2], [3, 3], [4, 4]]}]})";

// Values sit on their limits. With four sources, the 3 in "fires" is the last index counted from
// zero. The area gives two corners, -5 to 0 both ways, so a source at -6 lies outside.
constexpr const char* lotText = R"({
  "plot": [1, 0], "ground": {"color": "lawn"}, "hydrants": [[2, 2]],
  "unlock": {"id": 7, "method": "For_Money", "price": 10},
  "props": [{"model": "Crate", "roof": "Lid"}],
  "houses": [{"name": "Hut", "area": [0, 0, 2, 2], "hides": ["Lid"]}],
  "fireZones": [{"name": "Heap", "id": 2, "level": "Level_1", "for": "engine", "area": [-5, -5, 0, 0],
                 "sources": [[-1, -1], [-2, -2], [-3, -3], [-4, -4]],
                 "people": [{"at": [0, 0], "fires": [3], "path": [[1, 1]]}]}]})";

/// Reads the small city above with one piece of text, in whichever file has it, replaced.
CityPlan ReadWith(const std::string& from, const std::string& to) {
    // Replaces only the first match in each text that has one. An empty `from` matches at 0 and
    // swaps nothing for nothing, so ReadWith("", "") reads the city unchanged.
    const auto parse = [&](std::string text, const char* file) {
        if (const size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
        return AssetValue::Parse(text, file);
    };
    NamedList<AssetValue> plots;
    plots.Add("Home", parse(homeText, "Home.json"));
    plots.Add("Lot", parse(lotText, "Lot.json"));
    return CityPlan::Read(parse(cityText, "City.json"), plots);
}

std::vector<PropPlan> Props(const char* list) {
    return ReadProps(AssetValue::Parse(list, "Props.json").Items());
}

TEST(CityPlanTest, RefusesAPlanThatIsWrongOrCouldStrandThePlayer) {
    // If the untouched city were refused, the cases below could throw for the wrong reason.
    ASSERT_NO_THROW(ReadWith("", ""));

    // File is the one the error must name, not always the one edited: making Lot's zone
    // Only_For_Reward_Ad is reported against City.json. A removed piece takes its comma along, so
    // the text stays valid JSON and the plan's own rules have to refuse it.
    const struct {
        const char* From;
        const char* To;
        const char* File;
        const char* Complaint;
    } cases[] = {
        {", [-4, -4]]", "]", "Lot.json", "at least 4 sources"},
        {", [4, 4]]", "]", "Home.json", "at least 4 sources"},
        {R"(["Lot"])", "[]", "City.json", "also Lot"},
        {R"(["Lot"])", R"(["Lot", "Lot"])", "City.json", "only once"},
        {R"(["Lot"])", R"(["Lot", "Home"])", "City.json", "an unlockable zone"},
        {R"("For_Money")", R"("Only_For_Reward_Ad", "seconds": 60)", "City.json", "other than a VIP one"},
        {"For_Money", "Additionaly_For_Reward_Ad", "Lot.json", "one of For_Money"},
        {R"("engine")", R"(["helicopter"])", "Lot.json", "progress needs this zone"},
        {R"("id": 2)", R"("id": 1)", "Lot.json", "fire zone id that is not yet taken"},
        {R"("plot": [1, 0])", R"("plot": [0, 0])", "Lot.json", "plot that is not yet taken"},
        {R"("columns": 2)", R"("columns": 3)", "City.json", "a file for every plot"},
        {"[-4, -4]", "[-6, -4]", "Lot.json", "within the zone's area"},
        {R"("fires": [3])", R"("fires": [4])", "Lot.json", "fires"},
        {R"("hydrants": [[2, 2]],)", "", "Lot.json", "a hydrant"},
        {R"(["Lid"])", R"(["Top"])", "Lot.json", "a roof"},
        {R"("roof": "Lid")", R"("roof": "Lid", "blocks": "Barn")", "Lot.json", "a house named Barn"},
        {"Crate", "Krate", "Lot.json", "a model"},
        {"lawn", "lorn", "Lot.json", "a colour"},
    };
    for (const auto& [from, to, file, complaint] : cases) {
        using testing::HasSubstr;
        const auto read = [from = from, to = to] { ReadWith(from, to); };
        EXPECT_THAT(read, testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr(file), HasSubstr(complaint))));
    }
}

TEST(CityPlanTest, EveryGroundLabelIsInThePhraseFile) {
    const CityPlan plan = CityPlan::Load();
    const std::string phrases = Assets::ReadText("Localization/Phrases.tsv");
    // The newline before and the tab after make a label match only as a row's whole first column:
    // "Car" is not found in "Red Car" or "Car wash". The file's very first line can never match.
    const auto expectListed = [&phrases](const std::string& label) {
        EXPECT_TRUE(label.empty() || phrases.find("\n" + label + "\t") != std::string::npos) << label;
    };

    for (const PlotPlan& plot : plan.Plots) expectListed(plot.Label);
    const BasePlan& base = plan.Base;
    for (const SpotPlan& spot : {base.PlayerShop, base.Garage, base.Helpers, base.Monument, base.RewardAd}) {
        expectListed(spot.Label);
    }
}

TEST(CityPlanTest, AGroupTurnsItsPropsAndTheirPathsAndHandsDownItsRoof) {
    const auto props = Props(R"([{"at": [10, 2, 0], "turn": 90, "roof": "Top", "props": [
        {"model": "Duck", "at": [0, 1], "turn": 10, "path": [[0, 2], [1, 0]], "speed": 1}]}])");

    ASSERT_EQ(props.size(), 1U);
    // Two numbers mean x and z. A turn of 90 takes the prop's (0, 0, 1) to (1, 0, 0), which is
    // added to (10, 2, 0).
    EXPECT_TRUE(IsNear(props[0].Position, {11, 2, 0}));
    // Path points are measured from the group, not from the prop: (1, 0, 0) turns into (0, 0, -1).
    EXPECT_TRUE(IsNear(props[0].Path[1], {10, 2, -1}));
    EXPECT_EQ(props[0].Turn, 100);
    EXPECT_EQ(props[0].Roof, "Top");
}

TEST(CityPlanTest, AGroupThatVariesTurnsAndSizesItsPropsAsOneAsTheWholeModelWould) {
    const auto whole = Props(R"([{"model": "Tree", "at": [3, 4], "turn": 20, "vary": true}])");
    const auto parts = Props(R"([{"at": [3, 4], "turn": 20, "vary": true, "props": [
        {"model": "TreeTrunk"}, {"model": "TreeCrown"}, {"model": "Crate", "at": [1, 0.5, 0], "turn": 10}]}])");

    ASSERT_EQ(whole.size(), 1U);
    ASSERT_EQ(parts.size(), 3U);
    const PropPlan& tree = whole[0];
    // If varying had changed nothing here, the comparisons below would hold even for a group that
    // ignores it.
    ASSERT_NE(tree.Turn, 20);
    ASSERT_NE(tree.Scale.x, 1);
    for (const PropPlan& part : {parts[0], parts[1]}) {
        EXPECT_TRUE(IsNear(part.Position, tree.Position));
        EXPECT_FLOAT_EQ(part.Turn, tree.Turn);
        EXPECT_TRUE(IsNear(part.Scale, tree.Scale));
    }
    const PropPlan& crate = parts[2];
    EXPECT_TRUE(IsNear(crate.Position, tree.Position + AngleAxis(tree.Turn, Axis::Up) * Vec3(1, 0.5f, 0) * tree.Scale));
    EXPECT_FLOAT_EQ(crate.Turn, tree.Turn + 10);
    EXPECT_TRUE(IsNear(crate.Scale, tree.Scale));
}

TEST(CityPlanTest, PiecesAlongALineMeetEndToEnd) {
    const auto props = Props(R"([{"model": "Hedge", "along": [[0, 0], [2.4, 0], [2.4, 1]], "step": 1}])");

    // Two pieces stretched to 1.2 fill the leg of 2.4, and one fills the leg of 1.
    ASSERT_EQ(props.size(), 3U);
    Vec3 end(0);
    for (const PropPlan& piece : props) {
        // Half the scaled length along the piece's own right axis leads from its centre to either
        // end. A gap, an overlap or a piece turned backwards breaks the chain.
        const Vec3 half = AngleAxis(piece.Turn, Axis::Up) * Axis::Right * piece.Scale.x * 0.5f;
        EXPECT_TRUE(IsNear(piece.Position - half, end));
        end = piece.Position + half;
    }
    EXPECT_TRUE(IsNear(end, {2.4f, 0, 1}));
}

}  // namespace
}  // namespace Cinder
