#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Tornel/GameStates/GameStateID.h"
#include "Tornel/Interfaces/IGameSystem.h"

namespace Cinder::Tornel {

class GameSystem;

/// A list of game systems, and the delivery of each callback to those of them that override it. An exception from a
/// system ends that delivery.
class GameState final : public Tracked {
public:
    using SystemList = std::vector<Ref<GameSystem>>;
    using StateList = std::vector<const GameState*>;

    GameState(GameStateID id, SystemList systems);

    const GameStateID ID;
    const SystemList Systems;

    /// The states whose own systems make up this one's lists; call Setup after changing it.
    StateList StatesIncludingSubstates{this};

    void Setup();

    /// Joins other states' own systems before and after what it has.
    void ContactStates(const StateList& atTheBeginning, const StateList& atTheEnd);

    void GameStart() const { Deliver(&Data::StartingSystems, &IGameSystem::OnGameStart); }
    void GameEnd() const { Deliver(&Data::GameEndingSystems, &IGameSystem::OnGameEnd); }

    /// Every state hears of every change; both ignore another's id.
    void EnterState(GameStateID id);
    void ExitState(GameStateID id) const;

    void Update() const { Deliver(&Data::UpdatingSystems, &IGameSystem::OnUpdate); }
    void LateUpdate() const { Deliver(&Data::LateUpdatingSystems, &IGameSystem::OnLateUpdate); }
    void FixedUpdate() const { Deliver(&Data::FixedUpdatingSystems, &IGameSystem::OnFixedUpdate); }
    void CustomTick() const { Deliver(&Data::TickingSystems, &IGameSystem::OnCustomTick); }

private:
    /// Who takes part in what. The recurring callbacks' lists stay empty until the frame callbacks of the frame that
    /// made them are over.
    struct Data {
        static std::shared_ptr<Data> PrepareCollections(const SystemList& systems);
        static bool IsOverride(const GameSystem& system, SystemCallback callback);
        static SystemList Select(const SystemList& systems, SystemCallback callback);

        SystemList StartingSystems;
        SystemList StateEnteringSystems;
        SystemList InitingSystems;
        SystemList UpdatingSystems;
        SystemList LateUpdatingSystems;
        SystemList FixedUpdatingSystems;
        SystemList TickingSystems;
        SystemList StateExitingSystems;
        SystemList GameEndingSystems;
    };

    void Init();
    void Deliver(SystemList Data::*list, SystemCallback callback) const;

    std::shared_ptr<Data> data;
    bool isInited = false;
};

}  // namespace Cinder::Tornel
