#pragma once

namespace Cinder::Tornel {

/// The callbacks of the game loop.
class IGameSystem {
public:
    virtual ~IGameSystem() = default;

    virtual void OnGameStart() = 0;
    virtual void OnStateEnter() = 0;

    /// Once, when its state is first entered. Every field is injected by then, but later systems have not had theirs.
    virtual void OnInit() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnCustomTick() = 0;
    virtual void OnStateExit() = 0;
    virtual void OnGameEnd() = 0;
};

using SystemCallback = void (IGameSystem::*)();

}  // namespace Cinder::Tornel
