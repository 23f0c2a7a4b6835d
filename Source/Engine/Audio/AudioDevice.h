#pragma once

namespace Cinder {

class Mixer;

/// Plays a mixer's stream on the default sound device for as long as it lives. Without a device it says so once, and
/// the game is silent.
class AudioDevice {
public:
    explicit AudioDevice(Mixer& source);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

private:
    Mixer& mixer;
    bool isOpen;
};

}  // namespace Cinder
