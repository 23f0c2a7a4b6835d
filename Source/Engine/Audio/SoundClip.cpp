#include "Engine/Audio/SoundClip.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Random.h"

namespace Cinder {
namespace {

constexpr float sampleSeconds = 1.0f / SampleRate;
constexpr float highestCycles = 0.45f;  // a sample; anything higher would fold back as a false tone
constexpr size_t closingSamples = 256;  // over which a sound that is no loop fades, whatever still rings

size_t ToSamples(float seconds) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * SampleRate));
}

/// The factor a sample that makes a level fall to a third in that time.
float DecayFactor(float seconds) {
    return seconds > 0 ? std::exp(-sampleSeconds / seconds) : 1;
}

/// Flushes what has died away, as arithmetic on the tiniest floats is very slow.
float Decayed(float level, float factor) {
    return std::abs(level) < 1e-6f ? 0 : level * factor;
}

float Sine(float cycles) {
    return std::sin(2 * Pi * cycles);
}

/// White noise through a band-pass filter, about equally loud wherever the band lies.
class NoiseBand {
public:
    NoiseBand(float resonance, uint64_t seed) : damping(1 / resonance), random(seed) {}

    float Next(float cycles) {
        if (cycles != tunedTo) Tune(cycles);
        const float band = (first + tuning * (random.Float(-1, 1) - second)) / (1 + tuning * (tuning + damping));
        const float low = second + tuning * band;
        first = 2 * band - first;
        second = 2 * low - second;
        return band * makeUp;
    }

private:
    void Tune(float cycles) {
        tunedTo = cycles;
        tuning = std::tan(Pi * std::min(cycles, highestCycles));
        makeUp = 0.5f * std::sqrt(damping * (1 + tuning * (tuning + damping)) / tuning);
    }

    float damping;
    RandomStream random;
    float tunedTo = 0;
    float tuning = 0;
    float makeUp = 0;
    float first = 0;
    float second = 0;
};

/// Gives the samples of one note, one after the other.
class NotePlayer {
public:
    NotePlayer(const Instrument& source, const Note& note, uint64_t seed)
        : instrument(source),
          seconds(note.Length),
          level(note.Level),
          decay(DecayFactor(source.Decay)),
          cycles(note.Frequency * sampleSeconds),
          glide(std::pow(source.Glide, sampleSeconds / note.Length)),
          noise(source.Resonance, seed) {
        for (const Partial& partial : source.Partials) {
            waves.push_back({partial.Ratio, partial.Level, DecayFactor(partial.Decay)});
        }
    }

    float Next() {
        const float time = static_cast<float>(played++) * sampleSeconds;
        if (time < seconds) cycles *= glide;
        level = Decayed(level, decay);
        const float vibrato = instrument.VibratoDepth == 0 ? 0 : Sine(instrument.VibratoRate * time);
        return Tone(cycles * (1 + instrument.VibratoDepth * vibrato)) * Envelope(time);
    }

private:
    struct Wave {
        float Ratio;
        float Level;
        float Decay;
        float Phase = 0;
    };

    float Tone(float step) {
        float sum = instrument.Noise == 0 ? 0 : instrument.Noise * noise.Next(step);
        for (Wave& wave : waves) {
            if (wave.Level == 0 || step * wave.Ratio > highestCycles) continue;
            sum += wave.Level * Sine(wave.Phase);
            wave.Phase += step * wave.Ratio;
            if (wave.Phase >= 1) wave.Phase -= 1;
            wave.Level = Decayed(wave.Level, wave.Decay);
        }
        return sum;
    }

    /// Rises and falls along quarter sines, so that the release of one noise and the attack of the next sum evenly.
    float Envelope(float time) const {
        float share = level;
        if (time < instrument.Attack) share *= Sine(0.25f * time / instrument.Attack);
        if (time > seconds) share *= Sine(0.25f * (1 - (time - seconds) / instrument.Release));
        if (instrument.TremoloDepth != 0) {
            share *= 1 - instrument.TremoloDepth * 0.5f * (1 - Sine(instrument.TremoloRate * time));
        }
        return share;
    }

    const Instrument& instrument;
    float seconds;
    float level;
    float decay;
    float cycles;  // of the note's frequency in one sample
    float glide;
    NoiseBand noise;
    std::vector<Wave> waves;
    size_t played = 0;
};

}  // namespace

SoundClip::SoundClip(SoundRecipe source) : recipe(std::move(source)), length(ToSamples(recipe.Length)) {}

std::span<const float> SoundClip::Read(size_t position, size_t count) {
    const size_t end = std::min(position + count, length);
    samples.resize(length);
    while (notesDone < recipe.Notes.size() && ToSamples(recipe.Notes[notesDone].Start) <= end) {
        Synthesise(recipe.Notes[notesDone++]);
    }
    return std::span(samples).subspan(position, end - position);
}

void SoundClip::Synthesise(const Note& note) {
    const Instrument& instrument = recipe.Instruments[note.Instrument];
    NotePlayer player(instrument, note, notesDone);
    const size_t start = ToSamples(note.Start);
    const size_t end = start + ToSamples(note.Length + instrument.Release);
    if (recipe.Loop) {
        for (size_t i = start; i < end; ++i) samples[i % length] += player.Next();
        return;
    }
    for (size_t i = start; i < std::min(end, length); ++i) {
        samples[i] += player.Next() * Clamp01(static_cast<float>(length - 1 - i) / closingSamples);
    }
}

}  // namespace Cinder
