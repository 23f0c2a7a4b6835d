#pragma once

#include <string>

#include "Tornel/GameSystems/GameSystem.h"

// Places in the scene for services that the game does not use.
namespace Cinder {

/// Reserved for ads on billboards in the city.
class GadsmeSystem final : public Tornel::GameSystem {
public:
    void OnInit() override {}
};

/// Reserved for notifications that the game itself schedules.
class NotificationSystem final : public Tornel::GameSystem {
public:
    void OnInit() override {}
};

/// Reserved for starting a push-message service.
class OneSignalIniter final : public Component {
public:
    std::string _id;
};

}  // namespace Cinder
