/*
 * Holds the saved records by value and gives each its name in the stored text. One ListMembers
 * serves both directions: RecordWriter appends each named member to its text, while RecordReader
 * looks the name up in the stored object and fills the member from it. A record with no stored
 * entry therefore keeps the state it was constructed with. The equipment records can also be
 * reached by control, as references or pointers into this object.
 */
#pragma once

#include <array>

#include "Scripts/Data/ActualZoneExtinguishingProgress.h"
#include "Scripts/Data/CurrentControl.h"
#include "Scripts/Data/ExtinguishingProperties.h"
#include "Scripts/Data/FreeGameBoostersStockData.h"
#include "Scripts/Data/GameSettings.h"
#include "Scripts/Data/HelpersData.h"
#include "Scripts/Data/LiquidatedZonesData.h"
#include "Scripts/Data/ProgressInfo.h"
#include "Scripts/Data/StatisticsInfo.h"
#include "Scripts/Data/TutorialData.h"
#include "Scripts/Data/UnlockMissionsData.h"
#include "Scripts/Data/UnlockedZonesData.h"
#include "Scripts/Data/Wallet.h"
#include "Tornel/Interfaces/Injectable.h"

namespace Cinder::Tornel {

/// The player's lasting progress, stored whole as one JSON text. Every record in it changes its state first and
/// raises its events after.
class PlayerData final : public Tracked, public Injectable {
public:
    // Handed to the wallet on construction, so it stands for a player with no stored wallet; a
    // stored one is read over it.
    static constexpr float StartMoney = 150;

    PlayerData();
    ~PlayerData() override;

    Cinder::Wallet Wallet{StartMoney};
    Cinder::ProgressInfo ProgressInfo;
    Cinder::StatisticsInfo StatisticsInfo;
    Cinder::TutorialData TutorialData;
    Cinder::UnlockedZonesData UnlockedZonesData;
    Cinder::GameSettings GameSettings;
    Cinder::UnlockMissionsData UnlockMissionsData;
    Cinder::HelpersData HelpersData;
    Cinder::ExtinguishingRunningProperties ExtinguishingRunningProperties;
    Cinder::ExtinguishingCarProperties ExtinguishingCarProperties;
    Cinder::ExtinguishingHelicopterProperties ExtinguishingHelicopterProperties;
    Cinder::LiquidatedZonesData LiquidatedZonesData;
    Cinder::ActualZoneExtinguishingProgress ActualZoneExtinguishingProgress;
    Cinder::FreeGameBoostersStockData FreeGameBoostersStockData;

    // Gives a reference to the member itself, so a change made through it is part of what is next
    // saved.
    ExtinguishingEquipment& GetExtinguishingProperties(CurrentControl control);

    /// Throws for the running firefighter.
    ExtinguishingTransport& GetExtinguishingTransport(CurrentControl control);

    /// Running, car, helicopter.
    std::array<ExtinguishingEquipment*, 3> GetAllExtinguishingProperties();

    // The names are keys in the stored text: after a renaming, RecordReader no longer finds the
    // old entry and the record keeps its initial state. The order sets only the order of writing,
    // since reading goes by name. A new record has to be listed here to be saved, and a text
    // written before it was added still loads. The members are passed as non-const because the
    // reader writes into them.
    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("Wallet", Wallet);
        member("ProgressInfo", ProgressInfo);
        member("StatisticsInfo", StatisticsInfo);
        member("TutorialData", TutorialData);
        member("UnlockedZonesData", UnlockedZonesData);
        member("GameSettings", GameSettings);
        member("UnlockMissionsData", UnlockMissionsData);
        member("HelpersData", HelpersData);
        member("ExtinguishingRunningProperties", ExtinguishingRunningProperties);
        member("ExtinguishingCarProperties", ExtinguishingCarProperties);
        member("ExtinguishingHelicopterProperties", ExtinguishingHelicopterProperties);
        member("LiquidatedZonesData", LiquidatedZonesData);
        member("ActualZoneExtinguishingProgress", ActualZoneExtinguishingProgress);
        member("FreeGameBoostersStockData", FreeGameBoostersStockData);
    }
};

}  // namespace Cinder::Tornel
