#pragma once

#include <utility>

#include "Engine/Core/Event.h"
#include "Tornel/Patterns/MemberList.h"

namespace Cinder {

class TutorialStateSystemBase;

/// How far the player has come in the tutorial.
class TutorialData {
public:
    Event<TutorialStateSystemBase&> OnTutorialStateComplete;
    Event<> OnTutorialComplete;

    bool TutorialCompleteness() const { return tutorialCompleteness; }

    /// The next step to play; a stored one may lie beyond the last.
    int CurrentStateIndex() const { return currentStateIndex; }

    void CompleteState(TutorialStateSystemBase& state) {
        ++currentStateIndex;
        OnTutorialStateComplete.Raise(state);
    }

    void CompleteTutorial() {
        if (!std::exchange(tutorialCompleteness, true)) OnTutorialComplete.Raise();
    }

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("tutorialCompleteness", tutorialCompleteness);
        member("currentStateIndex", currentStateIndex, Tornel::CountRange);
    }

private:
    bool tutorialCompleteness = false;
    int currentStateIndex = 0;
};

}  // namespace Cinder
