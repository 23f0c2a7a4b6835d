#include "Scripts/Components/UIPointer.h"

namespace Cinder {

void UIPointer::PlaceAt(float distance) {
    const Vec3 place(Pointer->Object().LocalPosition().x, distance, 0);
    Pointer->Object().SetLocalPosition(place);
    PointerImage->Object().SetLocalPosition(place);
    PointerImage->Object().SetRotation(Quat());
}

void UIPointer::Fade(bool visible) {
    constexpr float fadeSeconds = 1;
    for (const Ref<Image>& image : Images) image->FadeTo(visible ? 1 : 0, fadeSeconds);
}

}  // namespace Cinder
