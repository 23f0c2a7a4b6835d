#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Cinder {

class HouseRoofComponent;

/// The trigger volume of a house that can be walked into. A body that is hidden or destroyed inside has left it.
class ComingHouseComponent : public Component {
public:
    bool ChangeCameraView = false;
    std::vector<Ref<HouseRoofComponent>> RoofParts;

    Event<ComingHouseComponent&> OnPlayerEnter;
    Event<ComingHouseComponent&> OnPlayerExit;
    Event<ComingHouseComponent&, bool> OnRoofActiveChange;

    void SetRoofActive(bool value);

    /// A house that is switched off reports nobody.
    void SetActive(bool value) { enabled = value; }

    void OnStart() override;
    void OnTriggerEnter(SceneObject& other) override;
    void OnTriggerExit(SceneObject& other) override;

private:
    void OnFrame() override;

    std::vector<Ref<SceneObject>> visitors;
    bool enabled = true;
};

}  // namespace Cinder
