#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Timing/Routine.h"

namespace Cinder::Quillet {

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

/// The device's permission to track the player.
class TrackingPermission {
public:
    /// The native bridge on iOS, the mock anywhere else.
    static std::unique_ptr<TrackingPermission> ForThisPlatform();

    virtual ~TrackingPermission() = default;

    virtual void Request(const std::function<void(TrackingStatus)>& onAnswer) = 0;
    virtual TrackingStatus Status() const = 0;
};

/// For a platform that has no such permission.
class MockTrackingPermission final : public TrackingPermission {
public:
    void Request(const std::function<void(TrackingStatus)>& onAnswer) override { onAnswer(Status()); }
    TrackingStatus Status() const override { return TrackingStatus::Authorized; }
};

/// Reserved for the system's dialog on iOS. It asks nothing, so the permission stays undecided.
class NativeTrackingPermission final : public TrackingPermission {
public:
    /// From the system's "0" to "3". A system too old to ask counts as permitting; any other text as undecided.
    static TrackingStatus StatusOf(std::string_view text);

    void Request(const std::function<void(TrackingStatus)>& /*onAnswer*/) override {}
    TrackingStatus Status() const override { return StatusOf("0"); }
};

namespace IDFATracking {

/// The start-up's place for that question. It asks nothing and waits one frame.
Routine WaitForIDFA();

}  // namespace IDFATracking
}  // namespace Cinder::Quillet
