#pragma once

#include "Engine/UI/Button.h"
#include "Tornel/UI/UIScreen.h"

namespace Cinder {

struct SettingsPanel {
    /// The pictures of a switch.
    Sprite OnSprite;
    Sprite OffSprite;

    Ref<SceneObject> PanelParent;
    Ref<Button> OpenButton;
    Ref<Button> CloseButton;
    Ref<Button> VibroButton;
    Ref<Button> MusicButton;
};

/// The settings button and the panel that it opens.
class SettingsUIScreen final : public Tornel::UIScreen {
public:
    Cinder::SettingsPanel SettingsPanel;
};

}  // namespace Cinder
