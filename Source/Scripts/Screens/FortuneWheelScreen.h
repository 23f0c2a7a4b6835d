#pragma once

#include "Tornel/UI/UIScreen.h"

namespace Cinder {

class Button;
class Label;

/// The fortune wheel's window and the button that opens it.
class FortuneWheelScreen final : public Tornel::UIScreen {
public:
    /// Of the timer, while it runs and once a free spin is due.
    Color _defaultColor{1};
    Color _readyColor{1};

    /// The window.
    Ref<SceneObject> parent;
    Ref<Label> _timer;  ///< The wait for the next free spin, or word that it is free.

    /// Turns counter-clockwise, so its segments are laid out clockwise from the pointer.
    Ref<SceneObject> wheel;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Button> startButton;

    /// A spin for an ad.
    Ref<Button> startFreeButton;

    /// Stops every press during a spin.
    Ref<SceneObject> blockPanel;

    Event<bool> OnActiveChange;

    /// The parts that the wheel's system works; each throws while its part is missing.
    SceneObject& Wheel() const { return *wheel; }
    SceneObject& BlockPanel() const { return *blockPanel; }
    Button& StartButton() const { return *startButton; }
    Button& StartFreeButton() const { return *startFreeButton; }
    Button& OpenButton() const { return *openButton; }

    void Subscribe() override;
    void SetPanelActive(bool value) const;
    void SetTimer(int seconds) const;
};

}  // namespace Cinder
