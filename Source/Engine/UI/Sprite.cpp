#include "Engine/UI/Sprite.h"

#include <algorithm>
#include <deque>

#include "Engine/Core/Asset.h"

namespace Cinder {
namespace {

/// Every name used so far, by id. It only grows, so an id holds for the whole process.
std::deque<std::string>& KnownNames() {
    static std::deque<std::string> names{""};
    return names;
}

std::string FileOf(std::string_view name) {
    return "Icons/" + std::string(name) + ".svg";
}

}  // namespace

Sprite::Sprite(std::string_view name) {
    auto& names = KnownNames();
    id = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (id < std::ssize(names)) return;
    if (!Assets::Exists(FileOf(name))) throw AssetError(FileOf(name), "its folder", "a file of this name");
    names.emplace_back(name);
}

const std::string& Sprite::Name() const {
    return KnownNames()[id];
}

std::string Sprite::File() const {
    return FileOf(Name());
}

}  // namespace Cinder
