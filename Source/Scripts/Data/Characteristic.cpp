/*
 * Each setter stores first and raises its two events afterwards, so that a listener that reads the
 * characteristic finds the new value.
 */
#include "Scripts/Data/Characteristic.h"

namespace Cinder {

void Characteristic::SetCurrentValue(float value) {
    currentValue = value;
    OnValueChange.Raise(value);
    OnValueChangeWithID.Raise(CharacteristicID, value);
}

void Characteristic::SetImprovesCount(int count) {
    improvesCount = count;
    OnImprove.Raise(count);
    OnImproveWithID.Raise(CharacteristicID, count);
}

}  // namespace Cinder
