/*
 * Forwards free functions to the current Application, so callers need no reference to it; the time
 * and the browser come from its service set and thus follow any replacement made there.
 */
#include "Platform/Platform.h"

#include "Platform/Application.h"
#include "Platform/Services/DeviceServices.h"

namespace Cinder::Platform {

PreferenceStore& Preferences() {
    return Application::Current().Preferences();
}

DateTime Now() {
    return Services().Clock->Now();
}

const std::string& DeviceLanguage() {
    return Application::Current().Language();
}

const ServiceSet& Services() {
    return Application::Current().Services();
}

void OpenAddress(const std::string& address) {
    if (address.starts_with("https://")) Services().Browser->Open(address);
}

void SetSleepTimeout(SleepTimeout timeout) {
    Application::Current().SetSleepTimeout(timeout);
}

void SetTargetFrameRate(int framesPerSecond) {
    Application::Current().SetTargetFrameRate(framesPerSecond);
}

}  // namespace Cinder::Platform
