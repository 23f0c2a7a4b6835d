/*
 * Adds up the registered voices into a mono stream, either for a device thread through Render or
 * in step with frames through OnLateFrame. One mutex guards the voices, the pause flags and the
 * residue; it is not recursive, so code that holds Lock must not call the methods that take it.
 */
#include "Engine/Audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/SoundClip.h"
#include "Engine/Core/Asset.h"

namespace Cinder {
namespace {

constexpr float gainStep = 1 / (0.004f * SampleRate);  // the whole range in 4 ms
constexpr float residueDecay = 0.99f;
constexpr float inaudible = 1e-5f;

/// Leaves all but the loudest peaks alone, and bends those so that they never reach the end of the range.
float Limit(float sample) {
    constexpr float knee = 0.7f;
    constexpr float room = 0.28f;
    const float excess = std::abs(sample) - knee;
    // A sample of 1.0 exceeds the knee by 0.3 and comes out at about 0.92; the curve approaches
    // 0.98.
    return excess <= 0 ? sample : std::copysign(knee + room * std::tanh(excess / room), sample);
}

void Advance(Voice& voice, size_t count) {
    voice.Position += count;
    if (voice.Position < voice.Clip->Length()) return;
    voice.Playing = voice.Loop;
    // The remainder copes with steps longer than the clip: at 90 of 100 samples, a step of 250
    // leads to 40. The position thus stays below the length, as Read requires.
    voice.Position = voice.Loop ? voice.Position % voice.Clip->Length() : 0;
}

void MixIn(Voice& voice, std::span<float> output) {
    const float target = voice.Muted ? 0 : voice.Volume;
    // Read stops at the clip's end, so a loop shorter than the output takes several rounds here.
    while (voice.Playing && !output.empty()) {
        const std::span<const float> samples = voice.Clip->Read(voice.Position, output.size());
        for (size_t i = 0; i < samples.size(); ++i) {
            voice.Gain += std::clamp(target - voice.Gain, -gainStep, gainStep);
            output[i] += samples[i] * voice.Gain;
        }
        voice.LastOutput = samples.back() * voice.Gain;
        output = output.subspan(samples.size());
        Advance(voice, samples.size());
    }
}

}  // namespace

std::shared_ptr<SoundClip> Mixer::ClipOf(const std::string& sound) {
    std::shared_ptr<SoundClip>& clip = clips[sound];
    // If loading throws, the empty entry stays in the map and the next call tries again.
    if (!clip) clip = std::make_shared<SoundClip>(SoundRecipe::Read(Assets::Load("Sounds/" + sound + ".json")));
    return clip;
}

void Mixer::Add(Voice& voice) {
    const auto lock = Lock();
    voices.push_back(&voice);
}

void Mixer::Remove(Voice& voice) {
    const auto lock = Lock();
    Cut(voice);
    std::erase(voices, &voice);
}

void Mixer::Cut(Voice& voice) {
    // The last output moves into the residue, which Render fades by 1% a sample, instead of
    // dropping to zero at once. A second cut adds nothing, as LastOutput is then 0.
    residue += std::exchange(voice.LastOutput, 0);
    voice.Gain = 0;
}

void Mixer::SetPaused(bool value) {
    const auto lock = Lock();
    paused = value;
}

void Mixer::SetSuspended(bool value) {
    const auto lock = Lock();
    suspended = value;
}

void Mixer::Render(std::span<float> output) {
    const auto lock = Lock();
    std::ranges::fill(output, 0);
    for (Voice* voice : voices) {
        if (paused || suspended) {
            Cut(*voice);
        } else if (voice->Clip) {
            MixIn(*voice, output);
        }
    }
    for (float& sample : output) {
        residue = std::abs(residue) < inaudible ? 0 : residue * residueDecay;
        sample = Limit(sample + residue);
    }
}

std::vector<float> Mixer::TakeRecording() {
    // Leaves an empty recording in place, so recording goes on. Throws std::bad_optional_access if
    // none was started.
    return std::exchange(recording.value(), {});
}

void Mixer::OnLateFrame() {
    if (pulled) return;
    samplesOwed += static_cast<double>(Time::RealDelta()) * SampleRate;
    const auto count = static_cast<size_t>(samplesOwed);
    // Carries the fraction over: at 735.5 samples a frame, the counts alternate between 735 and
    // 736.
    samplesOwed -= static_cast<double>(count);
    if (recording) {
        recording->resize(recording->size() + count);
        Render(std::span(*recording).last(count));
    } else {
        Skip(count);
    }
}

void Mixer::Skip(size_t count) {
    const auto lock = Lock();
    if (paused) return;
    for (Voice* voice : voices) {
        // Moves the position without reading the clip, so unheard notes are not synthesised.
        if (voice->Playing && voice->Clip) Advance(*voice, count);
    }
}

}  // namespace Cinder
