/*
 * Turns physics contacts into entry and exit reports for the controlled body. Trigger callbacks
 * keep a list with at most one visitor per control, whether the zone is on or off. Changes to the
 * switch, the control or the list lead to ReportEnter and ReportExit, which share exitOwed to keep
 * entries and exits paired. A body swapped for a new model keeps its place in the list until
 * physics confirms it or a short wait runs out.
 */
#include "Scripts/Components/GameZoneBoundsComponent.h"

#include <algorithm>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Components/Player.h"

namespace Cinder {
namespace {

/// Long enough for a physics step to have met a new body.
constexpr float touchTimeout = 3 * Time::Step;

}  // namespace

GameZoneBoundsComponent& GameZoneBoundsComponent::FirstOfKind(Cinder::GameZoneID kind) {
    for (GameZoneBoundsComponent* volume : Scene::Current().FindAll<GameZoneBoundsComponent>()) {
        if (volume->GameZoneID == kind) return *volume;
    }
    throw KeyNotFoundError("The scene has no volume of the kind " + std::to_string(static_cast<int>(kind)));
}

void GameZoneBoundsComponent::OnCreate() {
    // Without a box the bounds keep their default value.
    if (const auto* box = Object().Find<BoxCollider>()) Bounds = box->WorldBounds();
}

void GameZoneBoundsComponent::OnTriggerEnter(SceneObject& other) {
    Player* body = other.Find<Player>();
    if (body == nullptr) return;
    const Visitor visitor{body->CurrentControl, body};
    // A control already listed gets its entry replaced without a report. This also confirms a
    // swapped model, because the new visitor has Touching at its default of true.
    if (const auto known = std::ranges::find(enteredPlayers, visitor.Control, &Visitor::Control);
        known != enteredPlayers.end()) {
        *known = visitor;
        return;
    }
    enteredPlayers.push_back(visitor);
    if (zoneEnabled && visitor.Control == currentControl) ReportEnter(body);
}

void GameZoneBoundsComponent::OnTriggerExit(SceneObject& other) {
    if (const Player* body = other.Find<Player>()) Leave(body->CurrentControl);
}

void GameZoneBoundsComponent::SetActive(bool enabled) {
    if (zoneEnabled == enabled) return;
    // Set before reporting, so that a listener asking ControlStaying gets the new state.
    zoneEnabled = enabled;

    // A parked vehicle does not count: nobody would ever report its exit.
    if (FindVisitor(currentControl) == nullptr) return;
    if (enabled) {
        ReportEnter(nullptr);
    } else {
        ReportExit(nullptr);
    }
}

bool GameZoneBoundsComponent::ControlStaying(CurrentControl control) const {
    return zoneEnabled && FindVisitor(control) != nullptr;
}

bool GameZoneBoundsComponent::AnyPlayerStaying() const {
    return zoneEnabled && !enteredPlayers.empty();
}

void GameZoneBoundsComponent::OnCurrentControlChange(CurrentControl newControl,
                                                     std::optional<CurrentControl> lastControl) {
    // Physics reports no exit for a body that is switched off or destroyed.
    for (const Visitor& visitor : std::vector(enteredPlayers)) {
        // The loop walks a copy because Forget erases from the real list.
        if (visitor.Body && visitor.Body->Object().IsActiveInScene()) continue;
        Forget(visitor.Control);
        ReportExit(visitor.Body.Get());
    }

    currentControl = newControl;
    // The exit goes out before the new body's entry. A body dropped in the loop above is no longer
    // found here, so its exit is not reported again.
    if (const Visitor* left = lastControl ? FindVisitor(*lastControl) : nullptr) ReportExit(left->Body.Get());
    if (const Visitor* taken = FindVisitor(newControl)) ReportEnter(taken->Body.Get());
}

void GameZoneBoundsComponent::OnPlayerChange(CurrentControl control, Player& body) {
    const auto known = std::ranges::find(enteredPlayers, control, &Visitor::Control);
    // A control that is not inside needs no swap; its new body is listed when it enters the
    // trigger.
    if (known == enteredPlayers.end()) return;
    *known = {.Control = control, .Body = body, .Touching = false};
    // If the new model touches the volume within three physics steps, OnTriggerEnter marks it and
    // it stays; otherwise it is treated as having left.
    Start(DropUnlessTouching(control));
}

ZoneArgs GameZoneBoundsComponent::FormList(const ZoneArgs& args, const ZoneArgs& objects) {
    ZoneArgs list{this};
    list.insert(list.end(), args.begin(), args.end());
    list.insert(list.end(), objects.begin(), objects.end());
    return list;
}

// The pointer leads into the vector, so it is good only until the list next changes.
const GameZoneBoundsComponent::Visitor* GameZoneBoundsComponent::FindVisitor(CurrentControl control) const {
    const auto found = std::ranges::find(enteredPlayers, control, &Visitor::Control);
    return found == enteredPlayers.end() ? nullptr : &*found;
}

// A new model may stand just outside where the old one was just inside, and would then never be seen to leave.
Routine GameZoneBoundsComponent::DropUnlessTouching(CurrentControl control) {
    co_await Seconds(touchTimeout);
    // Looked up after the wait, since the visitor may have left or been replaced meanwhile.
    const Visitor* visitor = FindVisitor(control);
    if (visitor != nullptr && !visitor->Touching) Leave(control);
}

void GameZoneBoundsComponent::Leave(CurrentControl control) {
    const Visitor* visitor = FindVisitor(control);
    if (visitor == nullptr) return;
    // Taken before Forget, which erases the entry that visitor points to.
    Player* body = visitor->Body.Get();
    Forget(control);
    // If switching the zone off has already reported the exit, exitOwed is false and walking out
    // afterwards adds no second one.
    if (control == currentControl && exitOwed) ReportExit(body);
}

void GameZoneBoundsComponent::Forget(CurrentControl control) {
    std::erase_if(enteredPlayers, [control](const Visitor& visitor) { return visitor.Control == control; });
}

void GameZoneBoundsComponent::ReportEnter(Player* body) {
    // A control change can report an entry while the zone is off. Switching it on then reports
    // another, and this line puts an exit between the two.
    if (exitOwed) ReportExit(body);
    // Set before raising: a listener that switches the zone off during the entry clears it again,
    // and setting it afterwards would undo that.
    exitOwed = true;
    OnZoneEnter.Raise(GameZoneID, ReportArgs(body));
}

void GameZoneBoundsComponent::ReportExit(Player* body) {
    exitOwed = false;
    OnZoneExit.Raise(GameZoneID, ReportArgs(body));
}

ZoneArgs GameZoneBoundsComponent::ReportArgs(Player* body) {
    return FormList(optionalArgs, body != nullptr ? ZoneArgs{body} : ZoneArgs{});
}

}  // namespace Cinder
