/*
 * Finds out which events write the save. Each case adds one coin, triggers its event and then
 * kills the game, so the coin is still there only if the event caused a write.
 */
#include <functional>

#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "Scripts/TinyTownTest.h"

namespace Cinder {
namespace {

using SavingSystemTest = TinyTownTest;

TEST_F(SavingSystemTest, MoneyIsWrittenAtEachStepOfProgressButNotByItself) {
    StoreSave([](Tornel::PlayerData&) {});
    StartTown();
    const struct {
        const char* What;
        // Kept as functions, so that objects such as the park are looked up when the case runs,
        // after earlier restarts have rebuilt the scene.
        std::function<void()> Happen;
        bool Saves;
    } cases[] = {
        {"nothing", [] {}, false},
        {"buying the engine", [] { Saved().ExtinguishingCarProperties.BuyTransport(); }, false},
        {"an improvement", [] { Saved().ExtinguishingCarProperties.ExtinguisherCapacity().SetImprovesCount(1); }, true},
        {"a zone opening", [this] { Unlocker().UnlockZoneDirectly(park.Get()); }, true},
        {"a pause", [] { TheScene().SetPaused(true), TheScene().SetPaused(false); }, true},
        {"the end of the tutorial", [] { Saved().TutorialData.CompleteTutorial(); }, true},
        {"a quit", [this] { RestartGame(); }, true},
    };
    for (const auto& [what, happen, saves] : cases) {
        // Read again for each case, because a coin that was saved carries over to the next.
        const int money = Saved().Wallet.Money();
        Saved().Wallet.AddMoney(1);
        happen();
        RunFrames(1);
        KillAndRestartGame();
        EXPECT_EQ(Saved().Wallet.Money(), money + (saves ? 1 : 0)) << what;
    }
}

}  // namespace
}  // namespace Cinder
