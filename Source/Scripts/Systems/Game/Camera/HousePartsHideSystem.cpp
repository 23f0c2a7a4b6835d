/*
 * Tracks the houses that are occupied in a list, newest first, and moves the hidden roof along as
 * houses are entered and left. Nested houses thus give way to each other in both directions.
 */
#include "Scripts/Systems/Game/Camera/HousePartsHideSystem.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "Scripts/Components/ComingHouseComponent.h"

namespace Cinder {

void HousePartsHideSystem::OnInit() {
    for (ComingHouseComponent* house : Scene::Current().FindAll<ComingHouseComponent>(Search::IncludeInactive)) {
        house->OnPlayerEnter.Add(this, &HousePartsHideSystem::OnHouseEnter);
        house->OnPlayerExit.Add(this, &HousePartsHideSystem::OnHouseExit);
    }
}

void HousePartsHideSystem::OnHouseEnter(ComingHouseComponent& house) {
    if (std::find(containsHouses.begin(), containsHouses.end(), &house) == containsHouses.end()) {
        containsHouses.emplace(containsHouses.begin(), house);
    }
    // A newly entered house has just been put at the front, so index 1 is the one whose roof was
    // hidden until now.
    if (containsHouses.size() > 1) containsHouses[1]->SetRoofActive(true);
    house.SetRoofActive(false);
}

void HousePartsHideSystem::OnHouseExit(ComingHouseComponent& house) {
    house.SetRoofActive(true);
    std::erase(containsHouses, &house);
    // Leaving an inner house makes the one around it the front again, so that roof hides once
    // more.
    if (!containsHouses.empty()) containsHouses.front()->SetRoofActive(false);
}

}  // namespace Cinder
