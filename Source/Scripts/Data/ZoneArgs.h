#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Cinder {

/// What a zone volume reports: itself, then its optional arguments, then the body, if one crossed its edge.
/// The stay events pass an empty list.
using ZoneArgs = std::vector<Ref<Component>>;

/// The first of the arguments that is a T, or null.
template <class T>
T* FindZoneArg(const ZoneArgs& args) {
    for (const Ref<Component>& arg : args) {
        if (auto* match = dynamic_cast<T*>(arg.Get())) return match;
    }
    return nullptr;
}

}  // namespace Cinder
