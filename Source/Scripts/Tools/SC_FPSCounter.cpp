/*
 * In a development build, creates a small text box on its own canvas, then averages the rates of
 * single frames over each interval and writes the mean to the label.
 */
#include "Scripts/Tools/SC_FPSCounter.h"

#include <fmt/format.h>

#include "Engine/Core/BuildKind.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UiRect.h"

namespace Cinder {
namespace {

constexpr int frontmostCanvas = 1000;
constexpr Layout box{.Anchor = Anchors::TopLeft, .Offset = {10, -10}, .Size = {300, 80}, .Pivot = Anchors::TopLeft};
constexpr Color boxColor{0, 0, 0, 0.5f};
constexpr float textSize = 44;  // fits "60.0 FPS" into the box on the interface's scale

}  // namespace

void SC_FPSCounter::OnCreate() {
    if (DevelopmentBuild) Object().KeepAcrossLoads();
}

void SC_FPSCounter::OnStart() {
    // Disabling the component keeps OnFrame from reaching a label that was not created.
    if (!DevelopmentBuild) return SetEnabled(false);
    timeleft = updateInterval;
    Scene::Current().Build([this] {
        SceneObject& canvas = Canvas::Create("FrameRate", {.SortOrder = frontmostCanvas}).Object();
        canvas.SetParent(&Object());
        SceneObject& plate = UiRect::Create(canvas, "Box", box).Object();
        plate.Add<Image>().Tint = boxColor;
        const Font textStyle{.Fill = Color(1)};
        label = UiRect::Create(plate, "Text", FillParent()).Object().Add<Label>();
        label->SetFont(textStyle);
        label->Size = textSize;
    });
}

void SC_FPSCounter::OnFrame() {
    // Stopped time gives a delta of 0, which the rate below would divide by.
    if (Time::Delta() <= 0) return;
    timeleft -= Time::Delta();
    // Multiplying by the scale cancels it out of the delta: at half speed and 60 real frames a
    // second, 0.5 / (0.5 / 60) is 60.
    accum += Time::Scale() / Time::Delta();
    ++frames;
    if (timeleft > 0) return;

    fps = accum / static_cast<float>(frames);
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
    label->SetText(fmt::format("{:.1f} FPS", fps));
}

}  // namespace Cinder
