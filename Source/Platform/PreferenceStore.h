#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Cinder {

class PreferenceDatabase;

/// Integers, floats and texts that outlast the run, by key. Reads and writes touch only memory; the application
/// commits each frame's changes as one transaction.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;
    using KeySet = std::set<std::string, std::less<>>;

    /// A file that is not a database is moved aside and a new one begun. Throws StartError if none can be opened.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();

    bool HasKey(std::string_view key) const { return values.contains(key); }

    /// Each gives `fallback` when the key is absent or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    /// Writes the changes to disk now, all or none. A failure is logged and they stay pending for the next commit. A
    /// file found damaged only now is moved aside too, and a new one given every value.
    bool Commit();

private:
    void Set(std::string_view key, Value value);
    void Write();

    std::filesystem::path path;
    std::unique_ptr<PreferenceDatabase> database;
    bool databaseIsNew = false;  // and so lacks the values that were not changed
    Table values;
    KeySet changed;
    bool lastCommitFailed = false;
};

}  // namespace Cinder
