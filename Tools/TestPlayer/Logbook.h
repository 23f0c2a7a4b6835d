#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "TestPlayer/BodyWatch.h"
#include "TestPlayer/Census.h"

namespace Cinder {

class FireZone;

/// Watches a game for how far and how fast it gets. Make it once the game scene runs; times count from then.
class Logbook final : public Tracked {
public:
    struct Entry {
        double Time = 0;
        std::string Text;
    };

    struct Count {
        double Time = 0;
        Census Taken;
    };

    Logbook();

    void OnFrame();

    double Now() const;
    const std::vector<Entry>& Entries() const { return entries; }

    /// One a minute of game time, the first at the start, so that a leak shows as steady growth.
    const std::vector<Count>& Counts() const { return counts; }

    /// Since a fire went out, a step was done or something was bought.
    double SecondsWithoutProgress() const { return Now() - lastProgressTime; }

    /// After the tutorial and until the shops are sold out.
    double LongestWaitForPurchase() const { return longestWait; }

    /// Of the steered body, since the game scene began.
    const BodyWatch& Body() const { return body; }

    bool AnyZoneIsLiquidated() const { return !liquidated.empty(); }

    /// Every fire zone but the VIP ones, at least once.
    bool CityIsLiquidated() const;

private:
    void Note(std::string text);
    void OnPurchase();

    double startTime;
    double lastProgressTime = 0;
    std::optional<double> waitingSince;
    double longestWait = 0;
    bool anyFireIsOut = false;
    bool soldOut = false;
    std::set<int> liquidated;
    std::vector<Entry> entries;
    std::vector<Count> counts;
    BodyWatch body;
};

}  // namespace Cinder
