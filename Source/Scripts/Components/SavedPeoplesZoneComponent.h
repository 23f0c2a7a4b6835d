#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Cinder {

class FireSourceComponent;
class FireZone;
class SavedPeopleComponent;

/// One person, the fires that trap them and their way out. The designer sets the sources, the person and the parent
/// whose children mark the path; the rest is taken at the start.
struct FireSourcesLockedPeople {
    bool Completed = false;  ///< The person has been freed.
    Pose StartPosition{};
    Ref<SceneObject> StartParent{};
    std::vector<Ref<FireSourceComponent>> AttachedFireSources{};
    Ref<Cinder::SavedPeopleComponent> SavedPeopleComponent{};
    std::vector<Vec3> MovePoints{};
    Ref<SceneObject> MovePointsObjectsParent{};
};

/// Watches the people trapped in the fire zone on the same object.
class SavedPeoplesZoneComponent final : public Component {
public:
    Ref<FireZone> AttachedFireZone;

    /// Not to be resized after the start.
    std::vector<FireSourcesLockedPeople> FireSourcesLockedPeoples;

    /// All the fires around a person are out.
    Event<FireSourcesLockedPeople&> OnPeopleBecameFree;

    /// The whole zone burns again.
    Event<SavedPeoplesZoneComponent&> OnRegenerate;

    void OnStart() override;

private:
    void Watch(FireSourcesLockedPeople& lockedPeople);
    void OnSourceLiquidate(FireSourcesLockedPeople& lockedPeople);
    void OnZoneLiquidate(FireZone& fireZone);
};

}  // namespace Cinder
