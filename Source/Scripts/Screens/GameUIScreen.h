#pragma once

#include "Scripts/Screens/ExtinguisherStockBar.h"
#include "Tornel/UI/UIScreen.h"

namespace Cinder {

class CompleteZoneUIScreen;

/// The heads-up display.
class GameUIScreen final : public Tornel::UIScreen {
public:
    Ref<SceneObject> FiresSpritesParent;
    Ref<SceneObject> LockedZoneButtonsParent;

    /// Also where the flying coins head.
    Ref<Label> MoneyText;

    Ref<Label> RequiredProgressLevelText;
    Ref<SceneObject> PeopleSavedPanel;
    Ref<Slider> RequiredProgressLevelSlider;

    Cinder::ExtinguisherStockBar ExtinguisherStockBar;

    /// The smoke that closes in when the mask runs out of air.
    Ref<FadeGroup> DarkScreen;

    Ref<Button> TransportChangeButton;
    Ref<Label> TransportChangeButtonText;

    Ref<Label> UnlockZoneText;
    Ref<Image> UnlockZonePanel;

    Ref<Image> ZoneExtinguishingProgressSlider;
    Ref<FadeGroup> ZoneExtinguishingProgressCanvasGroup;
    Ref<Cinder::CompleteZoneUIScreen> CompleteZoneUIScreen;

    /// Dims all but the transport button until that has first been used.
    Ref<SceneObject> Fade;
    Ref<SceneObject> TutorialMoveContent;
};

}  // namespace Cinder
