/*
 * Waits for Bootstrap's pre-start event, then offers the objects collected by Bootstrap and by
 * this component to each registered system.
 */
#include "Tornel/Installers/InjectionsInstaller.h"

#include "Tornel/Bootstrap.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder::Tornel {

void InjectionsInstaller::Process() {
    Bootstrap::GamePreStartEvent->Add(this, [this] { Inject(); });
}

void InjectionsInstaller::Inject() const {
    std::vector<Injectable*> objects = *Bootstrap::itemsToInject;
    objects.insert(objects.end(), itemsToInject.begin(), itemsToInject.end());
    Inject(Bootstrap::Systems(), objects);
}

void InjectionsInstaller::Inject(const std::vector<Ref<GameSystem>>& systems, const std::vector<Injectable*>& objects) {
    for (const Ref<GameSystem>& system : systems) {
        for (Injectable* object : objects) {
            // Checked at each offer, so objects ahead of the empty one have already reached the
            // first system when this throws.
            if (object == nullptr) throw NullReferenceError("An empty object was offered to injection");
            system->Offer(*object);
        }
    }
}

}  // namespace Cinder::Tornel
