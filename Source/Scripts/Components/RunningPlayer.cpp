/*
 * Moves the walking body and shoves the helpers that its mover touches, once creation has
 * subscribed to the mover's hits.
 */
#include "Scripts/Components/RunningPlayer.h"

#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/DynamicBody.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Components/Helper.h"

namespace Cinder {
namespace {

constexpr float bumpSpeed = 2;

}  // namespace

Vec3 RunningPlayer::Velocity() const {
    return WalkController->Velocity();
}

void RunningPlayer::SetPosition(Vec3 position) {
    // The mover is off while the position is written, and ends up on even if it was off before.
    WalkController->SetEnabled(false);
    Player::SetPosition(position);
    WalkController->SetEnabled(true);
}

void RunningPlayer::OnCreate() {
    if (WalkController) WalkController->OnHit.Add(this, &RunningPlayer::BumpHelper);
}

void RunningPlayer::BumpHelper(Collider& touched) {
    const Helper* helper = touched.Object().Find<Helper>();
    if (helper == nullptr) return;
    // Normalizing takes the distance out of the shove, so its speed is 2 near or far.
    helper->PhysicsBody->SetVelocity(Normalized(helper->Position() - Position()) * bumpSpeed);
    helper->PhysicsBody->SetAngularVelocity(Vec3(0));
}

}  // namespace Cinder
