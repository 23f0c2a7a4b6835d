#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Cinder {

/// Named texts and numbers, in the order they are sent.
using EventParameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

/// The social network's event log. Its callbacks come on the main thread, between frames.
class SocialClient {
public:
    virtual ~SocialClient() = default;

    virtual bool IsInitialized() const = 0;

    /// `onHideGame` is called whenever the client covers the game with a view of its own, or uncovers it.
    virtual void Initialize(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
};

}  // namespace Cinder
