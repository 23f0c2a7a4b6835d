#pragma once

#include <memory>
#include <vector>

#include "Scripts/Data/HelperProperties.h"

namespace Cinder {

/// The hired helpers.
class HelpersData final : public Tracked {
public:
    /// A helper is due: whoever makes the bodies answers with AddHelper.
    Event<> OnHelperBought;
    Event<HelperProperties&> OnHelperAdd;
    Event<HelperProperties&> OnHelperImprove;

    /// In the order of hiring.
    const std::vector<std::unique_ptr<HelperProperties>>& HelpersProperties() const { return helpersProperties; }
    int HelpersCount() const { return static_cast<int>(helpersProperties.size()); }

    /// Of all helpers together.
    int ImprovesCount() const { return improvesCount; }

    void BuyHelper() { OnHelperBought.Raise(); }
    HelperProperties& AddHelper(Helper& helper);

    /// Starts counting the improvements of the loaded helpers.
    void InitializeEvents();

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("helpersProperties", helpersProperties);
        member(Tornel::Property{"ImprovesCount"}, improvesCount, Tornel::CountRange);
    }
    void AfterLoad();

private:
    void HelperImprove(HelperProperties& helperProperties);

    std::vector<std::unique_ptr<HelperProperties>> helpersProperties;
    int improvesCount = 0;
};

}  // namespace Cinder
