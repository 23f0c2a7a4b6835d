#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Cinder {

struct CloudOptions {
    std::string EnvironmentName;
};

/// The cloud services.
class CloudClient {
public:
    virtual ~CloudClient() = default;

    /// `onComplete` comes on the main thread, with the exception that ended the attempt or with null.
    virtual void Initialize(const CloudOptions& options, std::function<void(std::exception_ptr)> onComplete) = 0;
};

}  // namespace Cinder
