#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Cinder {
class Button;
}

namespace Cinder::RateUS {

/// A row of star buttons. A click lights that star and those before it.
class StarsController final : public Component {
public:
    Event<> OnChangedStars;
    std::vector<Ref<Button>> _stars;

    /// 0 for none.
    int CurrentStars() const { return currentStars; }

    /// An index of -1 puts them all out.
    void OnStarClick(int index);
    void Set(int count) { OnStarClick(count - 1); }

    void OnCreate() override;

private:
    int currentStars = 0;
};

}  // namespace Cinder::RateUS
