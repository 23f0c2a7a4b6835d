#pragma once

#include "Platform/Local/ServiceHost.h"
#include "Platform/Services/CloudClient.h"
#include "Platform/Services/DeviceServices.h"
#include "Platform/Services/ReviewClient.h"

// How a platform answers for the services that it does not have.
namespace Cinder {

/// There is no store, so every request ends in an error.
class AbsentReview final : public ReviewClient {
public:
    explicit AbsentReview(ServiceHost& serviceHost) : host(serviceHost) {}

    void RequestReviewFlow(std::function<void(const RequestResult&)> onAnswer) override {
        host.Post([onAnswer = std::move(onAnswer)] { onAnswer(NoStore()); });
    }

    void LaunchReviewFlow(const ReviewInfo& /*info*/, Completion onComplete) override {
        host.Post([onComplete = std::move(onComplete)] { onComplete(NoStore()); });
    }

private:
    static ServiceError NoStore() { return {1, "This platform has no store"}; }

    ServiceHost& host;
};

/// There is no cloud service to start, so starting them all succeeds.
class AbsentCloud final : public CloudClient {
public:
    explicit AbsentCloud(ServiceHost& serviceHost) : host(serviceHost) {}

    void Initialize(const CloudOptions& /*options*/, std::function<void(std::exception_ptr)> onComplete) override {
        host.Post([onComplete = std::move(onComplete)] { onComplete(nullptr); });
    }

private:
    ServiceHost& host;
};

/// For a run without a window, which must leave the desktop alone.
class AbsentDevices final : public Haptics, public Browser {
public:
    void Play(HapticPattern /*pattern*/) override {}
    void Vibrate() override {}
    void Open(const std::string& /*address*/) override {}
};

}  // namespace Cinder
