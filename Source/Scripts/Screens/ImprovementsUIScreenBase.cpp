/*
 * Finds shop items by ID and, on subscribing, notes each item's original look.
 */
#include "Scripts/Screens/ImprovementsUIScreenBase.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Cinder {

CharacteristicItemUI& ImprovementsUIScreenBase::GetItem(CharacteristicID characteristicID) {
    for (CharacteristicItemUI& item : Items) {
        if (item.ItemID == characteristicID) return item;
    }
    throw KeyNotFoundError();
}

void ImprovementsUIScreenBase::Subscribe() {
    for (CharacteristicItemUI& item : Items) {
        item.ButtonImage = item.ItemButton->Image();
        // Reads through ButtonImage, so that must be set first.
        item.DefaultSprite = item.ButtonImage->Sprite;
        item.DefaultFontAsset = item.PriceText->Font();
    }
}

void PlayerImprovementsUIScreen::Open() {
    _moveHelperContent->SetActive(false);
    // The qualified name runs the base version; a plain Open() would call this method again
    // without end.
    UIScreen::Open();
}

}  // namespace Cinder
