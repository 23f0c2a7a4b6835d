#pragma once

/// What the player has learnt about changing bodies, kept in the preference store beside the player record.
namespace Cinder::DataStore {

inline constexpr const char* CAR_TUTORIAL = "CAR_TUTORIAL";
inline constexpr const char* CAR_EXIT_TUTORIAL = "CAR_EXIT_TUTORIAL";

void SaveCarTutorial();
void SaveCarExitTutorial();
bool IsComplitedCarTutorial();
bool IsComplitedCarExitTutorial();

}  // namespace Cinder::DataStore
