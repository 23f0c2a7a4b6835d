#pragma once

#include "Engine/Scene/Component.h"
#include "Tornel/Interfaces/IInstaller.h"

namespace Cinder::Tornel {

/// One piece of start-up work, run once by Bootstrap before any game system is called.
class Installer : public Component, public IInstaller {};

}  // namespace Cinder::Tornel
