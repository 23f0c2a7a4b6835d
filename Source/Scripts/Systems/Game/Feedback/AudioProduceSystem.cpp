/*
 * Turns game events into sound. At start it spawns its sound sources on the camera and subscribes
 * to two kinds of event: pairs that fade a lasting sound in and out, and single ones that play a
 * cue at once. Apart from these, each player body has a sound source of its own, which is switched
 * when control changes and, for some bodies, muted by speed in each update.
 */
#include "Scripts/Systems/Game/Feedback/AudioProduceSystem.h"

#include "Engine/Audio/SoundSource.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Components/SavedPeoplesZoneComponent.h"
#include "Scripts/Data/UnlockZoneArgs.h"
#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"
#include "Scripts/Systems/Game/Rewards/GameBoostersReceiveSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {
namespace {

// In seconds.
constexpr float fireFade = 1.5f;
constexpr float jetFadeIn = 0.5f;
constexpr float jetFadeOut = 1.5f;
constexpr float refillFade = 1;

/// A body that only sounds while it moves is silent up to this speed.
constexpr float silentSpeed = 0.8f;

// A fade of 0 starts the sound at full level, as a short cue would be partly lost in a fade.
void PlayAtOnce(AudioSourceData& sound) {
    sound.SetAudioSourceActive(true, 0);
}

}  // namespace

void AudioProduceSystem::OnInit() {
    // The lambda drops the event's argument, so one handler serves both a change of control and a
    // change of player.
    PlayerControlsData->OnControlChange.AddListener(this, [this](CurrentControl) { OnControlChange(); });
    PlayerControlsData->OnPlayerChange.Add(this, &AudioProduceSystem::OnControlChange);
    OnControlChange();

    // The sources come before the listeners, whose handlers switch them on and off, and before the
    // background sound is started below.
    CreateSources();
    ListenForLoops();
    ListenForCues();
    PlayAtOnce(backgroundAudioSourceInstance);

    PlayerData->GameSettings.OnMusicChange.Add(this, OnMusicChange);
    // The event reports later changes, so the stored setting has to be applied once here.
    OnMusicChange(PlayerData->GameSettings.MusicEnable());
}

void AudioProduceSystem::OnUpdate() {
    const Player& body = *PlayerControlsData->CurrentPlayer();
    if (!body.AudioOnlyOnMove) return;
    const bool silent = glm::length(body.Velocity()) <= silentSpeed;
    // Goes on only when the body crosses the limit, so the sound is not rewound in every frame of
    // a drive. At exactly 0.8 the body still counts as silent.
    if (silent == body.SoundSource->IsMuted()) return;
    // Rewound before it is unmuted, so the sound begins at its start and not wherever it had run
    // to while muted.
    if (!silent) body.SoundSource->Rewind();
    body.SoundSource->SetMuted(silent);
}

void AudioProduceSystem::CreateSources() {
    // As children of the main camera the sources travel with it, so their distance from it does
    // not change as the view moves.
    const SpawnPlace onCamera{.Parent = &Camera::Main().Object()};
    fireZoneAudioSourceInstance.SetAudioSource(fireZoneAudioSourceTemplate.Spawn(onCamera));
    moneyAudioSourceInstance.SetAudioSource(moneyAudioSourceTemplate.Spawn(onCamera));
    extinguishingAudioSourceInstance.SetAudioSource(extinguishingAudioSourceTemplate.Spawn(onCamera));
    backgroundAudioSourceInstance.SetAudioSource(backgroundAudioSourceTemplate.Spawn(onCamera));
    upgradeAudioSourceInstance.SetAudioSource(upgradeAudioSourceTemplate.Spawn(onCamera));
    boosterSpawnAudioSourceInstance.SetAudioSource(boosterSpawnAudioSourceTemplate.Spawn(onCamera));
    savedPeopleAudioSourceInstance.SetAudioSource(savedPeopleSpawnAudioSourceTemplate.Spawn(onCamera));
    waterIncreaseAudioSourceInstance.SetAudioSource(waterIncreaseSpawnAudioSourceTemplate.Spawn(onCamera));
}

void AudioProduceSystem::ListenForLoops() {
    ExtinguishingProgress& progress = GameData->ExtinguishingProgress;
    progress.OnActiveFireZoneAdd.Add(this, &AudioProduceSystem::OnActiveFireZoneAdd);
    progress.OnActiveFireZoneRemove.Add(this, &AudioProduceSystem::OnActiveFireZoneRemove);
    progress.OnExtinguishingBegin.Add(this, &AudioProduceSystem::OnExtinguishingBegin);
    progress.OnExtinguishingStop.Add(this, &AudioProduceSystem::OnExtinguishingStop);

    constexpr GameZoneID hydrant = GameZoneID::Water_Stock_Increase_Zone;
    GameZonesInfo& zones = GameData->GameZonesInfo;
    // Entering and leaving the zone become one flag, so a single handler fades the refill sound
    // both ways.
    zones.GetGameZoneEnterEvent(hydrant).AddListener(this, [this] { OnHydrantActiveChange(true); });
    zones.GetGameZoneExitEvent(hydrant).AddListener(this, [this] { OnHydrantActiveChange(false); });
}

void AudioProduceSystem::ListenForCues() {
    using Tornel::Bootstrap;
    Bootstrap::GetSystem<CoinsAnimationSystem>().OnCoinAnimationBegin.Add(this, &AudioProduceSystem::OnMoneyAdd);
    Bootstrap::GetSystem<UnlockZoneSystem>().OnUnlockingBegin.Add(this, &AudioProduceSystem::OnUnlockingBegin);

    // Buying, improving and hiring share one cue, so they share this handler. A new kind of
    // upgrade needs just one more subscription here.
    constexpr auto upgrade = &AudioProduceSystem::OnPlayerUpgrade;
    for (auto* equipment : PlayerData->GetAllExtinguishingProperties()) {
        equipment->OnCharacteristicImprove.Add(this, upgrade);
    }
    PlayerData->ExtinguishingCarProperties.OnTransportBought.Add(this, upgrade);
    PlayerData->HelpersData.OnHelperBought.Add(this, upgrade);
    PlayerData->HelpersData.OnHelperImprove.Add(this, upgrade);
    PlayerData->UnlockedZonesData.OnZoneAdd.Add(this, &AudioProduceSystem::OnZoneUnlock);

    Bootstrap::GetSystem<GameBoostersReceiveSystem>().OnBoosterSpawn.Add(this, &AudioProduceSystem::OnBoosterSpawn);
    // The zones are looked up once at start; a zone that joins the scene later gets no listener
    // here.
    for (auto* zone : Scene::Current().FindAll<SavedPeoplesZoneComponent>()) {
        zone->OnPeopleBecameFree.Add(this, &AudioProduceSystem::OnPeopleBecameFree);
    }
}

void AudioProduceSystem::OnControlChange() {
    // There may be no earlier control, and then nothing needs stopping. Stop comes before Play so
    // that, if both controls lead to the same body, its sound still ends up playing.
    if (const auto previous = PlayerControlsData->LastControl()) {
        PlayerControlsData->GetPlayer(*previous)->SoundSource->Stop();
    }
    const Player& body = *PlayerControlsData->CurrentPlayer();
    // Muted before it plays, so a body at rest makes no sound on the switch. OnUpdate lifts the
    // mute once the body is faster than the limit.
    if (body.AudioOnlyOnMove) body.SoundSource->SetMuted(true);
    body.SoundSource->Play();
}

void AudioProduceSystem::OnMusicChange(bool value) {
    // The pause is asked of Audio as a whole, not of the background source, and the flag is turned
    // round because the setting says enabled.
    Audio::SetPaused(!value);
}

void AudioProduceSystem::OnActiveFireZoneAdd() {
    fireZoneAudioSourceInstance.SetAudioSourceActive(true, fireFade);
}

void AudioProduceSystem::OnActiveFireZoneRemove() {
    fireZoneAudioSourceInstance.SetAudioSourceActive(false, fireFade);
}

void AudioProduceSystem::OnExtinguishingBegin() {
    extinguishingAudioSourceInstance.SetAudioSourceActive(true, jetFadeIn);
}

void AudioProduceSystem::OnExtinguishingStop() {
    extinguishingAudioSourceInstance.SetAudioSourceActive(false, jetFadeOut);
}

void AudioProduceSystem::OnHydrantActiveChange(bool value) {
    // The same fade serves both directions, unlike the jet, which comes in within 0.5 s and takes
    // 1.5 s to die away.
    waterIncreaseAudioSourceInstance.SetAudioSourceActive(value, refillFade);
}

void AudioProduceSystem::OnMoneyAdd() {
    PlayAtOnce(moneyAudioSourceInstance);
}

void AudioProduceSystem::OnPlayerUpgrade() {
    PlayAtOnce(upgradeAudioSourceInstance);
}

void AudioProduceSystem::OnZoneUnlock(UnlockableZoneComponent& /*unlockableZone*/, const UnlockZoneArgs& args) {
    // Zones can be unlocked without a sound, as the arguments decide; otherwise they use the
    // upgrade cue.
    if (args.WithSoundEffect) OnPlayerUpgrade();
}

void AudioProduceSystem::OnBoosterSpawn() {
    PlayAtOnce(boosterSpawnAudioSourceInstance);
}

void AudioProduceSystem::OnPeopleBecameFree() {
    PlayAtOnce(savedPeopleAudioSourceInstance);
}

}  // namespace Cinder
