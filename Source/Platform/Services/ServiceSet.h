#pragma once

#include <memory>

namespace Cinder {

class AdClient;
class AnalyticsClient;
class Browser;
class Clock;
class CloudClient;
class ConsentClient;
class Haptics;
class NotificationClient;
class Reachability;
class ReviewClient;
class SocialClient;

/// Everything outside the game that it talks to. The application fills each empty place with its local implementation.
struct ServiceSet {
    std::shared_ptr<Cinder::Clock> Clock;
    std::shared_ptr<AdClient> Ads;
    std::shared_ptr<ConsentClient> Consent;
    std::shared_ptr<AnalyticsClient> Analytics;
    std::shared_ptr<SocialClient> Social;
    std::shared_ptr<CloudClient> Cloud;
    std::shared_ptr<ReviewClient> Review;
    std::shared_ptr<NotificationClient> Notifications;
    std::shared_ptr<Reachability> Network;
    std::shared_ptr<Cinder::Haptics> Haptics;
    std::shared_ptr<Cinder::Browser> Browser;
};

}  // namespace Cinder
