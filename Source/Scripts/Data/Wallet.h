#pragma once

#include "Engine/Core/Event.h"
#include "Tornel/Patterns/MemberList.h"

namespace Cinder {

class GameBoostersData;

/// The player's money.
class Wallet {
public:
    explicit Wallet(float startMoney = 0) : money(startMoney) {}

    Event<int> OnMoneyChanged;

    /// The amount added, after the booster's multiplier.
    Event<float> OnMoneyAdd;
    Event<float> OnMoneyTake;

    /// Without the fraction.
    int Money() const;

    /// From now on a money booster multiplies what is added.
    void SetGameBoostersData(GameBoostersData& boosters);

    /// Ignores an amount that is not above 0.
    void AddMoney(float value);
    void TakeMoney(float value);
    bool TryMakePurchase(float price);
    bool MakePurchaseAvailability(float value) const { return value <= money; }

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("money", money, Tornel::Range<float>{0, maxMoney});
    }

private:
    static constexpr float maxMoney = 2147483648.0f;

    Ref<GameBoostersData> gameBoostersData;
    float money;
};

}  // namespace Cinder
