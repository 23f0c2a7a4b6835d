#pragma once

#include <CLI/CLI.hpp>

#include "Platform/ScreenLayout.h"

namespace Cinder {

/// Adds `--size WxH` to a tool's command line, read as the game reads its own.
inline void AddSizeOption(CLI::App& app, glm::ivec2& size) {
    const auto setSize = [&size](const std::string& text) {
        const auto parsed = ParseWindowSize(text);
        if (!parsed) throw CLI::ValidationError("--size", "expected WxH in pixels, such as 540x960");
        size = *parsed;
    };
    app.add_option_function<std::string>("--size", setSize, "WxH in pixels");
}

}  // namespace Cinder
