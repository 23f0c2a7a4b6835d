/*
 * Keeps the scene's colliders in an index and mirrors bodies and obstacles in Bullet. Moves are
 * only noted when they happen and are caught up in one go when Colliders() is called. A step first
 * catches up, then hands the bodies their state, runs Bullet, reads the result back and gathers
 * the touching and overlapping pairs. It reports them last, since the callbacks run component
 * code.
 */
#include "Engine/Physics/Internal/PhysicsWorld.h"

#include <algorithm>

#include "Engine/Physics/Internal/SimulatedBody.h"

namespace Cinder {
namespace {

constexpr int obstacleGroup = 1;
constexpr int bodyGroup = 2;
constexpr size_t usualMovers = 128;

/// Bullet's own pools are made for thousands of bodies; should these run out, it allocates.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

PhysicsProxy& ProxyOf(const btCollisionObject& object) {
    return *static_cast<PhysicsProxy*>(object.getUserPointer());
}

}  // namespace

// The simulation holds pointers to the four objects declared before it, so that order of
// declaration matters.
PhysicsWorld::PhysicsWorld()
    : configuration(SmallPools()),
      dispatcher(&configuration),
      simulation(&dispatcher, &broadphase, &solver, &configuration),
      contacts(&Component::OnContactBegin, &Component::OnContactEnd),
      overlaps(&Component::OnTriggerEnter, &Component::OnTriggerExit) {
    // Bullet then refreshes the bounds of active objects only; Follow does it for obstacles, which
    // are set asleep.
    simulation.setForceUpdateAllAabbs(false);

    // The broadphase finds its pairs in an order that depends on addresses.
    simulation.getDispatchInfo().m_deterministicOverlappingPairs = true;
    stale.reserve(usualMovers);
}

void PhysicsWorld::Add(PhysicsProxy& proxy) {
    Remove(proxy);
    proxy.Role = RoleOf(proxy.Owner);
    proxy.Yields = proxy.Owner.IsYielding;
    proxy.Shape.Set(proxy.Owner.WorldSolid());
    // Scaled to nothing, it stays out of the index until Follow finds that it has a size again.
    if (proxy.Shape.Geometry().IsEmpty()) return;

    colliders.Add(proxy);
    if (proxy.Role != ColliderRole::Scenery && proxy.Role != ColliderRole::Trigger) movers.push_back(&proxy);
    AddToSimulation(proxy);
}

void PhysicsWorld::AddToSimulation(PhysicsProxy& proxy) {
    if (proxy.Role == ColliderRole::Dynamic) {
        proxy.Body = std::make_unique<SimulatedBody>(proxy, colliders);
        // A yielding body gets mask 0 and meets nothing in Bullet; the others get 2 | 1 = 3 and
        // meet bodies and obstacles.
        simulation.addRigidBody(&proxy.Body->Bullet(), bodyGroup, proxy.Yields ? 0 : bodyGroup | obstacleGroup);
        return;
    }
    if (proxy.Yields || proxy.Role == ColliderRole::Trigger || proxy.Role == ColliderRole::Character) return;

    proxy.Obstacle = std::make_unique<btCollisionObject>();
    btCollisionObject& obstacle = *proxy.Obstacle;
    obstacle.setCollisionShape(&proxy.Shape.Bullet());
    obstacle.setWorldTransform(proxy.Shape.Placement());
    obstacle.setFriction(proxy.Owner.Friction);
    obstacle.setUserPointer(&proxy);
    obstacle.setActivationState(ISLAND_SLEEPING);
    // Bullet still finds its contacts, so they are noted, but they push nothing.
    if (proxy.Role == ColliderRole::Kinematic) {
        obstacle.setCollisionFlags(obstacle.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    simulation.addCollisionObject(&obstacle, obstacleGroup, bodyGroup);
}

// Has to run before a listed proxy is destroyed, as movers and Bullet hold plain pointers to it.
// Body and obstacle leave the simulation before they are freed.
void PhysicsWorld::Remove(PhysicsProxy& proxy) {
    if (!proxy.Listed) return;
    colliders.Remove(proxy);
    std::erase(movers, &proxy);
    if (proxy.Body) simulation.removeRigidBody(&proxy.Body->Bullet());
    if (proxy.Obstacle) simulation.removeCollisionObject(proxy.Obstacle.get());
    proxy.Body.reset();
    proxy.Obstacle.reset();
}

void PhysicsWorld::NoteMoved(PhysicsProxy& proxy) {
    // The flag keeps a proxy from being listed twice, however often it moves.
    if (!std::exchange(proxy.IsStale, true)) stale.emplace_back(proxy);
}

const ColliderIndex& PhysicsWorld::Colliders() {
    for (const Ref<PhysicsProxy>& proxy : stale) {
        if (!proxy) continue;
        proxy->IsStale = false;
        if (proxy->Owner.IsLive()) Follow(*proxy);
    }
    stale.clear();
    return colliders;
}

void PhysicsWorld::Follow(PhysicsProxy& proxy) {
    const Solid solid = proxy.Owner.WorldSolid();
    // A new size alters a body's inertia, so everything is built anew; a mere move keeps the
    // Bullet objects.
    if (!proxy.Listed || !proxy.Shape.HasSizeOf(solid)) {
        Add(proxy);
        return;
    }
    proxy.Shape.Set(solid);
    colliders.Update(proxy);
    if (proxy.Obstacle) {
        proxy.Obstacle->setWorldTransform(proxy.Shape.Placement());
        simulation.updateSingleAabb(proxy.Obstacle.get());
    }
}

void PhysicsWorld::OnStep() {
    Colliders();
    for (PhysicsProxy* mover : movers) {
        if (mover->Body) mover->Body->BeforeStep();
    }
    // With 0 substeps allowed, Bullet makes one step of exactly this length.
    simulation.stepSimulation(Time::Step, 0);
    for (PhysicsProxy* mover : movers) {
        if (mover->Body) mover->Body->AfterStep();
    }

    NoteContacts();
    NoteOverlaps();
    contacts.Report();
    overlaps.Report();
}

void PhysicsWorld::NoteContacts() {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Two whose bounds merely overlap can have a manifold without contact points.
        if (manifold.getNumContacts() > 0) contacts.Note(ProxyOf(*manifold.getBody0()), ProxyOf(*manifold.getBody1()));
    }
}

void PhysicsWorld::NoteOverlaps() {
    // This comes before the loop, as Follow may change movers.
    const ColliderIndex& index = Colliders();
    for (PhysicsProxy* mover : movers) {
        index.ForEachTriggerIn(mover->Shape.Geometry().Enclosure(), [&](PhysicsProxy& trigger) {
            if (trigger.Shape.Overlaps(mover->Shape)) overlaps.Note(trigger, *mover);
        });
    }
}

}  // namespace Cinder
