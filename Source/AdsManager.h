#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/AppStatic.h"
#include "Engine/Scene/Component.h"
#include "Platform/Services/AdClient.h"

namespace Cinder {

/// The game's one client of the advertising network: it gets consent, keeps an ad of each kind loaded, shows them on
/// request and reports what they earn. It outlives scene loads. Offers use it through RewardedOffer.
class AdsManager : public Component {
public:
    /// The first manager that started.
    static inline Ref<AdsManager> Instance;

    /// Raised once for each earned reward. Nothing is raised for an ad that fails or is closed early.
    static inline AppStatic<Event<>> OnRewardedAdCompletedEvent;

    /// Replaces every unit id by the network's test id at start.
    bool isShowTestAds = false;

    /// Asks for consent at every start, as on a test device in the European Economic Area.
    bool showTestConsentForm = false;
    std::vector<std::string> consentFormTestDeviceHash;

    std::string AdmobAppId;
    std::string bannerAdUnitId;
    BannerPosition bannerAdPosition = BannerPosition::Bottom;
    std::string rectBannerAdUnitId;
    BannerPosition rectBannerAdPosition = BannerPosition::Center;
    std::string nonVideoInterstitialAdUnitId;
    std::string videoInterstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string rewardedInterstitialAdUnitId;
    std::string appOpenAdUnitId;

    /// Covers the screen between the request for a full-screen ad and its display.
    Ref<SceneObject> adloading;

    /// Makes the next app-open attempt pass, so that one ad does not follow another.
    bool NotShowAppOpenAd = false;

    /// An app-open ad is on screen.
    bool isShowingAd = false;

    /// Each shows the overlay, and the ad a moment later; when none is ready by then, it only asks for one.
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd();
    void ShowVideoInterstitialAd();
    void ShowNonVideoInterstitialAd();
    void ShowOpenAppNew();

    bool isRewardedAdLoaded() const;
    bool isRewardedInterstitialAdLoaded() const;
    bool isVideoInterstitialAdLoaded() const;
    bool isNonVideoInterstitialAdLoaded() const;
    bool IsAppOpenAdAvailable() const;

    /// Whether the player's consent allows ad requests.
    bool CanShowAds() const;

    /// A request makes the banner anew, loaded and hidden.
    void RequestBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void RequestRectBannerAd();
    void ShowRectBannerAd();
    void HideRectBannerAd();

    /// Ends banners, interstitials and app-open ads for good; rewarded ads stay.
    void RemoveAds();

    /// Reserved for an analytics client of the manager's own.
    void FireBaseInitilization() {}
    void LogEvent(const std::string& /*name*/) {}

    /// Whatever starts in the same frame finds Instance set.
    int ExecutionOrder() const override { return -100; }
    void OnStart() override;

private:
    using HeldAd = std::shared_ptr<FullScreenAd>;

    void UseTestUnitIds();
    void ShowConsentForm();
    void OnConsentInfoUpdated(const std::optional<ServiceError>& error);
    void StartLoadingAds();
    Routine DelayAds();

    void RequestRewardedAd();
    void RequestRewardedInterstitialAd();
    void RequestVideoInterstitialAd();
    void RequestNonVideoInterstitialAd();
    void RequestAppOpenAd();

    void RegisterRewardedAdEventHandlers(FullScreenAd& ad);
    void RegisterRewardedInterstitialAdEventHandlers(FullScreenAd& ad);
    void RegisterVideoInterstitialEventHandlers(FullScreenAd& ad);
    void RegisterNonVideoInterstitialEventHandlers(FullScreenAd& ad);
    void RegisterAppOpenEventHandlers(FullScreenAd& ad);
    void ListenToBannerAdEvents();
    void ListenToRectBannerAdEvents();

    void _Display_Reward();
    void _Display_Reward_Inter();
    void _Display_Vedio_Inter();
    void _Display_non_Vedio_Inter();
    Routine ShowAppOpenAd();
    void GrantReward();

    /// Lets go of the held ad and loads the next. `onFailure` gets no error when the network gave neither that nor an
    /// ad.
    void Request(HeldAd& held, AdFormat format, const std::string& unitId,
                 void (AdsManager::*registerEvents)(FullScreenAd&), const Completion& onFailure = nullptr);
    void DisplayAfter(float delay, void (AdsManager::*display)());

    /// Takes the overlay away. True when the ad can be shown now; otherwise the next is requested.
    bool ReadyToDisplay(const HeldAd& held, void (AdsManager::*request)());
    void ReportEarnings(Event<const AdValue&>& onPaid, const char* logText, const std::string& unitId,
                        const char* formatName);

    /// A callback for a client, which does nothing once this manager is gone.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [life = Life(), callback](const auto&... args) {
            if (life.IsAlive()) callback(args...);
        };
    }

    std::shared_ptr<BannerView> _bannerView;
    std::shared_ptr<BannerView> _rectBannerView;
    HeldAd _nonVideoInterstitialAd;
    HeldAd _videoInterstitialAd;
    HeldAd _rewardedAd;
    HeldAd _rewardedInterstitialAd;
    HeldAd _appOpenAd;
    bool _isInitialized = false;
};

}  // namespace Cinder
