/*
 * Runs a freed person along the move points, one leg after another, and lets the body idle at the
 * end. The icon, the emoji and the count of saved people come as the run begins and don't wait for
 * it to finish. At the start, entries already marked as completed skip the run and are only
 * placed.
 */
#include "Scripts/Systems/Game/Zones/SavedPeoplesHandleSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/SavedPeopleComponent.h"
#include "Scripts/Components/SavedPeoplesZoneComponent.h"
#include "Scripts/Screens/PointersUIScreen.h"

namespace Cinder {
namespace {

void BeginIdling(SavedPeopleComponent& person) {
    person.AnimationRig->SetTrigger(Animator::Hash(Random().Pick(person.RandomIdleTriggresNames)));
}

void PutInSafety(const FireSourcesLockedPeople& lockedPeople) {
    SavedPeopleComponent& person = *lockedPeople.SavedPeopleComponent;
    // Without move points the person stays in place and just idles.
    if (!lockedPeople.MovePoints.empty()) person.Object().SetPosition(lockedPeople.MovePoints.back());
    BeginIdling(person);
}

}  // namespace

void SavedPeoplesHandleSystem::OnInit() {
    for (SavedPeoplesZoneComponent* zone : Scene::Current().FindAll<SavedPeoplesZoneComponent>()) {
        zone->OnPeopleBecameFree.Add(this, &SavedPeoplesHandleSystem::MovePeople);
        for (const FireSourcesLockedPeople& lockedPeople : zone->FireSourcesLockedPeoples) {
            if (lockedPeople.Completed) PutInSafety(lockedPeople);
        }
    }
}

void SavedPeoplesHandleSystem::MovePeople(FireSourcesLockedPeople& lockedPeople) {
    SavedPeopleComponent& person = *lockedPeople.SavedPeopleComponent;
    SceneObject& body = person.Object();
    person.AnimationRig->SetTrigger(Animator::Hash(person.RunTriggerName));

    Sequence escape(body);
    // The whole sequence is built before the body moves, so the start of each leg is carried along
    // here; the body's own position would give the first start for every leg.
    Vec3 from = body.Position();
    for (const Vec3& to : lockedPeople.MovePoints) {
        // The height difference is left out, so the body stays upright on a climbing leg.
        const Quat heading = LookRotation({to.x - from.x, 0, to.z - from.z});
        // Called, not appended, so the turn plays during the leg and adds no time to it.
        escape.AppendCall([&body, heading] { Tweens::Rotate(body, heading, turnDuration); });
        // At a speed of 1, a leg of length 3 lasts 3 seconds, and the curve only shifts the pace
        // within it.
        escape.Append(Tweens::Move(body, to, glm::distance(from, to) / runSpeed).With(moveCurve));
        from = to;
    }
    escape.AppendCall([&person] { BeginIdling(person); });

    CreateEmojies(person, Vec2(Camera::Main().WorldToScreen(body.Position())));
    PlayerData->StatisticsInfo.IncreaseSavedPeople();
}

void SavedPeoplesHandleSystem::CreateEmojies(SavedPeopleComponent& savedPeople, Vec2 screenPosition) {
    const Vec3 start(screenPosition, 0);
    SceneObject& icon = plusOneIconTemplate.Spawn({.Parent = &screen->Object(), .Position = start, .Rotation = Quat()});
    Tweens::Scale(icon, Vec3(1), iconDuration);
    Tweens::Move(icon, start + iconRise, iconDuration).OnComplete([&icon] { icon.Destroy(); });

    Random()
        .Pick(savedPeople.Emojies)
        .Spawn({.Parent = &savedPeople.Object(), .Position = savedPeople.Position() + emojiOffset, .Rotation = Quat()});
}

}  // namespace Cinder
