#pragma once

#include "Platform/Services/DeviceServices.h"

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): SDL's own name

namespace Cinder {

/// The first force-feedback device that can rumble, if there is one.
class RumbleHaptics final : public Haptics {
public:
    RumbleHaptics();
    RumbleHaptics(const RumbleHaptics&) = delete;
    RumbleHaptics& operator=(const RumbleHaptics&) = delete;
    ~RumbleHaptics() override;

    void Play(HapticPattern pattern) override;
    void Vibrate() override;

private:
    bool systemIsOpen;
    _SDL_Haptic* device = nullptr;
};

/// Reachable while any interface but the loopback is connected and has an address.
class InterfaceReachability final : public Reachability {
public:
    NetworkReachability Current() const override;
};

/// Answers what it has been told, whatever the machine's network is.
class FixedReachability final : public Reachability {
public:
    explicit FixedReachability(bool online) : Online(online) {}

    NetworkReachability Current() const override {
        return Online ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
    }

    bool Online;
};

class SystemBrowser final : public Browser {
public:
    void Open(const std::string& address) override;
};

}  // namespace Cinder
