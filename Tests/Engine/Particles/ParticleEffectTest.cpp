/*
 * Feeds small JSON effects through the parser, plays them in a scene and judges them by the
 * billboards they would draw. Playing parses and starts an effect, RunFrames or RunSeconds moves
 * time on, and Draw collects the particles alive at that moment. Expected counts come from rate
 * times lifetime, and expected positions from speed times age. Particles are asked for only when
 * drawn, so several tests compare an effect watched on each frame with one looked at late.
 */
#include "Engine/Particles/ParticleEffect.h"

#include <gmock/gmock.h>

#include "AllocationCounter/AllocationCounter.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Random.h"
#include "Engine/Particles/EffectDefinition.h"
#include "Engine/Rendering/Palette.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

// Effect and layer values multiply: 100 * 0.5 gives 50 particles a second, which with a lifetime
// of 1 means about 50 alive at once, and 2 * 1 gives a speed of 2.
constexpr std::string_view fountain = R"({"rate": 100, "speed": 2, "lifetime": 1,
    "colors": [[0, "white"], [0.5, "black"], [1, "black"]],
    "layers": [{"shape": "disc", "rate": 0.5, "radius": 1, "cone": 1, "speed": 1, "radial": 1}]})";

constexpr std::string_view pop = R"({"oneShot": true, "lifetime": 1,
    "layers": [{"shape": "star", "burst": 12, "speed": 1}]})";

class ParticleEffectTest : public SceneTest {
protected:
    static std::shared_ptr<const EffectDefinition> Parse(std::string_view text) {
        return std::make_shared<EffectDefinition>(EffectDefinition::Read(AssetValue::Parse(text, "Test.json")));
    }

    ParticleEffect& Playing(std::string_view text) {
        auto& effect = scene.Create("Effect").Add<ParticleEffect>(Parse(text));
        effect.Play();
        return effect;
    }

    // The result refers to the shared buffer, so the next Draw or Watch overwrites it. Copy a
    // billboard that must outlast that.
    const std::vector<Billboard>& Draw(const ParticleEffect& effect) {
        drawn.clear();
        effect.AppendBillboards(drawn);
        return drawn;
    }

    // Draws after each frame, as a camera looking at the effect would, and leaves the last frame's
    // particles in drawn.
    void Watch(const ParticleEffect& effect, int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            Draw(effect);
        }
    }

    std::vector<Billboard> drawn;
};

TEST_F(ParticleEffectTest, ShowsAsMuchWhetherOrNotItWasWatched) {
    const ParticleEffect& watched = Playing(fountain);
    const ParticleEffect& unseen = Playing(fountain);
    Watch(watched, 600);
    EXPECT_NEAR(Draw(watched).size(), 50, 1);
    // This is the first time the unseen effect is drawn, 600 frames after it began, and it must be
    // as full as the other.
    EXPECT_NEAR(Draw(unseen).size(), 50, 1);
}

TEST_F(ParticleEffectTest, ParticlesFollowTheSettings) {
    ParticleEffect& effect = Playing(fountain);
    effect.ShapeRadius = 3;
    effect.RadialVelocity = -2;
    effect.ConeAngle = 30;
    effect.StartSpeed = 4;
    effect.StartSize = 0.7f;
    effect.StartLifetime = 2;
    // With a lifetime of 2, a particle aged 0.5 has lived a quarter of its life, exactly where the
    // black key now sits.
    effect.ColorKeys[1].Time = 0.25f;
    RunSeconds(0.5f);

    const Billboard first = Draw(effect).front();
    EXPECT_NEAR(first.Position.y, 2 * std::cos(Pi / 6), 1e-3f);
    // The first particle is 0.5 old: it starts at radius 3, is drawn in by 2 * 0.5 = 1, and
    // travels 4 * 0.5 = 2 along a cone of 30 degrees, of which half goes outwards. That makes 3 -
    // 1 + 1 = 3.
    EXPECT_NEAR(std::hypot(first.Position.x, first.Position.z), 3 - 1 + 2 * std::sin(Pi / 6), 1e-3f);
    EXPECT_EQ(first.Size, Vec2(0.7f));
    EXPECT_TRUE(IsNear(first.Color, Palette::Get("black")));
}

TEST_F(ParticleEffectTest, AnAimedEffectEmitsAlongItsForward) {
    ParticleEffect& effect = Playing(R"({"aimed": true, "layers": [{"shape": "disc", "burst": 1, "speed": 4}]})");
    effect.Object().SetWorldPose({{0, 1, 0}, FromEuler({0, 90, 0})});
    RunSeconds(0.5f);
    // A yaw of 90 turns forward to the right, so 4 * 0.5 = 2 is covered along x from the nozzle at
    // height 1.
    EXPECT_TRUE(IsNear(Draw(effect).at(0).Position, {2, 1, 0}));
}

TEST_F(ParticleEffectTest, AnAimedEffectThrowsItsParticlesOntoItsTarget) {
    // Drift lifts the particles at 2 and gravity pulls at 18, so a particle that is not fitted to
    // a target changes height by 2t - 9t² on top of its motion along the nozzle.
    constexpr std::string_view hose = R"({"aimed": true, "speed": 6, "lifetime": 0.5, "rate": 500,
        "layers": [{"shape": "droplet", "rate": 1, "speed": 1, "drift": [0, 2, 0], "gravity": 18}]})";
    const struct {
        float Pitch;
        Vec3 Target;
        // Where a particle is at the end of its life. It equals the target if that can be reached.
        // The last row is the free flight over 0.5: 6 * 0.5 = 3 ahead, and in height 1 from the
        // nozzle, 1 from drift and 9 * 0.25 down.
        Vec3 End;
    } cases[] = {
        {0, {0, 0.2f, 1}, {0, 0.2f, 1}},
        {-50, {0, 1, 3}, {0, 1, 3}},                // up, and down again onto it
        {90, {0, -2, 0}, {0, -2, 0}},               // straight down, so only the life is fitted
        {0, {0, 0, -1}, {0, 0, 0}},                 // behind the nozzle: they fall there
        {0, {0, 6, 1}, {0, 1 + 1 - 9 * 0.25f, 3}},  // above any arc: as far as they carry
    };
    for (const auto& [pitch, target, end] : cases) {
        SCOPED_TRACE(testing::Message() << pitch << " " << target.y << " " << target.z);
        ParticleEffect& effect = Playing(hose);
        effect.Object().SetWorldPose({{0, 1, 0}, FromEuler({pitch, 0, 0})});
        effect.Target = target;
        RunSeconds(1);
        EXPECT_TRUE(IsNear(Draw(effect).front().Position, end, 0.05f));  // the oldest, about to end
        effect.Object().Destroy();
    }
}

TEST_F(ParticleEffectTest, StoppingLetsTheParticlesLiveOut) {
    ParticleEffect& effect = Playing(fountain);
    RunSeconds(2);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    RunSeconds(0.5f);
    // Only particles emitted in the last half second before the stop are still within their
    // lifetime of 1, which is 50 * 0.5 = 25.
    EXPECT_NEAR(Draw(effect).size(), 25, 1);
    RunSeconds(0.6f);
    EXPECT_TRUE(Draw(effect).empty());

    effect.Play();
    RunSeconds(0.2f);
    // Emission begins afresh: 0.2 seconds at 50 a second give 10, with nothing left over from
    // before the stop.
    EXPECT_NEAR(Draw(effect).size(), 10, 1);
}

TEST_F(ParticleEffectTest, GoesOnWhenItsObjectIsBack) {
    ParticleEffect& effect = Playing(fountain);
    Watch(effect, 10);
    effect.Object().SetActive(false);
    RunSeconds(5);
    effect.Object().SetActive(true);
    EXPECT_TRUE(effect.IsPlaying());
    // No frame runs between reactivation and drawing, so the effect must be full at once. Its age
    // has to count the time away, since the ten frames watched before would give far fewer than
    // 50.
    EXPECT_NEAR(Draw(effect).size(), 50, 1);
}

TEST_F(ParticleEffectTest, AOneShotStartsOverAndEndsByItself) {
    ParticleEffect& effect = Playing(pop);
    Watch(effect, 45);
    // Playing again in mid-burst discards the first burst. Half a second later there are 12
    // particles and not 24, and they are at height 0.5, the age of the new start.
    effect.Play();
    RunSeconds(0.5f);
    EXPECT_TRUE(effect.IsPlaying());
    ASSERT_EQ(Draw(effect).size(), 12);
    EXPECT_NEAR(drawn[0].Position.y, 0.5f, 1e-3f);
    RunSeconds(0.6f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(Draw(effect).empty());
}

TEST_F(ParticleEffectTest, DrawingAllocatesNothingOnceWarmAndLeavesTheGamesChanceAlone) {
    // A copy of the shared stream, so the comparison at the end shows whether the effect drew any
    // number from the original.
    RandomStream untouched = Random();
    ParticleEffect& fire = ParticleEffect::TemplateOf("Fire").Spawn();
    fire.Play();
    // Room is made in advance so that growth of the test's own buffer is not counted, and two
    // drawn frames then warm up the effect.
    drawn.reserve(1000);
    Watch(fire, 2);

    const AllocationCounter allocations;
    Watch(fire, 600);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(ParticleEffectTest, EveryShippedEffectShowsSomethingWithinItsBounds) {
    for (const std::string& file : Assets::List("Effects", ".json")) {
        SCOPED_TRACE(file);
        const ParticleEffect& effect = Playing(Assets::ReadText(file));
        size_t shown = 0;
        for (int frame = 0; frame < 180; ++frame) {
            Watch(effect, 1);
            shown += drawn.size();
            // Bounds that are too small would let a renderer drop an effect whose particles are
            // still in view, so each particle of each frame is checked.
            for (const Billboard& particle : drawn) ASSERT_TRUE(effect.WorldBounds().Contains(particle.Position));
        }
        EXPECT_GT(shown, 0);
    }
}

TEST_F(ParticleEffectTest, AWrongAssetIsRefusedWithItsPlace) {
    // Each pair holds a faulty asset and a part of the message, which must name the path to the
    // faulty value. In the last case the second key's time runs backwards, hence colors[1][0].
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"layers": [{"shape": "disc"}]})", "layers[0]: expected a rate or a burst"},
        {R"({"layers": [{"shape": "disc", "rate": 1, "size": [2, 1]}]})", "layers[0].size"},
        {R"({"layers": [{"shape": "disc", "rate": 1, "tints": ["mauvish"]}]})", "layers[0].tints[0]"},
        {R"({"colors": [[0.5, "white"], [0.2, "black"]], "layers": []})", "colors[1][0]"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { Parse(wrong.first); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(wrong.second)));
    }
    EXPECT_THROW(ParticleEffect::TemplateOf("Nothing"), AssetError);
}

}  // namespace
}  // namespace Cinder
