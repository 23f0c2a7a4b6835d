#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Data/ResourceStorageState.h"

namespace Cinder {

/// A stock bounded by a capacity: a water tank, or the air of a mask.
class ResourceStorage {
public:
    ResourceStorage() = default;
    explicit ResourceStorage(float startCapacity) { SetCapacity(startCapacity); }

    /// Writing it changes nothing else; ChangeState is the way with effects.
    ResourceStorageState CurrentState = ResourceStorageState::Default;

    Event<float> OnStockChange;
    Event<float> OnStockIncrease;
    Event<float> OnCapacityChange;

    /// These two come again with every operation for as long as the stock is that low.
    Event<> OnTenPercentsLeft;
    Event<> OnStockEnd;
    Event<> OnStockFull;
    Event<ResourceStorageState> OnStateChange;

    float Stock() const { return stock; }
    float Capacity() const { return capacity; }
    bool StockIsEnd() const { return stock < emptyBelow; }

    /// Trims a larger stock, but never fills.
    void SetCapacity(float value);
    void SetStock(float value);

    /// Does nothing while endless.
    void ChangeStock(float offcet);

    /// Becoming endless fills the stock.
    void ChangeState(ResourceStorageState state);

private:
    static constexpr float emptyBelow = 0.01f;
    static constexpr float endEventBelow = 0.025f;

    void Store(float value, float offcet);
    void CallEvents(float oldValue, float offcet) const;

    float stock = 0;
    float capacity = 100;
};

}  // namespace Cinder
