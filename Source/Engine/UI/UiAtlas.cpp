/*
 * Draws sprites and text runs on demand, finds each a place on a shelf of the texture and queues
 * its pixels for upload. Both Get methods look in their map first, and store whatever Pack gives,
 * even an empty region, so a picture that found no room is not tried again until Clear. Clear
 * forgets places and waiting uploads, so regions handed out before it no longer hold, but it keeps
 * the loaded SVG pictures.
 */
#include "Engine/UI/UiAtlas.h"

#include <algorithm>
#include <string_view>

namespace Cinder {
namespace {

// A sprite is drawn at a few scales only, so that one that changes its size adds few pictures.
constexpr float scalesPerOctave = 6;

/// A copy with its outermost pixels repeated all round, so that filtering never reaches a neighbour.
Bitmap WithBorder(const Bitmap& picture) {
    Bitmap framed(picture.Width + 2, picture.Height + 2);
    for (int y = 0; y < framed.Height; ++y) {
        // Clamping repeats the edge: for ten rows, framed rows 0 and 11 copy rows 0 and 9. The
        // picture must not be empty, which Pack checks beforehand.
        const int row = std::clamp(y - 1, 0, picture.Height - 1);
        for (int x = 0; x < framed.Width; ++x)
            framed.At(x, y) = picture.At(std::clamp(x - 1, 0, picture.Width - 1), row);
    }
    return framed;
}

bool IsDigit(std::string_view text) {
    return text.size() == 1 && text.front() >= '0' && text.front() <= '9';
}

Bitmap InWhite(const Coverage& shape) {
    Bitmap bitmap(shape.Size.x, shape.Size.y, Rgba(255));
    for (size_t i = 0; i < shape.Pixels.size(); ++i) bitmap.Pixels[i].a = shape.Pixels[i];
    return bitmap;
}

}  // namespace

const SvgPicture& UiAtlas::PictureOf(Sprite sprite) {
    const auto known = pictures.find(sprite.Id());
    return (known != pictures.end() ? known : pictures.emplace(sprite.Id(), sprite.File()).first)->second;
}

UiAtlas::Region UiAtlas::Get(Sprite sprite, float scale) {
    // Rounds up to the next level: a scale of 1.5 gives 3.51, so level 4, drawn at 1.587. The
    // small subtraction keeps a rounding error from lifting an exact level to the next one.
    const int level = sprite ? static_cast<int>(std::ceil(std::log2(scale) * scalesPerOctave - 0.01f)) : 0;
    const auto [entry, isNew] = sprites.try_emplace({sprite.Id(), level});
    if (!isNew) return entry->second;
    if (!sprite) return entry->second = Pack(InWhite({.Size = {1, 1}, .Pixels = {255}}));

    const SvgPicture& picture = PictureOf(sprite);
    // Lets the longer side take at most 70% of the texture, so that one huge sprite cannot ask for
    // more than an empty atlas holds.
    const float largestScale = 0.7f * static_cast<float>(side) / std::max(picture.Size().x, picture.Size().y);
    const float levelScale = std::exp2(static_cast<float>(level) / scalesPerOctave);
    return entry->second = Pack(picture.Draw(std::min(levelScale, largestScale)));
}

UiAtlas::Region UiAtlas::Get(const TextRun& run, int texelsPerEm, float spreadInEms) {
    const auto [entry, isNew] = runs.try_emplace({run.Id, texelsPerEm, spreadInEms});
    if (!isNew) return entry->second;

    const Coverage shape = run.Face->Draw(run, texelsPerEm, spreadInEms * static_cast<float>(texelsPerEm));
    entry->second = Pack(InWhite(shape));
    entry->second.Origin = shape.Origin;
    Region region = entry->second;

    // A number that shows one digit at a size soon shows the others: drawing all ten at once keeps a counter or a
    // clock from drawing, and allocating, as it goes on.
    if (IsDigit(run.Text)) {
        // The nested calls come back here for each new digit. They end because a run is entered in
        // the map before its digits are asked for.
        for (const char digit : std::string_view("0123456789")) {
            Get(run.Face->Shape(std::string_view(&digit, 1)), texelsPerEm, spreadInEms);
        }
    }
    return region;
}

void UiAtlas::Clear() {
    full = false;
    shelves.clear();
    uploads.clear();
    sprites.clear();
    runs.clear();
}

UiAtlas::Region UiAtlas::Pack(const Bitmap& picture) {
    if (picture.Pixels.empty()) return {};
    const glm::ivec2 size(picture.Width, picture.Height);
    const auto corner = FindRoom(size + 2);
    full = full || !corner;
    if (!corner) return {};
    uploads.push_back({*corner, WithBorder(picture)});
    return {.Corner = *corner + 1, .Size = size};
}

std::optional<glm::ivec2> UiAtlas::FindRoom(glm::ivec2 size) {
    if (size.x > side) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool holds = shelf.Height >= size.y && shelf.Used + size.x <= side;
        if (holds && (best == nullptr || shelf.Height < best->Height)) best = &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().Top + shelves.back().Height;
    // A picture 20 high accepts a shelf of up to 30. A taller one is used only when no new shelf
    // fits below the last.
    const bool wasteful = best == nullptr || best->Height > size.y * 3 / 2;
    if (wasteful && top + size.y <= side) best = &shelves.emplace_back(Shelf{.Top = top, .Height = size.y});
    if (best == nullptr) return std::nullopt;
    return glm::ivec2(std::exchange(best->Used, best->Used + size.x), best->Top);
}

}  // namespace Cinder
