#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <vector>

#include "Engine/Physics/Internal/ColliderIndex.h"
#include "Engine/Physics/Internal/PairTracker.h"
#include "Engine/Scene/Scene.h"

namespace Cinder {

/// The scene's colliders and their simulation. Casts, characters and triggers work on the index; Bullet's world holds
/// only the dynamic bodies and what they can touch.
class PhysicsWorld final : public SceneModule {
public:
    PhysicsWorld();

    static PhysicsWorld& Current() { return Scene::Current().Module<PhysicsWorld>(); }

    uint64_t NextSerial() { return ++serial; }

    /// Reads the collider afresh and puts it into play, in place of what was there of it.
    void Add(PhysicsProxy& proxy);
    void Remove(PhysicsProxy& proxy);
    void NoteMoved(PhysicsProxy& proxy);

    /// With every collider where its object now stands.
    const ColliderIndex& Colliders();

    void OnStep() override;

private:
    void Follow(PhysicsProxy& proxy);
    void AddToSimulation(PhysicsProxy& proxy);
    void NoteContacts();
    void NoteOverlaps();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld simulation;

    ColliderIndex colliders;
    std::vector<PhysicsProxy*> movers;  // the characters and bodies
    std::vector<Ref<PhysicsProxy>> stale;
    PairTracker contacts;
    PairTracker overlaps;
    uint64_t serial = 0;
};

}  // namespace Cinder
