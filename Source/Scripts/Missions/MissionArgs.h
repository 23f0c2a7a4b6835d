#pragma once

#include <string>
#include <vector>

#include "Tornel/Interfaces/Injectable.h"

namespace Cinder {

/// Whatever shared records the owner of a mission hands to its conditions and results.
using MissionArgs = std::vector<Tornel::Injectable*>;

/// Something to do as a mission is set up. None exists yet.
class MissionInitializationAction {
public:
    virtual ~MissionInitializationAction() = default;
    virtual void Call(const MissionArgs& args) = 0;

    std::string typeString;
};

}  // namespace Cinder
