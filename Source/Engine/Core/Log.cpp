/*
 * Stamps finished lines with time and level, prints them through one spdlog logger, then passes
 * them to an optional reader. Logger and reader share a static object built on first use, so code
 * that runs before main can log too. A single mutex puts concurrent writers in order.
 */
#include "Engine/Core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <mutex>

namespace Cinder::Log {
namespace {

struct Output {
    Output() { Logger.set_pattern("%H:%M:%S %^%l%$ %v"); }

    std::mutex Mutex;
    // The sink is the single-threaded kind, without a lock of its own, so calls that print must
    // hold Mutex.
    spdlog::logger Logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, std::string_view)> Reader;
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum Translate(Level level) {
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::off};
    return levels.at(static_cast<size_t>(level));
}

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.Mutex);
    output.Logger.log(Translate(level), spdlog::string_view_t(line.data(), line.size()));
    // Runs with the mutex held: a reader that itself calls Write or SetReader would deadlock.
    if (output.Reader) output.Reader(level, line);
}

void SetThreshold(Level level) {
    TheOutput().Logger.set_level(Translate(level));
}

void SetReader(std::function<void(Level, std::string_view)> reader) {
    const std::scoped_lock lock(TheOutput().Mutex);
    TheOutput().Reader = std::move(reader);
}

}  // namespace Cinder::Log
