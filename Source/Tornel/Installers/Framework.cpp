/*
 * Assembles the start-up components in one call and returns the state's object for the caller to
 * fill with systems.
 */
#include "Tornel/Installers/Framework.h"

#include "Tornel/Installers/GameStateInstaller.h"
#include "Tornel/Installers/InjectionsInstaller.h"
#include "Tornel/Installers/PlayerDataInstaller.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder::Tornel {

Framework AddFramework(SceneObject& root) {
    root.Add<UIManager>();

    SceneObject& state = root.AddChild("Game");
    auto& states = root.Add<GameStateInstaller>();
    states.setupers = {state.Add<GameStateComponent>()};

    auto& bootstrap = root.Add<Bootstrap>();
    // Bootstrap runs these as listed, which here agrees with their Order values of 1, 2 and 100.
    bootstrap.installers = {states, root.Add<PlayerDataInstaller>(), root.Add<InjectionsInstaller>()};
    return {bootstrap, state};
}

}  // namespace Cinder::Tornel
