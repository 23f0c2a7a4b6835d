/*
 * Builds the shop sheets and the fold-out row of buttons beside them, and hands their widgets to
 * the screen components that run them. The firefighter's and the garage's cards come from the
 * design file through FillCharacteristicShop; the helpers' two are fixed in code. All cards go
 * through AddCard, which shares out the width of the sheet by their number. Nothing here reacts to
 * a purchase: the builders only fill the fields of the screens.
 */
#include "Content/Interface/ShopScreens.h"

#include "Content/Interface/Kit.h"
#include "Content/Interface/ScreenCanvas.h"
#include "Engine/Core/Asset.h"
#include "Scripts/DesignData/ReadEnum.h"
#include "Scripts/Screens/GarageImprovementsUIScreen.h"
#include "Scripts/Screens/HelpersImprovementsUIScreen.h"
#include "Scripts/Screens/UpgradeButtonsScreen.h"

namespace Cinder {
namespace {

using namespace Kit;

constexpr Vec2 sheetSize{1050, 510};
constexpr float cardHeight = 410;
constexpr float cardGap = 12;
constexpr float sheetPadding = 26;
// Bounds the level count read from the design file. In a shop of three cards, 16 levels still
// leave each mark about 14 wide.
constexpr int mostLevels = 16;

/// A sheet rises from the bottom of the screen and leaves the city above it to the joystick.
SceneObject& AddSheet(Parent screen, std::string_view title) {
    // Offsets go to the middle of a panel, so half the height is added to rest the lower edge on
    // top of the banner's space.
    SceneObject& sheet = AddPanel(screen, At(Anchors::Bottom, {0, BannerHeight + sheetSize.y / 2}, sheetSize)).Object();
    // The title must remain the first label made in the sheet, as BuildHelpersShop searches for
    // it.
    AddLabel(AddPanel(sheet, At(Anchors::Top, {0, -8}, {620, 110}), "Ribbon"),
             {.Text = title, .Place = At({0, 4}, {500, 80}), .Size = 56});
    PopIn(sheet);
    return sheet;
}

Button& AddSheetCloseButton(SceneObject& sheet) {
    Button& close = AddCloseButton(sheet);
    close.Object().Get<UiRect>().SetOffset({-62, 6});
    return close;
}

// Index counts from zero and stays below Count. Count divides the width of the sheet, so it must
// be at least 1.
struct CardSpec {
    std::string Title;
    std::string Icon;
    int Index = 0;
    int Count = 1;
};

// Refers to objects that the scene holds. Width is passed on because the row of level marks has to
// fit inside the card.
struct Card {
    SceneObject& Root;
    TextButton Price;
    float Width;
};

Card AddCard(SceneObject& sheet, const CardSpec& spec) {
    const auto count = static_cast<float>(spec.Count);
    // Count cards have one gap fewer than their number, so one gap is added before dividing. Two
    // cards get a pitch of 1010 / 2 = 505 and a width of 493.
    const float pitch = (sheetSize.x - 2 * sheetPadding + cardGap) / count;
    const float width = pitch - cardGap;
    // Centres the row on the sheet: two cards stand at -252.5 and 252.5, three at -336.7, 0 and
    // 336.7.
    const float x = (static_cast<float>(spec.Index) - (count - 1) / 2) * pitch;
    SceneObject& card = AddPanel(sheet, At({x, -20}, {width, cardHeight}), "Card").Object();
    AddLabel(
        card,
        {.Text = spec.Title, .Place = At(Anchors::Top, {0, -40}, {width - 26, 52}), .Size = 38, .Font = Fonts::Dark()});
    AddIcon(card, spec.Icon, At({0, 68}, Vec2(140)));
    // The width is capped at 340, which two cards reach; with three the button is about 307 wide.
    const TextButton price =
        AddButton(card, {.Name = spec.Title,
                         .Icon = "Coin",
                         .Place = At(Anchors::Bottom, {0, 80}, {std::min(width - 18, 340.0f), TouchSize}),
                         .TextSize = 50});
    return {card, price, width};
}

/// A row of hollows, each holding a mark that is switched on when its level is bought.
std::vector<Ref<SceneObject>> AddLevelMarks(const Card& card, int levels) {
    // Divides by the number of levels, which the caller keeps at 1 or more. Five levels on a card
    // 324.7 wide give a pitch of 57.7, with the marks from two pitches left of the middle to two
    // right of it.
    const float pitch = (card.Width - 36) / static_cast<float>(levels);
    std::vector<Ref<SceneObject>> marks;
    for (int i = 0; i < levels; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(levels - 1) / 2) * pitch;
        const Image& hollow = AddIcon(card.Root, "Rounded", At({x, -30}, {pitch - 4, 28}), Rgb(0xd9dfec));
        // Only the mark is switched off; its hollow remains visible and shows how many levels
        // there are.
        marks.emplace_back(AddIcon(hollow, "Rounded", FillParent(), Colors::Orange).Object())->SetActive(false);
    }
    return marks;
}

/// Returns the sheet.
SceneObject& FillCharacteristicShop(ImprovementsUIScreenBase& screen, const AssetValue& shop) {
    SceneObject& sheet = AddSheet(*screen.screen, shop["Title"].As<std::string>());
    // Read into a vector first, as the width of even the first card depends on how many there are.
    const std::vector<AssetValue> items = shop["Items"].Items();
    for (int index = 0; const AssetValue& item : items) {
        const Card card = AddCard(sheet, {.Title = item["Title"].As<std::string>(),
                                          .Icon = item["Icon"].As<std::string>(),
                                          .Index = index++,
                                          .Count = static_cast<int>(items.size())});
        // Items keep the order of the design file. ReadEnum turns the characteristic's name into
        // its id, so a name in the file has to match the enum.
        screen.Items.push_back({.ItemID = ReadEnum<CharacteristicID>(item["Characteristic"]),
                                .PriceText = card.Price.Text,
                                .ItemButton = card.Price.Button,
                                .ImproveProgressParts = AddLevelMarks(card, item["Levels"].Within(1, mostLevels))});
    }
    screen.CloseButton = AddSheetCloseButton(sheet);
    return sheet;
}

GarageImprovementsUIScreen& BuildGarage(const AssetValue& shop) {
    auto& screen = AddScreen<GarageImprovementsUIScreen>(Depth::Sheets, Opens::OnRequest);
    // Belongs to the screen and not to the sheet, so it does not depend on the sheet being active.
    const TextButton buy =
        AddButton(*screen.screen, {.Name = "BuyEngine", .Icon = "Coin", .Place = {.Size = {330, 150}}});
    Pulse(buy.Button);
    // The garage alone uses the returned sheet, which it keeps together with the purchase button.
    screen.TransportDataPanel = {
        .ImprovementsPanel = FillCharacteristicShop(screen, shop), .BuyButton = buy.Button, .BuyButtonText = buy.Text};
    return screen;
}

HelpersImprovementsUIScreen& BuildHelpersShop() {
    auto& screen = AddScreen<HelpersImprovementsUIScreen>(Depth::Sheets, Opens::OnRequest);
    SceneObject& sheet = AddSheet(*screen.screen, "HELPERS");
    // Taken before the cards are added, while the title is the sheet's only label. The counter is
    // thus written over the heading "HELPERS".
    screen.HelpersCounterText = sheet.FindBelow<Label>();

    const Card hire = AddCard(sheet, {.Title = "HIRE", .Icon = "Helper", .Index = 0, .Count = 2});
    const Card train = AddCard(sheet, {.Title = "TRAIN", .Icon = "Helper", .Index = 1, .Count = 2});
    AddIcon(hire.Root, "Plus", At({84, 20}, Vec2(84)));
    AddIcon(train.Root, "Upgrade", At({84, 20}, Vec2(84)));
    screen.BuyHelperButton = hire.Price.Button;
    screen.BuyingPriceText = hire.Price.Text;
    screen.ImproveHelperButton = train.Price.Button;
    screen.ImprovingPriceText = train.Price.Text;
    screen.CloseButton = AddSheetCloseButton(sheet);
    return screen;
}

// The shop buttons lie to the left of the main one, at one, two and three pitches, with 16 between
// neighbours. They hang under the fold-out, and the main button beside it, so that folding them
// away leaves the main button in view.
UpgradeButtonsScreen& BuildShortcuts() {
    constexpr float pitch = TouchSize + 16;
    SceneObject& canvas = Canvas::Create("ShopShortcuts", {.SortOrder = Depth::SideButtons}).Object();
    SceneObject& column = AddGroup(canvas, "Column", At(SideButton::Upgrade));
    SceneObject& foldOut = AddGroup(column, "FoldOut");
    const auto shortcut = [&](std::string_view icon, float place) -> Button& {
        return AddRoundButton(foldOut, {.Name = icon, .Icon = icon, .Place = At({-place * pitch, 0}, Vec2(TouchSize))});
    };

    auto& shortcuts = canvas.Add<UpgradeButtonsScreen>();
    shortcuts._playerUpgradeButton = shortcut("Helmet", 1);
    shortcuts._carUpgradeButton = shortcut("Engine", 2);
    shortcuts._assistensButton = shortcut("Helper", 3);
    shortcuts._upgradeButton =
        AddRoundButton(column, {.Name = "Shops", .Icon = "Upgrade", .Color = ButtonColor::Orange});
    shortcuts._buttonsPanel = foldOut;
    PopIn(foldOut);
    // Starts folded.
    foldOut.SetActive(false);
    return shortcuts;
}

}  // namespace

ShopScreens BuildShopScreens(SceneObject& moveHint) {
    const AssetValue shops = Assets::Load("Design/Shops.json");
    auto& firefighter = AddScreen<PlayerImprovementsUIScreen>(Depth::Sheets, Opens::OnRequest);
    firefighter._moveHelperContent = moveHint;
    FillCharacteristicShop(firefighter, shops["Firefighter"]);
    // A braced list is evaluated from left to right, so the screens are created in the order of
    // the struct's fields. The references stay valid only as long as the scene keeps the screens.
    return {firefighter, BuildGarage(shops["Garage"]), BuildHelpersShop(), BuildShortcuts()};
}

}  // namespace Cinder
