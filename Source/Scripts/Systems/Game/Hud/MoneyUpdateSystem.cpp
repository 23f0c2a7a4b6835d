/*
 * Moves a running amount toward the wallet's money each frame and writes the label when the
 * rounded number changes. OnInit starts it at the present sum, so nothing is counted up at launch.
 */
#include "Scripts/Systems/Game/Hud/MoneyUpdateSystem.h"

#include <algorithm>
#include "Scripts/Extensions/InterpolationExtensions.h"

namespace Cinder {

namespace {

constexpr float countingRate = 0.4f;
constexpr float gapExponent = 1.3f;
constexpr float leastUrge = 100;

}  // namespace

void MoneyUpdateSystem::OnInit() {
    lastCount = static_cast<float>(PlayerData->Wallet.Money());
}

void MoneyUpdateSystem::OnUpdate() {
    const auto money = static_cast<float>(PlayerData->Wallet.Money());
    // A gap of 1000 gives about 7943; below a gap of about 35 the floor of 100 holds, so the count
    // does not crawl at the end.
    const float urge = std::max(leastUrge, std::pow(std::abs(money - lastCount), gapExponent));
    lastCount = InterpolationExtensions::LerpByStep(lastCount, money, Time::Delta() * countingRate * urge);

    const int shown = RoundToEven(lastCount);
    if (static_cast<float>(shown) != lastCountInt) screen->MoneyText->SetNumber(shown);
    lastCountInt = static_cast<float>(shown);
}

}  // namespace Cinder
