#pragma once

#include <string>

#include "Content/City/CityPlan.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

/// How deep the band is along which a label runs.
inline constexpr float GroundLabelDepth = 0.6f;

/// Letters the sheet on its object with a painted label's phrase, once the phrase table is there. A band at least
/// eight times longer than deep holds the text on one line, repeated, and its texture scrolls; a shorter one is
/// filled with the text, which stands still.
class GroundLettering final : public Component {
public:
    std::string Phrase;
    float BandAspect = 1;  ///< Its length over its depth.

    void OnStart() override;
};

/// Paints a pad on the ground, with the spot's label along its front edge in the player's language.
void AddPad(SceneObject& parent, const SpotPlan& spot);

}  // namespace Cinder
