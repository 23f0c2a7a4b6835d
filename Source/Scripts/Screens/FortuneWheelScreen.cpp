/*
 * Connects the open and close buttons to the window and words the timer. Both buttons go through
 * SetPanelActive, which switches the window first and then tells the listeners of OnActiveChange.
 */
#include "Scripts/Screens/FortuneWheelScreen.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Localization/LocalizationHandler.h"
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
    // Negative waits count as ready too, while 1 second still shows as a time.
    const bool ready = seconds <= 0;
    _timer->SetText(ready ? LocalizationHandler::GetLocalStringFromENString("FREE")
                          : TimingExtensions::SecsToMins(seconds, true));
    _timer->Tint = ready ? _readyColor : _defaultColor;
}

}  // namespace Cinder
