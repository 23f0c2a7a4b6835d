#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Keyboard.h"
#include "Engine/Scene/CallbackList.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/StepSmoother.h"

namespace Cinder {

/// What a part of the engine keeps for the whole scene: the physics world, the list of things to draw, a cache.
/// Made on first use, and ended after the last object.
class SceneModule {
public:
    SceneModule() = default;
    SceneModule(const SceneModule&) = delete;
    SceneModule& operator=(const SceneModule&) = delete;
    virtual ~SceneModule() = default;

    /// In each physics step, after the components' step callbacks.
    virtual void OnStep() {}

    /// In each frame, after the components' late callbacks.
    virtual void OnLateFrame() {}
};

/// The canvas is the smallest rectangle of the window's shape that contains this one.
inline constexpr Vec2 ReferenceCanvasSize{1080, 1920};

/// Owns every scene object and runs the frame. There is one at a time, for the whole run of the application; loading
/// replaces what it holds. When it ends, every AppStatic is reset.
class Scene {
public:
    explicit Scene(uint64_t seed = 0);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene& Current();

    /// A new object at the top of the scene.
    SceneObject& Create(std::string name, Vec3 position = {}) { return root->AddChild(std::move(name), position); }

    /// Runs `build`, and only then the creation callbacks of the components that it added. Builds may nest.
    void Build(const std::function<void()>& build);

    /// The scenes that Load can build, by index.
    void SetCatalog(std::vector<std::function<void()>> builders) { catalog = std::move(builders); }

    /// At the end of the frame, destroys every object that is not kept across loads and builds that scene.
    void Load(int index);

    /// The same at once; not from within a callback. An exception from the builder reaches the caller.
    void LoadNow(int index);

    /// The index last loaded, if any.
    std::optional<int> LoadedIndex() const { return loadedIndex; }

    /// Depth first, top objects in the order they were made. Walks the whole scene: not for every frame.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        return root->FindAllBelow<T>(search);
    }

    template <class T>
    T* Find(Search search = Search::ActiveOnly) const {
        return root->FindBelow<T>(search);
    }

    /// The nameless object whose children are the top objects.
    SceneObject& Root() const { return *root; }

    template <class T>
    T& Module() {
        static const size_t index = NextModuleIndex();
        if (index >= modulesByIndex.size() || modulesByIndex[index] == nullptr) AddModule(index, new T);
        return static_cast<T&>(*modulesByIndex[index]);
    }

    /// Runs `work` after the frame callbacks of this frame, or of the next if those are over.
    void Defer(std::function<void()> work) { deferred.push_back(std::move(work)); }

    /// Start callbacks, physics steps, frame callbacks, routines, tweens, deferred work, the late pass, destruction
    /// and a requested load. Does nothing while paused.
    void RunFrame(float realSeconds = Time::Step);

    bool IsPaused() const { return paused; }
    void SetPaused(bool value);

    /// Delivers the quit callbacks, then destroys every object.
    void Quit();

    /// The screen in canvas units, origin bottom left. Set by the application.
    Vec2 CanvasSize = ReferenceCanvasSize;
    Keyboard Keys;

    TweenRunner& RunningTweens() { return tweens; }
    int ObjectCount() const { return objectCount; }
    int RoutineCount() const { return routines.Count(); }

private:
    friend class Component;
    friend class SceneObject;

    static size_t NextModuleIndex();
    void AddModule(size_t index, SceneModule* module);

    void Announce(Component& component);
    void Enlist(Component& component);
    void FinishWiring(size_t first);
    void StartComponents();
    void RunSteps();
    void RunDeferred();
    void RunModules(void (SceneModule::*callback)());
    void Broadcast(const std::function<void(Component&)>& callback);
    void DestroyTopObjects(bool alsoKept);
    void FreeDestroyed();
    static void NotifyDestroyed(SceneObject& object);
    static void NotifyDestroyed(Component& component);

    std::vector<std::unique_ptr<SceneModule>> modules;  // in the order they were made
    std::vector<SceneModule*> modulesByIndex;
    std::unique_ptr<SceneObject> root;
    int objectCount = 0;
    uint64_t componentSerial = 0;

    int buildDepth = 0;
    std::vector<Ref<Component>> unwired;
    std::vector<Ref<Component>> unstarted;
    std::vector<Component*> spareStartList;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

    CallbackList stepping;
    CallbackList framing;
    CallbackList lateFraming;
    StepSmoother smoother;
    double stepLead = 0;  // how far the physics steps are ahead of game time

    RoutineRunner routines;
    TweenRunner tweens;
    std::vector<std::function<void()>> deferred;

    std::vector<std::function<void()>> catalog;
    std::optional<int> requestedIndex;
    std::optional<int> loadedIndex;
    bool paused = false;
};

}  // namespace Cinder
