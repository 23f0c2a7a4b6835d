#pragma once

#include <filesystem>

namespace Cinder {

/// The folder that the game writes to, held against any other copy of the game for as long as this lives.
class DataFolder {
public:
    /// `cindertown` in the user's data home. Throws StartError for a user without a home.
    static std::filesystem::path DefaultPath();

    /// Makes it if it is missing. Throws StartError if it cannot be made or written to, or is held already.
    explicit DataFolder(const std::filesystem::path& folder);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    std::filesystem::path PreferenceFile() const { return path / "preferences.db"; }
    std::filesystem::path EventFile() const { return path / "analytics.jsonl"; }

private:
    std::filesystem::path path;
    int descriptor = -1;
};

}  // namespace Cinder
