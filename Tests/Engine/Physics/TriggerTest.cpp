/*
 * Moves a walker and other objects in and out of a trigger volume and checks which entries and
 * exits are reported, to whom and how often. The fixture sets a walker at the origin, inside the
 * volume. Each call of Next runs one frame and returns what the volume heard in it, so an empty
 * string means that nothing changed.
 */
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/DynamicBody.h"
#include "Support/TestScenery.h"

namespace Cinder {
namespace {

class TriggerTest : public SceneTest {
protected:
    static constexpr Vec3 outside{10, 0, 0};

    /// What the volume has been told after one more frame.
    std::string Next() {
        // Reports are made during the frame, and the exchange empties the record so that no report
        // is seen twice.
        RunFrames(1);
        return std::exchange(heard.Triggers, "");
    }

    SceneObject& volume = AddTrigger({-2, 0, -2}, {2, 2, 2}).Object();
    TouchRecorder& heard = volume.Add<TouchRecorder>();
    SceneObject& walker = scene.Create("Walker");
    CharacterMover& mover = walker.Add<CharacterMover>();
};

TEST_F(TriggerTest, BothHearOfTheEntryAndTheExitOnce) {
    auto& walkerHeard = walker.Add<TouchRecorder>();
    EXPECT_EQ(Next(), "+Walker ");
    EXPECT_EQ(Next(), "");
    walker.SetPosition(outside);
    EXPECT_EQ(Next(), "-Walker ");
    EXPECT_EQ(walkerHeard.Triggers, "+Box -Box ");
}

TEST_F(TriggerTest, SeesOnlyCharactersAndBodiesInTheOrderTheyWereMade) {
    AddGround();
    AddTrigger({-1, 0, -1}, {1, 1, 1});
    for (const char* name : {"Kinematic", "Dynamic"}) {
        SceneObject& object = scene.Create(name, {1, 1, 0});
        object.Add<SphereCollider>();
        object.Add<DynamicBody>().SetKinematic(object.Name == "Kinematic");
    }
    // Neither the ground nor the second trigger is named, though both touch the volume. The rest
    // appear in order of creation.
    EXPECT_EQ(Next(), "+Walker +Kinematic +Dynamic ");
}

TEST_F(TriggerTest, GoesByTheShapeAndNotItsBoundingBox) {
    volume.SetRotation(AngleAxis(45, Axis::Up));
    // Turned by 45 degrees, the volume's face is 2 from the centre along the diagonal. At 1.7 the
    // walker is 2.40 out, beyond the face plus its radius of 0.3; at 1.6 it is 2.26 out and
    // touches. The bounding box, reaching 2.83 along each axis, would hold both.
    walker.SetPosition({1.7f, 0, 1.7f});
    EXPECT_EQ(Next(), "");
    walker.SetPosition({1.6f, 0, 1.6f});
    EXPECT_EQ(Next(), "+Walker ");
}

TEST_F(TriggerTest, APairEndsSilentlyWithEitherObjectAndBeginsAnewWithIt) {
    Next();
    for (SceneObject* object : {&walker, &volume}) {
        object->SetActive(false);
        EXPECT_EQ(Next(), "");
        object->SetActive(true);
        EXPECT_EQ(Next(), "+Walker ");

        object->SetActive(false);
        // Off and on again with no frame between still breaks the pair: a new entry is reported,
        // but no exit.
        object->SetActive(true);
        EXPECT_EQ(Next(), "+Walker ") << "within one frame";
    }
    walker.Destroy();
    EXPECT_EQ(Next() + Next(), "");
}

TEST_F(TriggerTest, ABodyMovedWithItsControllerSwitchedOffExitsAsUsual) {
    const auto put = [this](Vec3 position) {
        // Switching off only the component, unlike the whole object, keeps the pair. A move within
        // the volume is therefore silent, and a move out of it reports an exit.
        mover.SetEnabled(false);
        walker.SetPosition(position);
        mover.SetEnabled(true);
    };
    Next();
    put({1, 0, 0});
    EXPECT_EQ(Next(), "");
    put(outside);
    EXPECT_EQ(Next(), "-Walker ");
}

TEST_F(TriggerTest, AVolumeThatIsMovedFindsAndLosesABodyThatStandsStill) {
    walker.SetPosition(outside);
    Next();
    // Only the volume moves here, so overlaps must be looked for even when no body has stirred.
    volume.SetPosition(outside);
    EXPECT_EQ(Next(), "+Walker ");
    volume.SetPosition({});
    EXPECT_EQ(Next(), "-Walker ");
}

TEST_F(TriggerTest, AnObjectDestroyedByOneReportGetsNoMore) {
    struct Pickup : Component {
        // The walker's entry comes first, as it was made first, and destroys the volume. The
        // second walker also stands inside but must not be told of an object already gone.
        void OnTriggerEnter(SceneObject& /*other*/) override { Object().Destroy(); }
    };
    volume.Add<Pickup>();
    SceneObject& second = scene.Create("Second", {1, 0, 0});
    second.Add<CharacterMover>();
    auto& secondHeard = second.Add<TouchRecorder>();
    RunFrames(3);
    EXPECT_EQ(secondHeard.Triggers, "");
}

}  // namespace
}  // namespace Cinder
