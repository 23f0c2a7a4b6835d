/*
 * Keeps the stock between 0 and the capacity. Each change of the stock goes through Store, which
 * clamps it and then has CallEvents choose the events.
 */
#include "Scripts/Data/ResourceStorage.h"

#include <algorithm>
#include <utility>

namespace Cinder {

void ResourceStorage::SetCapacity(float value) {
    capacity = value;
    if (stock > capacity) SetStock(capacity);
    OnCapacityChange.Raise(capacity);
}

void ResourceStorage::SetStock(float value) {
    Store(value, value - stock);
}

void ResourceStorage::ChangeStock(float offcet) {
    if (CurrentState != ResourceStorageState::Endless) Store(stock + offcet, offcet);
}

void ResourceStorage::ChangeState(ResourceStorageState state) {
    if (std::exchange(CurrentState, state) == state) return;
    // Uses SetStock because the state is Endless by now, and ChangeStock would do nothing.
    if (state == ResourceStorageState::Endless) SetStock(capacity);
    OnStateChange.Raise(state);
}

void ResourceStorage::Store(float value, float offcet) {
    const float oldValue = std::exchange(stock, std::max(0.0f, std::min(value, capacity)));
    CallEvents(oldValue, offcet);
}

// The offset is the change asked for: adding 10 to a full 100 raises OnStockIncrease, but not
// OnStockFull, since the stock did not move.
void ResourceStorage::CallEvents(float oldValue, float offcet) const {
    if (offcet != 0) OnStockChange.Raise(stock);
    if (offcet > 0) OnStockIncrease.Raise(stock);
    if (stock < endEventBelow) OnStockEnd.Raise();
    if (stock != oldValue && stock == capacity) OnStockFull.Raise();
    if (stock <= capacity / 10) OnTenPercentsLeft.Raise();
}

}  // namespace Cinder
