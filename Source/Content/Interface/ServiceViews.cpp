/*
 * Builds the canvas of tip-bearing banners, full-screen ad and privacy question once, hidden, and
 * afterwards only fills and switches its parts. Create reads the tips before it builds anything,
 * since each card starts with the first tip's icon. Both kinds of ad go through Present, which
 * picks a tip by serial number, stores the caller's callback and activates the card. Presses only
 * run the stored callbacks: no view closes itself, so whoever showed it must call the matching
 * Hide method.
 */
#include "Content/Interface/ServiceViews.h"

#include <cmath>

#include "Content/Interface/Kit.h"
#include "Engine/Core/Asset.h"
#include "Localization/LocateTextComponent.h"

namespace Cinder {
namespace {

using namespace Kit;

constexpr float stripHeight = 150;
constexpr Color adBlue = Rgb(0x2f7fe0);

/// Wide enough for the word in every language, which is mostly longer than "AD".
constexpr Vec2 adMarkInBanner{180, 44};

/// Says that this is an ad.
void AddAdMark(Parent parent, const Layout& place) {
    // The lettering scales with the height of the pill: for one 44 high the margin is 4.4 and the
    // text size 26.4.
    Image& pill = AddIcon(parent, "Pill", place, Colors::Gold);
    AddLabel(
        pill,
        {.Text = "AD", .Place = FillParent(place.Size.y * 0.1f), .Size = place.Size.y * 0.6f, .Font = Fonts::Dark()});
}

// Names no sprite, so the tint alone colours the rectangle. It takes the pointer, which keeps
// presses from reaching what lies beneath.
Image& AddPlain(Parent parent, std::string name, const Layout& place, Color color) {
    Image& image = AddGroup(parent, std::move(name), place).Add<Image>();
    image.Tint = color;
    image.BlocksPointer = true;
    return image;
}

// Whatever is neither Center nor Top counts as Bottom.
Vec2 AnchorOf(BannerPosition position) {
    if (position == BannerPosition::Center) return Anchors::Center;
    return position == BannerPosition::Top ? Anchors::Top : Anchors::Bottom;
}

}  // namespace

ServiceViews& ServiceViews::Create() {
    SceneObject& canvas = Canvas::Create("ServiceViews", {.SortOrder = Depth::Ads, .KeptAcrossLoads = true}).Object();
    canvas.Add<LocateTextComponent>();
    auto& views = canvas.Add<ServiceViews>();
    // Must come before the builders, which call tips.front().
    views.ReadTips();
    views.BuildBanner();
    views.BuildRectangle();
    views.BuildAd();
    views.BuildForm();
    // The lambda looks up OnPress at the time of the press, so Present can swap the callback
    // without touching the button. It holds a reference into the banners array, so the component
    // must stay where it is in memory.
    for (Card& banner : views.banners) {
        banner.Root->Add<Button>().OnClick.Add(&views, [&banner] { banner.OnPress(); });
    }
    // Everything is built active and switched off together here; a new view placed directly on the
    // canvas starts hidden without further code.
    for (const auto& view : canvas.Children()) view->SetActive(false);
    return views;
}

void ServiceViews::ReadTips() {
    const AssetValue asset = Assets::Load("Design/SafetyTips.json");
    for (const AssetValue& item : asset.Items()) {
        tips.push_back({Sprite(item["icon"].As<std::string>()), item["text"].As<std::string>()});
    }
    // An empty list is reported at loading, because Present takes a remainder by tips.size() and
    // the builders need a first tip.
    if (tips.empty()) asset.Fail("at least one tip");
}

void ServiceViews::BuildBanner() {
    // Size is added to the stretched share of the parent: the strip is as wide as the canvas plus
    // 0, and 150 high whatever the screen.
    Image& strip = AddPlain(*this, "Banner", {.Size = {0, stripHeight}, .Stretch = {1, 0}}, Colors::Ink);
    Image& face = AddIcon(strip, "Rounded", FillParent(8), Colors::Cream);
    AddAdMark(face, At(Anchors::TopRight, {-100, -32}, adMarkInBanner));
    // Leaves room for the icon and the ad mark. The text is 370 narrower than the face and moved
    // 26 to the left, so 159 stay free on the left, where the icon ends at 140, and 211 on the
    // right, where the mark begins at 190.
    const Layout textPlace{.Offset = {-26, 0}, .Size = {-370, -16}, .Stretch = Vec2(1)};
    // OnPress stays empty here; Present fills it before the root is first activated.
    BannerOf(BannerSize::Standard) = {
        .Root = strip.Object(),
        .Icon = AddIcon(face, tips.front().Icon.Name(), At(Anchors::Left, {84, 0}, Vec2(112))),
        .Text = AddLabel(face, {.Place = textPlace, .Size = 42, .Font = Fonts::Dark(), .Wraps = true})};
}

void ServiceViews::BuildRectangle() {
    Image& panel = AddPanel(*this, At({}, {900, 750}));
    AddAdMark(panel, At(Anchors::TopRight, {-160, -80}, {220, 60}));
    BannerOf(BannerSize::MediumRectangle) = {
        .Root = panel.Object(),
        .Icon = AddIcon(panel, tips.front().Icon.Name(), At({0, 130}, Vec2(320))),
        .Text =
            AddLabel(panel, {.Place = At({0, -180}, {780, 260}), .Size = 60, .Font = Fonts::Dark(), .Wraps = true})};
}

void ServiceViews::BuildAd() {
    Image& page = AddPlain(*this, "Ad", FillParent(), adBlue);
    AddIcon(page, "Rays", At({0, 260}, Vec2(2300)), Color(1, 1, 1, 0.22f));
    AddAdMark(page, At(Anchors::TopLeft, {190, -110}, {290, 84}));
    SkipButton = AddRoundButton(page, {.Name = "SkipAd",
                                       .Icon = "Close",
                                       .Color = ButtonColor::Grey,
                                       .Place = At(Anchors::TopRight, {-110, -110}, Vec2(TouchSize))});

    Image& card = AddPanel(page, At({0, 130}, {900, 1060}));
    Image& ribbon = AddIcon(card, "Ribbon", At(Anchors::Top, {0, -6}, {720, 150}));
    AddLabel(ribbon, {.Text = "FIRE SAFETY TIP", .Place = At({0, 8}, {620, 110}), .Size = 64, .Wraps = true});
    AddIcon(card, "Disc", At({0, 140}, Vec2(540)), Rgb(0xbfe9ff));
    ad = {
        .Root = page.Object(),
        .Icon = AddIcon(card, tips.front().Icon.Name(), At({0, 140}, Vec2(390))),
        .Text = AddLabel(card, {.Place = At({0, -310}, {780, 310}), .Size = 68, .Font = Fonts::Dark(), .Wraps = true})};

    // The count-down bar and the Continue button share this place, and ShowCountdown has just one
    // of them active at a time.
    constexpr Vec2 footer{0, -570};
    countdownBar = AddBar(page, {.Place = At(footer, {700, 92}), .Color = Colors::Gold});
    countdownNumber = AddLabel(*countdownBar, {.Size = 60});
    const TextButton proceed = AddButton(page, {.Name = "ContinueAfterAd", .Place = At(footer, {700, 170})});
    ContinueButton = proceed.Button;
    continueText = proceed.Text;

    // Both buttons run the same callback, which is not told which was pressed. The caller has to
    // know from its own count-down whether the ad was cut short.
    for (const auto& button : {SkipButton, ContinueButton}) button->OnClick.Add(this, [this] { ad.OnPress(); });
}

void ServiceViews::BuildForm() {
    const Dialog dialog = AddDialog(
        *this,
        {.Name = "ConsentForm", .Title = "YOUR PRIVACY", .Size = {900, 1160}, .Closable = false, .PopsIn = false});
    const auto addText = [&dialog](std::string_view text, float height, float size) {
        AddLabel(
            dialog.Panel,
            {.Text = text, .Place = At({0, height}, {760, 170}), .Size = size, .Font = Fonts::Dark(), .Wraps = true});
    };
    // The answer is bound to the button by value, while the member `answer` is read at the press.
    // The buttons therefore serve every later showing of the form.
    const auto addAnswer = [&](std::string_view name, std::string_view text, ButtonColor color, float height,
                               bool consents) {
        Button& button =
            AddButton(dialog.Panel, {.Name = name, .Text = text, .Color = color, .Place = At({0, height}, {640, 150})})
                .Button;
        button.OnClick.Add(this, [this, consents] { answer(consents); });
        return &button;
    };

    form = dialog.Root;
    AddIcon(dialog.Panel, "Shield", At({0, 340}, Vec2(260)));
    addText("MAY THE ADS BE PERSONALISED?", 110, 60);
    addText("EITHER WAY, NOTHING LEAVES THIS DEVICE", -60, 42);
    AllowButton = addAnswer("AllowConsent", "ALLOW", ButtonColor::Green, -260, true);
    RefuseButton = addAnswer("RefuseConsent", "DO NOT ALLOW", ButtonColor::Blue, -430, false);
}

// Serial numbers may grow without limit, as the remainder wraps them: with 5 tips, serial 7 shows
// the tip at index 2. The English text is the key for the translation, which is looked up anew at
// each showing. The callback is in place before the card becomes active.
void ServiceViews::Present(Card& card, int serial, std::function<void()> onPress) const {
    const Tip& tip = tips[serial % tips.size()];
    card.Icon->Sprite = tip.Icon;
    card.Text->SetText(LocalizationHandler::GetLocalStringFromENString(tip.Text));
    card.OnPress = std::move(onPress);
    card.Root->SetActive(true);
}

bool ServiceViews::ShowsBanner(BannerSize size) const {
    // Goes to the array itself because BannerOf is not const. A size beyond the two slots makes
    // at() throw.
    return banners.at(static_cast<size_t>(size)).Root->IsActive();
}

void ServiceViews::ShowBanner(BannerSize size, BannerPosition position, int serial, std::function<void()> onClick) {
    Card& banner = BannerOf(size);
    auto& rect = banner.Root->Get<UiRect>();
    const Vec2 anchor = AnchorOf(position);
    rect.SetAnchor(anchor);
    // Moves the banner inwards by half its size, so that its edge and not its middle meets the
    // edge of the screen. At the top the 150 high strip goes down by 75, at the bottom up by 75,
    // and in the centre it stays put.
    rect.SetOffset((Anchors::Center - anchor) * rect.Size());
    Present(banner, serial, std::move(onClick));
}

void ServiceViews::HideBanner(BannerSize size) {
    BannerOf(size).Root->SetActive(false);
}

// Leaves the bar and the Continue button as the last ad left them, so ShowCountdown must follow to
// set them for this one.
void ServiceViews::ShowAd(int serial, bool rewarded, std::function<void()> onClose) {
    SkipButton->Object().SetActive(rewarded);
    continueText->SetText(LocalizationHandler::GetLocalStringFromENString(rewarded ? "TAKE YOUR REWARD" : "CONTINUE"));
    Present(ad, serial, std::move(onClose));
}

void ServiceViews::ShowCountdown(float secondsLeft, float secondsInAll) {
    const bool over = secondsLeft <= 0;
    countdownBar->Object().SetActive(!over);
    // The bar fills as time runs out: with 2 of 5 seconds left it stands at 0.6. The whole time
    // must not be zero.
    countdownBar->SetValue(1 - secondsLeft / secondsInAll);
    // Rounded up, so 0.2 seconds still read as 1, and 0 is reached only when the ad is over.
    countdownNumber->SetNumber(std::lround(std::ceil(secondsLeft)));
    ContinueButton->Object().SetActive(over);
    // Only ever hides the button; ShowAd alone brings it back, for the next rewarded ad.
    if (over) SkipButton->Object().SetActive(false);
}

void ServiceViews::HideAd() {
    ad.Root->SetActive(false);
}

void ServiceViews::ShowConsentForm(std::function<void(bool)> onAnswer) {
    // Replaces the handler of any earlier showing; just the latest caller hears the answer.
    answer = std::move(onAnswer);
    form->SetActive(true);
}

void ServiceViews::HideConsentForm() {
    // The handler is kept, so it may hide the form from within its own call without being
    // destroyed while it runs.
    form->SetActive(false);
}

}  // namespace Cinder
