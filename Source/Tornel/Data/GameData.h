/*
 * Groups its records by value, so that they live and die together; Bootstrap makes a new one at
 * each start and offers it through its static GameData and through itemsToInject.
 */
#pragma once

#include "Scripts/Data/ExtinguishingProgress.h"
#include "Scripts/Data/GameBoostersData.h"
#include "Scripts/Data/GameZonesInfo.h"
#include "Scripts/Data/RemoteConfigData.h"
#include "Scripts/Data/RewardsProcessData.h"
#include "Tornel/Interfaces/Injectable.h"

namespace Cinder::Tornel {

/// What the systems share during one run and never save.
class GameData final : public Tracked, public Injectable {
public:
    Cinder::GameZonesInfo GameZonesInfo;
    Cinder::ExtinguishingProgress ExtinguishingProgress;
    Cinder::GameBoostersData GameBoostersData;
    Cinder::RewardsProcessData RewardsProcessData;
    Cinder::RemoteConfigData RemoteConfigData;
};

}  // namespace Cinder::Tornel
