/*
 * Reads points, rectangles, volumes, colours and repeats out of asset values and checks them on
 * the way. A value of the wrong form goes to Fail with a text that says what was expected. The
 * code after a Fail counts on its not returning: ReadColor, for one, goes on to use the colour it
 * may not have found.
 */
#include "Content/City/PlanValues.h"

#include "Engine/Rendering/Models.h"
#include "Engine/Rendering/Palette.h"

namespace Cinder::PlanValues {
namespace {

constexpr int mostRepeats = 200;

/// For a value that is one list of numbers, or a list of such lists.
std::vector<AssetValue> OneOrMoreLists(const AssetValue& value) {
    std::vector<AssetValue> items = value.Items();
    // The first item decides: [1, 2] is one list, [[1, 2], [3, 4]] is two. An empty list yields no
    // items, so ReadPoints then gives no points.
    if (!items.empty() && !items.front().IsArray()) return {value};
    return items;
}

}  // namespace

Vec3 ReadPoint(const AssetValue& value) {
    // Anything but a list counts as length 0 and fails the check below.
    const size_t length = value.IsArray() ? value.Items().size() : 0;
    if (length != 2 && length != 3) value.Fail("a point: [x, z] or [x, y, z]");
    return length == 2 ? OnGround(value.As<Vec2>()) : value.As<Vec3>();
}

std::vector<Vec3> ReadPoints(const AssetValue& value) {
    std::vector<Vec3> points;
    for (const AssetValue& item : OneOrMoreLists(value)) points.push_back(ReadPoint(item));
    return points;
}

Rect ReadRect(const AssetValue& value) {
    const Vec4 corners = value.As<Vec4>();
    // Corners that share an x or a z would span no area.
    if (corners.x == corners.z || corners.y == corners.w) value.Fail("two opposite corners: [x, z, x, z]");
    return Rect::Between({corners.x, corners.y}, {corners.z, corners.w});
}

Bounds ReadVolume(const AssetValue& entry, float defaultTop) {
    const Vec2 height = entry.Get("height", Vec2(0, defaultTop));
    // The top must lie above the bottom, so a flat volume is refused too.
    if (height.y <= height.x) entry["height"].Fail("[bottom, top]");
    return ReadRect(entry["area"]).Raised(height.x, height.y);
}

Color ReadColor(const AssetValue& name) {
    const auto color = Palette::Find(name.As<std::string>());
    if (!color) name.Fail("a colour of the palette");
    return *color;
}

std::string ReadModelName(const AssetValue& name) {
    std::string model = name.As<std::string>();
    if (!Models::Exists(model)) name.Fail("the name of a model");
    return model;
}

std::vector<AssetValue> OneOrMore(const AssetValue& value) {
    if (!value.IsArray()) return {value};
    std::vector<AssetValue> items = value.Items();
    // Unlike OneOrMoreLists, this refuses an empty list.
    if (items.empty()) value.Fail("at least one item");
    return items;
}

std::vector<Vec2> ReadRepeats(const AssetValue& entry) {
    std::vector<Vec2> offsets{Vec2(0)};
    const auto repeats = entry.Find("repeat");
    if (!repeats) return offsets;

    // Each repeat copies all offsets so far, so the counts multiply: [[3, 2, 0], [2, 0, 5]] gives
    // 0, 2 and 4 along x, then the same three again at z = 5, six in all. The limit holds for one
    // repeat, not for the product.
    for (const AssetValue& repeat : OneOrMoreLists(*repeats)) {
        const Vec3 numbers = repeat.As<Vec3>();
        const int count = repeat.Items().front().Within(1, mostRepeats);
        // A copy, because offsets grows while the row is read.
        const std::vector<Vec2> row = offsets;
        for (int copy = 1; copy < count; ++copy) {
            const Vec2 shift = Vec2(numbers.y, numbers.z) * static_cast<float>(copy);
            for (const Vec2& offset : row) offsets.push_back(offset + shift);
        }
    }
    return offsets;
}

}  // namespace Cinder::PlanValues
