#pragma once

#include <span>
#include <vector>

#include "Engine/Audio/SoundRecipe.h"

namespace Cinder {

/// The samples of a recipe. Each note is synthesised when playing first reaches it, and kept, so a long piece costs
/// nothing at the start and nothing after its first round. One thread at a time.
class SoundClip {
public:
    explicit SoundClip(SoundRecipe source);

    /// In samples.
    size_t Length() const { return length; }

    /// Up to `count` samples from `position`, which lies within the length; fewer at the end.
    std::span<const float> Read(size_t position, size_t count);

private:
    void Synthesise(const Note& note);

    SoundRecipe recipe;
    size_t length;
    std::vector<float> samples;
    size_t notesDone = 0;
};

}  // namespace Cinder
