#pragma once

#include <set>
#include <vector>

#include "Platform/Services/AdClient.h"

namespace Cinder {

/// An advertising network that does what the test says. Loads are answered at once; a shown ad stays up, without
/// pausing the application, until the test ends it.
class ScriptedAds final : public AdClient {
public:
    struct Banner final : BannerView {
        void Load() override { Loaded = true; }
        void Show() override { Visible = true; }
        void Hide() override { Visible = false; }

        BannerSize Size = BannerSize::Standard;
        bool Loaded = false;
        bool Visible = true;
    };

    /// Loads of these formats fail.
    std::set<AdFormat> Unavailable;

    /// In order, since the start.
    std::vector<std::string> RequestedUnits;
    std::vector<AdFormat> Shown;

    bool IsShowing() const { return showing != nullptr; }

    /// Each ends the ad that is up, and throws std::logic_error if there is none.
    void Watch();
    void CloseEarly();
    void FailToShow();

    /// Reports earnings for the ad that is up.
    void Pay(const AdValue& value) const { Current().OnPaid.Raise(value); }

    /// The view of that size which the game holds, or null.
    Banner* HeldBanner(BannerSize size = BannerSize::Standard) const;

    void RaiseEventsOnMainThread() override { onMainThread = true; }
    void Initialize(std::function<void(bool)> onComplete) override;
    std::string TestUnitId(AdFormat format) const override {
        return "test-" + std::to_string(static_cast<int>(format));
    }
    void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size, BannerPosition) override;

private:
    struct Ad;

    FullScreenAd& Current() const;

    std::shared_ptr<FullScreenAd> showing;
    FullScreenAd::RewardCallback reward;
    std::vector<std::weak_ptr<Banner>> banners;
    bool onMainThread = false;
};

}  // namespace Cinder
