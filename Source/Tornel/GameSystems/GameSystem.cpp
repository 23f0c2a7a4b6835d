/*
 * Answers for a system's concrete class through the record that AddSystem attached to it.
 */
#include "Tornel/GameSystems/GameSystem.h"

#include <algorithm>

namespace Cinder::Tornel {

bool GameSystem::Overrides(SystemCallback callback) const {
    return std::ranges::count(Info().Overridden, callback) > 0;
}

void GameSystem::Offer(Injectable& offered) {
    // The record's function casts to the concrete class, so fields listed by a derived ListMembers
    // are visited too.
    Info().Inject(*this, {offered});
}

const GameSystem::ClassInfo& GameSystem::Info() const {
    if (classInfo == nullptr) throw std::logic_error(TypeName(typeid(*this)) + " was not added with AddSystem");
    return *classInfo;
}

}  // namespace Cinder::Tornel
