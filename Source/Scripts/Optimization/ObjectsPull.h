#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "Engine/Scene/Template.h"

namespace Cinder {

/// A fixed number of copies of a template, handed out by activating them. A copy is free while it is inactive.
template <class T>
class ObjectsPull {
public:
    ObjectsPull(int count, const Template<T>& entityTemplate, SceneObject& parent) {
        CreateEntities(count, entityTemplate, parent);
    }

    int EntityCount() const { return static_cast<int>(entities.size()); }

    /// Handed out and not returned, oldest first.
    const std::vector<Ref<T>>& ExtractedEntities() const { return extractedEntities; }

    /// The first free copy. With none free, the oldest one handed out is given again as it is.
    T& ExtractObject() {
        for (const Ref<T>& entity : entities) {
            if (entity->Object().IsActive()) continue;
            entity->Object().SetActive(true);
            return *extractedEntities.emplace_back(entity);
        }
        if (extractedEntities.empty()) throw std::logic_error("The pool has no object to hand out");
        return *extractedEntities.front();
    }

    /// Throws for one that is not handed out.
    void ReturnObject(T& entity) {
        const auto place = std::find(extractedEntities.begin(), extractedEntities.end(), &entity);
        if (place == extractedEntities.end()) throw std::invalid_argument("The object is not part of the pool");
        extractedEntities.erase(place);
        entity.Object().SetActive(false);
    }

    void ReturnAll() {
        for (const Ref<T>& entity : extractedEntities) entity->Object().SetActive(false);
        extractedEntities.clear();
    }

    /// With every copy, free or not.
    void DoAction(const std::function<void(T&)>& action) const {
        if (!action) return;
        for (const Ref<T>& entity : entities) action(*entity);
    }

private:
    void CreateEntities(int count, const Template<T>& entityTemplate, SceneObject& parent) {
        for (int i = 0; i < count; ++i) {
            entities.emplace_back(entityTemplate.Spawn({.Parent = &parent}))->Object().SetActive(false);
        }
        extractedEntities.reserve(entities.size());
    }

    std::vector<Ref<T>> entities;
    std::vector<Ref<T>> extractedEntities;
};

}  // namespace Cinder
