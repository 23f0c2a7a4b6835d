/*
 * Keeps one shared set of clocks, which BeginFrame moves on and the other functions read during
 * the frame.
 */
#include "Engine/Timing/Time.h"

#include <algorithm>

#include "Engine/Core/AppStatic.h"

namespace Cinder::Time {
namespace {

struct Clocks {
    float Delta = 0;
    float RealDelta = 0;
    float Scale = 1;
    double Now = 0;
    double RealNow = 0;
    uint64_t Frame = 0;
};

AppStatic<Clocks> clocks;

}  // namespace

float Delta() {
    return clocks->Delta;
}

float RealDelta() {
    return clocks->RealDelta;
}

double Now() {
    return clocks->Now;
}

double RealNow() {
    return clocks->RealNow;
}

uint64_t Frame() {
    return clocks->Frame;
}

float Scale() {
    return clocks->Scale;
}

void SetScale(float scale) {
    // A negative scale counts as 0, so game time never runs backwards.
    clocks->Scale = std::max(scale, 0.0f);
}

void BeginFrame(float realSeconds) {
    // A frame of 2 seconds at scale 0.5 adds 0.25 to real time and 0.125 to game time.
    clocks->RealDelta = std::clamp(realSeconds, 0.0f, LongestFrame);
    clocks->Delta = clocks->RealDelta * clocks->Scale;
    clocks->RealNow += clocks->RealDelta;
    clocks->Now += clocks->Delta;
    ++clocks->Frame;
}

}  // namespace Cinder::Time
