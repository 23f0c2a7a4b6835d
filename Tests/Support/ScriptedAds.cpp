/*
 * Answers ad requests inside the caller's own call and leaves a shown ad up until the test ends
 * it. Load hands out an Ad, whose Show parks itself and its reward callback in the owning
 * ScriptedAds; Watch, CloseEarly and FailToShow then take the ad from there and raise the event
 * that ends it.
 */
#include "Support/ScriptedAds.h"

#include <gtest/gtest.h>

namespace Cinder {

struct ScriptedAds::Ad final : FullScreenAd, std::enable_shared_from_this<Ad> {
    Ad(ScriptedAds& owner, AdFormat format) : Network(owner), Format(format) {}

    bool CanShow() const override { return !Used; }

    void Show(RewardCallback onReward) override {
        Used = true;
        Network.Shown.push_back(Format);
        Network.showing = shared_from_this();
        Network.reward = std::move(onReward);
        OnOpened.Raise();
    }

    ScriptedAds& Network;
    AdFormat Format;
    bool Used = false;
};

void ScriptedAds::Watch() {
    Current();
    // The reward is paid before the close, and taken out first so that it cannot be paid twice. It
    // is null if Show was given none.
    if (reward) std::exchange(reward, nullptr)({.Amount = 1, .Type = "Reward"});
    CloseEarly();
}

void ScriptedAds::CloseEarly() {
    Current();
    // `showing` is already empty when the handlers run, so one of them may show the next ad; the
    // temporary pointer keeps this one alive until they return.
    std::exchange(showing, nullptr)->OnClosed.Raise();
}

void ScriptedAds::FailToShow() {
    Current();
    std::exchange(showing, nullptr)->OnFailedToShow.Raise({0, "Scripted failure"});
}

ScriptedAds::Banner* ScriptedAds::HeldBanner(BannerSize size) const {
    // Views that the game has let go of stay listed as expired pointers and are skipped.
    for (const auto& entry : banners) {
        if (const auto banner = entry.lock(); banner && banner->Size == size) return banner.get();
    }
    return nullptr;
}

void ScriptedAds::Initialize(std::function<void(bool)> onComplete) {
    EXPECT_TRUE(onMainThread) << "the client must be switched to the main thread before it is initialised";
    onComplete(true);
}

void ScriptedAds::Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) {
    RequestedUnits.push_back(unitId);
    if (Unavailable.contains(format)) {
        onLoaded(nullptr, ServiceError{3, "No fill"});
    } else {
        onLoaded(std::make_shared<Ad>(*this, format), std::nullopt);
    }
}

std::shared_ptr<BannerView> ScriptedAds::CreateBanner(const std::string& unitId, BannerSize size, BannerPosition) {
    RequestedUnits.push_back(unitId);
    auto banner = std::make_shared<Banner>();
    banner->Size = size;
    banners.push_back(banner);
    return banner;
}

FullScreenAd& ScriptedAds::Current() const {
    if (!showing) throw std::logic_error("No ad is showing");
    return *showing;
}

}  // namespace Cinder
