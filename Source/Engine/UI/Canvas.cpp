/*
 * Keeps a scene's enabled canvases in one list, sorted from back to front. A canvas enters it when
 * enabled and leaves it when disabled. All listed canvases are fitted to the screen on every late
 * frame, and again whenever Showing hands out the list.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"

namespace Cinder {

/// The scene's enabled canvases, back to front.
class CanvasList final : public SceneModule {
public:
    static CanvasList& Current() { return Scene::Current().Module<CanvasList>(); }

    void Add(Canvas& canvas) {
        // Pairs compare the sort order first and the serial number second, so (0, 2) lies in front
        // of (0, 1) but behind (1, 1).
        const auto depth = [](const Canvas* entry) {
            return std::pair(entry->settings.SortOrder, entry->serialNumber);
        };
        Canvases.insert(std::ranges::upper_bound(Canvases, depth(&canvas), {}, depth), &canvas);
    }

    void FitAll() {
        for (Canvas* canvas : Canvases) canvas->FitToScreen();
    }

    void OnLateFrame() override { FitAll(); }

    std::vector<Canvas*> Canvases;
    int CreatedCount = 0;
};

Canvas& Canvas::Create(std::string name, const CanvasSettings& settings) {
    SceneObject& object = Scene::Current().Create(std::move(name));
    if (settings.KeptAcrossLoads) object.KeepAcrossLoads();
    UiRect::AddTo(object);
    Canvas& canvas = object.Add<Canvas>();
    canvas.settings = settings;
    canvas.serialNumber = ++CanvasList::Current().CreatedCount;
    canvas.FitToScreen();
    return canvas;
}

const std::vector<Canvas*>& Canvas::Showing() {
    CanvasList& list = CanvasList::Current();
    list.FitAll();
    return list.Canvases;
}

void Canvas::OnEnable() {
    CanvasList::Current().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(CanvasList::Current().Canvases, this);
}

void Canvas::FitToScreen() {
    const Vec2 size = Scene::Current().CanvasSize;
    // As the pivot is the centre, half the size puts a corner on the origin: 800 by 600 units are
    // placed at (400, 300).
    Object().SetLocalPosition(Vec3(size * 0.5f, 0));
    Object().Get<UiRect>().SetSize(size);
}

}  // namespace Cinder
