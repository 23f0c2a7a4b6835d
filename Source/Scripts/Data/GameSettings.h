/*
 * Holds the vibration and music switches, both on by default, and announces real changes to
 * listeners.
 */
#pragma once

#include <utility>

#include "Engine/Core/Event.h"
#include "Tornel/Patterns/MemberList.h"

namespace Cinder {

/// The switches of the settings screen.
class GameSettings {
public:
    Event<bool> OnVibrationChange;
    Event<bool> OnMusicChange;

    bool VibrationEnable() const { return vibrationEnable; }
    bool MusicEnable() const { return musicEnable; }

    // The field is updated before the event, so a listener that reads the getter sees the new
    // value. Setting true over true raises nothing.
    void SetVibrationEnable(bool value) {
        if (std::exchange(vibrationEnable, value) != value) OnVibrationChange.Raise(value);
    }

    void SetMusicEnable(bool value) {
        if (std::exchange(musicEnable, value) != value) OnMusicChange.Raise(value);
    }

    template <class Visitor>
    void ListMembers(Visitor& member) {
        // The visitor gets the fields themselves, so values written through it bypass the setters
        // and raise no change event.
        member(Tornel::Property{"VibrationEnable"}, vibrationEnable);
        member(Tornel::Property{"MusicEnable"}, musicEnable);
    }

private:
    bool vibrationEnable = true;
    bool musicEnable = true;
};

}  // namespace Cinder
