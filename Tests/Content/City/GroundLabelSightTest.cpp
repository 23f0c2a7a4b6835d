#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "Content/City/City.h"
#include "Content/City/CityPlan.h"
#include "Content/City/GroundLabel.h"
#include "Content/City/OpenCityTest.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ModelPart.h"
#include "Scripts/Components/ComingHouseComponent.h"
#include "Scripts/Components/GameZoneTextComponent.h"
#include "Scripts/Components/HouseRoofComponent.h"
#include "Scripts/Systems/Game/Camera/SightLines.h"

namespace Cinder {
namespace {

/// A pixel of a label's picture this opaque or more is ink.
constexpr int inkAlpha = 128;

/// Letters are sampled on a grid of this many pixels of their picture.
constexpr int pixelStep = 2;

/// How far before a label a body walks up to it, toward the camera.
constexpr float approach = 3;

/// A painted label of the city, with points on its letters.
struct PaintedLabel {
    std::string Text;
    const SceneObject* Plot = nullptr;  // the city's child that holds it
    const SceneObject* Pad = nullptr;   // its own sheets and the pad under them
    Vec3 Middle;
    std::vector<Vec3> Letters;
};

/// The places `w` from 0 to 1 along a sheet at which its texture, `scale` times it plus `offset`, reads `texel`.
std::vector<float> PlacesReading(float texel, float scale, float offset) {
    std::vector<float> places;
    const float first = std::floor(offset) - 1;
    for (float turn = first; turn <= first + std::ceil(scale) + 2; ++turn) {
        const float place = (turn + texel - offset) / scale;
        if (place >= 0 && place <= 1) places.push_back(place);
    }
    return places;
}

/// Where the ink of the sheet's picture lies on it. A running text passes every place along its band, so each row of
/// its picture that holds ink covers the band from end to end.
std::vector<Vec3> InkOf(const ModelPart& sheet, bool runs) {
    const Material& material = *sheet.Material();
    const Bitmap picture = material.Texture->Paint();
    const Bounds local = sheet.Mesh()->LocalBounds();
    const Mat4 toWorld = sheet.Object().WorldMatrix();
    // A flat sheet's texture coordinates run from its near left corner, (0, 0), to its far right one.
    const auto onSheet = [&](float u, float v) {
        const Vec3 at = local.Min() + Vec3(u, 0, v) * 2.0f * local.Extents;
        return Vec3(toWorld * Vec4(at.x, local.Center.y, at.z, 1));
    };

    // The shader reads the picture's rows from the top down as the sheet's v falls.
    const auto placesOfRow = [&](int y) {
        const float texel = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(picture.Height);
        return PlacesReading(texel, material.TextureScale.y, material.TextureOffset.y);
    };
    std::vector<Vec3> points;
    if (runs) {
        const float step =
            static_cast<float>(pixelStep) / (static_cast<float>(picture.Width) * material.TextureScale.x);
        for (int y = 0; y < picture.Height; y += pixelStep) {
            bool inked = false;
            for (int x = 0; x < picture.Width && !inked; ++x) inked = picture.At(x, y).a >= inkAlpha;
            if (!inked) continue;
            for (const float v : placesOfRow(y)) {
                for (float u = step / 2; u < 1; u += step) points.push_back(onSheet(u, v));
            }
        }
        return points;
    }
    for (int y = 0; y < picture.Height; y += pixelStep) {
        for (int x = 0; x < picture.Width; x += pixelStep) {
            if (picture.At(x, y).a < inkAlpha) continue;
            const float texel = (static_cast<float>(x) + 0.5f) / static_cast<float>(picture.Width);
            for (const float u : PlacesReading(texel, material.TextureScale.x, material.TextureOffset.x)) {
                for (const float v : placesOfRow(y)) points.push_back(onSheet(u, v));
            }
        }
    }
    return points;
}

/// Every label that the city paints on the ground, with all its zones open, seen from the game's camera.
class GroundLabelSightTest : public OpenCityTest {
protected:
    GroundLabelSightTest() {
        for (const GroundLettering* lettering : TheScene().FindAll<GroundLettering>()) {
            const ModelPart& sheet = lettering->Object().Get<ModelPart>();
            const auto* scrolling = lettering->Object().Find<GameZoneTextComponent>();
            const bool runs = scrolling != nullptr && scrolling->TargetMaterial.Get() == sheet.Material().get();
            const Vec3 middle = sheet.WorldBounds().Center;
            labels.push_back({.Text = lettering->Phrase,
                              .Plot = &PlotOf(lettering->Object()),
                              .Pad = lettering->Object().Parent(),
                              .Middle = {middle.x, 0, middle.z},
                              .Letters = InkOf(sheet, runs)});
        }
        for (const ModelPart* part : TheScene().FindAll<ModelPart>()) {
            if (SightLines::IsScenery(part->Object())) scenery.push_back(part);
        }
    }

    /// The parts that the game hides while a body stands at `body`: those of the innermost house volume it is in, and
    /// what stands between the camera and him.
    std::vector<const SceneObject*> HiddenAt(Vec3 body) {
        const ComingHouseComponent* innermost = nullptr;
        float smallest = 0;
        for (const auto& [name, house] : city.Houses) {
            const Bounds volume = house.House->Object().Get<BoxCollider>().WorldBounds();
            const float size = volume.Extents.x * volume.Extents.y * volume.Extents.z;
            if (!volume.Contains(body + Axis::Up) || (innermost != nullptr && size >= smallest)) continue;
            innermost = house.House.Get();
            smallest = size;
        }
        std::vector<const SceneObject*> hidden = HiddenBySightAt(body);
        if (innermost != nullptr) {
            for (const Ref<HouseRoofComponent>& roof : innermost->RoofParts) hidden.push_back(&roof->Object());
        }
        return hidden;
    }

    /// For each letter point that scenery hides from the camera over a body at `body`, the first part in the way.
    std::vector<const ModelPart*> Hiders(const PaintedLabel& label, Vec3 body) {
        const Vec3 eye = SettledEye(body);
        Bounds fan{eye, Vec3(0)};
        for (const Vec3& point : label.Letters) fan = fan.Including({point, Vec3(0)});
        std::vector<const SceneObject*> left = HiddenAt(body);
        left.push_back(label.Pad);
        std::vector<const ModelPart*> near;
        for (const ModelPart* part : scenery) {
            const SceneObject* object = &part->Object();
            while (object != nullptr && std::ranges::find(left, object) == left.end()) object = object->Parent();
            if (object == nullptr && part->WorldBounds().Overlaps(fan)) near.push_back(part);
        }
        std::vector<const ModelPart*> hiders;
        for (const Vec3& point : label.Letters) {
            const auto hides = [&](const ModelPart* part) {
                return SightLines::Crosses(part->WorldBounds(), eye, point) && SightLines::Blocks(*part, eye, point);
            };
            if (const auto hider = std::ranges::find_if(near, hides); hider != near.end()) hiders.push_back(*hider);
        }
        return hiders;
    }

    std::vector<PaintedLabel> labels;
    std::vector<const ModelPart*> scenery;
};

TEST_F(GroundLabelSightTest, EveryLabelIsFoundWithPointsOnItsLetters) {
    const CityPlan plan = CityPlan::Load();
    size_t painted = 5;  // the base's spots
    for (const PlotPlan& plot : plan.Plots) painted += plot.Hydrants.size() + (plot.Label.empty() ? 0 : 1);
    EXPECT_EQ(labels.size(), painted);
    for (const PaintedLabel& label : labels) EXPECT_FALSE(label.Letters.empty()) << label.Text;
}

// Nothing of the scenery may stand between the camera and a painted label, whether the body stands on it or walks up
// to it from the street side.
TEST_F(GroundLabelSightTest, NoSceneryCoversALabelFromItsPadOrBeforeIt) {
    ASSERT_FALSE(labels.empty());
    std::vector<std::string> faults;
    for (const PaintedLabel& label : labels) {
        for (const auto& [spot, body] :
             {std::pair{"its pad", label.Middle}, std::pair{"3 m before it", label.Middle - Vec3(0, 0, approach)}}) {
            const std::vector<const ModelPart*> hiders = Hiders(label, body);
            if (hiders.empty()) continue;
            std::map<std::string, int> byPath;
            for (const ModelPart* part : hiders) ++byPath[PathOf(part->Object())];
            std::vector<std::string> parts;
            parts.reserve(byPath.size());
            for (const auto& [path, count] : byPath) parts.push_back(fmt::format("{} ({})", path, count));
            const Vec3 at = label.Plot->ToLocal(label.Middle);
            faults.push_back(fmt::format("{}: {} at [{:.1f}, {:.1f}] from {}: {} of {} letter points behind {}",
                                         label.Plot->Name, label.Text, at.x, at.z, spot, hiders.size(),
                                         label.Letters.size(), fmt::join(parts, ", ")));
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{} faults:\n{}", faults.size(), fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace Cinder
