/*
 * Gets consent, then keeps ads loaded and shows them on request. The full-screen kinds share one
 * loop: a request fills the held pointer and hooks up the loaded ad's events, a show call raises
 * the overlay, and after a delay the display step checks the ad and shows it; closing it requests
 * the next. App-open ads skip the overlay and run as a routine of their own. The kinds meet in
 * NotShowAppOpenAd, which other ads set and the next app-open attempt spends. The stored ad-free
 * mark is checked before banners, interstitials and app-open ads are shown, but not before
 * rewarded ones.
 */
#include "AdsManager.h"

#include "Engine/Core/Log.h"
#include "FacebookInitializator.h"
#include "FirstInstance.h"
#include "Platform/Platform.h"
#include "Platform/Services/ConsentClient.h"

namespace Cinder {
namespace {

constexpr std::string_view removeAdsKey = "removeads";

// In seconds of game time.
constexpr float shortDisplayDelay = 0.5f;
// The overlay stays up for all of this time, which also gives an ad that is still loading a chance
// to arrive.
constexpr float longDisplayDelay = 5;
constexpr float appOpenDelay = 0.1f;
constexpr float preloadInterval = 1;

// Dereferenced without a check, so the platform's services must be in place before the manager
// starts.
AdClient& Network() {
    return *Platform::Services().Ads;
}

ConsentClient& Consent() {
    return *Platform::Services().Consent;
}

// Read anew for each show call, so RemoveAds takes effect without a restart.
bool IsAdFree() {
    return Platform::Preferences().GetInt(removeAdsKey) != 0;
}

// The pointer is empty until a load succeeds. An ad that is held is still asked, since having been
// loaded does not prove that it can be shown now.
bool IsReady(const std::shared_ptr<FullScreenAd>& ad) {
    return ad && ad->CanShow();
}

// Sets full speed rather than the scale that was in force before the ad, so a slow motion under
// way at that moment is not restored.
void ResumeGameTime() {
    Time::SetScale(1);
}

}  // namespace

// Start-up

void AdsManager::OnStart() {
    KeepFirstInstance(Instance, *this);
    // Has to come before any request, because each request passes on the unit id that the member
    // holds at that moment.
    if (isShowTestAds) UseTestUnitIds();
    // Consent that already allows requests skips the form, unless the test switch forces it.
    if (!CanShowAds() || showTestConsentForm) {
        ShowConsentForm();
    } else {
        StartLoadingAds();
    }
}

bool AdsManager::CanShowAds() const {
    return Consent().CanRequestAds();
}

void AdsManager::UseTestUnitIds() {
    // There is one test id per format, so both banners share one and both interstitials share
    // another.
    bannerAdUnitId = rectBannerAdUnitId = Network().TestUnitId(AdFormat::Banner);
    nonVideoInterstitialAdUnitId = videoInterstitialAdUnitId = Network().TestUnitId(AdFormat::Interstitial);
    rewardedAdUnitId = Network().TestUnitId(AdFormat::Rewarded);
    rewardedInterstitialAdUnitId = Network().TestUnitId(AdFormat::RewardedInterstitial);
    appOpenAdUnitId = Network().TestUnitId(AdFormat::AppOpen);
}

void AdsManager::ShowConsentForm() {
    Log::Error("=============================ShowConsentForm=================================");
    const auto onUpdated = WhileAlive([this](const auto& error) { OnConsentInfoUpdated(error); });
    if (!showTestConsentForm) {
        Log::Error("=============================ShowConsentForm Main=================================");
        Consent().Update({}, onUpdated);
        return;
    }
    Log::Error("=============================Testing Start=================================");
    // Forgets the answer of earlier runs; otherwise a device that has already answered might not
    // be asked again.
    Consent().Reset();
    Consent().Update({ConsentDebugSettings{consentFormTestDeviceHash, DebugGeography::EuropeanEconomicArea}},
                     onUpdated);
    Log::Error("=============================Testing End=================================");
}

// First of two answers on the way to loading: the consent state must update, and then the form
// step must finish. An error in either is logged, and StartLoadingAds is not called.
void AdsManager::OnConsentInfoUpdated(const std::optional<ServiceError>& error) {
    if (error) {
        Log::Error("=============1111 : Start");
        Log::Error("=============1111 : {}", error->Text());
        Log::Error("=============1111 : {}", error->Message);
        Log::Error("=============1111 : {}", error->Code);
        Log::Error("=============1111 : Over");
        return;
    }
    Consent().LoadAndShowFormIfRequired(WhileAlive([this](const std::optional<ServiceError>& formError) {
        if (formError) {
            Log::Error("=============2222 : {}", formError->Text());
        } else {
            StartLoadingAds();
        }
    }));
}

void AdsManager::StartLoadingAds() {
    Log::Error("=============================StartLoadingAds=================================");
    // Comes before the first load, because the handlers in this class change plain members, scene
    // objects and the time scale without any locking.
    Network().RaiseEventsOnMainThread();
    Network().Initialize(WhileAlive([this](bool hasStatus) { _isInitialized |= hasStatus; }));
    RequestAppOpenAd();
    Start(DelayAds());
}

// Spreads the first loads out: the app-open ad is requested at 0 s, the banner at 1 s, the
// rewarded ad and the video interstitial at 2 s. The rewarded interstitial and the non-video
// interstitial are not requested here; their first display attempt finds nothing held and asks for
// one.
Routine AdsManager::DelayAds() {
    co_await Seconds(preloadInterval);
    RequestBannerAd();
    co_await Seconds(preloadInterval);
    RequestRewardedAd();
    RequestVideoInterstitialAd();
}

void AdsManager::RemoveAds() {
    Platform::Preferences().SetInt(removeAdsKey, 1);
    HideBannerAd();
    Log::Info("Ads removed");
}

// What the kinds share

void AdsManager::Request(HeldAd& held, AdFormat format, const std::string& unitId,
                         void (AdsManager::*registerEvents)(FullScreenAd&), const Completion& onFailure) {
    // Emptied now rather than when the answer comes, so the ready checks say no during the load
    // and an ad already used is not offered twice.
    held.reset();
    // `held` is captured by reference because the answer comes later and must land in the member
    // itself; never pass a local here. The other arguments are copied, and WhileAlive keeps a late
    // answer from touching a destroyed manager.
    const auto onLoaded = [=, this, &held](const HeldAd& ad, const std::optional<ServiceError>& error) {
        // An ad that comes together with an error counts as a failure. Without `onFailure` the
        // failure passes silently, and the kind stays empty until something requests it again.
        if (ad && !error) {
            held = ad;
            (this->*registerEvents)(*ad);
        } else if (onFailure) {
            onFailure(error);
        }
    };
    Network().Load(format, unitId, WhileAlive(onLoaded));
}

// Only raises the overlay. Each display function given here must call ReadyToDisplay first, since
// that is what takes it down again.
void AdsManager::DisplayAfter(float delay, void (AdsManager::*display)()) {
    adloading->SetActive(true);
    After(delay, [this, display] { (this->*display)(); });
}

// Judges readiness when the delay ends, not when the show was asked for: with the delay of 5 s, an
// ad that finishes loading after 3 s is still shown.
bool AdsManager::ReadyToDisplay(const HeldAd& held, void (AdsManager::*request)()) {
    adloading->SetActive(false);
    if (!IsReady(held)) {
        (this->*request)();
        return false;
    }
    // Set only when an ad is really about to show; a failed attempt leaves the next app-open ad
    // free to appear.
    NotShowAppOpenAd = true;
    return true;
}

// `unitId` is copied into the handler, but `logText` and `formatName` are kept as bare pointers,
// so pass string literals, which live as long as the program.
void AdsManager::ReportEarnings(Event<const AdValue&>& onPaid, const char* logText, const std::string& unitId,
                                const char* formatName) {
    onPaid.Add(this, [=](const AdValue& value) {
        Log::Error("{}", logText);
        // Looked up at each payment, so the reporter may start after the ad was loaded, or be
        // absent.
        if (FacebookInitializator::Instance)
            FacebookInitializator::Instance->AdImpressionEvent(value, unitId, formatName);
    });
}

// Both rewarded kinds end here and raise the same event, so a listener cannot tell from it which
// kind was watched.
void AdsManager::GrantReward() {
    OnRewardedAdCompletedEvent->Raise();
}

// Rewarded

void AdsManager::RequestRewardedAd() {
    Request(_rewardedAd, AdFormat::Rewarded, rewardedAdUnitId, &AdsManager::RegisterRewardedAdEventHandlers,
            [](const std::optional<ServiceError>& error) {
                if (error) {
                    Log::Error("[AdMob] RewardedAd Load Failed: {}", error->Text());
                } else {
                    Log::Error("[AdMob] RewardedAd is null after load.");
                }
            });
}

void AdsManager::RegisterRewardedAdEventHandlers(FullScreenAd& ad) {
    Log::Info("[AdMob] RewardedAd loaded successfully.");
    ad.OnClosed.Add(this, &AdsManager::RequestRewardedAd);
    ReportEarnings(ad.OnPaid, "Rewarded Ad paid", rewardedAdUnitId, "RewardedAdUnitAd");
}

bool AdsManager::isRewardedAdLoaded() const {
    return IsReady(_rewardedAd);
}

// Has no ad-free check, unlike the interstitials, because the player asks for this ad to earn
// something.
void AdsManager::ShowRewardedAd() {
    DisplayAfter(shortDisplayDelay, &AdsManager::_Display_Reward);
}

void AdsManager::_Display_Reward() {
    if (!ReadyToDisplay(_rewardedAd, &AdsManager::RequestRewardedAd)) return;
    // The reward comes through this callback and not through OnClosed, so closing the ad early
    // requests the next one without granting anything.
    _rewardedAd->Show(WhileAlive([this](const AdReward&) { GrantReward(); }));
}

// Rewarded interstitial

void AdsManager::RequestRewardedInterstitialAd() {
    Request(_rewardedInterstitialAd, AdFormat::RewardedInterstitial, rewardedInterstitialAdUnitId,
            &AdsManager::RegisterRewardedInterstitialAdEventHandlers);
}

void AdsManager::RegisterRewardedInterstitialAdEventHandlers(FullScreenAd& ad) {
    ad.OnClosed.Add(this, &AdsManager::RequestRewardedInterstitialAd);
    ReportEarnings(ad.OnPaid, "Rewarded Interstitial Ad paid", rewardedInterstitialAdUnitId, "RewardedInterstitialAd");
}

bool AdsManager::isRewardedInterstitialAdLoaded() const {
    return IsReady(_rewardedInterstitialAd);
}

void AdsManager::ShowRewardedInterstitialAd() {
    DisplayAfter(longDisplayDelay, &AdsManager::_Display_Reward_Inter);
}

void AdsManager::_Display_Reward_Inter() {
    if (!ReadyToDisplay(_rewardedInterstitialAd, &AdsManager::RequestRewardedInterstitialAd)) return;
    _rewardedInterstitialAd->Show(WhileAlive([this](const AdReward& reward) {
        Log::Info("Rewarded ad granted a reward: {} {}", reward.Amount, reward.Type);
        GrantReward();
    }));
}

// Video interstitial

void AdsManager::RequestVideoInterstitialAd() {
    Request(_videoInterstitialAd, AdFormat::Interstitial, videoInterstitialAdUnitId,
            &AdsManager::RegisterVideoInterstitialEventHandlers);
}

void AdsManager::RegisterVideoInterstitialEventHandlers(FullScreenAd& ad) {
    ad.OnClosed.Add(this, &AdsManager::RequestVideoInterstitialAd);
    // Both endings restore the time scale, since _Display_Vedio_Inter stops it. With only one of
    // them hooked up, the other would leave the game frozen, along with the delays that run on
    // game time.
    ad.OnClosed.Add(this, ResumeGameTime);
    ad.OnFailedToShow.Add(this, ResumeGameTime);
    ReportEarnings(ad.OnPaid, "Video Interstital Ad paid", videoInterstitialAdUnitId, "VideoInterstitalAd");
}

bool AdsManager::isVideoInterstitialAdLoaded() const {
    return IsReady(_videoInterstitialAd);
}

void AdsManager::ShowVideoInterstitialAd() {
    // Checked before the overlay goes up, so a player who has removed ads does not see it flash.
    if (!IsAdFree()) DisplayAfter(shortDisplayDelay, &AdsManager::_Display_Vedio_Inter);
}

void AdsManager::_Display_Vedio_Inter() {
    if (!ReadyToDisplay(_videoInterstitialAd, &AdsManager::RequestVideoInterstitialAd)) return;
    Time::SetScale(0);  // Before the show, so that a failure reported at once has the last word.
    _videoInterstitialAd->Show(nullptr);
}

// Non-video interstitial

void AdsManager::RequestNonVideoInterstitialAd() {
    Request(_nonVideoInterstitialAd, AdFormat::Interstitial, nonVideoInterstitialAdUnitId,
            &AdsManager::RegisterNonVideoInterstitialEventHandlers);
}

void AdsManager::RegisterNonVideoInterstitialEventHandlers(FullScreenAd& ad) {
    ad.OnClosed.Add(this, &AdsManager::RequestNonVideoInterstitialAd);
    ReportEarnings(ad.OnPaid, "Non Video Interstital Ad paid", nonVideoInterstitialAdUnitId, "NonVideoInterstitialAd");
}

bool AdsManager::isNonVideoInterstitialAdLoaded() const {
    return IsReady(_nonVideoInterstitialAd);
}

void AdsManager::ShowNonVideoInterstitialAd() {
    if (!IsAdFree()) DisplayAfter(longDisplayDelay, &AdsManager::_Display_non_Vedio_Inter);
}

// Leaves game time running, which is why this kind registers no handler to resume it.
void AdsManager::_Display_non_Vedio_Inter() {
    if (!ReadyToDisplay(_nonVideoInterstitialAd, &AdsManager::RequestNonVideoInterstitialAd)) return;
    _nonVideoInterstitialAd->Show(nullptr);
}

// App open

void AdsManager::RequestAppOpenAd() {
    Request(_appOpenAd, AdFormat::AppOpen, appOpenAdUnitId, &AdsManager::RegisterAppOpenEventHandlers,
            [](const std::optional<ServiceError>& error) {
                Log::Info("app open ad failed to load an ad with error : {}", error ? error->Text() : "");
            });
}

void AdsManager::RegisterAppOpenEventHandlers(FullScreenAd& ad) {
    // Both ways for a show to end clear the flag; if it stayed set, ShowAppOpenAd would turn down
    // every later attempt.
    const auto clearShowing = [this] { isShowingAd = false; };
    ad.OnClosed.Add(this, clearShowing);
    ad.OnClosed.Add(this, &AdsManager::RequestAppOpenAd);
    ad.OnFailedToShow.Add(this, clearShowing);
    ReportEarnings(ad.OnPaid, "AppOpen Ad paid", appOpenAdUnitId, "AppOpen");
}

bool AdsManager::IsAppOpenAdAvailable() const {
    return IsReady(_appOpenAd);
}

void AdsManager::ShowOpenAppNew() {
    Start(ShowAppOpenAd());
}

// Needs no overlay, and unlike the other kinds it requests nothing when no ad is ready.
Routine AdsManager::ShowAppOpenAd() {
    if (IsAdFree()) co_return;
    co_await Seconds(appOpenDelay);
    // Read and cleared before the other conditions, so an attempt uses up the suppression even if
    // no ad was ready. After a banner click, for example, the next attempt finds true, resets it
    // and stops; the one after that may show.
    const bool suppressed = std::exchange(NotShowAppOpenAd, false);
    if (!IsAppOpenAdAvailable() || isShowingAd || suppressed) co_return;
    Log::Info("Showing app open ad.");
    // Set before Show, so that a failure reported during the call clears it last.
    isShowingAd = true;
    _appOpenAd->Show(nullptr);
}

// Banners

void AdsManager::RequestBannerAd() {
    // Lets go of the old banner before the new one is created, so this manager does not hold two
    // at once.
    _bannerView.reset();
    _bannerView = Network().CreateBanner(bannerAdUnitId, BannerSize::Standard, bannerAdPosition);
    // Handlers go on before Load, so that nothing raised during loading is missed.
    ListenToBannerAdEvents();
    _bannerView->Load();
    // Keeps the banner off screen until ShowBannerAd, which does nothing for a player without ads.
    _bannerView->Hide();
}

void AdsManager::ListenToBannerAdEvents() {
    // A click may take the player out of the game; the mark keeps an app-open ad from greeting the
    // return.
    _bannerView->OnClicked.Add(this, [this] { NotShowAppOpenAd = true; });
    ReportEarnings(_bannerView->OnPaid, "Banner Ad paid", bannerAdUnitId, "BannerAd");
}

void AdsManager::ShowBannerAd() {
    if (_bannerView && !IsAdFree()) _bannerView->Show();
}

void AdsManager::HideBannerAd() {
    if (_bannerView) _bannerView->Hide();
}

void AdsManager::RequestRectBannerAd() {
    // Follows the same order as RequestBannerAd, for the same reasons, with a view and a unit id
    // of its own.
    _rectBannerView.reset();
    _rectBannerView = Network().CreateBanner(rectBannerAdUnitId, BannerSize::MediumRectangle, rectBannerAdPosition);
    ListenToRectBannerAdEvents();
    _rectBannerView->Load();
    _rectBannerView->Hide();
}

void AdsManager::ListenToRectBannerAdEvents() {
    _rectBannerView->OnClicked.Add(this, [this] { NotShowAppOpenAd = true; });
    ReportEarnings(_rectBannerView->OnPaid, "Rect banner Ad paid", rectBannerAdUnitId, "RectBannerAd");
}

// Does nothing before the first RequestRectBannerAd, since there is no view to show until then.
void AdsManager::ShowRectBannerAd() {
    if (_rectBannerView && !IsAdFree()) _rectBannerView->Show();
}

void AdsManager::HideRectBannerAd() {
    if (_rectBannerView) _rectBannerView->Hide();
}

}  // namespace Cinder
