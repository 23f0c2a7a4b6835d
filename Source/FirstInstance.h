#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Cinder {

/// For a service of which one lives for the whole run: the first becomes `instance` and outlives scene loads, and any
/// later one has its object destroyed.
template <class Service>
void KeepFirstInstance(Ref<Service>& instance, Service& service) {
    if (!instance) instance = service;
    if (instance != &service) service.Object().Destroy();
    service.Object().KeepAcrossLoads();
}

}  // namespace Cinder
