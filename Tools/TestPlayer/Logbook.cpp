/*
 * Records milestones by subscribing to events of the saved data, and samples the rest once a
 * frame. The event handlers add notes and move lastProgressTime, from which a standstill can be
 * told. OnFrame takes the periodic counts and tracks the longest wait for a purchase, which runs
 * from the end of the tutorial and starts again with each purchase.
 */
#include "TestPlayer/Logbook.h"

#include <fmt/core.h>
#include <algorithm>

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"
#include "TestPlayer/GameView.h"
#include "TestPlayer/Shopping.h"

namespace Cinder {
namespace {
constexpr double secondsBetweenCounts = 60;
}  // namespace

Logbook::Logbook() : startTime(Time::Now()) {
    Tornel::PlayerData& saved = GameView::Saved();
    liquidated.insert(saved.LiquidatedZonesData.LiquidatedZonesIDs().begin(),
                      saved.LiquidatedZonesData.LiquidatedZonesIDs().end());
    // A game loaded with the tutorial behind it starts waiting for a purchase at once.
    if (saved.TutorialData.TutorialCompleteness()) waitingSince = 0;

    saved.StatisticsInfo.OnExtinguishedFireSourcesCountIncrease.Add(this, [this] {
        // The exchange lets the note through for the first fire alone; later ones just refresh the
        // progress time.
        if (!std::exchange(anyFireIsOut, true)) Note("first fire out");
        lastProgressTime = Now();
    });
    saved.LiquidatedZonesData.OnZoneAdd.Add(this, [this](FireZone& zone) {
        liquidated.insert(zone.ZoneUniqueID);
        Note(zone.Object().Name + " out");
    });
    saved.TutorialData.OnTutorialStateComplete.Add(
        this, [this](TutorialStateSystemBase& step) { Note("step " + step.StateName + " done"); });
    saved.TutorialData.OnTutorialComplete.Add(this, [this] {
        Note("tutorial complete");
        waitingSince = Now();
    });
    saved.ProgressInfo.OnFireBaseLevelIncrease.Add(this,
                                                   [this](int level) { Note(fmt::format("base level {}", level)); });
    saved.Wallet.OnMoneyTake.Add(this, &Logbook::OnPurchase);
}

void Logbook::OnFrame() {
    body.OnFrame();
    if (counts.empty() || Now() >= counts.back().Time + secondsBetweenCounts) {
        // Stamped with the time it was due, not the time it was taken: a frame at 60.02 is entered
        // as 60 and the next falls due at 120, so delays do not add up.
        counts.push_back({counts.empty() ? 0 : counts.back().Time + secondsBetweenCounts, Census::Take()});
    }
    if (!waitingSince || soldOut) return;
    longestWait = std::max(longestWait, Now() - *waitingSince);
    soldOut = Shopping::IsSoldOut();
    if (soldOut) Note("shops sold out");
}

double Logbook::Now() const {
    return Time::Now() - startTime;
}

bool Logbook::CityIsLiquidated() const {
    return std::ranges::all_of(GameView::Zones().FireZones(), [this](const auto& zone) {
        return zone->IsVip() || liquidated.contains(zone->ZoneUniqueID);
    });
}

void Logbook::Note(std::string text) {
    lastProgressTime = Now();
    entries.push_back({Now(), std::move(text)});
}

void Logbook::OnPurchase() {
    lastProgressTime = Now();
    // A purchase made during the tutorial must not start the wait.
    if (waitingSince) waitingSince = Now();
}

}  // namespace Cinder
