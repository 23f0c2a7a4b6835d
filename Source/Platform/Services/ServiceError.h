#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Cinder {

/// Why an outside service could not do what it was asked.
struct ServiceError {
    int Code = 0;
    std::string Message;

    std::string Text() const { return Message + " (code " + std::to_string(Code) + ")"; }
};

/// Hears how an asynchronous operation ended: with an error, or with none.
using Completion = std::function<void(const std::optional<ServiceError>&)>;

}  // namespace Cinder
