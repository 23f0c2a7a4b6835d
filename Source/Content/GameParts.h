#pragma once

#include <memory>

#include "Content/City/City.h"
#include "Content/GameDesign.h"
#include "Content/Interface/Hud.h"
#include "Content/Interface/ShopScreens.h"
#include "Engine/Scene/SceneObject.h"

namespace Cinder {

class ImprovingObjects;

/// Everything of the game scene, built but not yet connected.
struct GameParts {
    const GameDesign& Design;
    const Cinder::City& City;
    const Cinder::Hud& Hud;
    const ShopScreens& Shops;
    std::shared_ptr<const ImprovingObjects> Models;

    /// The object of the game state, whose children are the systems.
    SceneObject& State;

    /// The system of exactly that class.
    template <class T>
    T& System() const {
        return State.Child(TypeName(typeid(T))).template Get<T>();
    }
};

// Each sets the designer's fields of one theme's systems; see Content/Wiring.
void WireBodies(const GameParts& parts);
void WireCamera(const GameParts& parts);
void WireZones(const GameParts& parts);
void WireHud(const GameParts& parts);
void WireShops(const GameParts& parts);
void WireFeedback(const GameParts& parts);

/// Also builds the reward screens, so it comes before whatever needs the zone-complete panel.
void WireRewards(const GameParts& parts);
void WireServices(const GameParts& parts);
void WireTutorial(const GameParts& parts);

}  // namespace Cinder
