#pragma once

#include <vector>

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class ComingHouseComponent;

/// Hides the roof of the innermost house that a body is in.
class HousePartsHideSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;

    void OnHouseEnter(ComingHouseComponent& house);
    void OnHouseExit(ComingHouseComponent& house);

private:
    std::vector<Ref<ComingHouseComponent>> containsHouses;  // the most recently entered first
};

}  // namespace Cinder
