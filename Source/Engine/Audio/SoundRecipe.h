#pragma once

#include <vector>

namespace Cinder {

class AssetValue;

inline constexpr int SampleRate = 44100;

/// One sine wave of an instrument's tone.
struct Partial {
    float Ratio = 1;  ///< To the note's frequency.
    float Level = 1;
    float Decay = 0;  ///< Seconds in which it falls to a third; 0 holds it.
};

/// How the notes of a track sound: a sum of partials and a band of noise, under one envelope.
struct Instrument {
    std::vector<Partial> Partials;
    float Noise = 0;      ///< The level of the noise, which is centred on the note's frequency.
    float Resonance = 1;  ///< Higher narrows the band of the noise.

    float Attack = 0.004f;
    float Decay = 0;
    float Release = 0.03f;  ///< After the note's length.

    float Glide = 1;  ///< The factor by which the frequency changes over the note's length.
    float VibratoRate = 0;
    float VibratoDepth = 0;  ///< As a share of the frequency.
    float TremoloRate = 0;
    float TremoloDepth = 0;  ///< As a share of the level.
};

/// Times are in seconds, the frequency in hertz.
struct Note {
    float Start = 0;
    float Length = 0;
    float Frequency = 0;
    float Level = 1;
    int Instrument = 0;
};

/// A sound as notes for instruments. docs/sounds.md describes the asset.
struct SoundRecipe {
    /// Throws AssetError.
    static SoundRecipe Read(const AssetValue& asset);

    float Length = 0;

    /// What rings on past the end of a loop is heard at its beginning, so it has no seam.
    bool Loop = false;
    std::vector<Instrument> Instruments;

    /// In the order of their starts, which all lie within the length.
    std::vector<Note> Notes;
};

}  // namespace Cinder
