#pragma once

#include "Engine/Scene/Scene.h"

namespace Cinder::Quillet {

/// A component that is looked up in the scene on first use. None is ever made.
template <class T>
class Singleton : public Component {
public:
    /// Empty when the scene has none.
    static Ref<T> instance() {
        if (!found) found = Scene::Current().Find<T>();
        return found;
    }

private:
    static inline Ref<T> found;
};

}  // namespace Cinder::Quillet
