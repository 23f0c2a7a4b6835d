/*
 * Takes a snapshot of the scene's and the process's counts, and prints it as one line for
 * comparison over a run.
 */
#include "TestPlayer/Census.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Scene.h"

namespace Cinder {
namespace {

// The second field of statm counts resident pages, so 25600 pages of 4096 bytes give 100 MB. Gives
// 0 when the file cannot be read.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

Census Census::Take() {
    Scene& scene = Scene::Current();
    return {.Objects = scene.ObjectCount(),
            .Listeners = EventBase::TotalListeners(),
            .Tweens = scene.RunningTweens().Count(),
            .Routines = scene.RoutineCount(),
            .MemoryMb = ResidentMegabytes()};
}

std::string Census::ToString() const {
    return fmt::format("{} objects, {} listeners, {} tweens, {} routines, {:.0f} MB", Objects, Listeners, Tweens,
                       Routines, MemoryMb);
}

}  // namespace Cinder
