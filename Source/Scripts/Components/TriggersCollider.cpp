/*
 * Logs the event only while the key is absent, then stores and commits the key, so that later
 * entries, even after a restart, log nothing.
 */
#include "Scripts/Components/TriggersCollider.h"

#include "Engine/Scene/SceneObject.h"
#include "Platform/Platform.h"
#include "Platform/Services/AnalyticsClient.h"

namespace Cinder {

void TriggersCollider::OnTriggerEnter(SceneObject& other) {
    PreferenceStore& preferences = Platform::Preferences();
    if (preferences.HasKey(_key) || other.Tag != "Player") return;
    Platform::Services().Analytics->LogEvent("In_Building");
    preferences.SetInt(_key, 1);
    preferences.Commit();
}

}  // namespace Cinder
