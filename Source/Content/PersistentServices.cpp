/*
 * Creates the objects for ads, service start-up and the publisher layer, once in a run. The ad
 * manager doubles as the mark that this has been done: BuildPersistentServices does nothing while
 * an instance exists.
 */
#include "Content/PersistentServices.h"

#include "AdsManager.h"
#include "Content/Interface/ServiceScreens.h"
#include "Content/Interface/ServiceViews.h"
#include "FacebookInitializator.h"
#include "InitFB.h"
#include "InitializeCloudServices.h"
#include "Quillet/NotificationController.h"
#include "Quillet/OpenEventScript.h"
#include "Quillet/PlaytimeAchivements.h"
#include "Quillet/QuilletInternalBehaviour.h"
#include "Quillet/QuilletSettings.h"
#include "Quillet/ReservedHooks.h"

namespace Cinder {
namespace {

void AddAds(SceneObject& object) {
    // The returned reference is not needed here: the canvas is kept across loads by its own
    // setting.
    ServiceViews::Create();
    auto& ads = object.Add<AdsManager>();
    ads.adloading = BuildAdWaitingOverlay();
    ads.bannerAdUnitId = "house/banner";
    ads.rectBannerAdUnitId = "house/rectangle";
    ads.nonVideoInterstitialAdUnitId = "house/interstitial";
    ads.videoInterstitialAdUnitId = "house/video";
    ads.rewardedAdUnitId = "house/rewarded";
    ads.rewardedInterstitialAdUnitId = "house/rewarded-interstitial";
    ads.appOpenAdUnitId = "house/app-open";
}

void AddStartUp(SceneObject& object) {
    object.Add<FacebookInitializator>();
    object.Add<InitFB>();
    object.Add<InitializeCloudServices>();
}

void AddPublisherLayer(SceneObject& object) {
    using namespace Quillet;
    // Add returns the new component, so its settings are handed over in the same statement, as for
    // the notifications below.
    object.Add<QuilletInternalBehaviour>().quilletSettings = QuilletSettings::Load();
    object.Add<NotificationController>().NotificationSettings = NotificationSettings::Load();
    object.Add<OpenEventScript>();
    object.Add<PlaytimeAchivements>();
    object.Add<FirebaseAnalyticsProvider>();
    object.Add<MopubImpressionHandler>();
}

}  // namespace

void BuildPersistentServices() {
    // Without this test each return to the first scene would add a second set of services and ad
    // views.
    if (AdsManager::Instance) return;  // The first scene has been loaded again.
    Scene& scene = Scene::Current();
    AddAds(scene.Create("Ads"));
    AddStartUp(scene.Create("ServiceStartUp"));
    AddPublisherLayer(scene.Create("Quillet"));
}

}  // namespace Cinder
