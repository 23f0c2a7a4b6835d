/*
 * Plays the in-game shops through their real buttons and zones and checks what reaches the save.
 * The tests put the player's body in a zone or tap a side button, tap items on the screen that
 * opens, and then compare labels, progress marks, the wallet and the saved levels. Wallet and
 * levels live in the shared save, so a test sets its money after the game has started and before
 * it buys. Scene objects that a purchase should replace are held by Ref, which tests false once
 * the object is gone.
 */
#include "Content/ShippedGameTest.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/DesignData/ImprovesData.h"
#include "Scripts/Screens/UpgradeButtonsScreen.h"
#include "Scripts/Systems/Game/Shops/FireBaseUpgradeSystem.h"
#include "Scripts/Systems/Game/Shops/GarageImprovementsSystem.h"
#include "Scripts/Systems/Game/Shops/HelpersImprovementSystem.h"
#include "Scripts/Systems/Game/Shops/PlayerImprovementsSystem.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {
namespace {

using enum CharacteristicID;
using Tornel::UIManager;

class Shops : public ShippedGameTest {
protected:
    static CharacteristicItemUI& Item(CharacteristicID id) {
        return UIManager::GetUIScreen<PlayerImprovementsUIScreen>().GetItem(id);
    }
    static Characteristic& Value(CharacteristicID id) {
        return Saved().ExtinguishingRunningProperties.GetCharacteristic(id);
    }
    // Empties the wallet first, so the result does not depend on what the start of the game left
    // in it. This relies on a take larger than the balance leaving zero and not a debt, which the
    // exact balances checked later would reveal.
    static void SetMoney(float money) {
        Saved().Wallet.TakeMoney(1e9f);
        Saved().Wallet.AddMoney(money);
    }
};

TEST_F(Shops, ALevelCostsItsPriceAndTheSixthBringsANewModelWithoutClosingThePanel) {
    StartAfterTutorial();
    SetMoney(10000);
    PutBodyIn(GameZoneID::Player_Improvements_Zone);
    const auto& prices = System<PlayerImprovementsSystem>().improvesData->GetImproveData(Extinguisher_Strength);
    // Held from before the first purchase. The loop finds it alive ahead of all six taps, so only
    // the sixth purchase can have replaced the model by the time the last check finds it gone.
    const Ref<RunningPlayer> firstModel = GameView::Controls().RunningPlayer;

    int money = 10000;
    for (int level = 0; level < 6; ++level) {
        EXPECT_TRUE(firstModel);
        const int price = ImprovesData::CalculateCurrentPrice(prices, level);
        EXPECT_EQ(Item(Extinguisher_Strength).PriceText->Text(), std::to_string(price));
        Tap(*Item(Extinguisher_Strength).ItemButton);
        // The expected balance is lowered inside the assertion, which evaluates its arguments
        // once, so the next round compares against the already reduced amount.
        EXPECT_EQ(Saved().Wallet.Money(), money -= price);
    }
    EXPECT_EQ(Value(Extinguisher_Strength).CurrentValue(), 7 + 6 * prices.ImproveDelta);
    // Marks count from zero: after six levels the mark at index 5 is lit and the one at index 6 is
    // still dark.
    EXPECT_TRUE(Item(Extinguisher_Strength).ImproveProgressParts[5]->IsActive());
    EXPECT_FALSE(Item(Extinguisher_Strength).ImproveProgressParts[6]->IsActive());
    EXPECT_FALSE(firstModel);

    // The new model appears while the body stands in the zone. A second of play gives a wrongly
    // noticed exit time to close the panel, before a real move to another zone has to close it.
    RunSeconds(1);
    EXPECT_TRUE(System<PlayerImprovementsSystem>().ScreenIsOpen());
    PutBodyIn(GameZoneID::Monument_Zone);
    EXPECT_FALSE(System<PlayerImprovementsSystem>().ScreenIsOpen());
}

TEST_F(Shops, AFreeItemIsGrantedOnceForAnAdAndNotWhenItHasSoldOutMeanwhile) {
    StartAfterTutorial();
    SetMoney(0);
    PutBodyIn(GameZoneID::Player_Improvements_Zone);
    // An ad closed early must grant nothing. The ASSERT leaves only this lambda, so the test
    // itself would carry on after a missing ad.
    const auto askAndCloseEarly = [this](CharacteristicID id) {
        EXPECT_EQ(Item(id).PriceText->Text(), "FREE");
        Tap(*Item(id).ItemButton);
        ASSERT_TRUE(RunUntil([this] { return ads->IsShowing(); }));
        ads->CloseEarly();
        RunFrames(2);
    };
    askAndCloseEarly(Extinguisher_Capacity);
    askAndCloseEarly(Player_Move_Speed);
    EXPECT_EQ(Value(Extinguisher_Capacity).ImprovesCount(), 0);

    // Fills the item behind the abandoned second request directly in the save. If that request
    // were still pending, the next finished ad would push this count past the last mark; the ad
    // must raise only the capacity, from 0 to 1.
    const int levels = static_cast<int>(Item(Player_Move_Speed).ImproveProgressParts.size());
    Value(Player_Move_Speed).SetImprovesCount(levels);
    Tap(*Item(Extinguisher_Capacity).ItemButton);
    WatchAd();
    EXPECT_EQ(Value(Extinguisher_Capacity).ImprovesCount(), 1);
    EXPECT_EQ(Value(Player_Move_Speed).ImprovesCount(), levels);
    EXPECT_EQ(Saved().Wallet.Money(), 0);
}

TEST_F(Shops, WithoutMoneyOrAnAdAClickChangesNothingAndACountBeyondTheMarksIsMax) {
    // Set before the game starts, so no rewarded ad is on offer at any time in this test, and 49
    // is too little to pay with.
    ads->Unavailable = {AdFormat::Rewarded};
    // The callback ignores its argument and writes through Value, which reaches the same save. The
    // count of 99 lies beyond the marks on the panel, so the screen must cope with it when it
    // fills them in.
    StartAfterTutorial([](auto&) { Value(Player_Move_Speed).SetImprovesCount(99); });
    SetMoney(49);
    PutBodyIn(GameZoneID::Player_Improvements_Zone);
    Tap(*Item(Extinguisher_Capacity).ItemButton);
    EXPECT_EQ(Saved().Wallet.Money(), 49);
    EXPECT_EQ(Value(Extinguisher_Capacity).ImprovesCount(), 0);
    EXPECT_NE(Item(Extinguisher_Capacity).ItemButton->Image().Sprite, Item(Extinguisher_Capacity).DefaultSprite);

    EXPECT_EQ(Item(Player_Move_Speed).PriceText->Text(), "MAX");
    EXPECT_FALSE(Item(Player_Move_Speed).ItemButton->Interactable);
}

TEST_F(Shops, TheSideButtonsOpenOneShopAtATimeAndTrainingGoesToTheLeastTrainedHelper) {
    StartAfterTutorial();
    SetMoney(100000);
    const auto& side = *TheScene().Find<UpgradeButtonsScreen>();
    const auto& screen = UIManager::GetUIScreen<HelpersImprovementsUIScreen>();
    // The half second after each tap lets that shop open before the next button is pressed. The
    // helpers' shop comes last, so the garage opened just before it must have closed by itself.
    for (const auto& button : {side._upgradeButton, side._carUpgradeButton, side._assistensButton}) {
        Tap(*button);
        RunSeconds(0.5f);
    }
    EXPECT_FALSE(System<GarageImprovementsSystem>().ScreenIsOpen());
    EXPECT_FALSE(screen.ImproveHelperButton->Interactable);
    EXPECT_EQ(screen.BuyingPriceText->Text(), "FREE");

    // Buy, train, train, buy, train: the first helper reaches 2 while alone, the second joins at
    // 0, and the last training goes to the lower count, which gives 2 and 1.
    for (const auto& button : {screen.BuyHelperButton, screen.ImproveHelperButton, screen.ImproveHelperButton,
                               screen.BuyHelperButton, screen.ImproveHelperButton}) {
        Tap(*button);
    }
    EXPECT_EQ(screen.HelpersCounterText->Text(), "HELPERS: 2");
    EXPECT_EQ(screen.BuyingPriceText->Text(), "2000");
    EXPECT_EQ(Saved().HelpersData.HelpersProperties()[0]->ImprovesCount(), 2);
    EXPECT_EQ(Saved().HelpersData.HelpersProperties()[1]->ImprovesCount(), 1);
}

TEST_F(Shops, TheBaseTakesEveryLevelThatIsDueAtTheMonumentAndKeepsItsModelAfterARestart) {
    StartAfterTutorial();
    const Ref<SceneObject> firstStation = System<FireBaseUpgradeSystem>().fireBase;
    const Vec3 bay = GameView::Controls().FireCarPlayer->Position();
    // Moves the engine 6 units out of its bay, so that finding it there again shows that the
    // upgrade put it back.
    GameView::Controls().FireCarPlayer->SetPosition(bay - Axis::Forward * 6.0f);
    // A thousand rescues make several levels due at once, and a single visit to the monument must
    // take them all, up to level 4.
    for (int i = 0; i < 1000; ++i) Saved().StatisticsInfo.IncreaseSavedPeople();

    PutBodyIn(GameZoneID::Monument_Zone);
    EXPECT_EQ(Saved().ProgressInfo.FireBaseLevel(), 4);
    EXPECT_FALSE(firstStation);
    EXPECT_LT(glm::distance(GameView::Controls().FireCarPlayer->Position(), bay), 0.3f);
    EXPECT_TRUE(UIManager::GetUIScreen<GameUIScreen>().RequiredProgressLevelText->Text().starts_with("1000/"));

    // The name is copied into a string because the restart replaces the scene that holds the
    // station.
    const std::string station = System<FireBaseUpgradeSystem>().fireBase->Name;
    Restart();
    AwaitGame();
    EXPECT_EQ(System<FireBaseUpgradeSystem>().fireBase->Name, station);
}

}  // namespace
}  // namespace Cinder
