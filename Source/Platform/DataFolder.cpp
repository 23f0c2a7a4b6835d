/*
 * Finds, makes and locks the folder that the game writes to. The constructor makes the folder,
 * takes its absolute path, checks that it can be written to, opens it and locks it, in that order.
 * The open descriptor carries the lock until the destructor closes it.
 */
#include "Platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Platform/StartError.h"

namespace Cinder {

namespace fs = std::filesystem;

fs::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over as if it were unset, and HOME decides.
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "cindertown";
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        throw StartError("There is no home folder; name a data folder with --data-dir");
    return fs::path(home) / ".local/share/cindertown";
}

DataFolder::DataFolder(const fs::path& folder) {
    const auto failure = [&folder](std::string_view action, std::string_view reason) {
        return StartError(fmt::format("Cannot {} the data folder {}: {}", action, folder.string(), reason));
    };

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw failure("make", error.message());
    // Made absolute so that a later change of the working directory does not move the files.
    path = fs::absolute(folder);
    if (access(path.c_str(), W_OK) != 0) throw failure("write to", std::strerror(errno));

    // A lock on the folder itself leaves no file behind, and ends with the process however that ends.
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw failure("open", std::strerror(errno));
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to end.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(descriptor);
        throw failure("use", "the game is already running on it");
    }
}

DataFolder::~DataFolder() {
    close(descriptor);
}

}  // namespace Cinder
