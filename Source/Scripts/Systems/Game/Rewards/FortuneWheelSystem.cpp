/*
 * Runs the wheel from the wait for a free spin to the payment of the prize. A clock advanced by
 * game time decides which start button is shown. StartRolling uses up the spin, picks the final
 * angle and stores the segment it falls on before the wheel turns. FinishRolling pays by the angle
 * reached, while PayInterruptedSpin uses the stored segment at the next start. Both go through
 * Pay, which clears the stored segment and saves.
 */
#include "Scripts/Systems/Game/Rewards/FortuneWheelSystem.h"

#include <algorithm>

#include "Engine/Core/BuildKind.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Platform/Platform.h"
#include "Platform/Services/AnalyticsClient.h"
#include "Scripts/Extensions/ButtonExtensions.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Extensions/TimingExtensions.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {
namespace {

constexpr std::string_view extraSpinsKey = "SpinAmmount";

/// Holds the segment that a turning wheel will stop on, until that is paid.
constexpr std::string_view owedSegmentKey = "FortuneWheelOwedSegment";

// Whole turns do not alter the resting angle, so the result depends on the start angle and the
// random extra turn.
constexpr float fullTurns = 5 * 360;
constexpr float widestExtraTurn = 359;
constexpr float rollDuration = 5;
constexpr float payDelay = 2;

}  // namespace

void FortuneWheelSystem::OnInit() {
    _currentDateTime = TimingExtensions::NetworkTime();
    Log::Info("{}", SerializableDate::FromDateTime(_currentDateTime).ToString());
    lastScrollDate = SerializableDate::Load(FortuneWheelDateSaveKey);

    screen->OnActiveChange.Add(this, &FortuneWheelSystem::OnPanelActiveChange);
    screen->StartButton().OnClick.Add(this, &FortuneWheelSystem::StartRolling);
    // Has to come before the deferred PayInterruptedSpin, which looks its prize up in this list.
    BuildSegments();

    screen->OpenButton().Interactable = PlayerData->TutorialData.TutorialCompleteness();
    PlayerData->TutorialData.OnTutorialComplete.Add(this, [this] { screen->OpenButton().Interactable = true; });
    screen->StartFreeButton().Object().SetActive(false);
    screen->StartFreeButton().OnClick.Add(this, &FortuneWheelSystem::OnAdButtonClick);

    Start(UpdateTimer());
    After(0, [this] { PayInterruptedSpin(); });  // once every system listens
}

void FortuneWheelSystem::BuildSegments() {
    // Keeps the order of Prizes, so the index that SegmentAt returns fits this list too.
    for (const Prize& prize : Prizes) {
        if (const int* money = std::get_if<int>(&prize)) {
            segments.push_back(std::make_unique<MoneyFortuneWheelReward>(*money));
        } else {
            const GameBooster booster = _gameBoostersProperties->GetGameBooster(std::get<GameBoosterID>(prize));
            segments.push_back(std::make_unique<BoosterFortuneWheelReward>(booster));
        }
    }
}

// The wait for a free spin

void FortuneWheelSystem::OnUpdate() {
    _time += Time::Delta();
    if (_time >= 1) {
        // Subtracting keeps the remainder: 1.25 becomes 0.25, so no time is lost. After a long
        // frame the clock catches up by one second per frame.
        _time -= 1;
        _currentDateTime += std::chrono::seconds(1);
    }
    if (DevelopmentBuild && Scene::Current().Keys.WasReleased(Key::N)) _currentDateTime += std::chrono::days(1);
}

Routine FortuneWheelSystem::UpdateTimer() {
    // Looks once a second for as long as the routine runs. The label never shows less than 0, and
    // once the wait is over the panel is refreshed so that the start button replaces the ad
    // button.
    for (;;) {
        co_await RealSeconds(1);
        const int left = RoundToEven(TimeToFreeSpin().count());
        screen->SetTimer(std::max(left, 0));
        if (left <= 0) RefreshPanel();
    }
}

std::chrono::duration<double> FortuneWheelSystem::TimeToFreeSpin() const {
    // With no earlier spin the wait is zero, which counts as ready.
    if (!lastScrollDate) return {};
    // A spin five hours ago leaves three of the eight hours, or 10800 seconds.
    return lastScrollDate->ToDateTime() + std::chrono::seconds(IntervalInSeconds) - _currentDateTime;
}

bool FortuneWheelSystem::IsFortuneWheelReady() const {
    return TimeToFreeSpin().count() <= 0;
}

void FortuneWheelSystem::SetLastScrollDate(const std::optional<SerializableDate>& date) {
    lastScrollDate = date;
    SerializableDate::Store(FortuneWheelDateSaveKey, date);
}

void FortuneWheelSystem::RefreshPanel() const {
    SwapStartButtonsActivity(IsFortuneWheelReady());
    SetStartButtonActive(IsFortuneWheelReady());
}

// True shows the normal start button and hides the ad button; false does the reverse.
void FortuneWheelSystem::SwapStartButtonsActivity(bool disableFreeButton) const {
    screen->StartButton().Object().SetActive(disableFreeButton);
    screen->StartFreeButton().Object().SetActive(!disableFreeButton);
}

void FortuneWheelSystem::SetStartButtonActive(bool value) const {
    ButtonExtensions::SetClickable(screen->StartButton(), value);
}

// A spin

void FortuneWheelSystem::OnAdButtonClick() {
    offer.Show([this] { StartRolling(); });
}

void FortuneWheelSystem::StartRolling() {
    Platform::Services().Analytics->LogEvent("Using Wheel Fortune");
    screen->BlockPanel().SetActive(true);
    // Shows the normal start button after an ad spin as well; UseUpSpin may then make it
    // unclickable.
    SwapStartButtonsActivity(true);
    UseUpSpin();
    offer.Cancel();

    const float from = WheelAngle();
    // The wheel turns by 1800 to 2159 degrees. From 90 with an extra turn of 200 it ends at 2090,
    // which is 290 within one turn.
    const float to = from + fullTurns + Random().Float(0, widestExtraTurn);
    // Stored before the turn begins, so a spin cut short can still be paid at the next start.
    Platform::Preferences().SetInt(owedSegmentKey, SegmentAt(WrapAngle(to)));

    const auto turn = [this](float angle) { screen->Wheel().SetLocalRotation(FromEuler({0, 0, angle})); };
    Tweens::Value(*this, from, to, rollDuration, turn).With(rollCurve).OnComplete([this] {
        // The prize follows two seconds after the wheel stops, and the block panel stays up until
        // then.
        After(payDelay, [this] { FinishRolling(); });
    });
}

void FortuneWheelSystem::UseUpSpin() {
    // An extra spin is taken first and leaves the wait as it is. Without one, this spin, free or
    // by ad, starts a new wait.
    const int extraSpins = Platform::Preferences().GetInt(extraSpinsKey);
    if (extraSpins > 0) {
        Platform::Preferences().SetInt(extraSpinsKey, extraSpins - 1);
        spintext->SetNumber(extraSpins - 1);
    } else {
        SetStartButtonActive(false);
        SetLastScrollDate(SerializableDate::FromDateTime(_currentDateTime));
    }
}

void FortuneWheelSystem::FinishRolling() {
    Pay(GetCurrentSegment());
    screen->BlockPanel().SetActive(false);
    screen->SetPanelActive(false);
}

void FortuneWheelSystem::PayInterruptedSpin() {
    const PreferenceStore& preferences = Platform::Preferences();
    // The default of -1 is no valid index, so GetSegment answers it with null.
    if (preferences.HasKey(owedSegmentKey)) Pay(GetSegment(preferences.GetInt(owedSegmentKey, -1)));
}

void FortuneWheelSystem::Pay(const FortuneWheelSegmentBase* segment) {
    // Null pays nothing, yet the key is still deleted, so an index outside the list is not tried
    // again at every start.
    if (segment != nullptr) segment->ReceiveReward();
    Platform::Preferences().DeleteKey(owedSegmentKey);
    Tornel::Bootstrap::SaveGame();
}

float FortuneWheelSystem::WheelAngle() const {
    return ToEuler(screen->Wheel().LocalRotation()).z;
}

int FortuneWheelSystem::SegmentAt(float wheelAngle) {
    // Adding half a segment makes the rounding down pick the nearest one: 290 becomes 312.5, then
    // 270, which is index 6. An angle of 350 becomes 372.5, then 360, and the remainder turns
    // index 8 into 0.
    const float segmentStart = MathExtensions::RoundFloor(wheelAngle + SegmentAngle / 2, SegmentAngle);
    return RoundToEven(segmentStart / SegmentAngle) % static_cast<int>(Prizes.size());
}

const FortuneWheelSegmentBase* FortuneWheelSystem::GetSegment(int index) const {
    // The stored index may come from an earlier run, so it is checked against the list before use.
    return index >= 0 && index < std::ssize(segments) ? segments[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace Cinder
