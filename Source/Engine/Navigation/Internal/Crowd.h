#pragma once

#include <DetourCrowd.h>

#include <memory>
#include <vector>

#include "Engine/Navigation/Internal/Surface.h"
#include "Engine/Scene/Scene.h"

namespace Cinder {

class NavAgent;

/// The scene's walkable surface and the agents on it.
class Crowd final : public SceneModule {
public:
    static Crowd& Current() { return Scene::Current().Module<Crowd>(); }

    /// Null before the first bake.
    Surface* Ground() const { return surface.get(); }
    void SetGround(std::unique_ptr<Surface> value);

    void Add(NavAgent& agent);
    void Remove(const NavAgent& agent);

    /// The agent has a new destination.
    void Redirect(const NavAgent& agent);

    /// The agent starts afresh, at rest, from where its object stands.
    void Reseat(const NavAgent& agent);

    void OnStep() override;

private:
    struct Member {
        NavAgent* Agent = nullptr;
        int Slot = -1;  ///< In Detour's crowd; none while it is off the surface.
        Vec3 Placed;    ///< Where the crowd last put its object.
        bool IsUnderWay = false;
    };

    Member* Find(const NavAgent& agent);
    void Unseat(Member& member);
    void Seat(Member& member);
    void FollowObject(Member& member);
    void Steer(Member& member);
    void MoveObject(Member& member);
    bool HasArrived(const Member& member) const;

    std::unique_ptr<Surface> surface;
    std::unique_ptr<dtCrowd> crowd;
    std::vector<Member> members;
};

}  // namespace Cinder
