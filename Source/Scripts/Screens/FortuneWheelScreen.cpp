#include "Scripts/Screens/FortuneWheelScreen.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Scripts/Extensions/TimingExtensions.h"

namespace Cinder {

void FortuneWheelScreen::Subscribe() {
    SetPanelActive(false);
    openButton->OnClick.Add(this, [this] { SetPanelActive(true); });
    closeButton->OnClick.Add(this, [this] { SetPanelActive(false); });
    openButton->Interactable = true;
    closeButton->Interactable = true;
}

void FortuneWheelScreen::SetPanelActive(bool value) const {
    parent->SetActive(value);
    OnActiveChange.Raise(value);
}

void FortuneWheelScreen::SetTimer(int seconds) const {
    _timer->SetText(TimingExtensions::SecsToMins(seconds, true));
    _timer->Tint = seconds <= 0 ? _readyColor : _defaultColor;
}

}  // namespace Cinder
