/*
 * Runs the store's review flow as a routine: wait, request a review token, launch the dialog with
 * it, and record success. The service answers through callbacks, which Pending turns into
 * something the routine can wait on. An error at either step ends the attempt without marking the
 * game as rated.
 */
#include "RateUsSystem.h"

#include "Engine/Core/Log.h"
#include "Platform/Platform.h"

namespace Cinder {
namespace {

constexpr std::string_view ratedKey = "ApplicationWasRated";

/// The answer of a service that a routine waits for. It may arrive after the routine has ended.
template <class T>
class Pending {
public:
    std::function<void(const T&)> Receiver() const {
        // The callback holds its own share of the storage, so an answer that comes after the
        // routine has ended still has a valid place to go.
        return [place = answer](const T& value) { place->emplace(value); };
    }

    Wait Arrival() const {
        return Until([place = answer] { return place->has_value(); });
    }

    // Valid only after Arrival has completed; before that the optional is empty.
    const T& Value() const { return answer->value(); }

private:
    std::shared_ptr<std::optional<T>> answer = std::make_shared<std::optional<T>>();
};

}  // namespace

bool RateUsSystem::rated() {
    // The key's presence alone counts, not its value.
    return Platform::Preferences().HasKey(ratedKey);
}

void RateUsSystem::SetRated() {
    Platform::Preferences().SetInt(ratedKey, 1);
}

Routine RateUsSystem::Review() {
    co_await Seconds(_firstTimeShowRateUS);
    Log::Info("<color=green> Show Rate Us </color>");

    reviewManager = Platform::Services().Review;
    const Pending<ReviewClient::RequestResult> request;
    reviewManager->RequestReviewFlow(request.Receiver());
    co_await request.Arrival();
    if (std::holds_alternative<ServiceError>(request.Value())) co_return;

    _playReviewInfo = std::get<ReviewInfo>(request.Value());
    // Two optionals are nested here: the outer one tells that the answer has come, the inner one
    // is empty on success.
    const Pending<std::optional<ServiceError>> launchError;
    reviewManager->LaunchReviewFlow(*_playReviewInfo, launchError.Receiver());
    co_await launchError.Arrival();
    // Dropped only after the launch has answered, as the flow was given this object.
    _playReviewInfo.reset();
    if (!launchError.Value()) SetRated();
}

}  // namespace Cinder
