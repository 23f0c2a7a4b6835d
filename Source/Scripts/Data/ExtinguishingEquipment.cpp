/*
 * Keeps a body's characteristics and passes their changes on to its stock and its jets. The
 * constructor makes them with their start values, AfterLoad merges in what was saved, and
 * Initializate then subscribes to them and fills the stock. The saved list and the live one share
 * the same objects, so a later upgrade shows in both. Each upgrade raises a common count, from
 * which the equipment's level is worked out.
 */
#include "Scripts/Data/ExtinguishingEquipment.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Extensions/ParticleSystemsExtensions.h"

namespace Cinder {
namespace {

/// Drag and gravity leave a jet this share of its speed times its lifetime.
constexpr float reachShare = 0.45f;
constexpr float intensityPerStrength = 0.1f;

/// No shop takes a value this many times from where it starts; one that is stored further off is damaged.
constexpr float widestFactor = 100;

template <class Cells>
auto FindCell(Cells& cells, CharacteristicID id) {
    return std::ranges::find(cells, id, &CharacteristicCell::Key);
}

/// Lets `own`, which still has its start value, take over what was saved of it.
void Restore(Characteristic& own, const Characteristic& saved) {
    const float start = own.CurrentValue();
    // With a start value of 10, a saved value below 0.1 is ignored and one above 1000 becomes
    // 1000; the improvement count is taken over either way.
    if (saved.CurrentValue() >= start / widestFactor) {
        own.SetCurrentValue(std::min(saved.CurrentValue(), start * widestFactor));
    }
    own.SetImprovesCount(saved.ImprovesCount());
}

}  // namespace

ExtinguishingEquipment::ExtinguishingEquipment(
    std::initializer_list<DictionaryCell<CharacteristicID, float>> startValues) {
    for (const auto& [id, value] : startValues) {
        characteristics.push_back({id, std::make_shared<Characteristic>(value, id)});
    }
}

void ExtinguishingEquipment::AfterLoad() {
    // The loaded list is emptied and rebuilt: unknown identifiers are dropped, the first of
    // several duplicates wins, and an entry without a characteristic keeps the start value. This
    // has to come before Initializate, or restoring a count would be taken for a new upgrade.
    for (const auto& [id, saved] : std::exchange(CharactericticsList, {})) {
        const auto own = FindCell(characteristics, id);
        if (own == characteristics.end() || FindCell(CharactericticsList, id) != CharactericticsList.end()) continue;
        if (saved) Restore(*own->Value, *saved);
        CharactericticsList.push_back(*own);
    }
}

void ExtinguishingEquipment::Initializate() {
    ExtinguisherCapacity().OnValueChange.Add(&ExtinguisherStock, &ResourceStorage::SetCapacity);
    ExtinguisherStrength().OnValueChange.Add(this, &ExtinguishingEquipment::TuneExtinguisherParams);
    // The subscription only catches later changes, so the present capacity is set by hand, before
    // the stock is filled up to it.
    ExtinguisherStock.SetCapacity(ExtinguisherCapacity());
    ExtinguisherStock.SetStock(ExtinguisherStock.Capacity());

    for (const CharacteristicCell& cell : characteristics) {
        cell.Value->OnImproveWithID.Add(this, &ExtinguishingEquipment::OnCharacteristicImproved);
        if (FindCell(CharactericticsList, cell.Key) == CharactericticsList.end()) CharactericticsList.push_back(cell);
    }
    improvementLevel = GetCurrentImproveIndex() + 1;
    OnInitializate();
}

int ExtinguishingEquipment::GetCurrentImproveIndex() const {
    // Finds the last threshold that is not above the count, and needs them in ascending order.
    // With 0, 3 and 6 and a count of 4, the next one is at 2, so the index is 1. Below the first
    // threshold it is 0.
    const auto next = std::ranges::upper_bound(improveLevelUpValues, commonImprovementCount);
    return std::max(static_cast<int>(next - improveLevelUpValues.begin()) - 1, 0);
}

Characteristic& ExtinguishingEquipment::GetCharacteristic(CharacteristicID id) const {
    const auto cell = FindCell(characteristics, id);
    if (cell == characteristics.end()) throw KeyNotFoundError("This body has no " + std::string(NameOf(id)));
    return *cell->Value;
}

float ExtinguishingEquipment::ExtinguishingDistance() const {
    using namespace ParticleSystemsExtensions;
    const float strength = ExtinguisherStrength();
    return GetExtinguisherParticleSpeed(strength) * GetExtinguisherParticleLifetime(strength) * reachShare;
}

float ExtinguishingEquipment::ExtinguishingStrength() const {
    return ExtinguisherStrength().CurrentValue() * intensityPerStrength;
}

void ExtinguishingEquipment::SetExtinguisherParticles(std::vector<Ref<ParticleEffect>> systems) {
    extinguisherParticles = std::move(systems);
    // New jets have missed the earlier changes of strength, so they are tuned at once.
    TuneExtinguisherParams(ExtinguisherStrength());
}

void ExtinguishingEquipment::TuneExtinguisherParams(float strength) {
    for (const Ref<ParticleEffect>& jet : extinguisherParticles) {
        ParticleSystemsExtensions::TuneExtinguisherParticleParams(*jet, strength, extinguisherOverrideParams);
    }
}

void ExtinguishingEquipment::OnCharacteristicImproved(CharacteristicID characteristicID, int /*level*/) {
    // This counts events, not steps: an improvement count that jumps by 3 adds 1 here.
    ++commonImprovementCount;
    const int level = GetCurrentImproveIndex() + 1;
    if (std::exchange(improvementLevel, level) != level) OnImproveLevelChange.Raise(level);
    OnCharacteristicImprove.Raise();
    OnCharacteristicImproveWithID.Raise(characteristicID);
}

void ExtinguishingTransport::BuyTransport() {
    // The flag is set before the event, and buying again raises nothing.
    if (!std::exchange(isBought, true)) OnTransportBought.Raise();
}

}  // namespace Cinder
