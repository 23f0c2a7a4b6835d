#pragma once

#include <variant>

#include "Platform/Services/ServiceError.h"

namespace Cinder {

/// The store's leave to launch one review flow.
struct ReviewInfo {
    std::string Token;
};

/// The store's in-app review dialog. Its callbacks come on the main thread, between frames.
class ReviewClient {
public:
    using RequestResult = std::variant<ReviewInfo, ServiceError>;

    virtual ~ReviewClient() = default;

    virtual void RequestReviewFlow(std::function<void(const RequestResult&)> onAnswer) = 0;

    /// Whether a dialog really shows is the store's decision.
    virtual void LaunchReviewFlow(const ReviewInfo& info, Completion onComplete) = 0;
};

}  // namespace Cinder
