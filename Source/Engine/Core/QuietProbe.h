#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace Cinder {

/// While it lives, the standard error stream goes nowhere. The system's display and sound libraries fill it with
/// complaints about each device that they try, which would bury the one line that the game has to say.
class QuietProbe {
public:
    QuietProbe() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;

    ~QuietProbe() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

}  // namespace Cinder
