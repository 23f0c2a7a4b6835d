/*
 * Stores and reads back two separate flags in the preferences, one for each tutorial.
 */
#include "Scripts/Data/DataStore.h"

#include "Platform/Platform.h"

namespace Cinder::DataStore {
namespace {

constexpr int done = 1;

}  // namespace

void SaveCarTutorial() {
    Platform::Preferences().SetInt(CAR_TUTORIAL, done);
}

void SaveCarExitTutorial() {
    Platform::Preferences().SetInt(CAR_EXIT_TUTORIAL, done);
}

bool IsComplitedCarTutorial() {
    // Only the exact value 1 counts as done; any other number means that the tutorial is still
    // open.
    return Platform::Preferences().GetInt(CAR_TUTORIAL) == done;
}

bool IsComplitedCarExitTutorial() {
    return Platform::Preferences().GetInt(CAR_EXIT_TUTORIAL) == done;
}

}  // namespace Cinder::DataStore
