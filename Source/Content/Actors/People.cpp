/*
 * Builds the templates of everyone on foot. Each factory reads its tuning once, when the template
 * is made, and hands back a function that assembles a copy: the rules component first, then the
 * model with its animator, then the parts that move it. Runner serves both looks of the player,
 * Townspeople serves both kinds of citizen, and AddWalker gives a navigation agent to those who
 * find their own way.
 */
#include <fmt/core.h>

#include "Content/Actors/ActorParts.h"
#include "Content/Actors/Actors.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/DynamicBody.h"
#include "Engine/Rendering/Models.h"
#include "Scripts/Components/Helper.h"
#include "Scripts/Components/RunningPeopleComponent.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/Components/SavedPeopleComponent.h"
#include "Scripts/DesignData/AnimatorProperties.h"
#include "Scripts/PhysicsLayers.h"

namespace Cinder::Actors {
namespace {

// Models are looked up as Person1 to Person6, so raising this number calls for a model with the
// next name.
constexpr int townspeopleModels = 6;
constexpr float personHeight = 1.6f;

// Builds the model before the animator is added. Callers also run this before AddJet, which needs
// the nozzle that comes with the model.
Animator& BuildPerson(const std::string& model, SceneObject& root) {
    Models::Build(model, root);
    return root.Add<Animator>("Person");
}

// Makes a new object for each body, so copies do not share their parameters.
std::shared_ptr<const AnimatorProperties> PersonParameters() {
    auto properties = std::make_shared<AnimatorProperties>();
    properties->speedParamName = "Speed";
    properties->animationSpeedParamName = "PlayRate";
    properties->UpLayerIndex = 1;
    return properties;
}

/// Lets it walk the city in a shape that the traffic waits for and the player passes through.
NavAgent& AddWalker(SceneObject& root) {
    auto& agent = root.Add<NavAgent>();
    auto& shape = root.Add<CapsuleCollider>();
    // Takes the agent's own radius, so the shape is as wide as the path finding assumes.
    shape.Radius = agent.Radius;
    shape.Height = personHeight;
    // Raised by half the height, 1.6 / 2 = 0.8, so the shape stands on the root's origin instead
    // of being centred on it.
    shape.Center = {0, personHeight / 2, 0};
    shape.IsYielding = true;
    root.Layer = PhysicsLayers::TrafficObstacle;
    return agent;
}

// Civilian and firefighters of every level share the same tuning and differ only in the model, so
// a new level changes the look and not the way he moves.
Template<Player> Runner(const std::string& model) {
    const AssetValue tuning = Tuning("runner");
    const float radius = Positive(tuning["radius"]);
    const float height = Positive(tuning["height"]);
    const float stepHeight = Positive(tuning["stepHeight"]);
    const float volume = tuning["stepsVolume"].Within(0.0f, 1.0f);

    // Captures plain numbers and the name by value, because the function runs long after this call
    // has returned. A wrong tuning value therefore shows up when the template is made, not at the
    // first spawn.
    return {model, [=](SceneObject& root) -> Player& {
                auto& runner = root.Add<RunningPlayer>();
                runner.AnimationRig = BuildPerson(model, root);
                runner.AnimatorProperties = PersonParameters();
                runner.Extinguishers = {AddJet(root)};

                // He aims with his whole body: the nozzle swings with the animation, which the rules must not feel.
                runner.ExtinguishingDirection = root.AddChild("Aim", {0, height / 2, 0});

                // The player is steered directly, so he gets a character mover where the others
                // get a navigation agent.
                auto& mover = root.Add<CharacterMover>();
                mover.Radius = radius;
                mover.Height = height;
                // Half the height up, like the aim point above, so that the feet are at the root's
                // origin.
                mover.Center = {0, height / 2, 0};
                mover.StepHeight = stepHeight;
                runner.WalkController = mover;
                // The same layer as the walkers, so traffic treats him as an obstacle too.
                root.Layer = PhysicsLayers::TrafficObstacle;

                MarkAsPlayer(runner, "Steps", volume);
                runner.AudioOnlyOnMove = true;
                return runner;
            }};
}

/// One template for each of the townspeople; `finish` completes each copy once it has its model.
template <class T, class Finisher>
std::vector<Template<T>> Townspeople(Finisher finish) {
    std::vector<Template<T>> people;
    for (int number = 1; number <= townspeopleModels; ++number) {
        const std::string model = fmt::format("Person{}", number);
        // `model` and `finish` are copied into each template, since both the loop's string and the
        // argument are gone by the time it runs.
        people.emplace_back(model, [=](SceneObject& root) -> T& {
            auto& person = root.Add<T>();
            person.AnimationRig = BuildPerson(model, root);
            // Comes last because a finisher may use AnimationRig, as that of TrappedPeople does.
            finish(person);
            return person;
        });
    }
    return people;
}

}  // namespace

Template<Player> Civilian() {
    return Runner("Civilian");
}

Template<Player> Firefighter(int level) {
    return Runner(fmt::format("Firefighter{}", level));
}

Template<Helper> HiredHelper(int level) {
    const std::string model = fmt::format("Helper{}", level);
    const AssetValue tuning = Tuning("helper");
    const float stoppingDistance = Positive(tuning["stoppingDistance"]);
    const float drag = tuning["drag"].Within(0.0f, 1.0f);

    return {model, [=](SceneObject& root) -> Helper& {
                auto& helper = root.Add<Helper>();
                helper.AnimationRig = BuildPerson(model, root);
                helper.AnimatorProperties = PersonParameters();
                helper.Extinguishers = {AddJet(root)};
                // Aims from the root itself, without the raised aim point that the runner has.
                helper.ExtinguishingDirection = root;
                helper.PathAgent = AddWalker(root);
                // Set after AddWalker, which leaves the agent with its default distance.
                helper.PathAgent->StoppingDistance = stoppingDistance;

                // The body only carries a nudge from the runner; the agent keeps it on the ground.
                auto& body = root.Add<DynamicBody>();
                // With gravity on, the body would pull against the agent, which already sets the
                // height.
                body.HasGravity = false;
                body.Drag = drag;
                helper.PhysicsBody = body;
                return helper;
            }};
}

std::vector<Template<RunningPeopleComponent>> RunningPeople() {
    const float speed = Positive(Tuning("townspeople")["runSpeed"]);
    // The speed is read once and shared by all the templates in the list.
    return Townspeople<RunningPeopleComponent>([speed](RunningPeopleComponent& person) {
        person.runBoolName = "Running";
        person.PathAgent = AddWalker(person.Object());
        person.PathAgent->Speed = speed;
    });
}

std::vector<Template<SavedPeopleComponent>> TrappedPeople() {
    return Townspeople<SavedPeopleComponent>([](SavedPeopleComponent& person) {
        person.RunTriggerName = "Run";
        person.RandomIdleTriggresNames = {"Cheer", "Dance"};
        // Adds three effects to each copy, in this order.
        for (const char* emoji : {"EmojiHeart", "EmojiStar", "EmojiSmile"}) {
            person.Emojies.push_back(ParticleEffect::TemplateOf(emoji));
        }
        // Fired once as the copy is built, so a trapped person starts out waving.
        person.AnimationRig->SetTrigger(Animator::Hash("Wave"));
    });
}

}  // namespace Cinder::Actors
