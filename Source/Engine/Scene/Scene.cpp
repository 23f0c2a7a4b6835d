/*
 * Drives the life of all objects and components through queues that RunFrame empties in a fixed
 * order. A new component is announced as unwired; wiring lets it be created and enabled, which
 * enlists it for its start and its recurring callbacks. Destruction only fills the doomed lists,
 * and FreeDestroyed empties them once the callbacks are over. Most callbacks run under a guard and
 * may add to the lists being walked, hence the loops by index and the queues taken over before
 * use.
 */
#include "Engine/Scene/Scene.h"

#include <algorithm>

#include "Engine/Core/AppStatic.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"

namespace Cinder {
namespace {

Scene* currentScene = nullptr;

/// Removes the entries from `first` on, and puts those that still live into `taken` in execution order.
void TakeInOrder(std::vector<Ref<Component>>& queue, size_t first, std::vector<Component*>& taken) {
    taken.clear();
    for (size_t i = first; i < queue.size(); ++i) {
        if (queue[i]) taken.push_back(queue[i].Get());
    }
    // Emptied before the caller runs any callback, so what those add is a new batch.
    queue.resize(first);
    std::sort(taken.begin(), taken.end(), [](auto* a, auto* b) { return CallbackList::RunsBefore(*a, *b); });
}

}  // namespace

// The root has no parent, so its constructor does not ask for the current scene, which is not set
// yet.
Scene::Scene(uint64_t seed)
    : root(new SceneObject("", nullptr)),
      stepping(&Component::OnStep, Component::StepCallback),
      framing(&Component::OnFrame, Component::FrameCallback),
      lateFraming(&Component::OnLateFrame, Component::LateCallback) {
    if (currentScene != nullptr) throw std::logic_error("There can be only one scene at a time");
    currentScene = this;
    Random() = RandomStream(seed);
}

// The order matters: objects go first, while their callbacks can still reach modules and
// Scene::Current(), and the current scene is cleared last. Modules end in reverse order, so one
// made later may still use an earlier one.
Scene::~Scene() {
    DestroyTopObjects(true);
    routines = {};
    tweens = {};
    deferred.clear();
    root.reset();
    while (!modules.empty()) modules.pop_back();
    AppStaticBase::ResetAll();
    currentScene = nullptr;
}

Scene& Scene::Current() {
    if (currentScene == nullptr) throw std::logic_error("There is no scene");
    return *currentScene;
}

void Scene::Build(const std::function<void()>& build) {
    // Only what this build adds is wired at its end. With 3 components already waiting, `first` is
    // 3, and those 3 stay until the next frame or an enclosing build wires them.
    const size_t first = unwired.size();
    ++buildDepth;
    try {
        build();
    } catch (...) {
        --buildDepth;
        unwired.resize(first);  // What is half wired never comes to life.
        throw;
    }
    // A nested build leaves its components queued, and the outermost one wires them all together.
    if (--buildDepth == 0) FinishWiring(first);
}

void Scene::Load(int index) {
    if (index < 0 || index >= std::ssize(catalog)) throw std::out_of_range("There is no scene of that index");
    requestedIndex = index;
}

void Scene::LoadNow(int index) {
    // An index out of range throws here, before anything is destroyed. The builder is copied, so
    // it may replace the catalog while it runs.
    const auto builder = catalog.at(index);
    // Cleared before building, so that a Load requested by the new scene stands.
    requestedIndex.reset();
    DestroyTopObjects(false);
    loadedIndex = index;
    Build(builder);
}

void Scene::RunFrame(float realSeconds) {
    if (paused) return;
    Time::BeginFrame(realSeconds);
    // Catches components added outside Build. Starting comes next, since the recurring callbacks
    // skip a component that has not started.
    FinishWiring(0);
    StartComponents();
    RunSteps();
    framing.Run();
    routines.Advance();
    tweens.Advance();
    RunDeferred();
    lateFraming.Run();
    RunModules(&SceneModule::OnLateFrame);
    FreeDestroyed();
    Keys.EndFrame();
    if (requestedIndex) LoadNow(*requestedIndex);
}

void Scene::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    Broadcast([value](Component& component) { component.OnPause(value); });
}

void Scene::Quit() {
    Broadcast([](Component& component) { component.OnQuit(); });
    DestroyTopObjects(true);
}

size_t Scene::NextModuleIndex() {
    // Counts on across scenes, because Module keeps each type's index in a static. A new scene may
    // thus first use index 5, which makes six slots, five of them null.
    static size_t count = 0;
    return count++;
}

void Scene::AddModule(size_t index, SceneModule* module) {
    modules.emplace_back(module);
    if (index >= modulesByIndex.size()) modulesByIndex.resize(index + 1);
    modulesByIndex[index] = module;
}

void Scene::Announce(Component& component) {
    // Serials rise from 1 and settle the order between components of equal execution order.
    component.serial = ++componentSerial;
    unwired.emplace_back(component);
}

void Scene::Enlist(Component& component) {
    // Switching off and on again before the start queues a component twice; StartComponents
    // ignores the second entry.
    if (!component.started) unstarted.emplace_back(component);
    for (CallbackList* list : {&stepping, &framing, &lateFraming}) list->Add(component);
}

void Scene::FinishWiring(size_t first) {
    std::vector<Component*> batch;
    while (unwired.size() > first) {
        TakeInOrder(unwired, first, batch);
        // The whole batch is wired before any of it is refreshed, so a creation callback that
        // activates another of the batch gets its callbacks delivered. Components added meanwhile
        // form the next batch.
        for (Component* component : batch) component->wired = true;
        for (Component* component : batch) component->Refresh();
    }
}

void Scene::StartComponents() {
    // The list is kept for next time, so that starting what a pool hands out again allocates nothing. A start that
    // starts others meanwhile finds it taken and makes its own.
    std::vector<Component*> batch = std::move(spareStartList);
    while (!unstarted.empty()) {
        TakeInOrder(unstarted, 0, batch);
        for (Component* component : batch) {
            // One that is not live is dropped with `started` still false, so Enlist queues it
            // again once it is live.
            if (!component->live || std::exchange(component->started, true)) continue;
            Errors::Guard([component] { component->OnStart(); });
        }
    }
    batch.clear();
    spareStartList = std::move(batch);
}

void Scene::RunSteps() {
    // The steps run ahead of the frame and the smoother looks back, so a frame of exactly one step shows no lag.
    constexpr double tolerance = 1e-7;
    smoother.BeginSteps();
    // Counted in steps: from a lead of 0, a delta of 0.5 gives -0.5, so one step runs and the lead
    // is 0.5. The next 0.5 brings it to 0 and no step runs. The smoother gets 0.5, then 1. The
    // tolerance keeps a rounding error just below zero from costing an extra step.
    for (stepLead -= Time::Delta(); stepLead < -tolerance; stepLead += Time::Step) {
        smoother.BeforeStep();
        stepping.Run();
        RunModules(&SceneModule::OnStep);
    }
    smoother.EndSteps(static_cast<float>(1 - stepLead / Time::Step));
}

void Scene::RunDeferred() {
    // The list is emptied first, so work deferred from here runs in the next frame.
    for (const auto& work : std::exchange(deferred, {})) Errors::Guard(work);
}

void Scene::RunModules(void (SceneModule::*callback)()) {
    for (size_t i = 0; i < modules.size(); ++i) {  // NOLINT(modernize-loop-convert): a callback may add one
        Errors::Guard([&] { (*modules[i].*callback)(); });
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& callback) {
    std::vector<Component*> components = FindAll<Component>();
    std::sort(components.begin(), components.end(), [](auto* a, auto* b) { return CallbackList::RunsBefore(*a, *b); });
    for (Component* component : components) {
        // An earlier callback may have disabled this one since the list was made.
        if (component->live) Errors::Guard([&] { callback(*component); });
    }
}

void Scene::DestroyTopObjects(bool alsoKept) {
    // Destroy only marks and queues, so the list does not shrink under the loop.
    for (size_t i = 0; i < root->children.size(); ++i) {  // NOLINT(modernize-loop-convert): a callback may add one
        SceneObject& object = *root->children[i];
        if (alsoKept || !object.keptAcrossLoads) object.Destroy();
    }
    FreeDestroyed();
}

void Scene::FreeDestroyed() {
    // A destruction callback may destroy more, so this repeats until both lists stay empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});

        // All hear of their end before any is freed, so that each can still reach the others.
        for (const auto& component : components) {
            if (component) NotifyDestroyed(*component);
        }
        for (const auto& object : objects) {
            if (object) NotifyDestroyed(*object);
        }
        // The callback lists hold raw pointers and must drop them before the components are freed.
        for (CallbackList* list : {&stepping, &framing, &lateFraming}) list->Prune();

        for (const auto& component : components) {
            if (!component) continue;
            std::erase_if(component->object->components,
                          [doomed = component.Get()](const auto& entry) { return entry.get() == doomed; });
        }
        for (const auto& object : objects) {
            // Dropping the returned owner frees the object with all below it. A doomed descendant
            // freed that way leaves a null reference, which the check skips.
            if (object) object->Detach();
        }
    }
}

void Scene::NotifyDestroyed(SceneObject& object) {
    // NOLINTBEGIN(modernize-loop-convert): a callback may add to either list
    for (size_t i = 0; i < object.components.size(); ++i) NotifyDestroyed(*object.components[i]);
    for (size_t i = 0; i < object.children.size(); ++i) NotifyDestroyed(*object.children[i]);
    // NOLINTEND(modernize-loop-convert)
}

void Scene::NotifyDestroyed(Component& component) {
    // Clearing `created` lets OnDestroy come once, even if both the component and its object are
    // doomed.
    if (std::exchange(component.created, false)) Errors::Guard([&] { component.OnDestroy(); });
}

}  // namespace Cinder
