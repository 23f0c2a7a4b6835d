/*
 * Serves reads and writes from a table loaded whole at the start, and notes changed keys so that
 * Commit writes just those rows. A damaged file, found at the start or during a commit, is
 * released, moved aside and replaced; in the second case the new file receives the full table.
 */
#include "Platform/PreferenceStore.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Platform/PreferenceDatabase.h"
#include "Platform/StartError.h"

namespace Cinder {
namespace {

namespace fs = std::filesystem;

/// Renames a database, with its journal, to a name that is still free.
fs::path MoveAside(const fs::path& file) {
    std::string target = file.string() + ".damaged";
    // The first free name wins: ".damaged", then ".damaged-2", ".damaged-3" and so on.
    for (int number = 2; fs::exists(target); ++number) target = fmt::format("{}.damaged-{}", file.string(), number);
    // SQLite finds a journal by its database's name, so one left behind would lie beside the new
    // file as if it belonged to it.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, target + suffix);
    }
    return target;
}

// Null for an absent key and for another type alike; nothing is converted, so a float 1.5 read as
// an int gives the fallback.
template <class T>
const T* FindAs(const PreferenceStore::Table& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

// The outer handler also covers a failed rename and a failed second opening, and turns each into
// StartError.
PreferenceStore::PreferenceStore(const fs::path& file) try : path(file) {
    try {
        database = std::make_unique<PreferenceDatabase>(file);
        values = database->ReadAll();
    } catch (const DatabaseError& error) {
        if (!error.FileIsDamaged) throw;
        // Closes the file before it is renamed. `values` is still empty here, like the new file,
        // so databaseIsNew can stay false.
        database.reset();
        Log::Warning("The saved game cannot be read ({}). It is kept as {}, and a new one begun.", error.what(),
                     MoveAside(file).string());
        database = std::make_unique<PreferenceDatabase>(file);
    }
} catch (const std::runtime_error& error) {
    throw StartError(fmt::format("Cannot open the saved game {}: {}", file.string(), error.what()));
}

PreferenceStore::~PreferenceStore() = default;

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = FindAs<int>(values, key);
    return value != nullptr ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = FindAs<float>(values, key);
    return value != nullptr ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = FindAs<std::string>(values, key);
    return value != nullptr ? *value : std::string(fallback);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // The key stays noted after its value is gone, which is how the row gets deleted at the next
    // commit.
    changed.emplace(key);
    values.erase(found);
}

bool PreferenceStore::Commit() {
    if (changed.empty()) return true;
    try {
        Write();
    } catch (const std::exception& error) {
        // Logs the first failure in a row and stays quiet for the rest, as a commit may be tried
        // each frame.
        if (!std::exchange(lastCommitFailed, true)) {
            Log::Error("Cannot save the game: {}. What was saved before is kept; trying again.", error.what());
        }
        return false;
    }
    if (std::exchange(lastCommitFailed, false)) Log::Warning("The game is being saved again.");
    // Reached after a successful write alone, so a failed commit keeps its keys for the next.
    changed.clear();
    return true;
}

void PreferenceStore::Write() {
    // Empty when an earlier attempt gave up a damaged file but could not finish replacing it.
    if (!database) {
        database = std::make_unique<PreferenceDatabase>(path);
        databaseIsNew = true;
    }
    try {
        if (!databaseIsNew) {
            database->Write(changed, values);
            return;
        }
        KeySet all;
        for (const auto& [key, value] : values) all.insert(key);
        // Adds deleted keys, which `values` no longer has: with a and b held and c deleted, a and
        // b are written and c is removed.
        all.insert(changed.begin(), changed.end());
        database->Write(all, values);
        // Cleared after the write, so a failure makes the next attempt write everything again.
        databaseIsNew = false;
    } catch (const DatabaseError& error) {
        if (!error.FileIsDamaged) throw;
        // Damage where reading did not reach shows only now. What this store holds is whole, so a new file gets it all.
        database.reset();
        Log::Warning("The saved game is damaged ({}). It is kept as {}, and saved anew.", error.what(),
                     MoveAside(path).string());
        // The database is now empty, so this call opens a new file and takes the full-table path.
        Write();
    }
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // The type counts too: a float 1 over an int 1 is a change.
    if (found != values.end() && found->second == value) return;
    changed.emplace(key);
    values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace Cinder
