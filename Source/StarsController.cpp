/*
 * Turns a click on the star at `index` into a count of `index + 1`, and raises the event last, so
 * listeners already read the new count.
 */
#include "StarsController.h"

#include "Engine/UI/Button.h"

namespace Cinder::RateUS {

void StarsController::OnStarClick(int index) {
    currentStars = index + 1;
    for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->Image().Tint = Color(i > index ? 0 : 1);
    OnChangedStars.Raise();
}

void StarsController::OnCreate() {
    for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->OnClick.Add(this, [this, i] { OnStarClick(i); });
}

}  // namespace Cinder::RateUS
