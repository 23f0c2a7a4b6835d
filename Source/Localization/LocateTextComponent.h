#pragma once

#include "Engine/Scene/Component.h"
#include "Localization/LocalizationHandler.h"

namespace Cinder {

/// Translates the labels of an object that is made during play.
class LocateTextComponent final : public Component {
public:
    void OnCreate() override { LocalizationHandler::LocateTexts(Object()); }
};

}  // namespace Cinder
