#pragma once

#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Ref.h"

// Registries that hold at most one object of each concrete class, in the order of registration.
namespace Cinder::Tornel {

/// An object of a subclass does not match.
template <class Base>
Base* FindExactClass(const std::vector<Ref<Base>>& registry, const std::type_info& type) {
    for (const Ref<Base>& entry : registry) {
        if (Base* object = entry.Get(); object != nullptr && typeid(*object) == type) return object;
    }
    return nullptr;
}

template <class Base>
void RegisterByClass(std::vector<Ref<Base>>& registry, Base& object) {
    if (FindExactClass(registry, typeid(object)) != nullptr) {
        throw std::invalid_argument("The scene has more than one " + TypeName(typeid(object)));
    }
    registry.emplace_back(object);
}

}  // namespace Cinder::Tornel
