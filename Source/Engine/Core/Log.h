#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log goes to the standard error stream. Any thread may write to it.
namespace Cinder::Log {

enum class Level { Info, Warning, Error, Off };

void Write(Level level, std::string_view line);

/// Lines below this level are not printed.
void SetThreshold(Level level);

/// Hands every line, whatever its level, to `reader` as well; an empty function stops that.
void SetReader(std::function<void(Level, std::string_view)> reader);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Cinder::Log
