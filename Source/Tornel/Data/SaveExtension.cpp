#include "Tornel/Data/SaveExtension.h"

#include "Engine/Core/Log.h"

namespace Cinder::Tornel::SaveExtension {
namespace {

/// Stores the text under a key that holds no other, and returns that key.
std::string PutAside(PreferenceStore& store, const std::string& id, const std::string& text) {
    std::string key = id + ".unreadable";
    for (int number = 2; store.GetString(key, text) != text; ++number) {
        key = fmt::format("{}.unreadable{}", id, number);
    }
    store.SetString(key, text);
    return key;
}

}  // namespace

void Store(const std::string& id, const std::string& text) {
    PreferenceStore& store = Platform::Preferences();
    store.SetString(id, text);
    // In the same frame, and so in the same commit: a text damaged at rest finds its copy as it was written.
    store.SetString(id + ".lastSaved", text);
}

std::optional<JsonNode> LoadStored(const std::string& id) {
    PreferenceStore& store = Platform::Preferences();
    if (!store.HasKey(id)) return std::nullopt;

    const std::string lastLoadedKey = id + ".lastLoaded";
    const std::string text = store.GetString(id);
    if (auto stored = JsonNode::ParseObject(text)) {
        store.SetString(lastLoadedKey, text);
        return stored;
    }

    // The copy of the last save comes first; the text loaded at an earlier start is older, and all that a store
    // written before the copy existed has.
    std::string_view source = "from the last one saved";
    auto fallback = JsonNode::ParseObject(store.GetString(id + ".lastSaved"));
    if (!fallback) {
        source = "from the last one that loaded";
        fallback = JsonNode::ParseObject(store.GetString(lastLoadedKey));
    }
    Log::Error("The text stored as \"{}\" cannot be read and is kept as \"{}\"; going on {}", id,
               PutAside(store, id, text), fallback ? source : "without it");
    return fallback;
}

}  // namespace Cinder::Tornel::SaveExtension
