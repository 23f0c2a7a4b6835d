#pragma once

#include "Engine/Core/Ref.h"
#include "Platform/Services/AdClient.h"

namespace Cinder {

class PreferenceStore;
class ServiceHost;
class ServicePresenter;

/// An advertising network that serves only the game's own fire-safety tips, and earns nothing by them. It serves no
/// app-open ad in the first run, so that a new player meets the game first.
class HouseAds final : public AdClient, public Tracked {
public:
    static constexpr float CountdownSeconds = 3;

    HouseAds(ServiceHost& serviceHost, PreferenceStore& preferences);

    void RaiseEventsOnMainThread() override {}  // It has no other.
    void Initialize(std::function<void(bool hasStatus)> onComplete) override;
    std::string TestUnitId(AdFormat format) const override;
    void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                             BannerPosition position) override;

private:
    class Card;
    class Banner;

    void Open(const std::shared_ptr<Card>& card);
    void CountDown(float realSeconds);
    void Close();

    ServiceHost& host;
    PreferenceStore& store;
    bool isFirstRun;
    int served = 0;

    std::shared_ptr<Card> showing;
    Ref<ServicePresenter> presenter;
    float secondsLeft = 0;
};

}  // namespace Cinder
