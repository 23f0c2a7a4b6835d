/*
 * Checks what the player hears, feels and sees in answer to game events: sounds, vibration and
 * particle effects. Most tests raise an event of the game data directly, let time run and then
 * examine the mixer's recorded output, the counters of the haptics or the state of an effect.
 * Sounds are recognised by comparing the recorded samples with the clip itself, so a wrong, late
 * or silent sound fails. The recording belongs to a run of the game and is started again after
 * each restart.
 */
#include <numeric>

#include "Content/Scenes.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/HydrantComponent.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Components/SavedPeoplesZoneComponent.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Data/UnlockZoneArgs.h"
#include "Scripts/Systems/Game/Feedback/ParticleEffectsProduceSystem.h"
#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"
#include "Scripts/Systems/Game/Rewards/GameBoostersReceiveSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "Support/ApplicationTest.h"
#include "Support/Loudness.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {
namespace {

using Tornel::Bootstrap;

/// A new game in the shipped city, with the mixer's output recorded.
class FeedbackTest : public ApplicationTest {
protected:
    FeedbackTest() {
        settings.Scenes = ShippedScenes();
        Start();
    }

    // Also used by a test that restarts the game. The three seconds let the scene load and settle,
    // and only then does the recording begin.
    void Start() {
        Restart();
        RunSeconds(3);
        Mixer::Current().StartRecording();
    }

    static Tornel::PlayerData& Saved() { return *Bootstrap::PlayerData; }
    static ExtinguishingProgress& Progress() { return Bootstrap::GameData->ExtinguishingProgress; }
    static ParticleEffectsProduceSystem& Effects() { return Bootstrap::GetSystem<ParticleEffectsProduceSystem>(); }
    static PlayerControlsData& Controls() { return *Effects().PlayerControlsData; }
    static Player& Body() { return *Controls().CurrentPlayer(); }

    // Inactive objects are searched too, so a sound can be found before it has ever played. When
    // several sources have the same sound, the first one found is returned.
    static SoundSource& SourceOf(std::string_view sound) {
        for (auto* source : TheScene().FindAll<SoundSource>(Search::IncludeInactive)) {
            if (source->Sound() == sound) return *source;
        }
        throw KeyNotFoundError(std::string(sound));
    }

    // Raises the event alone, without buying a level, so it can be repeated without limit.
    static void Upgrade() { Saved().ExtinguishingRunningProperties.OnCharacteristicImprove.Raise(); }

    /// Puts the body beside a hydrant.
    HydrantComponent& GoToHydrant() {
        auto& hydrant = *TheScene().Find<HydrantComponent>();
        // Kept for GoHome. A second visit without going home first would store the place at the
        // hydrant instead.
        home = Body().Position();
        Body().SetPosition(hydrant.Position() - Axis::Forward * 0.9f);
        return hydrant;
    }

    void GoHome() const { Body().SetPosition(home); }

    std::vector<float> Record(float seconds) {
        // Throws away what was recorded up to now, so that the result covers exactly the seconds
        // run below.
        Mixer::Current().TakeRecording();
        RunSeconds(seconds);
        return Mixer::Current().TakeRecording();
    }

    /// 1 when the recording is that sound from its beginning, at any volume; near 0 when it is another.
    static double Likeness(const std::vector<float>& heard, const std::string& sound) {
        const std::span<const float> clip = Mixer::Current().ClipOf(sound)->Read(0, heard.size());
        const auto dot = [&clip](const auto& a, const auto& b) {
            // Each sum runs over the length of the clip, even for the recording, because Read may
            // return fewer samples than were heard. The start value 0.0 makes the sum a double.
            return std::inner_product(a.begin(), a.begin() + std::ssize(clip), b.begin(), 0.0);
        };
        return dot(clip, heard) / std::sqrt(dot(clip, clip) * dot(heard, heard));
    }

    Vec3 home;
};

TEST_F(FeedbackTest, EachEventIsHeardAsItsOwnSoundAndThenAllIsQuiet) {
    // The music would be mixed into every recording, spoiling both the comparison and the check
    // for silence.
    SourceOf("Music").Stop();
    FireZone& zone = *Progress().FireZones().front();
    auto& people = *TheScene().Find<SavedPeoplesZoneComponent>();
    const ZoneArgs atHydrant{TheScene().Find<HydrantComponent>()};
    GameZonesInfo& volumes = Bootstrap::GameData->GameZonesInfo;
    constexpr GameZoneID refill = GameZoneID::Water_Stock_Increase_Zone;

    struct Case {
        const char* Sound;
        std::function<void()> Begin;
        // Stays empty for sounds that end by themselves; the loops need an event to stop them.
        std::function<void()> End = [] {};
    };
    const Case cases[] = {
        {"Coins",
         [] {
             Bootstrap::GetSystem<CoinsAnimationSystem>().ProduceCoinsAnimation({500, 500});
         }},
        {"Coins", [] { Bootstrap::GetSystem<UnlockZoneSystem>().OnUnlockingBegin.Raise(); }},
        {"Upgrade", Upgrade},
        {"Upgrade", [] { Saved().HelpersData.BuyHelper(); }},
        {"Booster", [] { GameBoostersReceiveSystem::Instance->OnBoosterSpawn.Raise(); }},
        {"Cheer", [&] { people.OnPeopleBecameFree.Raise(people.FireSourcesLockedPeoples.front()); }},
        {"Crackle", [&] { Progress().OnActiveFireZoneAdd.Raise(zone); },
         [&] { Progress().OnActiveFireZoneRemove.Raise(zone); }},
        {"Jet", [] { Progress().OnExtinguishingBegin.Raise(); }, [] { Progress().OnExtinguishingStop.Raise(); }},
        {"Refill", [&] { volumes.GetGameZoneEnterEvent(refill).CallEvent(atHydrant); },
         [&] { volumes.GetGameZoneExitEvent(refill).CallEvent(atHydrant); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Sound);
        // No time may run between Begin and Record, since Likeness compares from the first sample
        // of the clip.
        each.Begin();
        EXPECT_GT(Likeness(Record(2), each.Sound), 0.8);
        each.End();
        // Leaves time for a fade-out or for the tail of a short sound before exact silence is
        // required.
        RunSeconds(1.6f);
        EXPECT_EQ(PeakOf(Record(0.2f)), 0);
        EXPECT_FALSE(SourceOf(each.Sound).IsPlaying());
    }
}

TEST_F(FeedbackTest, ALoopRestartedDuringItsFadeOutPlaysOn) {
    // Read before the first fade, as the level to which the loop must return exactly. The second
    // begin comes half a second after the stop, while the fade is still running, and must cancel
    // it.
    const float level = SourceOf("Jet").Volume();
    Progress().OnExtinguishingBegin.Raise();
    RunSeconds(1);
    Progress().OnExtinguishingStop.Raise();
    RunSeconds(0.5f);
    Progress().OnExtinguishingBegin.Raise();
    RunSeconds(2);
    EXPECT_TRUE(SourceOf("Jet").IsPlaying());
    EXPECT_EQ(SourceOf("Jet").Volume(), level);
}

TEST_F(FeedbackTest, OnlyTheControlledBodyIsHeardAndStepsOnlyWhileItMoves) {
    SourceOf("Music").Stop();
    RunFrames(5);
    EXPECT_EQ(PeakOf(Record(0.5f)), 0);
    Drag({540, 700}, {540, 500});
    // Holding the drag keeps the body walking while this is recorded; Release then ends the steps.
    EXPECT_GT(PeakOf(Record(0.5f)), 0.03f);
    Release();
    RunSeconds(0.5f);
    EXPECT_EQ(PeakOf(Record(0.5f)), 0);

    Controls().ChangeCurrentControl(CurrentControl::Car_Player);
    EXPECT_GT(Likeness(Record(0.5f), "Engine"), 0.9);
    Controls().ChangeCurrentControl(CurrentControl::Running_Player);
    RunSeconds(1);
    EXPECT_EQ(PeakOf(Record(0.5f)), 0);
}

TEST_F(FeedbackTest, ABusyMinuteNeverClipsAndTheSwitchSilencesAllOfItForGood) {
    // The crackle and the jet are never stopped, so both loops lie under the upgrades and coins of
    // all 60 rounds, together with the music.
    Progress().OnActiveFireZoneAdd.Raise(*Progress().FireZones().front());
    Progress().OnExtinguishingBegin.Raise();
    for (int second = 0; second < 60; ++second) {
        Upgrade();
        Bootstrap::GetSystem<CoinsAnimationSystem>().ProduceCoinsAnimation({500, 500});
        // Full scale is 1, so a peak below 0.98 means that no sample was cut off.
        EXPECT_LT(PeakOf(Record(1)), 0.98f);
    }

    // Compared after the switch to show that the music is halted at its place and does not run on
    // unheard.
    const float musicTime = SourceOf("Music").PlayTime();
    Saved().GameSettings.SetMusicEnable(false);
    RunFrames(3);
    Upgrade();
    EXPECT_EQ(PeakOf(Record(2)), 0);
    EXPECT_EQ(SourceOf("Music").PlayTime(), musicTime);

    // The switch has to survive a restart. The music must also not have advanced while it was off,
    // because Likeness below expects it from its first sample.
    Start();
    EXPECT_EQ(PeakOf(Record(1)), 0);
    Saved().GameSettings.SetMusicEnable(true);
    EXPECT_GT(Likeness(Record(2), "Music"), 0.95);
}

TEST_F(FeedbackTest, WithVibrationOffOnlyTheSwitchesAreFelt) {
    EXPECT_EQ(haptics->Pulses, 0);
    Upgrade();
    Saved().ExtinguishingRunningProperties.ExtinguisherStock.SetStock(0);
    // One count for the upgrade and one for the emptied stock. Turning off vibration and then
    // music adds two more, which makes the 4 below; the upgrade and the hydrant in between add
    // nothing.
    EXPECT_EQ(haptics->Pulses, 2);

    Saved().GameSettings.SetVibrationEnable(false);
    Saved().GameSettings.SetMusicEnable(false);
    Upgrade();
    // The stock is still 0 from above, so the hydrant has something to fill and its long vibration
    // is really put to the test.
    GoToHydrant();
    RunSeconds(0.5f);
    EXPECT_EQ(haptics->Pulses, 4);
    EXPECT_EQ(haptics->LongVibrations, 0);
}

TEST_F(FeedbackTest, AHydrantGushesAndIsFeltOnlyWhileTheTankFills) {
    const HydrantComponent& hydrant = GoToHydrant();
    RunSeconds(0.5f);
    EXPECT_FALSE(hydrant.ActiveEffect->IsPlaying());
    EXPECT_EQ(haptics->LongVibrations, 0);
    // Leaves the hydrant before the stock is lowered, so that the second visit is a new entry with
    // a tank to fill.
    GoHome();
    RunSeconds(0.5f);

    Saved().ExtinguishingRunningProperties.ExtinguisherStock.SetStock(1);
    GoToHydrant();
    RunFrames(5);
    EXPECT_TRUE(hydrant.ActiveEffect->IsPlaying());
    EXPECT_FALSE(hydrant.IdleEffect->IsPlaying());
    EXPECT_GT(haptics->LongVibrations, 0);

    ASSERT_TRUE(RunUntil([&hydrant] { return hydrant.IdleEffect->IsPlaying(); }, 30));
    EXPECT_FALSE(hydrant.ActiveEffect->IsPlaying());
    // The counter only grows, so it is set back to show that nothing is added once the tank is
    // full.
    haptics->LongVibrations = 0;
    RunSeconds(0.5f);
    EXPECT_EQ(haptics->LongVibrations, 0);
}

TEST_F(FeedbackTest, EffectsPlayAtTheirPlaceAndArePutAway) {
    UnlockableZoneComponent& zone = *Progress().UnlockableZones.back();
    FireZone& burning = *Progress().UnlockedFireZones().front();
    struct Case {
        EffectType Type;
        Vec3 Position;
        std::function<void()> Cause;
    };
    // The positions are worked out here, before any cause has run, which holds because the body
    // stays where it is. The base improvement appears twice in a row to show that an effect that
    // was put away can be played again.
    const Case cases[] = {
        {EffectType::Player_Improve, Body().Position() + Axis::Up, Upgrade},
        {EffectType::Fire_Base_Improve, Effects().fireBasePosition, [] { Saved().ProgressInfo.UpFireBaseLevel(); }},
        {EffectType::Fire_Base_Improve, Effects().fireBasePosition, [] { Saved().ProgressInfo.UpFireBaseLevel(); }},
        {EffectType::Unlock_Zone, zone.Position(),
         [&zone] { Saved().UnlockedZonesData.OnZoneAdd.Raise(zone, {.WithParticleEffect = true}); }},
        {EffectType::Zone_Liquidate, Body().Position() + Axis::Up, [&burning] { burning.LiquidateForced(true); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.Type));
        const ParticleEffect& effect = Effects().GetEffect(each.Type).EffectParticle();
        EXPECT_FALSE(effect.Object().IsActive());
        each.Cause();
        // Checked without running a frame: the effect must start within the event itself.
        EXPECT_TRUE(effect.IsPlaying() && effect.Object().IsActive());
        EXPECT_TRUE(IsNear(effect.Position(), each.Position, 0.05f));
        RunSeconds(effect.StartLifetime + 0.1f);
        EXPECT_FALSE(effect.Object().IsActive());
    }

    // Comes last, because the loop above needs these effects. A type with no effect must throw and
    // not be passed over in silence.
    Effects().effects.clear();
    EXPECT_THROW(Effects().Produce(EffectType::Car_Improve, {}), KeyNotFoundError);
}

}  // namespace
}  // namespace Cinder
