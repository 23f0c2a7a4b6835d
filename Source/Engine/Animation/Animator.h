#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationSet.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

/// Moves the joints of the model on its object by a set of `Assets/Animations`. Setting a parameter that the set
/// lacks does nothing, and reading one gives zero. Out of the main camera's view the joints stand still.
class Animator : public Component {
public:
    /// The id of a parameter.
    static constexpr int Hash(std::string_view name) {
        uint32_t hash = 2166136261U;
        for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619U;
        return static_cast<int>(hash);
    }

    /// `setName` is that of the asset, such as "Person"; an unknown or wrong one throws AssetError. The joints are
    /// looked for, by name, below the object once it is built; those that the model lacks are skipped.
    explicit Animator(std::string_view setName);
    explicit Animator(std::shared_ptr<const AnimationSet> animations);

    void SetFloat(int parameter, float value);
    float GetFloat(int parameter) const;
    void SetBool(int parameter, bool value);
    bool GetBool(int parameter) const;

    /// Enters the states that this trigger leads to.
    void SetTrigger(int parameter);

    /// How much a layer, 0..1, overrides those below it on the joints that it moves. A layer that the set lacks
    /// throws std::out_of_range.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    /// The name of the state that a layer is in, or is fading to.
    std::string_view StateName(int layer = 0) const;

    void OnCreate() override;

private:
    struct Joint {
        Ref<SceneObject> Object;
        Pose Rest;
        JointPose Shown;
    };

    struct Layer {
        float Weight = 1;
        size_t State = 0;
        double FadeEndsAt = 0;
        std::vector<JointPose> Latest;    // what it last gave each joint
        std::vector<JointPose> FadeFrom;  // the same when its state last changed
    };

    void OnLateFrame() override;

    bool IsInView() const;
    void Enter(Layer& layer, size_t state) const;
    void AdvanceClips();
    JointPose Sample(const AnimationState& state, size_t joint) const;
    void Mix(Layer& layer, const AnimationLayer& definition);

    std::shared_ptr<const AnimationSet> set;
    std::vector<float> parameters;
    std::vector<float> phases;  // of each clip, 0..1
    std::vector<Layer> layers;
    std::vector<Joint> joints;
};

}  // namespace Cinder
