#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"

namespace Cinder {

/// Collects what is logged during its life.
class LogCapture {
public:
    LogCapture() {
        Log::SetReader([this](Log::Level, std::string_view line) { Lines.emplace_back(line); });
    }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::SetReader(nullptr); }

    /// How many lines contain this text.
    int Count(std::string_view text) const {
        return static_cast<int>(
            std::ranges::count_if(Lines, [text](const auto& line) { return line.find(text) != std::string::npos; }));
    }

    std::vector<std::string> Lines;
};

}  // namespace Cinder
