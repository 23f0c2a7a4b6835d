/*
 * Starts the layer from a single component: it checks its place in the scene, makes sure that
 * settings are present, and only then claims the shared instance and starts a routine. The routine
 * loads the switches, waits for IDFATracking, sets up the notifications and logs the end, strictly
 * one after another. A misplaced object or missing settings throw before the instance is claimed.
 */
#include "Quillet/QuilletInternalBehaviour.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "FirstInstance.h"
#include "Quillet/IDFATracking.h"
#include "Quillet/NotificationController.h"
#include "Quillet/Quillet.h"
#include "Quillet/QuilletSettings.h"
#include "Quillet/Settings.h"

namespace Cinder::Quillet {
namespace {

bool IsSkipTag(std::string_view text) {
    // Only the given text is lowered, as SkipTag is lower case already: "Skip" matches, "skip "
    // does not. Taking unsigned char keeps std::tolower defined for bytes above 127.
    return std::ranges::equal(text, SkipTag, {}, [](unsigned char letter) { return std::tolower(letter); });
}

}  // namespace

void QuilletInternalBehaviour::OnCreate() {
    if (Object().Parent() != nullptr)
        throw std::runtime_error("[Quillet SDK] The SDK's object must be at the root level.");
    if (!quilletSettings) quilletSettings = QuilletSettings::Load();
    if (!quilletSettings) throw std::runtime_error("[Quillet SDK] Cannot find Quillet settings file.");

    KeepFirstInstance(instance, *this);
    // A duplicate is not the instance, so it never runs the routine a second time.
    if (instance == this) Start(LoadGame());
}

Routine QuilletInternalBehaviour::LoadGame() {
    Settings::Load();
    co_await IDFATracking::WaitForIDFA();
    co_await InitNotifications(quilletSettings);
    PrintSDKInitResult();
}

// Takes the pointer by value, so the coroutine itself keeps the settings alive across its waits.
Routine QuilletInternalBehaviour::InitNotifications(std::shared_ptr<const QuilletSettings> settings) {
    const Ref<NotificationController> controller = NotificationController::instance();
    if (controller && !IsSkipTag(settings->pushNotificationTime)) {
        NotificationController::SetNotificationTime(settings->pushNotificationTime);
        co_await controller->RegisterNotifications();
    } else {
        co_await NextFrame();
    }
}

void QuilletInternalBehaviour::PrintSDKInitResult() {
    Log::Info("<color=#{:02X}{:02X}{:02X}>{}</color>", 0, 255, 0, "[Quillet SDK] QuilletSDK initialized!");
}

}  // namespace Cinder::Quillet
