#pragma once

#include <string>

namespace Cinder {

enum class HapticPattern { Success };

/// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Play(HapticPattern pattern) = 0;

    /// A plain long vibration; asking again while it runs prolongs it.
    virtual void Vibrate() = 0;
};

enum class NetworkReachability { NotReachable, ViaLocalNetwork };

/// Whether the device has a network at all. Asking sends nothing.
class Reachability {
public:
    virtual ~Reachability() = default;

    virtual NetworkReachability Current() const = 0;
};

/// The device's handler of web addresses.
class Browser {
public:
    virtual ~Browser() = default;

    virtual void Open(const std::string& address) = 0;
};

}  // namespace Cinder
