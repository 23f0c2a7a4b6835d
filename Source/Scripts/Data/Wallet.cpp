/*
 * Changes the balance and reports it in a fixed order: first the amount added or taken, then the
 * new balance.
 */
#include "Scripts/Data/Wallet.h"

#include <algorithm>
#include <limits>

#include "Scripts/Data/GameBoostersData.h"

namespace Cinder {

int Wallet::Money() const {
    // The limit is one above the largest int, so casting a balance at the limit would overflow;
    // 2147483647 is returned instead.
    return money < maxMoney ? static_cast<int>(money) : std::numeric_limits<int>::max();
}

void Wallet::SetGameBoostersData(GameBoostersData& boosters) {
    gameBoostersData = boosters;
}

void Wallet::AddMoney(float value) {
    // The negated test also turns away NaN, which fails every comparison.
    if (!(value > 0)) return;
    if (gameBoostersData) {
        const GameBooster* booster = gameBoostersData->TryGetAcitveBooster(GameBoosterID::Money_Rewards);
        if (booster != nullptr) value *= booster->Multiplier;
    }
    money = std::clamp(money + value, 0.0f, maxMoney);
    OnMoneyAdd.Raise(value);
    OnMoneyChanged.Raise(Money());
}

void Wallet::TakeMoney(float value) {
    money = std::clamp(money - value, 0.0f, maxMoney);
    OnMoneyTake.Raise(value);
    OnMoneyChanged.Raise(Money());
}

bool Wallet::TryMakePurchase(float price) {
    if (!MakePurchaseAvailability(price)) return false;
    money -= price;
    OnMoneyTake.Raise(price);
    OnMoneyChanged.Raise(Money());
    return true;
}

}  // namespace Cinder
