#pragma once

#include <concepts>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Data/PlayerControlsData.h"
#include "Scripts/Data/UserInput.h"
#include "Tornel/Data/GameData.h"
#include "Tornel/Data/PlayerData.h"
#include "Tornel/Interfaces/IGameSystem.h"

namespace Cinder::Tornel {

/// A piece of the game's rules, called by the game state that it stands under. Add one with AddSystem; it gets only
/// the callbacks that its class overrides.
///
/// The shared records below are injected before the first callback. A system that wants more, such as a second screen,
/// lists those pointers after its base's in a ListMembers of its own.
class GameSystem : public Component, public IGameSystem {
public:
    Cinder::PlayerControlsData* PlayerControlsData = nullptr;

    void OnCustomTick() override {}
    void OnFixedUpdate() override {}
    void OnGameEnd() override {}
    void OnGameStart() override {}
    void OnInit() override {}
    void OnLateUpdate() override {}
    void OnStateEnter() override {}
    void OnStateExit() override {}
    void OnUpdate() override {}

    bool Overrides(SystemCallback callback) const;

    /// Points every listed field whose type accepts the object at it.
    void Offer(Injectable& offered);

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("PlayerData", PlayerData);
        member("GameData", GameData);
        member("PlayerControlsData", PlayerControlsData);
        member("UserInput", UserInput);
    }

protected:
    GameSystem() = default;

    Tornel::PlayerData* PlayerData = nullptr;
    Tornel::GameData* GameData = nullptr;
    Cinder::UserInput* UserInput = nullptr;

private:
    template <std::derived_from<GameSystem> T>
    friend T& AddSystem(SceneObject& state);

    struct Injector {
        template <class Name, class Field>
        void operator()(const Name&, Field& field) const {
            if constexpr (std::is_pointer_v<Field>) {
                if (auto* accepted = dynamic_cast<Field>(&Offered)) field = accepted;
            }
        }

        Injectable& Offered;
    };

    /// What only the compiler knows of a system's concrete class.
    struct ClassInfo {
        SystemCallback Overridden[9];  // null in place of each callback that is not
        void (*Inject)(GameSystem&, Injector);
    };

    const ClassInfo& Info() const;

    const ClassInfo* classInfo = nullptr;
};

/// A system that also receives the registered screen of class Screen.
template <class Screen>
class GameSystemWithScreen : public GameSystem {
public:
    template <class Visitor>
    void ListMembers(Visitor& member) {
        GameSystem::ListMembers(member);
        member("screen", screen);
    }

protected:
    GameSystemWithScreen() = default;

    Screen* screen = nullptr;
};

/// The callback, or null when `found`, the function of that name in a system's class, is still GameSystem's own.
template <class Declarer>
constexpr SystemCallback IfOverridden(void (Declarer::* /*found*/)(), SystemCallback callback) {
    return std::is_same_v<Declarer, GameSystem> ? nullptr : callback;
}

/// Adds a system on an object of its own, as the last below `state`. The class of its screen must be complete here.
template <std::derived_from<GameSystem> T>
T& AddSystem(SceneObject& state) {
    static constexpr GameSystem::ClassInfo info{
        {IfOverridden(&T::OnGameStart, &IGameSystem::OnGameStart),
         IfOverridden(&T::OnStateEnter, &IGameSystem::OnStateEnter), IfOverridden(&T::OnInit, &IGameSystem::OnInit),
         IfOverridden(&T::OnUpdate, &IGameSystem::OnUpdate), IfOverridden(&T::OnLateUpdate, &IGameSystem::OnLateUpdate),
         IfOverridden(&T::OnFixedUpdate, &IGameSystem::OnFixedUpdate),
         IfOverridden(&T::OnCustomTick, &IGameSystem::OnCustomTick),
         IfOverridden(&T::OnStateExit, &IGameSystem::OnStateExit),
         IfOverridden(&T::OnGameEnd, &IGameSystem::OnGameEnd)},
        [](GameSystem& system, GameSystem::Injector injector) { static_cast<T&>(system).ListMembers(injector); }};

    T& system = state.AddChild(TypeName(typeid(T))).template Add<T>();
    static_cast<GameSystem&>(system).classInfo = &info;
    return system;
}

}  // namespace Cinder::Tornel
