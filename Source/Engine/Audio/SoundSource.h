#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"

namespace Cinder {

struct Voice;

/// Plays one sound, equally loud wherever its object stands. It stops when its object is deactivated.
class SoundSource : public Component {
public:
    struct Settings {
        std::string Sound;  ///< The name of a recipe in Assets/Sounds, such as "Coins".
        float Volume = 1;
        bool Loop = false;
    };

    /// Throws AssetError for a missing or wrong recipe.
    explicit SoundSource(const Settings& settings);
    ~SoundSource() override;

    /// Plays from the beginning. On an inactive object it does not start.
    void Play();
    void Stop();

    /// From Play until Stop or the sound's end; being muted or paused makes no difference.
    bool IsPlaying() const;

    /// Goes back to the beginning, playing or not.
    void Rewind();

    /// How far into the sound it is, in seconds.
    float PlayTime() const;

    /// 0..1.
    float Volume() const;
    void SetVolume(float volume);

    /// A muted source plays on unheard.
    bool IsMuted() const;
    void SetMuted(bool muted);

    const std::string& Sound() const { return sound; }

    void OnDisable() override { Stop(); }

private:
    std::string sound;
    std::unique_ptr<Voice> voice;
};

namespace Audio {

/// Silences every source and holds it where it is.
void SetPaused(bool paused);

}  // namespace Audio
}  // namespace Cinder
