/*
 * Checks sound from the written recipe to the mixed output. Recipes are parsed from short scores
 * or shipped files and played straight from a clip as samples, while the mixer tests run a scene
 * and record what would be heard. Peaks show loudness and silence, and the largest step between
 * neighbouring samples shows clicks.
 */
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Asset.h"
#include "Support/Loudness.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

SoundRecipe RecipeOf(const std::string& text) {
    return SoundRecipe::Read(AssetValue::Parse(text, "Test.json"));
}

// One track of quarter-second steps in a sound of one second, so a score has room for four
// entries. Five notes are therefore refused.
std::string Score(const std::string& notes) {
    return R"({"length": 1, "tracks": [{"instrument": {"partials": [[1, 1, 0]]}, "level": 0.5, "step": 0.25, "notes": [")" +
           notes + "\"]}]}";
}

/// Read in blocks, as the mixer does.
std::vector<float> Play(SoundClip& clip, size_t block = 1024) {
    std::vector<float> samples;
    // The samples gathered so far give the next offset, so the last block may be short, but each
    // read must return something for the loop to end.
    while (samples.size() < clip.Length()) {
        const auto part = clip.Read(samples.size(), block);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    return samples;
}

TEST(SoundRecipeTest, NotesSoundAtTheirPitchAndTime) {
    SoundClip clip(RecipeOf(Score("A4 - . Bb5")));
    const std::vector<float> samples = Play(clip);
    // Counts upward zero crossings in a fifth of a second and multiplies by 5: 88 of them make 440
    // Hz. One crossing more or less shifts the result by 5, hence the tolerance.
    const auto hertzFrom = [&samples](float start) {
        const auto fifthOfSecond = std::span(samples).subspan(static_cast<size_t>(start * SampleRate), SampleRate / 5);
        int rises = 0;
        for (size_t i = 1; i < fifthOfSecond.size(); ++i) rises += fifthOfSecond[i - 1] < 0 && fifthOfSecond[i] >= 0;
        return rises * 5;
    };
    // The window from 0.28 to 0.48 s lies in the second step, so it shows that the dash holds the
    // A4 on. The dot in the third step is silent.
    EXPECT_NEAR(hertzFrom(0.28f), 440, 5);
    EXPECT_EQ(hertzFrom(0.54f), 0);
    EXPECT_NEAR(hertzFrom(0.77f), 932, 5);
}

TEST(SoundRecipeTest, RefusesAWrongScore) {
    for (const char* notes : {"H4", "C", "C4x", "C99", "C4++E4", ".5", "C4 C4 C4 C4 C4"}) {
        EXPECT_THROW(RecipeOf(Score(notes)), AssetError) << notes;
    }
}

TEST(ShippedSoundsTest, NoneClipsOrClicksAndStreamingChangesNothing) {
    const std::vector<std::string> names = Assets::List("Sounds", ".json");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SoundRecipe recipe = SoundRecipe::Read(Assets::Load(name));
        SoundClip clip(recipe);
        const std::vector<float> first = Play(clip);
        const std::vector<float> second = Play(clip);
        EXPECT_GT(PeakOf(second), 0.2f);
        EXPECT_LT(std::max(PeakOf(first), PeakOf(second)), 0.9f);
        EXPECT_EQ(first.front(), 0);
        if (recipe.Loop) {
            // The seam of a loop lies between the last sample of one pass and the first of the
            // next. The step there may not exceed the largest one in the 400 samples before it.
            const float usualStep = LargestStepOf(std::span(first).last(400));
            EXPECT_LE(std::abs(second.front() - first.back()), usualStep) << "at the seam";
        } else {
            EXPECT_EQ(first.back(), 0);
        }
        SoundClip atOnce(recipe);
        EXPECT_TRUE(Play(atOnce, atOnce.Length()) == second);
    }
    EXPECT_GE(SoundRecipe::Read(Assets::Load("Sounds/Music.json")).Length, 30);
}

class MixerTest : public SceneTest {
protected:
    SoundSource& Start(const SoundSource::Settings& settings) {
        auto& source = scene.Create("Source").Add<SoundSource>(settings);
        source.Play();
        return source;
    }

    std::vector<float> Record(float seconds) {
        Mixer::Current().StartRecording();
        RunSeconds(seconds);
        return Mixer::Current().TakeRecording();
    }
};

TEST_F(MixerTest, ACueEndsAndALoopGoesOnUntilItsObjectIsOff) {
    const SoundSource& cue = Start({.Sound = "Coins"});
    const SoundSource& loop = Start({.Sound = "Engine", .Loop = true});
    RunSeconds(2.5f);
    EXPECT_FALSE(cue.IsPlaying());
    // The play time starts over with each pass, so after 2.5 s it reads 0.5.
    EXPECT_NEAR(loop.PlayTime(), 0.5f, 0.01f);

    loop.Object().SetActive(false);
    EXPECT_EQ(PeakOf(Record(0.2f)), 0);
}

TEST_F(MixerTest, MutingPlaysOnAndPausingHoldsBothWithoutAClick) {
    SoundSource& source = Start({.Sound = "Engine", .Loop = true});
    std::vector<float> heard = Record(0.5f);
    const float usualStep = LargestStepOf(heard);
    // No frames run between recordings, so the pieces join up in heard and a click at any switch
    // would show as a large step. Only the second half of a piece is measured, which leaves the
    // first half for fading.
    const auto listen = [&] {
        const std::vector<float> part = Record(0.2f);
        heard.insert(heard.end(), part.begin(), part.end());
        return PeakOf(std::span(part).last(part.size() / 2));
    };

    source.SetMuted(true);
    EXPECT_EQ(listen(), 0);
    source.SetMuted(false);
    EXPECT_GT(listen(), 0.1f);
    Audio::SetPaused(true);
    EXPECT_EQ(listen(), 0);
    // 0.5 s at first, 0.2 s muted and 0.2 s audible again make 0.9; the paused 0.2 s does not
    // count.
    EXPECT_NEAR(source.PlayTime(), 0.9f, 0.01f);
    Audio::SetPaused(false);
    EXPECT_GT(listen(), 0.1f);
    source.Stop();
    EXPECT_EQ(listen(), 0);
    EXPECT_LT(LargestStepOf(heard), usualStep * 1.3f);
}

TEST_F(MixerTest, ManyLoudSoundsStayInRange) {
    for (int i = 0; i < 10; ++i) Start({.Sound = "Upgrade"});
    // Ten loud sounds at once must be held just below full scale, neither cut off at 1 nor turned
    // down far.
    const float peak = PeakOf(Record(1));
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1);
}

}  // namespace
}  // namespace Cinder
