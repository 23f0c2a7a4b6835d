/*
 * Obtains the player record through SaveExtension, publishes it through Bootstrap, and saves it
 * under the same key on each save event.
 */
#include "Tornel/Installers/PlayerDataInstaller.h"

#include "Tornel/Bootstrap.h"
#include "Tornel/Data/SaveExtension.h"

namespace Cinder::Tornel {

void PlayerDataInstaller::Process() {
    data = HandlePlayerData();
    Bootstrap::PlayerData = data.get();
    // Must be queued before the pre-start event, when InjectionsInstaller reads this list.
    Bootstrap::itemsToInject->push_back(data.get());
    Bootstrap::SaveEvent->Add(this, &PlayerDataInstaller::Save);
}

std::unique_ptr<PlayerData> PlayerDataInstaller::HandlePlayerData() {
    return SaveExtension::Override(saveKey, std::make_unique<PlayerData>());
}

void PlayerDataInstaller::Save() const {
    SaveExtension::Save(*data, saveKey);
}

}  // namespace Cinder::Tornel
