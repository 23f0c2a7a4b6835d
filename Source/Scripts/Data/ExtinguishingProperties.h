/*
 * Declares the concrete equipment of the runner, the car and the helicopter, each choosing its own
 * capacity and strength characteristics. The car and the helicopter inherit a bought flag from
 * ExtinguishingTransport, while the runner derives straight from ExtinguishingEquipment and has
 * none. Only the runner overrides OnInitializate, to tie its mask stock to a characteristic.
 */
#pragma once

#include "Scripts/Data/ExtinguishingEquipment.h"

// The equipment of each of the three bodies.
namespace Cinder {

class ExtinguishingRunningProperties final : public ExtinguishingEquipment {
public:
    ExtinguishingRunningProperties();

    Characteristic& ExtinguisherCapacity() const override;
    Characteristic& ExtinguisherStrength() const override;

private:
    void OnInitializate() override;
};

class ExtinguishingCarProperties final : public ExtinguishingTransport {
public:
    ExtinguishingCarProperties();

    Characteristic& ExtinguisherCapacity() const override;
    Characteristic& ExtinguisherStrength() const override;
};

class ExtinguishingHelicopterProperties final : public ExtinguishingTransport {
public:
    ExtinguishingHelicopterProperties();

    Characteristic& ExtinguisherCapacity() const override;
    Characteristic& ExtinguisherStrength() const override;
};

}  // namespace Cinder
