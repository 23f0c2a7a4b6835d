/*
 * Tracks which player bodies are inside a house and reports their coming and going, besides
 * switching all roof parts together. Bodies join and leave the list through the trigger, and a
 * check each frame removes those that vanished without an exit.
 */
#include "Scripts/Components/ComingHouseComponent.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Components/HouseRoofComponent.h"
#include "Scripts/Components/Player.h"

namespace Cinder {

void ComingHouseComponent::SetRoofActive(bool value) {
    for (const auto& roof : RoofParts) roof->ChangeActive(value);
    OnRoofActiveChange.Raise(*this, value);
}

void ComingHouseComponent::OnStart() {
    SetRoofActive(true);
}

void ComingHouseComponent::OnTriggerEnter(SceneObject& other) {
    if (other.Find<Player>() == nullptr) return;
    // Recorded even while the house is switched off, so the list is still right once it is
    // switched on.
    visitors.emplace_back(other);
    if (enabled) OnPlayerEnter.Raise(*this);
}

void ComingHouseComponent::OnTriggerExit(SceneObject& other) {
    if (other.Find<Player>() == nullptr) return;
    std::erase(visitors, Ref(other));
    if (enabled) OnPlayerExit.Raise(*this);
}

void ComingHouseComponent::OnFrame() {
    // The trigger says nothing of a helicopter whose booster ends over the roof.
    const auto vanished = std::erase_if(visitors, [](const auto& body) { return !body || !body->IsActiveInScene(); });
    // With two bodies inside, the first to vanish raises nothing; the second empties the list and
    // raises one exit.
    if (vanished > 0 && visitors.empty() && enabled) OnPlayerExit.Raise(*this);
}

}  // namespace Cinder
