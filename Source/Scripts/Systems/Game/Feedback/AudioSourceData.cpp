/*
 * Changes a source's volume through a tween, or at once when the duration is not above 0.
 * SetAudioSource has to come first, since the other methods dereference the source.
 */
#include "Scripts/Systems/Game/Feedback/AudioSourceData.h"

#include "Engine/Audio/SoundSource.h"

namespace Cinder {

void AudioSourceData::SetAudioSource(Cinder::SoundSource& source) {
    SoundSource = source;
    // The volume at this moment becomes the full level, so binding a source in mid-fade would
    // record too low a peak.
    StartVolume = source.Volume();
}

void AudioSourceData::SetAudioSourceActive(bool value, float duration) {
    audioTween.Complete();
    if (value) {
        SoundSource->SetVolume(0);
        FadeTo(StartVolume, duration);
        SoundSource->Play();
        return;
    }
    FadeTo(0, duration);
    // Without a duration FadeTo starts no tween, and the earlier one was completed above, so the
    // source stops here at once.
    if (audioTween.IsActive()) {
        audioTween.OnComplete([source = SoundSource] { source->Stop(); });
    } else {
        SoundSource->Stop();
    }
}

void AudioSourceData::SetVolume(float clampedValue, float duration) {
    // The old fade is dropped where it stands and the new one starts from there. A value of 0.5
    // with a start volume of 0.8 heads for 0.4.
    audioTween.Kill();
    FadeTo(Clamp01(clampedValue) * StartVolume, duration);
}

void AudioSourceData::FadeTo(float volume, float duration) {
    const auto setVolume = [source = SoundSource](float level) { source->SetVolume(level); };
    if (duration > 0) {
        audioTween = Tweens::Value(*SoundSource, SoundSource->Volume(), volume, duration, setVolume);
    } else {
        setVolume(volume);
    }
}

}  // namespace Cinder
