#pragma once

#include <fmt/core.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Asset.h"
#include "Engine/Scene/Scene.h"

namespace Cinder {

/// Reads each JSON asset of one kind once, through `T::Read`, and shares it for as long as the scene lasts.
template <class T>
class AssetShelf : public SceneModule {
public:
    /// The asset "`folder`/`name`.json".
    static std::shared_ptr<const T> Get(std::string_view folder, std::string_view name) {
        const std::string file = fmt::format("{}/{}.json", folder, name);
        auto& asset = Scene::Current().Module<AssetShelf>().assets[file];
        if (!asset) asset = std::make_shared<const T>(T::Read(Assets::Load(file)));
        return asset;
    }

private:
    std::map<std::string, std::shared_ptr<const T>> assets;
};

}  // namespace Cinder
