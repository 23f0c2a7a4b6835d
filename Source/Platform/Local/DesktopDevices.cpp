/*
 * Gives a desktop machine's answers for vibration, network state and opening web addresses, by way
 * of SDL and the system's interface list. Without a device that can rumble, the haptic calls do
 * nothing.
 */
#include "Platform/Local/DesktopDevices.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <utility>

#include "Engine/Core/Log.h"

namespace Cinder {
namespace {

constexpr float pulseStrength = 0.6f;
constexpr Uint32 pulseMilliseconds = 60;
constexpr float vibrationStrength = 0.4f;
constexpr Uint32 vibrationMilliseconds = 400;

bool IsConnected(const ifaddrs& entry) {
    const bool hasAddress =
        entry.ifa_addr != nullptr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    // The mask keeps three flags and the comparison wants just two of them set, so a loopback
    // interface fails even when it is up and running.
    return hasAddress && (entry.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
}

}  // namespace

RumbleHaptics::RumbleHaptics() : systemIsOpen(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    // Stops at the first device that both opens and can rumble. One that only opens is closed and
    // device is null again, so the search goes on.
    for (int index = 0; systemIsOpen && device == nullptr && index < SDL_NumHaptics(); ++index) {
        device = SDL_HapticOpen(index);
        if (device != nullptr && SDL_HapticRumbleInit(device) != 0) SDL_HapticClose(std::exchange(device, nullptr));
    }
}

RumbleHaptics::~RumbleHaptics() {
    if (device != nullptr) SDL_HapticClose(device);
    // SDL counts the starts of a subsystem, so only a start that succeeded is matched by a quit,
    // and the device is closed before it.
    if (systemIsOpen) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

// The pattern makes no difference: each gives the same short pulse.
void RumbleHaptics::Play(HapticPattern /*pattern*/) {
    if (device != nullptr) SDL_HapticRumblePlay(device, pulseStrength, pulseMilliseconds);
}

void RumbleHaptics::Vibrate() {
    if (device != nullptr) SDL_HapticRumblePlay(device, vibrationStrength, vibrationMilliseconds);
}

NetworkReachability InterfaceReachability::Current() const {
    ifaddrs* first = nullptr;
    // A machine that will not tell is given the benefit of the doubt, or the game could never be played on it.
    if (getifaddrs(&first) != 0) return NetworkReachability::ViaLocalNetwork;

    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        if (IsConnected(*entry)) return NetworkReachability::ViaLocalNetwork;
    }
    return NetworkReachability::NotReachable;
}

void SystemBrowser::Open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace Cinder
