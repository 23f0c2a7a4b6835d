#pragma once

#include "Engine/Timing/Tween.h"

namespace Cinder {

class SoundSource;

/// Fades one sound source in and out. A duration of 0 acts at once.
class AudioSourceData {
public:
    Ref<Cinder::SoundSource> SoundSource;

    /// The level that a fade-in returns to.
    float StartVolume = 1;

    void SetAudioSource(Cinder::SoundSource& source);

    /// Restarts the sound from silence, or fades it out and stops it. A fade that is running jumps to its end first.
    void SetAudioSourceActive(bool value, float duration);

    /// Fades to a share, 0..1, of the start volume.
    void SetVolume(float clampedValue, float duration);

private:
    void FadeTo(float volume, float duration);

    Tween audioTween;
};

}  // namespace Cinder
