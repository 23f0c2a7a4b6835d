/*
 * Hides interface objects in two ways: some move under an inactive holder put in their place,
 * others stay where they are while their images turn transparent.
 */
#include "Scripts/Tools/UIDisabler.h"

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"

namespace Cinder {

namespace {

constexpr const char* holderName = "DisabledUI";

SceneObject* HolderOf(const SceneObject& object) {
    return object.Parent() != nullptr && object.Parent()->Name == holderName ? object.Parent() : nullptr;
}

void Hide(SceneObject& object) {
    // An object already in a holder is left there, so repeated hiding does not nest holders.
    if (HolderOf(object) != nullptr) return;
    SceneObject& holder =
        (object.Parent() != nullptr ? *object.Parent() : Scene::Current().Root()).AddChild(holderName);
    holder.SetActive(false);
    object.SetParent(&holder);
}

void Show(SceneObject& object) {
    SceneObject* holder = HolderOf(object);
    if (holder == nullptr) return;
    // The object must leave before the holder is destroyed, or it would go with it.
    object.SetParent(holder->Parent());
    holder->Destroy();
    for (Image* image : object.FindAllBelow<Image>()) image->SetEnabled(true);
}

}  // namespace

void UIDisabler::SetUIActive(bool value) {
    *hidden = !value;
    for (const Ref<SceneObject>& object : objectsToDisable) value ? Show(*object) : Hide(*object);
    for (const Ref<SceneObject>& object : objectsToZeroAlfa) {
        for (Image* image : object->FindAllBelow<Image>()) image->SetAlpha(value ? 1 : 0);
    }
}

}  // namespace Cinder
