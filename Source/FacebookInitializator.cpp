/*
 * Starts the social client and forwards ad revenue to it as app events. OnCreate activates a
 * client that is already initialised; otherwise OnInitialized does so once the client calls back.
 * Impressions enter through AdImpressionEvent, which converts the amount and passes it to
 * LogAdImpression.
 */
#include "FacebookInitializator.h"

#include "Engine/Core/Log.h"
#include "FirstInstance.h"
#include "Platform/Platform.h"
#include "Platform/Services/AdClient.h"

namespace Cinder {
namespace {

constexpr double microsPerUnit = 1'000'000;

SocialClient& Client() {
    return *Platform::Services().Social;
}

}  // namespace

void FacebookInitializator::AdImpressionEvent(const AdValue& adValue, const std::string& adUnitId,
                                              const std::string& adFormat) {
    // Micros are millionths of a currency unit, so 2,500,000 becomes 2.5.
    const double revenue = static_cast<double>(adValue.Micros) / microsPerUnit;
    // The currency has to travel among the parameters, because the revenue itself is a bare
    // number.
    LogAdImpression(revenue, {{"ad_platform", "AdMob"},
                              {"ad_source", "Google"},
                              {"ad_unit_name", adUnitId},
                              {"ad_format", adFormat},
                              {"value", revenue},
                              {"currency", adValue.CurrencyCode}});
}

void FacebookInitializator::LogAdImpression(double revenue, const EventParameters& adParameters) {
    if (!Client().IsInitialized()) {
        Log::Error("FB not initialized yet!");
        return;
    }
    Client().LogAppEvent("ad_impression", static_cast<float>(revenue), adParameters);
    Log::Error("FB Ad Impression logged: revenue: {}", revenue);
}

void FacebookInitializator::OnHideGame(bool isGameShown) {
    // Showing the game again sets the scale to 1, whatever it was before.
    Time::SetScale(isGameShown ? 1 : 0);
}

void FacebookInitializator::OnCreate() {
    KeepFirstInstance(Instance, *this);
    if (Client().IsInitialized()) {
        Client().ActivateApp();
    } else {
        Client().Initialize(OnInitialized, OnHideGame);
    }
}

void FacebookInitializator::OnInitialized() {
    // The callback alone does not prove success, so the client is asked again before it is
    // activated.
    if (!Client().IsInitialized()) {
        Log::Error("Failed to Initialize the Facebook SDK");
        return;
    }
    Client().ActivateApp();
    Log::Error("Initialize the Facebook SDK Succeded");
}

}  // namespace Cinder
