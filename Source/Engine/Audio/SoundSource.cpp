/*
 * Drives one mixer voice for a scene component. The constructor makes the voice and registers it
 * with the current mixer, and the destructor takes it out again before the voice is freed. In
 * between, changes to the voice happen under the mixer's lock, and Stop and Rewind cut it before
 * they reset its position.
 */
#include "Engine/Audio/SoundSource.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundRecipe.h"

namespace Cinder {

// The clip is looked up through the member sound, which must stay declared before voice. An empty
// name gives a voice without a clip.
SoundSource::SoundSource(const Settings& settings)
    : sound(settings.Sound),
      voice(new Voice{.Clip = sound.empty() ? nullptr : Mixer::Current().ClipOf(sound),
                      .Volume = Clamp01(settings.Volume),
                      .Loop = settings.Loop}) {
    Mixer::Current().Add(*voice);
}

SoundSource::~SoundSource() {
    Mixer::Current().Remove(*voice);
}

void SoundSource::Play() {
    if (!Object().IsActiveInScene()) return;
    // Rewind takes the lock itself, so it runs before this method does.
    Rewind();
    const auto lock = Mixer::Current().Lock();
    voice->Playing = true;
}

void SoundSource::Stop() {
    const auto lock = Mixer::Current().Lock();
    Mixer::Current().Cut(*voice);
    voice->Playing = false;
    voice->Position = 0;
}

bool SoundSource::IsPlaying() const {
    const auto lock = Mixer::Current().Lock();
    return voice->Playing;
}

void SoundSource::Rewind() {
    const auto lock = Mixer::Current().Lock();
    Mixer::Current().Cut(*voice);
    voice->Position = 0;
}

float SoundSource::PlayTime() const {
    const auto lock = Mixer::Current().Lock();
    // The position counts samples: 66150 gives 1.5 seconds.
    return static_cast<float>(voice->Position) / SampleRate;
}

// The mixer only reads the volume and the mute switch, so this thread needs no lock to read them.

float SoundSource::Volume() const {
    return voice->Volume;
}

void SoundSource::SetVolume(float volume) {
    const auto lock = Mixer::Current().Lock();
    voice->Volume = Clamp01(volume);
}

bool SoundSource::IsMuted() const {
    return voice->Muted;
}

void SoundSource::SetMuted(bool muted) {
    const auto lock = Mixer::Current().Lock();
    voice->Muted = muted;
}

void Audio::SetPaused(bool paused) {
    Mixer::Current().SetPaused(paused);
}

}  // namespace Cinder
