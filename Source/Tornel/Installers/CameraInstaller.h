#pragma once

#include <vector>

#include "Tornel/Installers/Installer.h"

namespace Cinder {
class Camera;
}

namespace Cinder::Tornel {

/// Fits cameras to the screen's shape, so that each shows the width it would at the target resolution.
class CameraInstaller final : public Installer {
public:
    /// Off, the installer does nothing.
    bool scaleFOV = false;

    /// Every camera on an active object, in place of `cameras`.
    bool allCameras = false;
    bool clampAspectRatio = false;
    std::vector<Ref<Camera>> cameras;
    Vec2 targetResolution{1080, 1920};

    /// The lowest and highest target aspect.
    Vec2 screenRatioClamp{0, 1};

    int Order() const override { return 1000; }
    void Process() override;

    /// Always starts from each camera's first value, so calls do not compound.
    void Resize() const;
    void AddCamera(Camera& camera, bool autoResize);

private:
    struct InitialView {
        Ref<Cinder::Camera> Camera;
        float Value;
    };

    bool TryStore(Camera& camera);
    float TargetAspect() const;

    std::vector<InitialView> fovDictionary;
};

}  // namespace Cinder::Tornel
