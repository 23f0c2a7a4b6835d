/*
 * Defines one interface for a day's reward and a class for each kind of prize, with the prize
 * fixed at construction. DailyRewardSystem owns such objects through base pointers and calls
 * ClaimReward without knowing the kind.
 */
#pragma once

#include <utility>

#include "Scripts/Data/GameBooster.h"

namespace Cinder {

/// What one day of the calendar gives.
class DailyRewardBase {
public:
    // Virtual because the calendar deletes its rewards through pointers to this base.
    virtual ~DailyRewardBase() = default;

    // Does not remember that it was called: a second call pays again, so the caller has to keep
    // count.
    virtual void ClaimReward() const = 0;
};

class ClaimMoneyDailyReward final : public DailyRewardBase {
public:
    ClaimMoneyDailyReward(int money, bool withCointsAnimation)
        : Money(money), WithCointsAnimation(withCointsAnimation) {}

    const int Money;
    const bool WithCointsAnimation;

    void ClaimReward() const override;
};

class GetBoosterDailyReward : public DailyRewardBase {
public:
    explicit GetBoosterDailyReward(Cinder::GameBooster booster) : GameBooster(std::move(booster)) {}

    // The member has the name of its type, which is why the type is written with its namespace in
    // this class.
    const Cinder::GameBooster GameBooster;

    void ClaimReward() const override;
};

/// The last day's booster, which the calendar resumes after a restart.
class ClaimDayBoosterReward final : public DailyRewardBase {
public:
    explicit ClaimDayBoosterReward(Cinder::GameBooster gameBooster) : _gameBooster(std::move(gameBooster)) {}

    void ClaimReward() const override;

private:
    // A copy with the full duration; the shortened one used after a restart is worked out in
    // DailyRewardSystem.
    const Cinder::GameBooster _gameBooster;
};

class GetBoostersStockDailyReward final : public DailyRewardBase {
public:
    GetBoostersStockDailyReward(Cinder::GameBoosterID id, int count) : GameBoosterID(id), GameBoostersCount(count) {}

    const Cinder::GameBoosterID GameBoosterID;
    const int GameBoostersCount;

    void ClaimReward() const override;
};

class GetHelpersDailyReward final : public DailyRewardBase {
public:
    explicit GetHelpersDailyReward(int count) : HelpersCount(count) {}

    const int HelpersCount;

    void ClaimReward() const override;
};

}  // namespace Cinder
