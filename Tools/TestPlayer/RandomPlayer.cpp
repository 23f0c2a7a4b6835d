/*
 * Makes random moves at random intervals, all drawn from one seeded stream. Act counts down two
 * timers, one to the next move and one to the return of the network, and then a single roll picks
 * the move. One finger holds a drag across frames while the other taps, so a tap does not break
 * off the drag.
 */
#include "TestPlayer/RandomPlayer.h"

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiRect.h"
#include "Platform/Application.h"
#include "Platform/Local/DesktopDevices.h"
#include "Scripts/Components/FireZone.h"
#include "TestPlayer/Finger.h"
#include "TestPlayer/GameView.h"

namespace Cinder {
namespace {
constexpr int steeringFinger = 0;
constexpr int tappingFinger = 1;
}  // namespace

void RandomPlayer::Act() {
    // Counted down ahead of the early return, so that the network can come back between moves. A
    // draw of 3 gives two frames offline.
    network.Online = --framesOffline <= 0;
    if (--framesToWait > 0) return;
    if (std::exchange(inBackground, false)) application.SetInBackground(false);

    framesToWait = random.Int(1, 50);
    const int roll = random.Int(0, 1000);
    if (roll < 500) {
        Drag();
        framesToWait *= 4;
    } else if (roll < 620) {
        application.ReleasePointer(AnyPoint(), steeringFinger);
    } else if (roll < 750) {
        TapAt(AnyPoint());
    } else if (roll < 990) {
        TapAnyButton();
    } else if (roll < 997) {
        inBackground = true;
        application.SetInBackground(true);
    } else {
        framesOffline = random.Int(1, 600);
    }
}

void RandomPlayer::Drag() {
    constexpr float longestDrag = 220;
    Vec2 drag = random.InUnitDisc() * longestDrag;

    // Often toward a fire, or most of the rules would never be reached.
    if (GameView::IsRunning() && !GameView::Zones().UnlockedFireZones().empty() && random.Int(0, 3) == 0) {
        const Vec3 way = random.Pick(GameView::Zones().UnlockedFireZones())->Position() - GameView::BodyPosition();
        drag = Normalized(Vec2(way.x, way.z)) * longestDrag;
    }
    const Vec2 start = AnyPoint();
    // The last drag may still be held, and has to be lifted before a new one can begin elsewhere.
    application.ReleasePointer(start, steeringFinger);
    application.PressPointer(start, steeringFinger);
    application.MovePointer(start + drag, steeringFinger);
}

void RandomPlayer::TapAt(Vec2 point) {
    application.PressPointer(point, tappingFinger);
    application.ReleasePointer(point, tappingFinger);
}

void RandomPlayer::TapAnyButton() {
    const std::vector<Button*> buttons = Finger::PressableButtons();
    if (!buttons.empty()) TapAt(random.Pick(buttons)->Object().Get<UiRect>().Center());
}

Vec2 RandomPlayer::AnyPoint() {
    // Two statements fix the order of the draws. As arguments of one call they could be evaluated
    // in either order, and the same seed could give different points on different compilers.
    const float x = random.Float();
    const float y = random.Float();
    return Scene::Current().CanvasSize * Vec2(x, y);
}

}  // namespace Cinder
