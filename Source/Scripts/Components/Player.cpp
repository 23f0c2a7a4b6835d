/*
 * Gives controllable bodies a default way to be placed, which a subclass may override, and starts
 * or stops their jets together.
 */
#include "Scripts/Components/Player.h"

#include "Engine/Particles/ParticleEffect.h"

namespace Cinder {

void Player::SetPosition(Vec3 position) {
    Object().SetPosition(position);
}

void Player::PlayExtinguishers() {
    for (const auto& jet : Extinguishers) jet->Play();
}

void Player::StopExtinguishers() {
    for (const auto& jet : Extinguishers) jet->Stop();
}

}  // namespace Cinder
