#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Engine/Math/Math.h"
#include "Scripts/Data/CurrentControl.h"

namespace Cinder {

/// Watches the steered body for two faults of the city: being held fast while the stick pushes it, and being hidden
/// from the camera by scenery. It only reads the scene.
///
/// Of the frames of the game scene, it counts those in which the player can steer the body, whichever body is current:
/// input is not locked, and a press on the city where the body is drawn would reach the joystick's area at the back.
/// The pointer router is asked, as for a press, at the body's position on the screen (the runner's feet) and a thumb's
/// width (`Kit::TouchSize`) to either side, above and below it; the frame counts if any of the five reaches the area.
/// So a window, a dialog's backdrop, the consent form, the zone-complete panel, an ad or the no-network popup stops
/// the count, and so would a sheet drawn over the body; a shop's or an offer's sheet below it, which leaves the city
/// above to the stick, does not, nor do the heads-up display, its pointers, a button lying on the body, or the banner.
/// A body off the screen, as while the camera shows something else, does not count. It is asked where the body is
/// drawn, and not anywhere on the city, because both faults are what the player sees of the body. Both shares and the
/// worst counts are of counted frames alone.
///
/// A counted frame is *stalled* when
/// - the stick has been pushed at least half way, within 30 degrees of one direction, for longer than the body needs
///   to reach its speed (`settleSeconds` below) and to turn the engine round;
/// - the body stands in no spot where the game holds it or opens a shop: the hydrant's pad, the shops, the garage,
///   the monument, the helpers', the base's and the reward spot (a fire zone or open ground is fine);
/// - and over the last quarter second it has gone along the ground at under a fifth of its top speed. That is the
///   speed characteristic of the body times what its mover makes of a point of it (and the speed booster's
///   multiplier for the runner); while the runner sprays or speeds up again afterwards, his spraying speed.
///
/// A counted frame is *hidden* when scenery stands in front of more than half of the body: of fifteen points, at a
/// tenth, three, five, seven and nine tenths of its height up its middle and 0.6 of its half width to either side of
/// it across the view, at least eight have a drawn triangle of scenery on the line from the camera. Scenery is every
/// live model part that the city builds but those of its people (all that is animated), of cars and whatever else
/// physics or walking moves, and of fires. A roof that the game hides is not live; the bodies, the markers and the
/// interface are not the city's.
class BodyWatch {
public:
    /// Once after each frame.
    void OnFrame();

    /// Every frame that it has looked on, and those of them that it judged.
    int WatchedFrames() const { return watched; }
    int CountedFrames() const { return counted; }
    double StalledShare() const { return counted > 0 ? static_cast<double>(stalled) / counted : 0; }
    double HiddenShare() const { return counted > 0 ? static_cast<double>(hidden) / counted : 0; }

    /// The places where it happened most, worst first, one a line: the body, the spot rounded to a metre, how many
    /// frames, and what was in the way most often
    /// (for a hiding, each part that stood in front of a point, from the lowest point up).
    std::vector<std::string> WorstStalls(int count) const { return Worst(stalls, count); }
    std::vector<std::string> WorstHidings(int count) const { return Worst(hidings, count); }

    /// Set in the frame in which a place has been stalled or hidden in so many frames (half a second), so that it can
    /// be seen in a picture: "hidden" or "stalled", then the place as `WorstStalls` gives it. Empty in every other
    /// frame.
    const std::string& PlaceTurnedBad() const { return placeTurnedBad; }

    /// The most frames counted at any one place (its metre cell), so that one bad place shows however long the run.
    int WorstStalledFrames() const { return MostAtOnePlace(stalls); }
    int WorstHiddenFrames() const { return MostAtOnePlace(hidings); }

private:
    struct Place {
        int Frames = 0;
        std::map<std::string, int> Causes;
    };
    using Places = std::map<std::string, Place>;

    struct Sample {
        double Time = 0;
        Vec3 Position;
    };

    bool IsStalled(Vec3 position);
    std::string FindHider() const;
    /// Gives the place's name when this is its `framesTurningBad`th frame.
    static std::string Note(Places& places, CurrentControl body, Vec3 at, const std::string& cause);
    static std::vector<std::string> Worst(const Places& places, int count);
    static int MostAtOnePlace(const Places& places);

    int watched = 0;
    int counted = 0;
    int stalled = 0;
    int hidden = 0;
    Places stalls;
    Places hidings;
    std::string placeTurnedBad;

    CurrentControl lastBody{};
    std::deque<Sample> track;  // of the last quarter second or so
    double pushedSince = 0;
    Vec2 pushedToward{0};
    double sprayedUntil = -1000;
};

}  // namespace Cinder
