#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Platform.h"
#include "Tornel/Data/RecordJson.h"

/// Keeps records in the preference store as JSON texts.
namespace Cinder::Tornel::SaveExtension {

/// Puts `text` under `id`, and a copy under "<id>.lastSaved".
void Store(const std::string& id, const std::string& text);

/// The object stored under `id`, if there is one; its text is also kept under "<id>.lastLoaded". A text that cannot
/// be read is put aside under "<id>.unreadable" (numbered from the second on), and the copy of the last save stands
/// in, or else the text loaded at an earlier start.
std::optional<JsonNode> LoadStored(const std::string& id);

template <class Record>
void Save(const Record& value, const std::string& id) {
    Store(id, RecordWriter::ToJson(value));
}

/// The stored record, or `value` when there is none.
template <class Record>
std::unique_ptr<Record> Override(const std::string& id, std::unique_ptr<Record> value) {
    const std::optional<JsonNode> stored = LoadStored(id);
    if (!stored) return value;
    auto record = std::make_unique<Record>();
    RecordReader::FromJson(*stored, *record);
    return record;
}

}  // namespace Cinder::Tornel::SaveExtension
