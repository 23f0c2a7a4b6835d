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

std::optional<JsonNode> LoadStored(const std::string& id) {
    PreferenceStore& store = Platform::Preferences();
    if (!store.HasKey(id)) return std::nullopt;

    const std::string lastLoadedKey = id + ".lastLoaded";
    const std::string text = store.GetString(id);
    if (auto stored = JsonNode::ParseObject(text)) {
        store.SetString(lastLoadedKey, text);
        return stored;
    }

    auto lastLoaded = JsonNode::ParseObject(store.GetString(lastLoadedKey));
    Log::Error("The text stored as \"{}\" cannot be read and is kept as \"{}\"; going on {}", id,
               PutAside(store, id, text), lastLoaded ? "from the last one that loaded" : "without it");
    return lastLoaded;
}

}  // namespace Cinder::Tornel::SaveExtension
