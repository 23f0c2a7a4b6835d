#pragma once

#include "Engine/UI/Button.h"

namespace Cinder {

/// A panel that closes itself shortly after it is shown.
class Loading final : public Component {
public:
    Ref<Button> spinbtn;

    void CmpLoading() { Object().SetActive(false); }

    void OnEnable() override {
        spinbtn->Interactable = true;
        After(shownSeconds, [this] { CmpLoading(); });
    }

private:
    static constexpr float shownSeconds = 0.8f;
};

}  // namespace Cinder
