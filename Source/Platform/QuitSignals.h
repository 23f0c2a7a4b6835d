#pragma once

#include <atomic>
#include <csignal>

namespace Cinder {

/// While it lives, SIGINT and SIGTERM ask the game to quit instead of ending the process.
class QuitSignals {
public:
    QuitSignals() : formerInterrupt(std::signal(SIGINT, Note)), formerTerminate(std::signal(SIGTERM, Note)) {}
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    ~QuitSignals() {
        std::signal(SIGINT, formerInterrupt);
        std::signal(SIGTERM, formerTerminate);
        arrived = false;
    }

    static bool Arrived() { return arrived; }

private:
    using Handler = void (*)(int);

    static void Note(int /*signal*/) { arrived = true; }

    static inline std::atomic<bool> arrived = false;
    Handler formerInterrupt;
    Handler formerTerminate;
};

}  // namespace Cinder
