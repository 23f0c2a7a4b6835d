#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Scripts/Missions/MissionArgs.h"

namespace Cinder {

class UnlockableZoneComponent;

/// One thing that a mission grants.
class MissionResultBase {
public:
    virtual ~MissionResultBase() = default;
    virtual void Initialize(const MissionArgs& /*args*/) {}
    virtual void ReceiveResult() = 0;
    virtual void ClearEvent() {}

    std::string typeString;
};

/// Reserved for a money reward; it grants nothing yet.
class ChangeMoneyResult final : public MissionResultBase {
public:
    int deltaMoney = 0;

    void ReceiveResult() override {}
};

class UnlockZoneResult final : public MissionResultBase {
public:
    Ref<UnlockableZoneComponent> unlockableZone;

    void ReceiveResult() override;
};

}  // namespace Cinder
