#pragma once

namespace Cinder {

/// How much of a show the opening of a zone makes.
struct UnlockZoneArgs {
    bool WithCameraShowing = false;
    bool WithParticleEffect = false;
    bool WithSoundEffect = false;
    bool WithMixEffect = false;
};

}  // namespace Cinder
