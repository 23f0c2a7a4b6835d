#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Event.h"
#include "Platform/Services/ServiceError.h"

namespace Cinder {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class BannerSize { Standard, MediumRectangle };
enum class BannerPosition { Top, Bottom, Center };

/// What one impression earned.
struct AdValue {
    int64_t Micros = 0;  ///< Millionths of the currency's unit.
    std::string CurrencyCode;
};

struct AdReward {
    double Amount = 0;
    std::string Type;
};

/// A loaded ad that covers the screen. It can be shown once, and is destroyed by letting go of it.
class FullScreenAd {
public:
    using RewardCallback = std::function<void(const AdReward&)>;

    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;

    /// A rewarded ad that is watched to its end calls `onReward` just before it reports that it closed.
    virtual void Show(RewardCallback onReward) = 0;

    Event<> OnOpened;
    Event<> OnClosed;
    Event<const ServiceError&> OnFailedToShow;
    Event<const AdValue&> OnPaid;
};

/// A place on the screen for banners. It shows once loaded unless hidden, and is destroyed by letting go of it.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Event<> OnClicked;
    Event<const AdValue&> OnPaid;
};

/// The advertising network.
class AdClient {
public:
    /// Receives the ad or an error; a faulty network may give neither.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, const std::optional<ServiceError>&)>;

    virtual ~AdClient() = default;

    /// From now on every callback and event comes on the main thread, between frames.
    virtual void RaiseEventsOnMainThread() = 0;
    virtual void Initialize(std::function<void(bool hasStatus)> onComplete) = 0;

    /// The unit id that always serves a test ad of this format.
    virtual std::string TestUnitId(AdFormat format) const = 0;

    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                                     BannerPosition position) = 0;
};

}  // namespace Cinder
