/*
 * Finds the target under a press and ties the pointer to it until the release. Press searches by
 * position and records a hold; Move and Release go by the pointer's id, so a pointer whose press
 * met no target is ignored. Listeners may change the holds while they run, so a hold is copied
 * before they are called.
 */
#include "Engine/UI/PointerRouter.h"

#include <algorithm>
#include <ranges>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Image.h"

namespace Cinder {
namespace {

PointerTarget* TargetOn(const SceneObject& object) {
    auto* target = object.Find<PointerTarget>();
    return target != nullptr && target->IsLive() && target->CatchesPointer() ? target : nullptr;
}

bool StopsPointer(const SceneObject& object) {
    const auto* image = object.Find<Image>();
    return TargetOn(object) != nullptr || (image != nullptr && image->IsLive() && image->BlocksPointer);
}

// Searches in the reverse of the drawing order: the last child first, the object itself after all
// its children. An inactive object or a group at alpha 0 hides its whole branch. The object's own
// rectangle does not limit its children, which can be hit outside it.
SceneObject* FrontmostBelow(SceneObject& object, Vec2 position) {
    if (!object.IsActiveInScene()) return nullptr;
    const auto* group = object.Find<FadeGroup>();
    if (group != nullptr && group->Alpha <= 0) return nullptr;

    for (const auto& child : std::views::reverse(object.Children())) {
        if (SceneObject* found = FrontmostBelow(*child, position)) return found;
    }
    const auto* rect = object.Find<UiRect>();
    return rect != nullptr && StopsPointer(object) && rect->Contains(position) ? &object : nullptr;
}

/// Makes a call unless an earlier one has freed the target.
template <class Callback, class... Args>
void Deliver(const Ref<PointerTarget>& target, Callback callback, const Args&... args) {
    if (target) Errors::Guard([&] { ((*target).*callback)(args...); });
}

}  // namespace

void PointerRouter::Press(int id, Vec2 position) {
    End(id, false);  // in case its release was lost
    const SceneObject* element = ElementAt(position);
    PointerTarget* target = element != nullptr ? TargetOn(*element) : nullptr;
    // A blocking image ends the search without being a target, so the press is dropped here and
    // does not reach what lies behind.
    if (target == nullptr) return;
    // A second pointer on a target that is already held gets no hold, so its moves and its release
    // do nothing.
    if (std::ranges::any_of(holds, [target](const Hold& hold) { return hold.Target == target; })) return;

    const PointerEvent pointer{id, position};
    holds.push_back({.Pointer = pointer, .Start = position, .Target = target});
    Deliver(target, &PointerTarget::OnPointerDown, pointer);
}

void PointerRouter::Move(int id, Vec2 position) {
    Hold* found = FindHold(id);
    if (found == nullptr) return;
    found->Pointer.Position = position;
    if (!found->Target || !found->Target->IsLive()) return;
    // Distance counts only until the drag begins. After a press at (0, 0), a move to (6, 6) is
    // about 8.5 units and is ignored; (8, 8) is about 11.3 and starts the drag, which then goes on
    // even back at the start.
    if (!found->Dragging && glm::distance(found->Start, position) < DragThreshold) return;

    const Hold hold = *found;  // A listener may end the hold.
    // Set before any listener runs, as `found` may dangle afterwards. The copy keeps the old
    // value, which tells whether this is the first drag.
    found->Dragging = true;
    if (!hold.Dragging) Deliver(hold.Target, &PointerTarget::OnDragBegin, hold.Pointer);
    if (FindHold(id) != nullptr) Deliver(hold.Target, &PointerTarget::OnDrag, hold.Pointer);
}

void PointerRouter::Release(int id, Vec2 position) {
    if (Hold* hold = FindHold(id)) hold->Pointer.Position = position;
    End(id, true);
}

void PointerRouter::ReleaseAll() {
    while (!holds.empty()) End(holds.front().Pointer.Id, false);
}

SceneObject* PointerRouter::ElementAt(Vec2 position) {
    for (const Canvas* canvas : std::views::reverse(Canvas::Showing())) {
        if (SceneObject* found = FrontmostBelow(canvas->Object(), position)) return found;
    }
    return nullptr;
}

void PointerRouter::End(int id, bool mayClick) {
    const Hold* found = FindHold(id);
    if (found == nullptr) return;
    const Hold hold = *found;
    // Removed before the calls, so a listener that ends the same pointer again finds no hold and
    // the release is not delivered twice.
    holds.erase(holds.begin() + (found - holds.data()));

    Deliver(hold.Target, &PointerTarget::OnPointerUp, hold.Pointer);
    // OnPointerUp may have freed the target or covered it, so both are checked now. A drag that
    // ends over its target still clicks.
    if (mayClick && hold.Target && ElementAt(hold.Pointer.Position) == &hold.Target->Object()) {
        Deliver(hold.Target, &PointerTarget::OnPointerClick);
    }
    if (hold.Dragging) Deliver(hold.Target, &PointerTarget::OnDragEnd, hold.Pointer);
}

PointerRouter::Hold* PointerRouter::FindHold(int id) {
    const auto found = std::ranges::find(holds, id, [](const Hold& hold) { return hold.Pointer.Id; });
    return found != holds.end() ? &*found : nullptr;
}

}  // namespace Cinder
