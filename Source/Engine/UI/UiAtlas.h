#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/Rendering/Bitmap.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/SvgPicture.h"
#include "Engine/UI/Typeface.h"

namespace Cinder {

/// Packs the interface's pictures into one square texture, each drawn when it is first asked for.
class UiAtlas {
public:
    /// A picture's place, in texels from the top left. It is empty when there was no room.
    struct Region {
        Vec2 Corner;
        Vec2 Size;
        Vec2 Origin;  ///< Of a run: the middle of its baseline, from the corner.
    };

    /// Pixels that the texture has yet to get.
    struct Upload {
        glm::ivec2 Corner;
        Bitmap Pixels;
    };

    explicit UiAtlas(int sideInTexels) : side(sideInTexels) {}

    int Side() const { return side; }
    const SvgPicture& PictureOf(Sprite sprite);

    /// A sprite at no less than so many texels a unit, if the atlas allows; a white square for the empty one.
    Region Get(Sprite sprite, float scale);
    Region Get(const TextRun& run, int texelsPerEm, float spreadInEms);

    /// Whether a picture has found no room since the last Clear.
    bool IsFull() const { return full; }
    void Clear();

    std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }

private:
    /// A row of pictures of about one height.
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    Region Pack(const Bitmap& picture);
    std::optional<glm::ivec2> FindRoom(glm::ivec2 size);

    int side;
    bool full = false;
    std::vector<Shelf> shelves;
    std::vector<Upload> uploads;
    std::map<int, SvgPicture> pictures;
    std::map<std::pair<int, int>, Region> sprites;
    std::map<std::tuple<int, int, float>, Region> runs;
};

}  // namespace Cinder
