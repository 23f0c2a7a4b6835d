/*
 * Connects a Mixer to SDL's audio thread: opening the device installs Pull as the music hook,
 * which has the mixer fill each block SDL asks for. The destructor undoes this in reverse, and
 * does nothing if opening failed.
 */
#include "Engine/Audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundRecipe.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/QuietProbe.h"

namespace Cinder {
namespace {

constexpr int blockSamples = 1024;  // 23 ms

void Pull(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

bool Open() {
    const QuietProbe quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;

    // No change of format is allowed, so SDL converts the stream to whatever the device wants.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 1, blockSamples, nullptr, 0) == 0) return true;
    // Balances the successful init above, since SDL counts the inits of a subsystem.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

AudioDevice::AudioDevice(Mixer& source) : mixer(source), isOpen(Open()) {
    if (!isOpen) {
        Log::Warning("There is no sound device, so the game is silent ({})", SDL_GetError());
        return;
    }
    // From here on the mixer's OnLateFrame returns early, so that frames don't advance the voices
    // as well as the device.
    mixer.SetPulled(true);
    Mix_HookMusic(Pull, &mixer);
}

AudioDevice::~AudioDevice() {
    if (!isOpen) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer.SetPulled(false);
}

}  // namespace Cinder
