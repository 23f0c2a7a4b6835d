/*
 * Tracks progress towards mission conditions by listening to the player's statistics and
 * improvement events. Initialize takes up any stored record, which may complete the condition at
 * once; otherwise the event handlers do the checking and call Complete. ClearEvents looks up the
 * same event again to unsubscribe, then clears the condition's own listeners.
 */
#include "Scripts/Missions/MissionConditions.h"

#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/SavedPeoplesZoneComponent.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Systems/Game/Shops/GarageImprovementsSystem.h"
#include "Scripts/Systems/Game/Shops/PlayerImprovementsSystem.h"
#include "Tornel/Bootstrap.h"
#include "Tornel/Data/RecordJson.h"

namespace Cinder {
namespace {

using Tornel::Bootstrap;
using Tornel::RecordWriter;

StatisticsInfo& Statistics() {
    return Bootstrap::PlayerData->StatisticsInfo;
}

float Share(int count, int target) {
    // The comparison comes first so that a target of 0 gives 1 and is never divided by. The clamp
    // holds a negative count at 0; 2 of 5 gives 0.4.
    return count >= target ? 1 : Clamp01(static_cast<float>(count) / static_cast<float>(target));
}

template <class Condition>
bool TryLoad(const std::optional<Tornel::JsonNode>& stored, Condition& condition) {
    // False when nothing is stored or the reader rejects the record.
    return stored && Tornel::RecordReader::FromJson(*stored, condition);
}

}  // namespace

void ExtinguishFewFireSourcesSpecificCondition::Initialize(const MissionArgs& /*args*/) {
    Statistics().OnExtinguishedFireSourcesCountIncrease.AddUnique(
        this, &ExtinguishFewFireSourcesSpecificCondition::OnFireOut);
    if (TryLoad(Load(), *this)) TryComplete();
}

float ExtinguishFewFireSourcesSpecificCondition::GetCompleteProgress() const {
    return Share(FireSourcesCounter, targetFireSourcesCount);
}

void ExtinguishFewFireSourcesSpecificCondition::ClearEvents() {
    Statistics().OnExtinguishedFireSourcesCountIncrease.RemoveAll(this);
    MissionConditionBase::ClearEvents();
}

void ExtinguishFewFireSourcesSpecificCondition::OnFireOut(int /*count*/, ExtinguishingArgs args) {
    if (args.ExtinguishingType != extinguishingType) return;
    ++FireSourcesCounter;
    // The count is saved before completion, so the record that reaches the target still has the
    // flag unset. Initialize makes up for this by comparing the loaded count with the target
    // again.
    Save(RecordWriter::ToJson(*this));
    TryComplete();
}

void ExtinguishFewFireSourcesSpecificCondition::TryComplete() {
    if (FireSourcesCounter >= targetFireSourcesCount) Complete();
}

void StatisticCondition::Initialize(const MissionArgs& /*args*/) {
    OnTotalChange().AddUnique(this, &StatisticCondition::TryComplete);
    // A loaded baseline or an absolute goal can be checked straight away.
    if (TryLoad(Load(), *this) || absoluteCounter) return TryComplete();
    // A relative goal counts from here: with a total of 40 and a target of 5 it is met at 45. The
    // baseline is saved at once, so a restart goes on from 40.
    startCount = Total();
    Save(RecordWriter::ToJson(*this));
}

float StatisticCondition::GetCompleteProgress() const {
    return Share(Counted(), Target());
}

void StatisticCondition::ClearEvents() {
    OnTotalChange().RemoveAll(this);
    MissionConditionBase::ClearEvents();
}

void StatisticCondition::TryComplete() {
    if (Counted() >= Target()) Complete();
}

int ExtinguishFewZonesCondition::Total() const {
    return Statistics().ExtinguishedZonesCount();
}

Event<int>& ExtinguishFewZonesCondition::OnTotalChange() const {
    return Statistics().OnExtinguishedZonesCountIncrease;
}

int SavePeoplesCondition::CalculateCommonSavePeoplesCount(const UnlockableZoneComponent& zone) {
    size_t count = 0;
    for (const auto& fireZone : zone.AttachedFireZones) {
        // Fire zones without this component add nothing.
        if (const auto* people = fireZone->Object().Find<SavedPeoplesZoneComponent>()) {
            count += people->FireSourcesLockedPeoples.size();
        }
    }
    return static_cast<int>(count);
}

int SavePeoplesCondition::Total() const {
    return Statistics().SavedPeopleCount();
}

Event<int>& SavePeoplesCondition::OnTotalChange() const {
    return Statistics().OnPeopleSaved;
}

void ImproveCharacterCondition::Initialize(const MissionArgs& /*args*/) {
    // Any stored record means completion, since OnImprove is the only place that saves one. No
    // subscription is needed then.
    if (Load()) return Complete();
    ImproveEvent().AddUnique(this, &ImproveCharacterCondition::OnImprove);
}

bool ImproveCharacterCondition::ConditionIsAvailable(const MissionArgs& /*args*/) const {
    switch (targetImprovePlayer) {
        case CurrentControl::Running_Player:
            return !Bootstrap::GetSystem<PlayerImprovementsSystem>().CharacterIsMaxLevel();
        case CurrentControl::Car_Player: return !Bootstrap::GetSystem<GarageImprovementsSystem>().CharacterIsMaxLevel();
        default: throw KeyNotFoundError();
    }
}

void ImproveCharacterCondition::ClearEvents() {
    ImproveEvent().RemoveAll(this);
    MissionConditionBase::ClearEvents();
}

void ImproveCharacterCondition::OnImprove() {
    ImproveEvent().RemoveAll(this);
    Complete();
    // Saved after Complete, so that the record carries the flag as set.
    Save(RecordWriter::ToJson(*this));
}

Event<>& ImproveCharacterCondition::ImproveEvent() const {
    return Bootstrap::PlayerData->GetExtinguishingProperties(targetImprovePlayer).OnCharacteristicImprove;
}

}  // namespace Cinder
