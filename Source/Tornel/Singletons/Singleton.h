#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Cinder::Tornel {

/// Base of a component class T of which only the first stays; a later one is destroyed with its whole object.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> Instance;

    void OnCreate() override {
        if (Instance) {
            Object().Destroy();
        } else {
            Instance = static_cast<T*>(this);
        }
    }
};

/// A Singleton that outlives scene loads.
template <class T>
class DontDestroySingleton : public Singleton<T> {
public:
    void OnCreate() override {
        Singleton<T>::OnCreate();
        if (this->IsDestroyed()) return;
        this->Object().SetParent(nullptr);
        this->Object().KeepAcrossLoads();
    }
};

}  // namespace Cinder::Tornel
