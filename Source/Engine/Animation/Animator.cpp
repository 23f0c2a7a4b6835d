/*
 * Turns parameters, triggers and clip phases into joint transforms, once a frame. The constructor
 * sizes its arrays to match the shared set, so one index serves both, and OnCreate binds the
 * joints to scene objects. Setters called in between change parameters, or switch a layer's state
 * through Enter; OnLateFrame then advances the clips, mixes the layers from first to last and
 * writes the result to the objects.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Random.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/AssetShelf.h"

namespace Cinder {
namespace {

/// Holds a figure and its shadow.
constexpr float viewMargin = 2.5f;

/// Starts each figure at another point of its loops, so that a crowd does not move as one.
struct StartPhases : SceneModule {
    RandomStream Stream;
};

}  // namespace

Animator::Animator(std::string_view setName) : Animator(AssetShelf<AnimationSet>::Get("Animations", setName)) {}

Animator::Animator(std::shared_ptr<const AnimationSet> animations) : set(std::move(animations)) {
    for (const AnimationSet::Parameter& parameter : set->Parameters) parameters.push_back(parameter.Initial);
    // The random number is drawn once, so all clips of one figure start at the same phase while
    // figures differ.
    phases.assign(set->Clips.size(), Scene::Current().Module<StartPhases>().Stream.Float());
    const std::vector<JointPose> rest(set->Joints.size());
    for (const AnimationLayer& layer : set->Layers) {
        layers.push_back({.Weight = layer.Weight, .Latest = rest, .FadeFrom = rest});
    }
}

void Animator::OnCreate() {
    for (const std::string& name : set->Joints) {
        Joint& joint = joints.emplace_back();
        // A joint that isn't found still takes its place in the list, because the set's tracks and
        // layers refer to joints by index.
        joint.Object = Object().FindChild(name);
        if (joint.Object) joint.Rest = {joint.Object->LocalPosition(), joint.Object->LocalRotation()};
    }
}

void Animator::SetFloat(int parameter, float value) {
    // A value that is not finite becomes 0, since a NaN used as a rate would stay in the clip's
    // phase for good.
    if (const auto index = set->FindParameter(parameter)) parameters[*index] = std::isfinite(value) ? value : 0;
}

float Animator::GetFloat(int parameter) const {
    const auto index = set->FindParameter(parameter);
    return index ? parameters[*index] : 0;
}

void Animator::SetBool(int parameter, bool value) {
    const auto index = set->FindParameter(parameter);
    // Only a real change gets past here, so setting true every frame doesn't enter the state again
    // after a trigger has led elsewhere.
    if (!index || GetBool(parameter) == value) return;
    parameters[*index] = value ? 1 : 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::vector<AnimationState>& states = set->Layers[i].States;
        for (size_t state = 0; state < states.size(); ++state) {
            if (states[state].WhileParameter != index) continue;
            // Clearing sends back to state 0 only a layer that is still in this state; one that
            // has moved on keeps its state.
            if (value || layers[i].State == state) Enter(layers[i], value ? state : 0);
        }
    }
}

bool Animator::GetBool(int parameter) const {
    return GetFloat(parameter) != 0;
}

void Animator::SetTrigger(int parameter) {
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::vector<AnimationState>& states = set->Layers[i].States;
        for (size_t state = 0; state < states.size(); ++state) {
            if (states[state].Trigger == parameter) Enter(layers[i], state);
        }
    }
}

void Animator::SetLayerWeight(int layer, float weight) {
    layers.at(layer).Weight = Clamp01(weight);
}

float Animator::LayerWeight(int layer) const {
    return layers.at(layer).Weight;
}

std::string_view Animator::StateName(int layer) const {
    return set->Layers.at(layer).States[layers.at(layer).State].Name;
}

void Animator::Enter(Layer& layer, size_t state) const {
    if (layer.State == state) return;
    layer.State = state;
    // The fade starts from the layer's last mixed pose, not from the old state's clip, so a change
    // in the middle of a fade causes no jump.
    layer.FadeFrom = layer.Latest;
    layer.FadeEndsAt = Time::Now() + set->FadeSeconds;
}

void Animator::OnLateFrame() {
    // Out of view the phases stand still, but fades end at a fixed time and so run out meanwhile.
    if (!IsInView()) return;
    AdvanceClips();
    for (Joint& joint : joints) joint.Shown = {};
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].Weight > 0) Mix(layers[i], set->Layers[i]);
    }
    for (const Joint& joint : joints) {
        if (!joint.Object) continue;
        joint.Object->SetLocalPosition(joint.Rest.Position + joint.Shown.Move);
        joint.Object->SetLocalRotation(joint.Rest.Rotation * FromEuler(joint.Shown.Turn));
    }
}

bool Animator::IsInView() const {
    const Camera* camera = Camera::FindMain();
    return camera == nullptr || camera->View().Touches({Position(), Vec3(viewMargin)});
}

void Animator::AdvanceClips() {
    for (size_t i = 0; i < phases.size(); ++i) {
        const AnimationClip& clip = set->Clips[i];
        const float rate = clip.RateParameter ? parameters[*clip.RateParameter] : 1;
        // The fraction also wraps backward motion: phase 0.1 with a step of -0.3 gives 0.8.
        phases[i] = glm::fract(phases[i] + Time::Delta() * rate / clip.Seconds);
    }
}

JointPose Animator::Sample(const AnimationState& state, size_t joint) const {
    const JointPose pose = set->Clips[state.Clip].Sample(joint, phases[state.Clip]);
    const float blend = state.BlendParameter ? parameters[*state.BlendParameter] : 0;
    return blend > 0 ? Lerp(pose, set->Clips[state.BlendClip].Sample(joint, phases[state.BlendClip]), blend) : pose;
}

void Animator::Mix(Layer& layer, const AnimationLayer& definition) {
    const float fadeLeft = static_cast<float>(layer.FadeEndsAt - Time::Now()) / set->FadeSeconds;
    // With a fade of 0.2 s and 0.05 s left, fadeLeft is 0.25 and the eased fade about 0.84. Once
    // the time has passed, smoothstep holds it at 1.
    const float fade = glm::smoothstep(0.0f, 1.0f, 1 - fadeLeft);
    for (const size_t joint : definition.Joints) {
        layer.Latest[joint] = Lerp(layer.FadeFrom[joint], Sample(definition.States[layer.State], joint), fade);
        joints[joint].Shown = Lerp(joints[joint].Shown, layer.Latest[joint], layer.Weight);
    }
}

}  // namespace Cinder
