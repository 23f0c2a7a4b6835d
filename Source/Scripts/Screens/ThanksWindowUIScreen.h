#pragma once

#include "Engine/UI/Button.h"
#include "Tornel/UI/UIScreen.h"

namespace Cinder {

/// Thanks the player, and closes at a click.
class ThanksWindowUIScreen final : public Tornel::UIScreen {
public:
    Ref<Button> continueButton;

    bool ContinueClicked() const { return continueClicked; }

    void Subscribe() override { continueButton->OnClick.Add(this, &ThanksWindowUIScreen::OnClick); }

    void OnClick() {
        continueClicked = true;
        Close();
    }

private:
    bool continueClicked = false;
};

}  // namespace Cinder
