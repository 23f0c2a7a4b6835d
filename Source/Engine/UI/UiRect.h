#pragma once

#include <string>

#include "Engine/Scene/SceneObject.h"

namespace Cinder {

/// Points of a rectangle, as shares of its size from the bottom left.
namespace Anchors {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
}  // namespace Anchors

/// Where an element lies in its parent, in canvas units with y up.
struct Layout {
    Vec2 Anchor = Anchors::Center;  ///< The point of the parent that it follows.
    Vec2 Offset{};                  ///< From the anchor to the pivot.
    Vec2 Size{};
    Vec2 Stretch{};                ///< The share of the parent's size that is added to Size.
    Vec2 Pivot = Anchors::Center;  ///< The point of the element that is its position.
};

/// Covers the parent, less a margin on every side.
constexpr Layout FillParent(float margin = 0) {
    return {.Size = Vec2(-2 * margin), .Stretch = Vec2(1)};
}

/// The rectangle of an interface element. The world position of its object is its pivot in canvas units; move, turn
/// and scale it through the object. When the parent's size changes it keeps its offset from its anchor.
class UiRect final : public Component {
public:
    /// Makes an existing object, such as the root of a template's copy, an element. The layout counts from where the
    /// object stands.
    static UiRect& AddTo(SceneObject& object, const Layout& layout = {});

    /// A new element, drawn over the earlier children of `parent`.
    static UiRect& Create(SceneObject& parent, std::string name, const Layout& layout = {});

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

    /// The corners, relative to the pivot and before scaling.
    Vec2 Min() const { return -pivot * size; }
    Vec2 Max() const { return Min() + size; }

    /// From the anchor to the pivot.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

    /// Moves the anchor, and the element with it.
    void SetAnchor(Vec2 value);

    /// The middle of the rectangle on the canvas.
    Vec2 Center() const;

    /// Nothing is inside an element that is scaled to nothing.
    bool Contains(Vec2 canvasPoint) const;

private:
    void FollowParent();

    Vec2 anchor;
    Vec2 stretch;
    Vec2 pivot;
    Vec2 size;
    Vec2 anchorPoint;    // in the parent's space, as last laid out
    Vec2 stretchedSize;  // the part of the size that comes from the parent
};

}  // namespace Cinder
