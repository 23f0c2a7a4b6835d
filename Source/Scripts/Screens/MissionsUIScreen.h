#pragma once

#include <vector>

#include "Tornel/UI/UIScreen.h"

namespace Cinder {

class Button;
class Image;
class Label;

/// One row of the missions window.
struct MissionProgressField {
    Ref<SceneObject> OnCompleteMark;
    Ref<Label> MissionText;
    std::vector<Ref<SceneObject>> ProgressElements;
    Ref<Image> SliderImage;
    Ref<Image> IconImage;
};

/// Reserved for the missions window.
class MissionsUIScreen final : public Tornel::UIScreen {
public:
    Ref<Button> CloseButton;
    Ref<Button> ReceiveRewardButton;
    Ref<Image> UpMissionsProgressBar;
    std::vector<MissionProgressField> UnlockZonesMissionsFields;
};

}  // namespace Cinder
