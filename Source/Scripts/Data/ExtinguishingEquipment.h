#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Data/Characteristic.h"
#include "Scripts/Data/DictionaryCell.h"
#include "Scripts/Data/ExtinguisherOverrideParams.h"
#include "Scripts/Data/ResourceStorage.h"

namespace Cinder {

class ParticleEffect;

using CharacteristicCell = DictionaryCell<CharacteristicID, std::shared_ptr<Characteristic>>;

/// What one body fights fires with: its upgradable characteristics, its tank and its jets.
/// A loaded record's table already holds the saved characteristics.
class ExtinguishingEquipment : public Tracked {
public:
    virtual ~ExtinguishingEquipment() = default;

    ResourceStorage ExtinguisherStock;

    /// Only the running firefighter has one.
    std::optional<ResourceStorage> ProtectMaskStock;
    bool ExtinguishAlwaysActive = false;
    bool AutoStockIncreasing = false;

    Event<int> OnImproveLevelChange;
    Event<> OnCharacteristicImprove;
    Event<CharacteristicID> OnCharacteristicImproveWithID;

    int ImprovementLevel() const { return improvementLevel; }
    int CommonImprovementCount() const { return commonImprovementCount; }

    /// The improvement counts at which each level begins.
    const std::vector<int>& ImproveLevelUpValues() const { return improveLevelUpValues; }
    int GetCurrentImproveIndex() const;

    const std::vector<CharacteristicCell>& ExtinguishingCharacteristics() const { return characteristics; }

    /// Throws KeyNotFoundError for a characteristic of another body.
    Characteristic& GetCharacteristic(CharacteristicID id) const;
    virtual Characteristic& ExtinguisherCapacity() const = 0;
    virtual Characteristic& ExtinguisherStrength() const = 0;

    /// The reach of the jet.
    float ExtinguishingDistance() const;

    /// The intensity that the jet takes off a fire in a second.
    float ExtinguishingStrength() const;

    /// Binds the characteristics to the tank and the jets, fills the tank and sets the level. Once a run.
    void Initializate();

    const std::vector<Ref<ParticleEffect>>& ExtinguisherParticles() const { return extinguisherParticles; }
    void SetExtinguisherParticles(std::vector<Ref<ParticleEffect>> systems);
    void TuneExtinguisherParams(float strength);

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member(Tornel::Property{"ImprovementLevel"}, improvementLevel, Tornel::LevelRange);
        member(Tornel::Property{"CommonImprovementCount"}, commonImprovementCount, Tornel::CountRange);
        member("CharactericticsList", CharactericticsList);
    }
    void AfterLoad();

protected:
    explicit ExtinguishingEquipment(std::initializer_list<DictionaryCell<CharacteristicID, float>> startValues);

    virtual void OnInitializate() {}

    std::vector<int> improveLevelUpValues{1, 15, 30};
    std::optional<ExtinguisherOverrideParams> extinguisherOverrideParams;

private:
    void OnCharacteristicImproved(CharacteristicID characteristicID, int level);

    int improvementLevel = 1;
    int commonImprovementCount = 0;
    std::vector<CharacteristicCell> characteristics;
    std::vector<CharacteristicCell> CharactericticsList;  // the saved mirror, sharing the table's objects
    std::vector<Ref<ParticleEffect>> extinguisherParticles;
};

/// The equipment of a vehicle, which has to be bought first.
class ExtinguishingTransport : public ExtinguishingEquipment {
public:
    Event<> OnTransportBought;

    bool IsBought() const { return isBought; }

    /// Does nothing the second time.
    void BuyTransport();

    template <class Visitor>
    void ListMembers(Visitor& member) {
        ExtinguishingEquipment::ListMembers(member);
        member(Tornel::Property{"IsBought"}, isBought);
    }

protected:
    using ExtinguishingEquipment::ExtinguishingEquipment;

private:
    bool isBought = false;
};

}  // namespace Cinder
