#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Cinder {

/// Something that had to be there is missing.
struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A table has no entry for the key.
struct KeyNotFoundError : std::out_of_range {
    explicit KeyNotFoundError(const std::string& message = "The given key was not found")
        : std::out_of_range(message) {}
};

/// The readable name of a type, for messages.
std::string TypeName(const std::type_info& type);

/// Keeps one failing callback from ending the game.
namespace Errors {

/// Logs and counts the exception being handled.
void ReportCurrent() noexcept;

/// How many exceptions have left a callback since the scene was made.
int Count();

/// Runs a callback; an exception that leaves it is logged and counted.
template <class Callback>
void Guard(Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        ReportCurrent();
    }
}

}  // namespace Errors
}  // namespace Cinder
