/*
 * Lays out an element from its parent's rectangle and carries size changes down the tree.
 * FollowParent works out the anchor point and the stretched part of the size, then SetSize makes
 * the child rectangles follow in turn. Without a rectangle on the parent, layout is skipped.
 */
#include "Engine/UI/UiRect.h"

namespace Cinder {

UiRect& UiRect::AddTo(SceneObject& object, const Layout& layout) {
    UiRect& rect = object.Add<UiRect>();
    rect.anchor = layout.Anchor;
    rect.stretch = layout.Stretch;
    rect.pivot = layout.Pivot;
    rect.size = layout.Size;
    object.SetLocalPosition(object.LocalPosition() + Vec3(layout.Offset, 0));
    rect.FollowParent();
    return rect;
}

UiRect& UiRect::Create(SceneObject& parent, std::string name, const Layout& layout) {
    return AddTo(parent.AddChild(std::move(name)), layout);
}

void UiRect::SetSize(Vec2 value) {
    // An unchanged size ends the walk down the tree here.
    if (std::exchange(size, value) == value) return;
    for (const auto& child : Object().Children()) {
        if (UiRect* rect = child->Find<UiRect>()) rect->FollowParent();
    }
}

Vec2 UiRect::Offset() const {
    return Vec2(Object().LocalPosition()) - anchorPoint;
}

void UiRect::SetOffset(Vec2 offset) {
    Object().SetLocalPosition(Vec3(anchorPoint + offset, 0));
}

void UiRect::SetAnchor(Vec2 value) {
    if (std::exchange(anchor, value) != value) FollowParent();
}

Vec2 UiRect::Center() const {
    return Object().ToWorld(Vec3((Min() + Max()) * 0.5f, 0));
}

bool UiRect::Contains(Vec2 canvasPoint) const {
    constexpr float smallestScale = 1e-3f;
    const Vec3 scale = glm::abs(Object().WorldScale());
    if (scale.x < smallestScale || scale.y < smallestScale) return false;
    const Vec2 point = Object().ToLocal(Vec3(canvasPoint, Position().z));
    // The lower edges count as inside and the upper ones do not, so neighbours never share a point
    // on their common edge.
    return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThan(point, Max()));
}

void UiRect::FollowParent() {
    const UiRect* parent = Object().Parent() != nullptr ? Object().Parent()->Find<UiRect>() : nullptr;
    if (parent == nullptr) return;
    // Read before anchorPoint changes, because the offset is measured from it.
    const Vec2 offset = Offset();
    anchorPoint = parent->Min() + anchor * parent->size;
    SetOffset(offset);

    // With Size -20 and Stretch 1, a parent 300 wide gives 280; when it grows to 400, 280 - 300 +
    // 400 gives 380.
    const Vec2 ownSize = size - stretchedSize;
    stretchedSize = stretch * parent->size;
    SetSize(ownSize + stretchedSize);
}

}  // namespace Cinder
