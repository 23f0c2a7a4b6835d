/*
 * Reads the design assets into one bundle: the tables become shared const data, and the camera
 * asset is kept as it is, so that presets are read from it by name later.
 */
#include "Content/GameDesign.h"

#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Data/CameraFollowProperties.h"
#include "Scripts/DesignData/FireSourcesData.h"
#include "Scripts/DesignData/GameBoostersProperties.h"
#include "Scripts/DesignData/ImprovesData.h"
#include "Scripts/DesignData/RewardsData.h"
#include "Scripts/DesignData/UpgradeConditions.h"

namespace Cinder {
namespace {

template <class Data>
std::shared_ptr<const Data> LoadData() {
    return Data::Read(Assets::Load(Data::AssetName));
}

}  // namespace

GameDesign GameDesign::Load() {
    // The fire levels bypass LoadData because their Read also takes ParticleEffect::TemplateOf.
    return {.FireLevels = std::make_shared<FireSourcesData>(
                FireSourcesData::Read(Assets::Load(FireSourcesData::AssetName), &ParticleEffect::TemplateOf)),
            .Economy = LoadData<ImprovesData>(),
            .Conditions = LoadData<UpgradeConditions>(),
            .Boosters = LoadData<GameBoostersProperties>(),
            .Rewards = LoadData<RewardsData>(),
            .Camera = Assets::Load("Design/Camera.json")};
}

void GameDesign::ReadCameraPreset(std::string_view name, CameraFollowProperties& preset) const {
    const AssetValue entry = Camera["Presets"][name];
    // A preset may hold these three keys and no others; "Slow" can be left out and then counts as
    // false.
    entry.AllowOnly({"From", "At", "Slow"});
    preset._relativeOffcet = entry["From"].As<Vec3>();
    preset._cameraLookOffcet = entry["At"].As<Vec3>();
    preset.SetSlowDownTranslation(entry.Get("Slow", false));
}

}  // namespace Cinder
