#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class SavedPeopleComponent;
class SavedPeoplesZoneComponent;

/// Traps new people in a zone that burns again.
class SavedPeoplesRegenerateSystem final : public Tornel::GameSystem {
public:
    std::vector<Template<SavedPeopleComponent>> peoples;

    void OnInit() override;

private:
    void Regenerate(SavedPeoplesZoneComponent& zoneComponent);
};

}  // namespace Cinder
