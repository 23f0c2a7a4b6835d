#pragma once

#include <string>
#include <vector>

#include "Engine/UI/UiRect.h"

namespace Cinder {

struct CanvasSettings {
    int SortOrder = 0;  ///< Higher ones lie in front; among equals, the later.
    bool KeptAcrossLoads = false;
};

/// The root of a tree of interface elements: a rectangle that covers the screen and follows its size. Its pivot is
/// its centre. Elements are drawn depth first, so children and later siblings lie in front.
class Canvas final : public Component {
public:
    /// A new top object of the scene.
    static Canvas& Create(std::string name, const CanvasSettings& settings = {});

    /// The enabled canvases, back to front, fitted to the screen.
    static const std::vector<Canvas*>& Showing();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasList;

    void FitToScreen();

    CanvasSettings settings;
    int serialNumber = 0;
};

}  // namespace Cinder
