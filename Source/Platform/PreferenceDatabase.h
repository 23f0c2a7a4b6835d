#pragma once

#include <stdexcept>

#include "Platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Cinder {

struct DatabaseError : std::runtime_error {
    DatabaseError(const char* message, bool damaged) : std::runtime_error(message), FileIsDamaged(damaged) {}

    /// The file's content is at fault, rather than the disk or the permissions.
    bool FileIsDamaged;
};

/// The SQLite file behind the preference store. Every operation throws DatabaseError when it fails.
class PreferenceDatabase {
public:
    explicit PreferenceDatabase(const std::filesystem::path& file);

    PreferenceStore::Table ReadAll();

    /// Makes the rows of these keys match `values`, durably and all or none.
    void Write(const PreferenceStore::KeySet& keys, const PreferenceStore::Table& values);

private:
    struct Closer {
        void operator()(sqlite3* opened) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void WriteRow(const std::string& key, const PreferenceStore::Value* value);

    std::unique_ptr<sqlite3, Closer> connection;
    Statement replaceRow;
    Statement deleteRow;
};

}  // namespace Cinder
