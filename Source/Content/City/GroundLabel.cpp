#include "Content/City/GroundLabel.h"

#include <algorithm>

#include "Content/City/GroundPainter.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Palette.h"
#include "Engine/Rendering/Shape.h"
#include "Engine/UI/TextBitmap.h"
#include "Localization/LocalizationHandler.h"
#include "Scripts/Components/GameZoneTextComponent.h"

namespace Cinder {
namespace {

constexpr float padRounding = 0.3f;
constexpr float padRim = 0.09f;
constexpr float textInset = 0.1f;
constexpr int pictureHeight = 64;
constexpr Color stripeColor{0, 0, 0, 0.12f};

/// A band at least this many times longer than deep has room for its text to run along it and still be read.
constexpr float runningTextAspect = 8;

/// How many times wider than high a picture must be to hold the text on one line, with a gap before its repeat.
float AspectOf(std::string_view text) {
    constexpr float perLetter = 0.53f;
    constexpr float gap = 0.8f;
    const auto letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
    return static_cast<float>(letters) * perLetter + gap;
}

/// Two slanting stripes that repeat without a seam.
Bitmap PaintStripes() {
    Bitmap picture(2 * pictureHeight, pictureHeight);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const int staggered = x + y / 2;  // whole pixels, so that the slant is a clean staircase
            const float wave = std::sin(2 * Pi * static_cast<float>(staggered) / pictureHeight);
            picture.At(x, y) = ToRgba(Color(1, 1, 1, Clamp01(0.5f + 5 * wave)));
        }
    }
    return picture;
}

/// A see-through sheet over the band, which shows nothing until its material is given a colour.
ModelPart& AddSheet(SceneObject& parent, const Rect& band, float height) {
    MeshRecipe sheet;
    sheet.Add({.Form = Shape::Kind::Quad, .Size = OnGround(band.Size(), 1), .CastsShadow = false});
    const auto material = std::make_shared<Material>();
    material->Color = Color(0);
    material->Unlit = true;
    material->Blending = Blending::Transparent;
    return parent.AddChild("Label", OnGround(band.Center(), height))
        .Add<ModelPart>(std::move(sheet).ToMesh(), material);
}

/// On a short band the word stands still and stripes run behind it, as a running word would mostly be cut in two.
void AddLabel(SceneObject& parent, const std::string& phrase, const Rect& band) {
    ModelPart* running = &AddSheet(parent, band, GroundLevel::Label);
    auto& lettering = running->Object().Add<GroundLettering>();
    lettering.Phrase = phrase;
    lettering.BandAspect = band.Size().x / band.Size().y;

    if (lettering.BandAspect < runningTextAspect) {
        running = &AddSheet(parent, {band.Min + Vec2(0, textInset / 2), band.Max},
                            (GroundLevel::Pad + GroundLevel::Label) / 2);
        Material& stripes = *running->Material();
        stripes.Color = stripeColor;
        stripes.TextureScale.x = lettering.BandAspect / 2;
        stripes.Texture = std::make_shared<Texture>(Texture{PaintStripes});
    }
    running->Object().Add<GameZoneTextComponent>().TargetMaterial = running->Material().get();
}

}  // namespace

void GroundLettering::OnStart() {
    const std::string text = LocalizationHandler::GetLocalStringFromENString(Phrase);
    const float aspect = BandAspect >= runningTextAspect ? AspectOf(text) : BandAspect;
    Material& material = *Object().Get<ModelPart>().Material();
    material.Color = Color(1);
    material.TextureScale.x = BandAspect / aspect;
    material.Texture = std::make_shared<Texture>(
        Texture{[text, aspect] { return RenderText(text, {}, RoundToEven(aspect * pictureHeight), pictureHeight); }});
}

void AddPad(SceneObject& parent, const SpotPlan& spot) {
    const Rect band{spot.Area.Min, {spot.Area.Max.x, spot.Area.Min.y + GroundLabelDepth}};
    std::vector<PatchPlan> patches{{.Area = spot.Area,
                                    .Fill = Palette::Shade(spot.Fill, -1),
                                    .Round = padRounding,
                                    .Rim = Palette::Get("white"),
                                    .RimWidth = padRim}};
    const Rect floor = Rect{{band.Min.x, band.Max.y - textInset}, spot.Area.Max}.Grown(-textInset);
    if (floor.Size().y > 0) {
        patches.push_back(
            {.Area = floor, .Fill = Lerp(spot.Fill, Palette::Get("white"), 0.45f), .Round = padRounding - textInset});
    }

    SceneObject& pad = parent.AddChild("Pad");
    PaintGround(pad, std::move(patches), GroundLevel::Pad);
    if (!spot.Sign.empty())
        Models::Build(spot.Sign, pad.AddChild("Sign", OnGround(floor.Center(), GroundLevel::Label)));
    AddLabel(pad, spot.Label, {band.Min + Vec2(textInset, 0), band.Max - Vec2(textInset, 0)});
}

}  // namespace Cinder
