/*
 * Defines the prizes that FortuneWheelSystem holds by base pointer, one object per segment, so
 * that it can pay any of them through the same call.
 */
#pragma once

#include <utility>

#include "Scripts/Data/GameBooster.h"

namespace Cinder {

/// The prize on one segment of the fortune wheel.
class FortuneWheelSegmentBase {
public:
    virtual ~FortuneWheelSegmentBase() = default;

    // Keeps no record of being paid, so a repeated call pays again.
    virtual void ReceiveReward() const = 0;
};

class MoneyFortuneWheelReward final : public FortuneWheelSegmentBase {
public:
    explicit MoneyFortuneWheelReward(int money) : Money(money) {}

    const int Money;

    void ReceiveReward() const override;
};

class BoosterFortuneWheelReward final : public FortuneWheelSegmentBase {
public:
    explicit BoosterFortuneWheelReward(Cinder::GameBooster booster) : GameBooster(std::move(booster)) {}

    const Cinder::GameBooster GameBooster;

    void ReceiveReward() const override;
};

}  // namespace Cinder
