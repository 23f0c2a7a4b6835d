/*
 * Remembers each camera's starting view value and recomputes the live one from it whenever Resize
 * runs. Process and AddCamera both register through TryStore, which refuses a camera it already
 * holds; Resize then walks what was stored.
 */
#include "Tornel/Installers/CameraInstaller.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"

namespace Cinder::Tornel {
namespace {

float& ViewValue(Camera& camera) {
    return camera.Orthographic ? camera.OrthographicSize : camera.FieldOfView;
}

}  // namespace

void CameraInstaller::Process() {
    if (!scaleFOV) return;
    std::vector<Ref<Camera>> chosen = cameras;
    if (allCameras) {
        const std::vector<Camera*> found = Scene::Current().FindAll<Camera>();
        chosen.assign(found.begin(), found.end());
    }
    for (const Ref<Camera>& camera : chosen) {
        if (!TryStore(*camera)) throw std::invalid_argument("A camera is listed twice");
    }
    Resize();
}

void CameraInstaller::Resize() const {
    if (!scaleFOV) {
        Log::Info("Resize is disabled in Installer's settings");
        return;
    }
    const Vec2 screen = Scene::Current().CanvasSize;
    const float aspect = screen.x / screen.y;
    Log::Info("Current screen size is {0}x{1}. Aspect ratio is {2}", screen.x, screen.y, aspect);

    for (const auto& [camera, initial] : fovDictionary) {
        // With a target aspect of 0.5625, an initial 60 degrees and a screen of 1000 by 2000,
        // halfWidth is about 0.325, which over 0.5 gives about 66 degrees; a screen at the target
        // aspect gives back 60.
        const float halfWidth = TargetAspect() * std::tan(initial * DegreesToRadians / 2);
        if (camera) ViewValue(*camera) = 2 * std::atan(halfWidth / aspect) * RadiansToDegrees;
    }
}

void CameraInstaller::AddCamera(Camera& camera, bool autoResize) {
    if (!scaleFOV) return;
    if (!TryStore(camera)) {
        Log::Info("Camera was already added");
    } else if (autoResize) {
        Resize();
    }
}

bool CameraInstaller::TryStore(Camera& camera) {
    if (std::ranges::any_of(fovDictionary, [&](const InitialView& view) { return view.Camera == &camera; })) {
        return false;
    }
    // Must read the value before Resize first writes to this camera, since later calculations
    // start from it.
    fovDictionary.push_back({camera, ViewValue(camera)});
    return true;
}

float CameraInstaller::TargetAspect() const {
    const float aspect = targetResolution.x / targetResolution.y;
    // With the clamp on and its default range, a target of 1920 by 1080 counts as 1 rather than
    // 1.78.
    return clampAspectRatio ? std::max(std::min(aspect, screenRatioClamp.y), screenRatioClamp.x) : aspect;
}

}  // namespace Cinder::Tornel
