#pragma once

#include <vector>

#include "Engine/UI/Font.h"
#include "Engine/UI/Sprite.h"
#include "Scripts/Data/CharacteristicID.h"
#include "Tornel/UI/UIScreen.h"

namespace Cinder {

class Button;
class Image;
class Label;

enum class ItemReceiveMethod { Buy_Money = 0, Rewarded_Ad = 1 };

/// One item of a shop.
template <class T>
struct ShopItemUI {
    T ItemID{};
    Ref<Label> PriceText;
    Ref<Button> ItemButton;

    /// One mark for each level that can be bought.
    std::vector<Ref<SceneObject>> ImproveProgressParts;

    // The item's look as it was built, taken when the screen is registered.
    Ref<Image> ButtonImage;
    Sprite DefaultSprite;
    Font DefaultFontAsset;

    /// How it was last offered.
    ItemReceiveMethod CurrentReceiveMethod = ItemReceiveMethod::Buy_Money;
};

using CharacteristicItemUI = ShopItemUI<CharacteristicID>;

/// The panel of a shop that sells levels of characteristics.
class ImprovementsUIScreenBase : public Tornel::UIScreen {
public:
    std::vector<CharacteristicItemUI> Items;
    Ref<Button> CloseButton;

    /// Throws KeyNotFoundError for one that the shop does not sell.
    CharacteristicItemUI& GetItem(CharacteristicID characteristicID);

    void Subscribe() override;
};

class PlayerImprovementsUIScreen final : public ImprovementsUIScreenBase {
public:
    /// The hint on how to move, which would lie over the panel.
    Ref<SceneObject> _moveHelperContent;

    void Open() override;
};

}  // namespace Cinder
