#pragma once

#include <memory>

#include "Tornel/Data/PlayerData.h"
#include "Tornel/Installers/Installer.h"

namespace Cinder::Tornel {

/// Loads the player record, and stores it whole whenever Bootstrap asks for a save.
class PlayerDataInstaller final : public Installer {
public:
    static constexpr const char* saveKey = "saveKey";

    /// The designer's scratch values; the game reads neither.
    bool isTesting = false;
    std::unique_ptr<PlayerData> playerData;

    int Order() const override { return 2; }
    void Process() override;

private:
    static std::unique_ptr<PlayerData> HandlePlayerData();
    void Save() const;

    std::unique_ptr<PlayerData> data;
};

}  // namespace Cinder::Tornel
