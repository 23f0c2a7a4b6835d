/*
 * Copies the configured services and fills the empty places with local ones, leaving the settings
 * themselves untouched. The clock comes first because the event log and the notifications are
 * built with whatever clock the set then holds.
 */
#include "Platform/Local/LocalServices.h"

#include "Platform/Local/AbsentServices.h"
#include "Platform/Local/DesktopDevices.h"
#include "Platform/Local/HouseAds.h"
#include "Platform/Local/LocalAnalytics.h"
#include "Platform/Local/LocalConsent.h"
#include "Platform/Local/LocalNotifications.h"
#include "Platform/Local/LocalSocial.h"

namespace Cinder {
namespace {

// A place that is already filled keeps its service, and no Local is constructed for it.
template <class Local, class Service, class... Args>
void FillWith(std::shared_ptr<Service>& place, Args&&... args) {
    if (!place) place = std::make_shared<Local>(std::forward<Args>(args)...);
}

}  // namespace

ServiceSet WithLocalServices(const ApplicationSettings& settings, ServiceHost& host, PreferenceStore& store,
                             const std::filesystem::path& eventFile) {
    ServiceSet services = settings.Services;
    FillWith<SystemClock>(services.Clock);

    // Analytics and social share this one log, so their events go to the same file through one
    // object.
    const auto log = std::make_shared<EventLog>(eventFile, services.Clock);
    FillWith<HouseAds>(services.Ads, host, store);
    FillWith<LocalConsent>(services.Consent, host, store);
    FillWith<LocalAnalytics>(services.Analytics, log);
    FillWith<LocalSocial>(services.Social, host, log);
    FillWith<LocalNotifications>(services.Notifications, store, services.Clock);
    FillWith<AbsentCloud>(services.Cloud, host);
    FillWith<AbsentReview>(services.Review, host);

    if (settings.Network == NetworkMode::Auto) {
        FillWith<InterfaceReachability>(services.Network);
    } else {
        // Online gives true; any mode other than Auto and Online gives false.
        FillWith<FixedReachability>(services.Network, settings.Network == NetworkMode::Online);
    }

    if (settings.Display == DisplayMode::Window) {
        FillWith<RumbleHaptics>(services.Haptics);
        FillWith<SystemBrowser>(services.Browser);
    } else {
        // Haptics and browser each get an AbsentDevices object of their own, so that class has to
        // implement both interfaces.
        FillWith<AbsentDevices>(services.Haptics);
        FillWith<AbsentDevices>(services.Browser);
    }
    return services;
}

}  // namespace Cinder
