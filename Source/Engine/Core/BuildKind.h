#pragma once

namespace Cinder {

/// Whether the developer tools and shortcuts are part of this build.
inline constexpr bool DevelopmentBuild = CINDER_DEVELOPMENT != 0;

}  // namespace Cinder
