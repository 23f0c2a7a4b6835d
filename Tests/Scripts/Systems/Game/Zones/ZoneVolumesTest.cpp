/*
 * Moves bodies through trigger volumes in a running town and checks what is reported and which
 * kind of zone is current afterwards. Record turns enter and exit events into a string, so one
 * comparison covers their number, order and body. Tests about nesting or leaving read CurrentZone
 * instead, the shared value that the game keeps.
 */
#include <string>

#include "Engine/Physics/CharacterMover.h"
#include "Engine/UI/FadeGroup.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Scripts/TinyTownTest.h"

namespace Cinder {
namespace {

using enum CurrentControl;

class ZoneVolumesTest : public TinyTownTest {
protected:
    /// Notes the reports of a kind of zone: + or -, then r, c or h for the body, or ? for none.
    void Record(GameZoneID kind) {
        const auto note = [this](char sign) {
            return [this, sign](const ZoneArgs& args) {
                const Player* body = FindZoneArg<Player>(args);
                // The enum value picks the letter, so CurrentControl must keep the order running,
                // car, helicopter.
                reports += {sign, body != nullptr ? "rch"[static_cast<int>(body->CurrentControl)] : '?'};
            };
        };
        Shared().GameZonesInfo.GetGameZoneEnterEvent(kind).AddListener(this, note('+'));
        Shared().GameZonesInfo.GetGameZoneExitEvent(kind).AddListener(this, note('-'));
    }

    static GameZoneID CurrentZone() { return Shared().GameZonesInfo.CurrentGameZone; }

    std::string reports;
};

TEST_F(ZoneVolumesTest, OnlyTheControlledBodyIsReported) {
    StartTown();
    Record(GameZoneID::Fire_Extinguishing_Zone);
    // The yard's volume spans x 16 to 24 and z -7 to 17, so the parked car is inside it, yet
    // unreported until Take makes it the controlled body.
    Put(Car_Player, {22, 0, -4});
    GoTo({18, 0, -4});
    EXPECT_EQ(reports, "+r");
    Take(Car_Player);
    GoTo({0, 0, -15});
    EXPECT_EQ(reports, "+r-r+c-c");
}

TEST_F(ZoneVolumesTest, NestedZonesHandTheCurrentKindBack) {
    // Puts the hydrant's volume, 4 wide, inside the yard's. At z = 14 the body is in the yard
    // alone; at z = -4 it is in both, and the inner kind wins.
    StartTown([this] { hydrant->Object().SetPosition({20, 0, -4}); });
    GoTo({20, 0, 14});
    GoTo({20, 0, -4});
    EXPECT_EQ(CurrentZone(), GameZoneID::Water_Stock_Increase_Zone);
    GoTo({20, 0, 14});
    EXPECT_EQ(CurrentZone(), GameZoneID::Fire_Extinguishing_Zone);
    GoTo({0, 0, 0});
    EXPECT_EQ(CurrentZone(), GameZoneID::Neutral_Zone);
}

TEST_F(ZoneVolumesTest, SwitchingAZoneReportsForTheControlledBodyButNotForAParkedOne) {
    StartTown();
    Record(GameZoneID::Garage_Zone);
    garage->SetActive(false);
    Put(Car_Player, garage->Position() + Vec3(1.2f, 0, 0));
    garage->SetActive(true);
    EXPECT_EQ(CurrentZone(), GameZoneID::Neutral_Zone);

    garage->SetActive(false);
    GoTo(garage->Position() - Vec3(1, 0, 0));
    garage->SetActive(true);
    garage->SetActive(false);
    GoTo({0, 0, 0});
    // One pair comes from switching the volume on and off around the controlled body. Walking away
    // afterwards adds nothing, nor did the parked car.
    EXPECT_EQ(reports, "+?-?");
}

TEST_F(ZoneVolumesTest, AZoneSwitchedOffByItsOwnEntryIsLeft) {
    StartTown();
    Shared().GameZonesInfo.GetGameZoneEnterEvent(GameZoneID::Garage_Zone).AddListener(this, [this] {
        garage->SetActive(false);
    });
    // The hydrant visit would bring the garage back as the current kind if the entry had not been
    // undone.
    GoTo(garage->Position());
    GoTo(hydrant->Position());
    GoTo({0, 0, 0});
    EXPECT_EQ(CurrentZone(), GameZoneID::Neutral_Zone);
}

TEST_F(ZoneVolumesTest, DrivingOutOfAClearedZoneLeavesIt) {
    StartTown();
    Put(Car_Player, {22, 0, -4});
    Clear(*yard);
    Take(Car_Player);
    // The cleared zone stays active while the controlled body is still inside.
    ASSERT_EQ(Registry().ActiveFireZones().size(), 1U);

    GoTo({0, 0, -15});
    RunSeconds(0.5f);
    EXPECT_TRUE(Registry().ActiveFireZones().empty());
    EXPECT_EQ(CurrentZone(), GameZoneID::Neutral_Zone);
    EXPECT_EQ(hud->ZoneExtinguishingProgressCanvasGroup->Alpha, 0);
}

TEST_F(ZoneVolumesTest, ANewModelSilentlyTakesItsPredecessorsPlace) {
    StartTown();
    GoTo(garage->Position());
    Record(GameZoneID::Garage_Zone);
    // The new model stands where the old one did, so neither an exit nor an entry is due.
    Controls().ReplacePlayer(Running_Player, Body(Running_Player));
    RunSeconds(0.5f);
    EXPECT_EQ(reports, "");
    EXPECT_TRUE(garage->ControlStaying(Running_Player));

    Take(Car_Player);
    EXPECT_EQ(reports, "-r") << "the report names a living body";
}

TEST_F(ZoneVolumesTest, ANewModelThatFallsShortOfTheZoneHasLeftIt) {
    StartTown();
    // The volume reaches 2 from its centre, so at 2.2 the body touches it by its radius alone.
    // With a radius of 0.1 the new body ends at 2.1, outside.
    GoTo(garage->Position() + Vec3(2.2f, 0, 0));
    ASSERT_EQ(CurrentZone(), GameZoneID::Garage_Zone);
    const Template<Player> slim("Slim", [](SceneObject& root) -> Player& {
        Player& body = Body(Running_Player).Spawn({.Parent = &root});
        body.Object().Get<CharacterMover>().Radius = 0.1f;
        return body;
    });
    Controls().ReplacePlayer(Running_Player, slim);
    RunSeconds(0.2f);
    EXPECT_EQ(CurrentZone(), GameZoneID::Neutral_Zone);
}

}  // namespace
}  // namespace Cinder
