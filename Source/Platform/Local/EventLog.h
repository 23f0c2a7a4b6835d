#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "Platform/Clock.h"
#include "Platform/Services/SocialClient.h"

namespace Cinder {

/// A file of events, one JSON object a line. When it is full it takes the place of the one older file, its name with
/// ".1" added, and a new one is begun. An event that cannot be written is dropped.
class EventLog {
public:
    static constexpr uintmax_t FullSize = 512 * 1024;

    EventLog(std::filesystem::path path, std::shared_ptr<const Clock> timeSource)
        : file(std::move(path)), clock(std::move(timeSource)) {}

    void Append(std::string_view service, std::string_view name, const EventParameters& parameters,
                std::optional<float> valueToSum = std::nullopt);

private:
    void Write(const std::string& line);

    std::filesystem::path file;
    std::shared_ptr<const Clock> clock;
    bool failureWasLogged = false;
};

}  // namespace Cinder
