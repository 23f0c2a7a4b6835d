#pragma once

#include <string>
#include <vector>

#include "Content/City/Rect.h"
#include "Engine/Core/Asset.h"

/// The small values of which the city's files are made.
namespace Cinder::PlanValues {

/// [x, z] on the ground, or [x, y, z].
Vec3 ReadPoint(const AssetValue& value);

/// One point, or a list of them.
std::vector<Vec3> ReadPoints(const AssetValue& value);

/// Two opposite corners: [x, z, x, z].
Rect ReadRect(const AssetValue& value);

/// The "area" of an entry, raised to its "height": [bottom, top], or else from the ground to `defaultTop`.
Bounds ReadVolume(const AssetValue& entry, float defaultTop);

Color ReadColor(const AssetValue& name);
std::string ReadModelName(const AssetValue& name);

/// The items of a list, or else the value alone.
std::vector<AssetValue> OneOrMore(const AssetValue& value);

/// The offsets of an entry's copies: "repeat" is [count, dx, dz], or a list of such. Without it there is one, of zero.
std::vector<Vec2> ReadRepeats(const AssetValue& entry);

}  // namespace Cinder::PlanValues
