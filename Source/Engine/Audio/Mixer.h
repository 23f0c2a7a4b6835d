#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"

namespace Cinder {

class SoundClip;

/// One sound source as the mixer sees it. While it is registered, touch it only under Mixer::Lock.
struct Voice {
    std::shared_ptr<SoundClip> Clip;
    float Volume = 1;
    bool Loop = false;
    bool Muted = false;
    bool Playing = false;
    size_t Position = 0;  ///< In samples.
    float Gain = 0;       ///< Follows the volume within a few milliseconds, so that no change clicks.
    float LastOutput = 0;
};

/// Sums the playing sources into one mono stream, which stays within -1..1. A device pulls the stream from its own
/// thread; without one it runs with the frames, and is only worked out while it is being recorded.
class Mixer final : public SceneModule {
public:
    static Mixer& Current() { return Scene::Current().Module<Mixer>(); }

    /// The clip of a recipe in Assets/Sounds, shared by all that play it. Throws AssetError.
    std::shared_ptr<SoundClip> ClipOf(const std::string& sound);

    [[nodiscard]] std::unique_lock<std::mutex> Lock() const { return std::unique_lock(mutex); }
    void Add(Voice& voice);
    void Remove(Voice& voice);

    /// Ends what a voice is sounding without a click, before it is stopped or moved. Call it under Lock.
    void Cut(Voice& voice);

    /// The game's pause of all sound and the application's are separate, so that neither ends the other.
    void SetPaused(bool value);
    void SetSuspended(bool value);

    /// The next samples of the stream. Any thread may call it.
    void Render(std::span<float> output);

    /// Whether a device calls Render.
    void SetPulled(bool value) { pulled = value; }

    /// Without a device, keeps the stream from now on; TakeRecording hands over what there is so far.
    void StartRecording() { recording.emplace(); }
    std::vector<float> TakeRecording();

    void OnLateFrame() override;

private:
    void Skip(size_t count);

    mutable std::mutex mutex;
    std::vector<Voice*> voices;
    bool paused = false;
    bool suspended = false;
    float residue = 0;  // what cut voices last gave, dying away

    // The main thread's alone.
    std::map<std::string, std::shared_ptr<SoundClip>> clips;
    bool pulled = false;
    double samplesOwed = 0;
    std::optional<std::vector<float>> recording;
};

}  // namespace Cinder
