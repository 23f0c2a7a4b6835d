#pragma once

#include <vector>

#include "Tornel/Installers/Installer.h"

namespace Cinder::Tornel {

class GameSystem;
class Injectable;

/// Hands the shared objects to the registered systems, once every installer has run.
class InjectionsInstaller final : public Installer {
public:
    /// Offered after Bootstrap's. They must outlive the systems.
    std::vector<Injectable*> itemsToInject;

    int Order() const override { return 100; }
    void Process() override;

    /// Each field ends up with the last of the objects that its type accepts.
    static void Inject(const std::vector<Ref<GameSystem>>& systems, const std::vector<Injectable*>& objects);

private:
    void Inject() const;
};

}  // namespace Cinder::Tornel
