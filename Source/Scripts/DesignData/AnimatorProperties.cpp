/*
 * Turns parameter names into Animator hashes, each computed at the first request and then kept.
 */
#include "Scripts/DesignData/AnimatorProperties.h"

#include "Engine/Animation/Animator.h"

namespace Cinder {
namespace {

int CachedHash(std::optional<int>& cache, const std::string& name) {
    // A name changed after this point keeps its old hash, so the names must be set before the
    // first request.
    if (!cache) cache = Animator::Hash(name);
    return *cache;
}

}  // namespace

int AnimatorProperties::SpeedHash() const {
    return CachedHash(speedHash, speedParamName);
}

int AnimatorProperties::AnimationSpeedHash() const {
    return CachedHash(animationSpeedHash, animationSpeedParamName);
}

int AnimatorProperties::SideMoveOffcetHash() const {
    return CachedHash(sideMoveOffcetHash, sideMoveOffcetParamName);
}

}  // namespace Cinder
