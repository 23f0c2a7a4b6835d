/*
 * Finds font files through fontconfig, opens each once with SDL_ttf, and measures and draws runs
 * of text with them. One FaceLibrary, made on the first call of Typeface::For, owns the faces;
 * other code holds references into its maps, whose entries do not move. Shape measures a run once
 * and remembers it, while Draw makes a new picture at each call. Both share one font handle whose
 * size changes, so each sets the size it needs first.
 */
#include "Engine/UI/Typeface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Cinder {
namespace {

constexpr const char* defaultFamily = "Noto Sans";
constexpr const char* thaiFamily = "Noto Sans Thai";
constexpr char32_t thaiKoKai = U'\u0E01';
// Widths are measured at this size and divided by it: a word 320 pixels wide is 2.5 ems.
constexpr int measuringSize = 128;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Finds and keeps the faces.
class FaceLibrary {
public:
    FaceLibrary() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("Text cannot be drawn: ") + TTF_GetError());
    }

    ~FaceLibrary() {
        // The faces close their fonts here, because members are destroyed only after this body,
        // when TTF_Quit has already run.
        byFile.clear();
        TTF_Quit();
    }

    Typeface& For(std::string_view family, char32_t character) {
        auto known = byFamily.find(family);
        if (known == byFamily.end()) known = byFamily.emplace(family, &Match(family, 0)).first;
        if (known->second->Has(character)) return *known->second;

        // Fallbacks are kept by character alone, so all families share them. If Match throws, the
        // entry stays null and the next call searches again.
        Typeface*& fallback = fallbacks[character];
        if (fallback == nullptr) fallback = &Match({}, character);
        return *fallback;
    }

private:
    Typeface& Match(std::string_view family, char32_t requiredCharacter) {
        const Owned<FcPattern> wanted(FcPatternCreate(), FcPatternDestroy);
        // The order is the order of preference. An empty family, as a fallback search passes,
        // leaves just the two defaults.
        for (const std::string& name : {std::string(family), std::string(defaultFamily), std::string(thaiFamily)}) {
            if (!name.empty())
                FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
        }
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
        if (requiredCharacter != 0) {
            const Owned<FcCharSet> characters(FcCharSetCreate(), FcCharSetDestroy);
            FcCharSetAddChar(characters.get(), requiredCharacter);
            FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
        }
        FcDefaultSubstitute(wanted.get());

        FcResult result = FcResultNoMatch;
        const Owned<FcPattern> match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
        FcChar8* file = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
            throw std::runtime_error("No font is installed; the package fonts-noto-core has those the game uses");
        }
        const std::string path = reinterpret_cast<const char*>(file);
        // Families that lead to the same file share one Typeface, and with it the runs already
        // shaped. It is built in place, since it cannot be copied.
        return byFile.try_emplace(path, path).first->second;
    }

    Owned<FcConfig> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    std::map<std::string, Typeface> byFile;
    std::map<std::string, Typeface*, std::less<>> byFamily;
    std::map<char32_t, Typeface*> fallbacks;
};

/// Grows a shape by a radius. Each pixel of its edge stamps a disc, the smaller the less the pixel is covered.
void Spread(Coverage& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<float> distances;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) distances.push_back(glm::length(Vec2(x, y)) * 255);
    }

    // Stamps are read from a copy, or the shape would go on growing from pixels that were only
    // just added.
    const std::vector<uint8_t> source = shape.Pixels;
    const int width = shape.Size.x;
    for (int y = reach; y < shape.Size.y - reach; ++y) {
        for (int x = reach; x < width - reach; ++x) {
            const uint8_t* pixel = &source[y * width + x];
            // An empty pixel has nothing to spread. A full one with four full neighbours lies
            // inside the shape, where the pixels nearer the edge do the growing.
            if (*pixel == 0 || std::min({*pixel, pixel[-1], pixel[1], pixel[-width], pixel[width]}) == 255) continue;

            // A full pixel and a radius of 1.5 give 637.5: one pixel away that is still full
            // cover, two pixels away 127, and on the diagonal at 2.83 nothing.
            const float strength = radius * 255 + static_cast<float>(*pixel);
            const float* distance = distances.data();
            for (int row = y - reach; row <= y + reach; ++row) {
                uint8_t* target = &shape.Pixels[row * width + x - reach];
                for (int i = 0; i <= 2 * reach; ++i) {
                    const auto covered = static_cast<uint8_t>(std::clamp(strength - *distance++, 0.0f, 255.0f));
                    target[i] = std::max(target[i], covered);
                }
            }
        }
    }
}

/// The alpha of a rendered line, cut down to its ink and a margin.
Coverage CropToInk(const SDL_Surface& line, Vec2 origin, int margin) {
    const auto alphaAt = [&line](int x, int y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(line.pixels) + y * line.pitch);
        return static_cast<uint8_t>(row[x] >> line.format->Ashift);
    };
    glm::ivec2 first(line.w, line.h);
    glm::ivec2 last(-1);
    for (int y = 0; y < line.h; ++y) {
        for (int x = 0; x < line.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    // The corner may be negative when ink touches the edge of the surface, as only the ink itself
    // is copied. Ink from 10 to 20 with a margin of 2 gives corner 8 and size 15.
    const glm::ivec2 corner = first - margin;
    Coverage shape{.Size = last - corner + 1 + margin, .Origin = origin - Vec2(corner)};
    shape.Pixels.resize(static_cast<size_t>(shape.Size.x) * shape.Size.y);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x)
            shape.Pixels[(y - corner.y) * shape.Size.x + x - corner.x] = alphaAt(x, y);
    }
    return shape;
}

}  // namespace

Typeface& Typeface::For(std::string_view family, char32_t character) {
    static FaceLibrary library;
    return library.For(family, character);
}

Typeface::Typeface(const std::string& file) : font(TTF_OpenFont(file.c_str(), measuringSize)) {
    if (font == nullptr) throw std::runtime_error(file + ": " + TTF_GetError());
    // Without hinting the outlines scale evenly, so a width measured at one size serves, in ems,
    // for the others.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    TTF_SetFontScriptName(font, Has(thaiKoKai) ? "Thai" : "Latn");
}

Typeface::~Typeface() {
    TTF_CloseFont(font);
}

bool Typeface::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(font, character) != 0;
}

const TextRun& Typeface::Shape(std::string_view text) {
    if (const auto known = runs.find(text); known != runs.end()) return known->second;

    // The counter is shared by all faces, because UiAtlas tells runs apart by Id without looking
    // at the face.
    static int lastId = 0;
    TextRun run{.Face = this, .Text = std::string(text), .Id = ++lastId};
    int width = 0;
    SetSize(measuringSize);
    TTF_SizeUTF8(font, run.Text.c_str(), &width, nullptr);
    run.Width = static_cast<float>(width) / measuringSize;
    return runs.emplace(text, std::move(run)).first->second;
}

Coverage Typeface::Draw(const TextRun& run, int pixelsPerEm, float spread) {
    SetSize(pixelsPerEm);
    const Owned<SDL_Surface> line(TTF_RenderUTF8_Blended(font, run.Text.c_str(), {255, 255, 255, 255}),
                                  SDL_FreeSurface);
    if (!line) return {};

    const Vec2 origin(static_cast<float>(line->w) / 2, TTF_FontAscent(font));
    // The margin must be at least the reach of Spread, which skips a band that wide along each
    // side and writes up to that far from the ink. A spread of 1.5 reaches 2 pixels and gets a
    // margin of 3.
    Coverage shape = CropToInk(*line, origin, static_cast<int>(std::ceil(spread)) + 1);
    if (spread > 0) Spread(shape, spread);
    return shape;
}

void Typeface::SetSize(int pixelsPerEm) {
    if (std::exchange(currentSize, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(font, pixelsPerEm);
}

}  // namespace Cinder
