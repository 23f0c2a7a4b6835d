#pragma once

#include <string_view>

namespace Cinder::Tornel::LogExtensions {

/// The framework's trace, which is switched off.
inline void Log(std::string_view /*text*/) {}

}  // namespace Cinder::Tornel::LogExtensions
