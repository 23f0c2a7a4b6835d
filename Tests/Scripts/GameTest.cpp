/*
 * Builds a small game scene for tests and restarts it, running one frame after each start. The
 * build closure is both kept as the scene catalog and run at once. A save stored beforehand goes
 * under the installer's own key. Controls and Input search the items that Bootstrap offers for
 * injection.
 */
#include "Scripts/GameTest.h"

#include "Engine/Core/Asset.h"
#include "Localization/LocalizationHolder.h"
#include "Tornel/Data/SaveExtension.h"
#include "Tornel/Installers/Framework.h"
#include "Tornel/Installers/PlayerDataInstaller.h"

namespace Cinder {
namespace {

template <class Record>
Record& Offered() {
    // The first item of the wanted dynamic type wins.
    for (Tornel::Injectable* item : *Tornel::Bootstrap::itemsToInject) {
        if (auto* record = dynamic_cast<Record*>(item)) return *record;
    }
    throw NullReferenceError("The game has not started");
}

}  // namespace

void GameTest::StartGame(const std::function<void()>& compose) {
    // Holds compose by value, because the catalog keeps this closure after StartGame returns.
    const auto build = [this, compose] {
        SceneObject& root = TheScene().Create("Framework");
        root.Add<LocalizationHolder>().localizationData =
            LocalizationData::Read(Assets::Load(LocalizationData::AssetName));
        const Tornel::Framework framework = Tornel::AddFramework(root);
        // Both are set before compose runs, since AddSystem dereferences gameState.
        bootstrap = framework.Bootstrap;
        gameState = framework.GameState;
        compose();
    };
    settings.Scenes = {build};
    TheScene().SetCatalog(settings.Scenes);
    TheScene().Build(build);
    RunFrames(1);
}

void GameTest::RestartGame() {
    Restart();
    RunFrames(1);
}

void GameTest::KillAndRestartGame() {
    KillAndRestart();
    RunFrames(1);
}

void GameTest::StoreSave(const std::function<void(Tornel::PlayerData&)>& change) {
    Tornel::PlayerData save;
    change(save);
    Tornel::SaveExtension::Save(save, Tornel::PlayerDataInstaller::saveKey);
}

PlayerControlsData& GameTest::Controls() {
    return Offered<PlayerControlsData>();
}

UserInput& GameTest::Input() {
    return Offered<UserInput>();
}

}  // namespace Cinder
