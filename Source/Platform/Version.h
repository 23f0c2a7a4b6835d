#pragma once

#include <string_view>

namespace Cinder {

std::string_view Version();

}  // namespace Cinder
