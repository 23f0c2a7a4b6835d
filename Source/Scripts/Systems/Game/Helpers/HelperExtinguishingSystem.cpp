/*
 * Goes through the helpers each frame: one that is active, has a target and has a fire near enough
 * sprays the fires in its cone and turns its jets to the nearest, and the others are marked as not
 * extinguishing. Whether to spray and what gets wet are separate tests with separate limits, both
 * scaled by strength. The base class supplies the geometry and applies the water.
 */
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
            AimJets(helper.Extinguishers, Extinguish(*record));
        } else {
            record->SetExtinguishingInProgress(false);
        }
    }
}

bool HelperExtinguishingSystem::FireSourceIsNear(const HelperProperties& helperProperties) const {
    const Helper& helper = *helperProperties.Helper;
    // At strength 4 a helper starts spraying at a reach of 1.5 * 4 = 6, but Extinguish wets only
    // fires within 4. It can thus be spraying with no fire hit, and the jets then get an empty
    // aim.
    const float strength = helperProperties.ExtinguishingStrength();
    return ExtinhuishingSystemBase::FireSourceIsNear(startReachPerStrength * strength, startAnglePerStrength * strength,
                                                     helper.Position(), helper.ExtinguishingDirection->Forward(),
                                                     helper.AttachementFireZones, false);
}

std::optional<Vec3> HelperExtinguishingSystem::Extinguish(HelperProperties& helperProperties) {
    helperProperties.SetExtinguishingInProgress(true);
    const float strength = helperProperties.ExtinguishingStrength();
    const Vec3 from = helperProperties.Helper->Position();
    std::optional<Vec3> nearest;
    // Assigning to a member lets the vector reuse its storage from one helper and frame to the
    // next.
    workZones = helperProperties.Helper->AttachementFireZones;
    for (const auto& zone : workZones) {
        for (const auto& source : zone->FireSources) {
            const Vec3 fire = source->Position();
            if (!FireInVisibleZone(helperProperties, fire, strength)) continue;
            // Read before the spray, which may put the fire out: a fire that dies in this frame
            // still serves as the aim, while one that was already out does not.
            const bool burning = !source->FireLuquidated();
            // The amount is negative because it is taken from the fire; at strength 4 that is 4 *
            // 0.075 = 0.3 a second.
            ExtinguishFire(*source, -Time::Delta() * strength * sprayPerStrength, {ExtinguishingType::Helper});
            if (burning && (!nearest || glm::distance(from, fire) < glm::distance(from, *nearest))) nearest = fire;
        }
    }
    return nearest;
}

bool HelperExtinguishingSystem::FireInVisibleZone(const HelperProperties& helperProperties, Vec3 fireSourcePosition,
                                                  float maxDistance) const {
    const Helper& helper = *helperProperties.Helper;
    // Strength is used here as an angle in degrees: 10 gives a limit of about 0.985, and a greater
    // strength lowers the limit and widens the cone.
    const float minDot = std::cos(helperProperties.ExtinguishingStrength() * DegreesToRadians);
    return FireInJet(helper.Position(), helper.ExtinguishingDirection->Forward(), fireSourcePosition, minDot,
                     maxDistance) &&
           CheckFireHeightAvailabilityForHelper(helper.Position(), fireSourcePosition);
}

}  // namespace Cinder
