#include "Scripts/Systems/Game/Helpers/HelperExtinguishingSystem.h"

#include <cmath>

#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/Helper.h"

namespace Cinder {

void HelperExtinguishingSystem::OnUpdate() {
    for (const auto& record : PlayerData->HelpersData.HelpersProperties()) {
        const Helper& helper = *record->Helper;
        if (helper.Object().IsActiveInScene() && helper.TargetFireSource && FireSourceIsNear(*record)) {
            Extinguish(*record);
        } else {
            record->SetExtinguishingInProgress(false);
        }
    }
}

bool HelperExtinguishingSystem::FireSourceIsNear(const HelperProperties& helperProperties) const {
    const Helper& helper = *helperProperties.Helper;
    const float strength = helperProperties.ExtinguishingStrength();
    return ExtinhuishingSystemBase::FireSourceIsNear(startReachPerStrength * strength, startAnglePerStrength * strength,
                                                     helper.Position(), helper.ExtinguishingDirection->Forward(),
                                                     helper.AttachementFireZones, false);
}

void HelperExtinguishingSystem::Extinguish(HelperProperties& helperProperties) {
    helperProperties.SetExtinguishingInProgress(true);
    const float strength = helperProperties.ExtinguishingStrength();
    workZones = helperProperties.Helper->AttachementFireZones;
    for (const auto& zone : workZones) {
        for (const auto& source : zone->FireSources) {
            if (FireInVisibleZone(helperProperties, source->Position(), strength)) {
                ExtinguishFire(*source, -Time::Delta() * strength * sprayPerStrength, {ExtinguishingType::Helper});
            }
        }
    }
}

bool HelperExtinguishingSystem::FireInVisibleZone(const HelperProperties& helperProperties, Vec3 fireSourcePosition,
                                                  float maxDistance) const {
    const Helper& helper = *helperProperties.Helper;
    const float minDot = std::cos(helperProperties.ExtinguishingStrength() * DegreesToRadians);
    return FireInJet(helper.Position(), helper.ExtinguishingDirection->Forward(), fireSourcePosition, minDot,
                     maxDistance) &&
           CheckFireHeightAvailabilityForHelper(helper.Position(), fireSourcePosition);
}

}  // namespace Cinder
