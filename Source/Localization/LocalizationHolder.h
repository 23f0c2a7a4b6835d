#pragma once

#include "Engine/Scene/Component.h"
#include "Localization/LocalizationData.h"

namespace Cinder {

/// The scene's reference to the phrase table. A scene that translates anything has one.
class LocalizationHolder final : public Component {
public:
    std::shared_ptr<const LocalizationData> localizationData;
};

}  // namespace Cinder
