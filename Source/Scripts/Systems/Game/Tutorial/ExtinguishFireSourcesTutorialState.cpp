/*
 * Walks the list of fires with one index that only grows, listening to one burning source at a
 * time and completing the step when the index passes the end.
 */
#include "Scripts/Systems/Game/Tutorial/ExtinguishFireSourcesTutorialState.h"

#include "Scripts/Components/FireSourceComponent.h"

namespace Cinder {

void ExtinguishFireSourcesTutorialState::OnStateBegin() {
    ReportStart();
    _delayTween = After(hintDelay, [this] {
                      for (const auto& hint : _heplerMoves) hint->SetActive(true);
                  }).InRealTime();
    PointAtFirstBurning();
}

void ExtinguishFireSourcesTutorialState::OnSourceLiquidate() {
    fireSources[currentFireIndex++]->OnLiquidate.RemoveAll(this);
    PointAtFirstBurning();
}

void ExtinguishFireSourcesTutorialState::PointAtFirstBurning() {
    // Fires already out are skipped: with the second of three out, the index goes from 0 to 2.
    for (; currentFireIndex < fireSources.size(); ++currentFireIndex) {
        FireSourceComponent& source = *fireSources[currentFireIndex];
        if (source.FireLuquidated()) continue;
        source.OnLiquidate.Add(this, &ExtinguishFireSourcesTutorialState::OnSourceLiquidate);
        return ChangeTarget(source.Position() + Axis::Up * markerHeight);
    }
    // Otherwise the hints could still appear after fires that were put out within the first
    // second.
    _delayTween.Kill();
    ChangeTarget(std::nullopt);
    CompleteState();
}

}  // namespace Cinder
