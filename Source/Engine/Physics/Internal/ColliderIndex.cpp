/*
 * Keeps the packed lists in step with the proxies: each proxy remembers its list and index, so
 * updating and removing need no search. A proxy must be added before either.
 */
#include "Engine/Physics/Internal/ColliderIndex.h"

#include <stdexcept>

#include "Engine/Scene/SceneObject.h"

namespace Cinder {

void ColliderIndex::Add(PhysicsProxy& proxy) {
    const int layer = proxy.Owner.Object().Layer;
    if (layer < 0 || layer >= layerCount) throw std::out_of_range("A physics layer must lie within 0..31");
    const int list = proxy.Role == ColliderRole::Trigger ? triggerList : layer;
    proxy.Listed = {list, lists[list].size()};
    // An empty entry makes room, and Update fills it.
    lists[list].emplace_back();
    Update(proxy);
}

void ColliderIndex::Update(PhysicsProxy& proxy) {
    const Bounds bounds = proxy.Shape.Geometry().Enclosure();
    lists[proxy.Listed->List][proxy.Listed->Index] = {bounds.Min(), bounds.Max(), &proxy};
}

void ColliderIndex::Remove(PhysicsProxy& proxy) {
    std::vector<Entry>& list = lists[proxy.Listed->List];
    // The last entry fills the hole. The proxy may itself be the last, so its own place is cleared
    // only at the end.
    list.back().Proxy->Listed = proxy.Listed;
    list[proxy.Listed->Index] = list.back();
    list.pop_back();
    proxy.Listed.reset();
}

}  // namespace Cinder
