/*
 * Declares a game system that holds a public template and a private fading wrapper for each of its
 * sounds, with handlers for game events that act on them. An AudioSourceData starts without a
 * source and dereferences it when fading, so SetAudioSource has to run on an instance before a
 * handler fades it.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Systems/Game/Feedback/AudioSourceData.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Plays the music, the loops and cues that follow the game's events, and the sound of the controlled body.
/// The music switch pauses them all.
class AudioProduceSystem final : public Tornel::GameSystem {
public:
    Template<SoundSource> fireZoneAudioSourceTemplate;
    Template<SoundSource> moneyAudioSourceTemplate;
    Template<SoundSource> extinguishingAudioSourceTemplate;
    Template<SoundSource> backgroundAudioSourceTemplate;
    Template<SoundSource> upgradeAudioSourceTemplate;
    Template<SoundSource> boosterSpawnAudioSourceTemplate;
    Template<SoundSource> savedPeopleSpawnAudioSourceTemplate;
    Template<SoundSource> waterIncreaseSpawnAudioSourceTemplate;

    void OnInit() override;
    void OnUpdate() override;

private:
    void CreateSources();
    void ListenForLoops();
    void ListenForCues();

    void OnControlChange();
    // Static, so it can't reach the instances below and has to work through state outside this
    // object.
    static void OnMusicChange(bool value);
    void OnActiveFireZoneAdd();
    void OnActiveFireZoneRemove();
    void OnExtinguishingBegin();
    void OnExtinguishingStop();
    void OnHydrantActiveChange(bool value);
    void OnMoneyAdd();
    // The start of an unlocking gets the same response as gained money, so a change to OnMoneyAdd
    // alters both.
    void OnUnlockingBegin() { OnMoneyAdd(); }
    void OnPlayerUpgrade();
    void OnZoneUnlock(UnlockableZoneComponent& unlockableZone, const UnlockZoneArgs& args);
    void OnBoosterSpawn();
    void OnPeopleBecameFree();

    // Each wrapper keeps its own start volume and running tween, so a fade of one sound leaves the
    // others alone.
    AudioSourceData fireZoneAudioSourceInstance;
    AudioSourceData moneyAudioSourceInstance;
    AudioSourceData extinguishingAudioSourceInstance;
    AudioSourceData backgroundAudioSourceInstance;
    AudioSourceData upgradeAudioSourceInstance;
    AudioSourceData boosterSpawnAudioSourceInstance;
    AudioSourceData savedPeopleAudioSourceInstance;
    AudioSourceData waterIncreaseAudioSourceInstance;
};

}  // namespace Cinder
