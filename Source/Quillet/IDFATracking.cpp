/*
 * Picks the tracking permission at compile time, translates the system's answers into a
 * TrackingStatus, and gives start-up a routine that only lets a frame pass.
 */
#include "Quillet/IDFATracking.h"

namespace Cinder::Quillet {

std::unique_ptr<TrackingPermission> TrackingPermission::ForThisPlatform() {
#ifdef __IPHONE_OS_VERSION_MIN_REQUIRED
    return std::make_unique<NativeTrackingPermission>();
#else
    return std::make_unique<MockTrackingPermission>();
#endif
}

TrackingStatus NativeTrackingPermission::StatusOf(std::string_view text) {
    if (text == "1") return TrackingStatus::Restricted;
    if (text == "2") return TrackingStatus::Denied;
    if (text == "3" || text == "UnsupportedVersion") return TrackingStatus::Authorized;
    // "0" ends here too, and that is the text Status passes in.
    return TrackingStatus::NotDetermined;
}

Routine IDFATracking::WaitForIDFA() {
    co_await NextFrame();
}

}  // namespace Cinder::Quillet
