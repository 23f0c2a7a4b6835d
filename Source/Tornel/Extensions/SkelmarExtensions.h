#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Tornel/Patterns/EnumMembers.h"

namespace Cinder::Tornel::SkelmarExtensions {

inline float FromMinMax(Vec2 range) {
    return Random().Float(range.x, range.y);
}

/// The reference if it is set, or else the scene's first T.
template <class T>
Ref<T> FindOrUse(Ref<T> reference) {
    return reference ? reference : Ref<T>(Scene::Current().Find<T>());
}

/// The reference is a copy, so the caller never sees what is found: use FindOrUse for that.
template <class T>
void FindOnScene(Ref<T> reference) {
    reference = Scene::Current().Find<T>();
}

template <class Enum>
std::string_view GetName(Enum value) {
    return NameOf(value);
}

template <class Enum>
std::vector<std::string_view> GetNames(const std::vector<Enum>& values) {
    std::vector<std::string_view> names;
    for (const Enum value : values) names.push_back(NameOf(value));
    return names;
}

}  // namespace Cinder::Tornel::SkelmarExtensions
