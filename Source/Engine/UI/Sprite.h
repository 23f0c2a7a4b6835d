#pragma once

#include <string>
#include <string_view>

namespace Cinder {

/// Names a picture, `Assets/Icons/<name>.svg`. One whose `<svg>` tag has `data-slice="N"` is nine-sliced: a border of
/// N units keeps its size and the rest stretches. Any other is fitted into its rectangle and keeps its shape.
/// The empty sprite is a plain white rectangle.
class Sprite {
public:
    Sprite() = default;

    /// Throws AssetError when there is no such file.
    explicit Sprite(std::string_view name);

    const std::string& Name() const;

    /// Its name among the assets.
    std::string File() const;

    explicit operator bool() const { return id != 0; }
    bool operator==(const Sprite&) const = default;

    /// Small, and the same for equal sprites.
    int Id() const { return id; }

private:
    int id = 0;
};

}  // namespace Cinder
