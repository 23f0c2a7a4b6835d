#include "Content/City/OpenCityTest.h"

#include "Content/Actors/Actors.h"
#include "Engine/Core/Asset.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Localization/LocalizationData.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/DesignData/FireSourcesData.h"
#include "TestPlayer/SightLines.h"

namespace Cinder {

OpenCityTest::OpenCityTest() : streetCamera(SightLines::StreetCameraOffset()) {
    LocalizationData::Read(Assets::Load(LocalizationData::AssetName));
    const auto fireLevels = std::make_shared<FireSourcesData>(
        FireSourcesData::Read(Assets::Load(FireSourcesData::AssetName), &ParticleEffect::TemplateOf));
    TheScene().Build([&] { city = BuildCity({fireLevels, Actors::TrappedPeople()}); });
    RunFrames(1);
    for (const auto& [name, zone] : city.Zones) {
        zone->ZoneLockObjectsParent->Destroy();
        for (const Ref<SceneObject>& scenery : zone->TargetScalingZones) scenery->SetLocalScale(Vec3(1));
    }
    RunFrames(2);
}

}  // namespace Cinder
