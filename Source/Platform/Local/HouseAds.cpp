/*
 * Serves full-screen ads and banners without a network, drawn by whichever ServicePresenter is
 * found. Load answers with a Card through the host's queue. Showing the card queues Open, which
 * claims the screen through host.ScreenIsCovered and starts a countdown that CountDown lowers each
 * frame. Close gives the screen back and posts the reward, if earned, and the closing event.
 * Banners go their own way, without the countdown or the claim on the screen, but take their
 * numbers from the same served count.
 */
#include "Platform/Local/HouseAds.h"

#include <algorithm>
#include <array>

#include "Platform/Local/ServiceHost.h"
#include "Platform/Local/ServicePresenter.h"
#include "Platform/PreferenceStore.h"

namespace Cinder {
namespace {

constexpr std::string_view hasRunKey = "houseAds.hasRun";

AdValue NoEarnings() {
    return {.Micros = 0, .CurrencyCode = "USD"};
}

}  // namespace

class HouseAds::Card final : public FullScreenAd, public std::enable_shared_from_this<Card> {
public:
    Card(HouseAds& owner, AdFormat format)
        : IsRewarded(format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial), network(owner) {}

    bool CanShow() const override { return !used; }

    void Show(RewardCallback onReward) override {
        // A card is spent by the first call, even if Open then finds the screen taken, so another
        // try needs a newly loaded card.
        if (std::exchange(used, true)) {
            network.host.Post([self = shared_from_this()] { self->OnFailedToShow.Raise({1, "The ad has been used"}); });
            return;
        }
        OnReward = std::move(onReward);
        // The queued call shares ownership, so the card lives until Open has run even if the
        // caller lets go of it at once.
        network.host.Post([self = shared_from_this()] { self->network.Open(self); });
    }

    const bool IsRewarded;
    RewardCallback OnReward;

private:
    HouseAds& network;
    bool used = false;
};

class HouseAds::Banner final : public BannerView, public std::enable_shared_from_this<Banner> {
public:
    Banner(HouseAds& owner, BannerSize bannerSize, BannerPosition bannerPosition)
        : network(owner), size(bannerSize), position(bannerPosition) {}

    // The presenter's click callback holds a bare pointer to this view, so the banner is withdrawn
    // before the view goes.
    ~Banner() override { Withdraw(); }

    void Load() override {
        Later([](Banner& self) {
            self.loaded = true;
            self.Present();
        });
    }

    void Show() override {
        hidden = false;
        Present();
    }

    void Hide() override {
        hidden = true;
        Withdraw();
    }

private:
    /// Runs between frames, unless the view is gone by then.
    void Later(void (*work)(Banner&)) {
        network.host.Post([weak = weak_from_this(), work] {
            if (const auto self = weak.lock()) work(*self);
        });
    }

    void Present() {
        // Load and Show may come in either order, as each ends here and the banner appears once it
        // is loaded and not hidden. Setting shownOn keeps a repeated call from showing it twice.
        if (hidden || !loaded || shownOn) return;
        shownOn = ServicePresenter::Find();
        // shownOn is still null here, so a later Show can try again.
        if (!shownOn) return;
        shownOn->ShowBanner(size, position, network.served++,
                            [this] { Later([](Banner& self) { self.OnClicked.Raise(); }); });
        // Raised once in the life of the view, however often it is hidden and shown again.
        if (!std::exchange(paid, true)) Later([](Banner& self) { self.OnPaid.Raise(NoEarnings()); });
    }

    void Withdraw() {
        if (shownOn && !shownOn->IsDestroyed()) shownOn->HideBanner(size);
        shownOn = nullptr;
    }

    HouseAds& network;
    BannerSize size;
    BannerPosition position;
    Ref<ServicePresenter> shownOn;
    bool loaded = false;
    bool hidden = false;
    bool paid = false;
};

HouseAds::HouseAds(ServiceHost& serviceHost, PreferenceStore& preferences)
    : host(serviceHost), store(preferences), isFirstRun(!preferences.HasKey(hasRunKey)) {
    host.OnFrame.Add(this, &HouseAds::CountDown);
}

void HouseAds::Initialize(std::function<void(bool)> onComplete) {
    // isFirstRun was read in the constructor, so writing the key now changes the answer for the
    // next run and not for this one.
    store.SetInt(hasRunKey, 1);
    host.Post([onComplete = std::move(onComplete)] { onComplete(true); });
}

std::string HouseAds::TestUnitId(AdFormat format) const {
    // The order must follow the values of AdFormat, which index it; at throws for a value past the
    // end.
    constexpr std::array names{"banner", "interstitial", "rewarded", "rewarded-interstitial", "app-open"};
    return std::string("test/") + names.at(static_cast<size_t>(format));
}

void HouseAds::Load(AdFormat format, const std::string& /*unitId*/, LoadCallback onLoaded) {
    host.Post([this, format, onLoaded = std::move(onLoaded)] {
        if (format == AdFormat::AppOpen && isFirstRun) {
            onLoaded(nullptr, ServiceError{3, "No app-open ad is served in the first run"});
        } else {
            onLoaded(std::make_shared<Card>(*this, format), std::nullopt);
        }
    });
}

std::shared_ptr<BannerView> HouseAds::CreateBanner(const std::string& /*unitId*/, BannerSize size,
                                                   BannerPosition position) {
    return std::make_shared<Banner>(*this, size, position);
}

void HouseAds::Open(const std::shared_ptr<Card>& card) {
    presenter = ServicePresenter::Find();
    // The host's flag is shared, so an ad gives way to whatever else has covered the screen.
    if (!presenter || host.ScreenIsCovered) {
        card->OnFailedToShow.Raise({2, "The screen is not free"});
        return;
    }
    showing = card;
    secondsLeft = CountdownSeconds;
    host.ScreenIsCovered = true;
    presenter->ShowAd(served++, card->IsRewarded, [this] { Close(); });
    presenter->ShowCountdown(secondsLeft, CountdownSeconds);
    card->OnOpened.Raise();
    card->OnPaid.Raise(NoEarnings());
}

void HouseAds::CountDown(float realSeconds) {
    if (!showing || secondsLeft == 0) return;
    // Clamping lands on exactly 0, which the equality tests here and in Close rely on: with 0.1
    // left, a frame of 0.25 gives 0 and not -0.15.
    secondsLeft = std::max(secondsLeft - realSeconds, 0.0f);
    presenter->ShowCountdown(secondsLeft, CountdownSeconds);
}

void HouseAds::Close() {
    const bool watched = secondsLeft == 0;
    // A plain ad cannot be closed before the countdown ends. A rewarded one can, but then it
    // grants nothing.
    if (!showing || (!watched && !showing->IsRewarded)) return;
    // Emptying showing first makes a second Close return at once, while the local pointer keeps
    // the card alive for the posted calls.
    const std::shared_ptr<Card> card = std::exchange(showing, nullptr);
    presenter->HideAd();
    host.ScreenIsCovered = false;

    // Apart, so that a fault in granting the reward does not keep the next ad from being loaded.
    if (watched && card->IsRewarded && card->OnReward) host.Post([card] { card->OnReward({1, "Reward"}); });
    host.Post([card] { card->OnClosed.Raise(); });
}

}  // namespace Cinder
