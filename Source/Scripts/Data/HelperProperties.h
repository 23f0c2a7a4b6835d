#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Data/ExtinguishingArgs.h"
#include "Tornel/Patterns/MemberList.h"

namespace Cinder {

class FireSourceComponent;
class FireZone;
class Helper;
template <class T>
class Template;

/// The saved record of one hired helper, and its link to the body in the scene.
class HelperProperties final : public Tracked {
public:
    static constexpr int HelperLevelUpDelta = 3;

    HelperProperties() = default;
    explicit HelperProperties(Cinder::Helper* helper);

    Ref<Cinder::Helper> Helper;

    Event<HelperProperties&> OnHelperLevelChange;
    Event<HelperProperties&> OnHelperImprove;
    Event<HelperProperties&> OnHelperSet;
    Event<HelperProperties&> OnHelperLiquidateFireZone;
    Event<HelperProperties&> OnHelperLiquidateFireSource;
    Event<HelperProperties&> OnExtinguishingBegin;
    Event<HelperProperties&> OnExtinguishingEnd;

    int ImprovesCount() const { return improvesCount; }
    int HelperLevel() const { return helperLevel; }
    float ExtinguishingStrength() const { return extinguishingStrength; }
    bool ExtinguishingInProgress() const { return extinguishingInProgress; }
    void SetExtinguishingInProgress(bool value);

    /// Links record and body both ways and tunes the body's jets.
    void SetHelper(Cinder::Helper& helper, bool callEvent);

    /// Puts a new body in the place of the present one.
    void ReplaceHelper(const Template<Cinder::Helper>& helper);
    void TuneExtinguisherParams();
    void Improve();

    /// One-shot listeners that pass a burn-out on as this helper's.
    void OnFireZoneLiquidate(FireZone& fireZone);
    void OnFireSourceLiquidate(FireSourceComponent& fireSource, ExtinguishingArgs extinguishingArgs);
    int SubsCount() const { return OnHelperLiquidateFireSource.Count(); }

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("improvesCount", improvesCount, Tornel::Range<int>{0, mostImproves});
        member(Tornel::Property{"HelperLevel"}, helperLevel, Tornel::LevelRange);
        member(Tornel::Property{"ExtinguishingStrength"}, extinguishingStrength,
               Tornel::Range<float>{0, StrengthAfter(mostImproves)});
    }

private:
    static constexpr int mostImproves = 500;  // far beyond the shop's; keeps a loaded jet within reason

    static constexpr float StrengthAfter(int improves) { return static_cast<float>(improves) * 1.3f + 3.5f; }

    int improvesCount = 0;
    int helperLevel = 1;
    float extinguishingStrength = 0;
    bool extinguishingInProgress = false;
};

}  // namespace Cinder
