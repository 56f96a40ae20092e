// The shop's text helpers and the product tile over real cards.
#include "client/shop/ShopItemViewUI.h"

#include <set>

#include "client/shop/ShopAdapters.h"
#include "client/shop/ShopUIUtils.h"
#include "client/social/emoji/ChestEmojiUI.h"
#include "tests/client/collection/CollectionViews.h"

namespace Halvrek::Testing {
namespace {

namespace Shop = Client::Shop;
using SharedLogic::Shop::CurrencyType;
using SharedLogic::Shop::ShopItemCategory;
using Shop::RewardType;

// Builds a product with one reward and no first-purchase bonus, since a multiplier of 1 leaves the
// amount as it is. Category, end of sale, previous price and bought state keep their defaults, so
// a test that depends on one of them sets it on the result.
Shop::PurchasableProduct Product(std::string id, CurrencyType currency, std::string price, RewardType type, int32_t value,
                                 std::string code = "") {
    Shop::PurchasableProduct p;
    p.productId = std::move(id);
    p.currency = currency;
    p.price = std::move(price);
    SharedLogic::Source::RewardData::BaseReward r;
    r.RewardType = type;
    r.Value = value;
    // An empty code leaves the reward's Code unset instead of holding an empty string, so gold and
    // gem products carry no code at all.
    if (!code.empty()) r.Code = code;
    p.reward = r;
    p.ftpBonusMultiplier = 1;
    return p;
}

// Fixed answers for the tile: the product id "gems_new" is the one that counts as new, and the
// balance of 7 is the number expected in the token doubler text.
class TileServices final : public Shop::IShopTileServices {
public:
    bool IsProductNew(const Shop::PurchasableProduct& p) const override { return p.productId == std::string("gems_new"); }
    int32_t TokenDoublers() const override { return 7; }
};

// Records what the tile asks of a timer and never counts down. A test reads the end date or
// duration, and plays the end of the wait by calling onEnd itself.
class Timer final : public Shop::IRichTextTimer {
public:
    // The end date is kept and the callback dropped, so no test can play the end of a sale through
    // this timer.
    void SetDaysTimer(Wire::DateTime end, std::function<void()>) override { daysEnd = end; }
    void StartTimer(Wire::TimeSpan d, std::function<void()> end) override {
        duration = d;
        onEnd = std::move(end);
    }
    // Stopping leaves duration and onEnd in place, so both can still be read or called afterwards.
    void StopTimer() override {}
    Wire::DateTime daysEnd;
    Wire::TimeSpan duration;
    std::function<void()> onEnd;
};

// Ad counters with fixed ceilings, 3 claims a day and 4 views a round, against which the tests
// move the public fields. With the defaults, one of four views done, the tile reads "1/4". The
// getters read the fields at each call, so a change shows at the tile's next fill.
class Ads final : public Shop::IShopAdsRewards {
public:
    Wire::TimeSpan GetRemainingTimeToAccessAds() const override { return remaining; }
    int32_t CountClaimToday() const override { return claimed; }
    int32_t MaxCountClaimToday() const override { return 3; }
    int32_t CountViewedAdsRelativelyRewards() const override { return viewed; }
    int32_t CountMaxViewedAdsRelativelyRewards() const override { return 4; }
    Wire::TimeSpan remaining;
    int32_t claimed = 0, viewed = 1;
};

// The title is found under the part of the id before the first underscore: "gems_small_1" reads
// "gems/Title". "gold_small" has no "gold/Title" entry, so its title falls back to the whole id,
// while its description stays empty.
TEST(ShopUIUtils, TextsAndColoursByCurrencyAndRewardType) {
    auto& table = Client::LocalizationTable::Current();
    // The table is reached through a static accessor and other tests write to it too. Clearing it
    // first makes sure that the two texts below are the only ones that can answer.
    table.Clear();
    table.SetText("gems/Title", "Pile of gems");
    table.SetText("Shop/Free", "Gratis");
    EXPECT_EQ(Shop::ShopUIUtils::GetProductTitle("gems_small_1"), "Pile of gems");
    EXPECT_EQ(Shop::ShopUIUtils::GetProductTitle("gold_small"), "gold_small") << "falls back to the id";
    EXPECT_EQ(Shop::ShopUIUtils::GetProductDescription("gold_small"), "") << "no fallback";
    EXPECT_EQ(Shop::ShopUIUtils::SetupPriceText(CurrencyType::Gems, "50"), "<sprite=0> 50");
    EXPECT_EQ(Shop::ShopUIUtils::SetupPriceText(CurrencyType::Gold, "50"), "<sprite=1> 50");
    EXPECT_EQ(Shop::ShopUIUtils::SetupPriceText(CurrencyType::Free, "0"), "Gratis");
    EXPECT_EQ(Shop::ShopUIUtils::SetupPriceText(CurrencyType::Money, "1.99"), "1.99");
    // Emptying the table takes "Shop/Free" away, which brings out the built-in "FREE" in place of
    // the "Gratis" seen above.
    table.Clear();
    EXPECT_EQ(Shop::ShopUIUtils::SetupPriceText(CurrencyType::Free, "0"), "FREE");
    using U = Shop::ShopUIUtils;
    EXPECT_EQ(U::GetRewardTitleTextColor(RewardType::Rune), U::Color32(159, 220, 255));
    EXPECT_EQ(U::GetRewardTitleTextColor(RewardType::Chest), U::Color32(243, 255, 251));
    EXPECT_EQ(U::GetRewardAmountTextColor(RewardType::TokenDoublers), U::Color32(200, 130, 255));
    // The extra parentheses keep the preprocessor from splitting the braced colour at its commas
    // into several macro arguments. White is the colour expected where a reward or currency has
    // none of its own.
    EXPECT_EQ(U::GetRewardAmountTextColor(RewardType::Chest), (Mathf::Color{1, 1, 1, 1}));
    EXPECT_EQ(U::GetPriceTextColor(CurrencyType::Free), U::Color32(206, 255, 183));
    EXPECT_EQ(U::GetPriceTextColor(CurrencyType::Ads), (Mathf::Color{1, 1, 1, 1}));
    // A whole number loses its decimals, while 12.5 keeps the one it needs.
    EXPECT_EQ(Shop::GeneralNumberText(100.0), "100");
    EXPECT_EQ(Shop::GeneralNumberText(12.5), "12.5");
}

// Emoji views made in the tile's world, each with its name line.
class Emojis final : public Shop::IRewardEmojis {
public:
    explicit Emojis(Engine::World& world) : world_(world) {}
    bool HasSettings(const std::string&) const override { return true; }
    // Refuses without touching the out reference, so the tile can get an emoji only through the
    // chest emoji call below.
    bool TryCreateProgressRewardEmojiUI(const std::string&, Engine::Transform*, Client::Social::EmojiBaseUI*&) override { return false; }
    bool TryCreateChestEmojiUI(const std::string& code, Engine::Transform* parent, Client::Social::ChestEmojiUI*& view) override {
        // The check comes before anything is created, so an unknown code leaves no stray object in
        // the world and the caller's view pointer as it was.
        if (code != "smile") return false;
        Engine::GameObject& object = world_.CreateUIObject("Emoji " + code);
        // The view hangs under the parent the tile passed in, which lets the emoji test compare
        // the view's parent and count the children there.
        object.transform().SetParent(parent);
        view = &object.AddComponent<Client::Social::ChestEmojiUI>();
        // The name line is a real child object bound to the view, because the tile has to find it
        // through the view in order to hide it.
        Engine::GameObject& name = world_.CreateUIObject("name");
        name.transform().SetParent(&object.transform());
        view->_emojiNameText.Set(*view, &name.AddComponent<UI::Text>());
        return true;
    }

private:
    Engine::World& world_;
};
// A preview for the cards listed, whose picture is named after the card.
class Previews final : public Shop::IShopCardPreviews {
public:
    // The request is counted before the refusal, so asked grows even when no picture is made. The
    // refill check in the new card test relies on this. On refusal the texture string stays
    // untouched.
    bool TryGetCardRenderTexture(const Cards::Card& card, Engine::Transform*, std::string& texture) override {
        ++asked;
        if (!makes) return false;
        texture = "render/" + card.Code();
        return true;
    }
    bool makes = true;
    int asked = 0;
};

// The content's pictures: only those listed.
class Sprites final : public Shop::IShopSprites {
public:
    // The output string is written only for a listed key, so a miss leaves the caller's value
    // alone.
    bool TryGetSprite(const std::string& key, std::string& sprite) const override {
        if (!keys.contains(key)) return false;
        sprite = key;
        return true;
    }
    // Archer has an offer picture and knight has none. The new card test needs both: one for the
    // offer picture, the other for the template's picture.
    std::set<std::string> keys{"UI/Shop/Products/Cards/NewCardOffer/archer"};
};

// Wires one complete tile to the fakes and records each buy click by product id. The CollectionRig
// base is built before the members, so the world and hub exist when the factory, the emojis and
// the subscription need them.
class ShopItemViewUITest : public ::testing::Test, public CollectionRig {
protected:
    ShopItemViewUITest() : CollectionRig(true), factory(*this) {
        hub.DeclareSignal<Shop::BuyProductClickedSignal>().OptionalSubscriber();
        // A product without an id is recorded as an empty string, so the click still counts in the
        // list.
        clicks = hub.Subscribe<Shop::BuyProductClickedSignal>(std::function<void(const Shop::BuyProductClickedSignal&)>(
            [this](const Shop::BuyProductClickedSignal& s) { clicked.push_back(s.product.productId.value_or("")); }));
        Engine::GameObject& root = world.CreateUIObject("ShopItem");
        tile = &root.AddComponent<Shop::ShopItemViewUI>();
        tile->title = &Child<UI::Text>(world, root.transform(), "title");
        tile->rewardAmountText = &Child<UI::Text>(world, root.transform(), "amount");
        tile->oldRewardAmountText = &Child<UI::Text>(world, root.transform(), "bonus");
        tile->oldRewardDescriptionGO = &ChildObject(world, root.transform(), "bonusDescription");
        // The price text gets a parent of its own because the bought look switches that parent off
        // and on again. Placed directly under the root, the text would take the whole tile with
        // it.
        Engine::GameObject& priceParent = ChildObject(world, root.transform(), "priceParent");
        tile->price = &Child<UI::Text>(world, priceParent.transform(), "price");
        Engine::GameObject& oldParent = ChildObject(world, root.transform(), "oldPriceParent");
        tile->oldPrice = &Child<UI::Text>(world, oldParent.transform(), "oldPrice");
        // The object that is switched is the old price's parent, not the text itself, so the test
        // for the old price looks at this object.
        tile->oldPriceObject = &oldParent;
        tile->specialOfferGO = &ChildObject(world, root.transform(), "special");
        tile->specialOfferText = &Child<UI::Text>(world, root.transform(), "specialText");
        tile->cardsAmount = &Child<UI::Text>(world, root.transform(), "cards");
        tile->cardParent = &ChildObject(world, root.transform(), "cardParent").transform();
        tile->iconImage = &Child<UI::Image>(world, root.transform(), "icon");
        tile->buttonImage = &Child<UI::Image>(world, root.transform(), "button");
        tile->backgroundImage = &Child<UI::Image>(world, root.transform(), "bg");
        tile->buyButton = &Child<UI::Button>(world, root.transform(), "buy");
        tile->newLabel = &ChildObject(world, root.transform(), "new");
        tile->tokenDoublersBalance = &ChildObject(world, root.transform(), "balance");
        tile->tokenDoublersBalanceText = &Child<UI::Text>(world, root.transform(), "balanceText");
        tile->rootTimerGO = &ChildObject(world, root.transform(), "timer");
        // The tile works with the fixture's own timer, which is how a test can read the end date
        // that the tile handed over.
        tile->timeLimitPanel = &timer;
        tile->freeButtonSprite = "button-free";
        tile->bgFreeSprite = "bg-free";
        tile->newCardOfferImage = &Child<UI::Image>(world, root.transform(), "newCard");
        tile->cardRawImage = &Child<UI::Image>(world, root.transform(), "preview");
        tile->emojiParent = &ChildObject(world, root.transform(), "emojiParent").transform();
        // The tile starts with an empty product, and each test fills it through UpdateState or
        // InitAds. The last argument carries emojis and previews but no sprites; the new card test
        // adds those to tiles of its own.
        tile->Init(Shop::PurchasableProduct{}, factory, *cards, services, 2, uiData, hub, {&emojis, &previews});
        // Both card pictures start hidden, so one found visible later was shown by the tile and
        // not left over from its creation.
        tile->newCardOfferImage->gameObject().SetActive(false);
        tile->cardRawImage->gameObject().SetActive(false);
    }
    // Reads the object's own switch and ignores its parents, so a visible child of a hidden parent
    // counts as shown.
    [[nodiscard]] static bool Shown(const Engine::GameObject* o) { return o->activeSelf(); }
    // Takes the component's object instead. For a GameObject pointer both overloads need the same
    // const conversion, and the plain function wins the tie. With a parameter of type W* the
    // template would be the better match and win instead.
    template <class W>
    [[nodiscard]] static bool Shown(const W* w) { return w->gameObject().activeSelf(); }

    LiveCardFactory factory;
    TileServices services;
    Timer timer;
    Emojis emojis{world};
    Previews previews;
    Sprites sprites;
    Shop::ShopItemViewUI* tile = nullptr;
    std::vector<std::string> clicked;
    // Declared after clicked, so it is destroyed before the vector its handler writes to.
    Signals::SignalSubscription clicks;
};

// The reward value already includes the bonus: 200 at a multiplier of 2 reads as 100 plus "+100",
// and the label's {0} becomes 2. The amount keeps the colour of its reward type.
TEST_F(ShopItemViewUITest, FirstPurchaseBonusHalvesTheAmountAndShowsTheLabel) {
    Client::LocalizationTable::Current().SetText("Shop/Label/x2Value", "x{0} VALUE");
    // This id is the one TileServices reports as new, so it also decides the check of the new
    // label further down.
    auto p = Product("gems_new", CurrencyType::Gold, "300", RewardType::Gem, 200);
    p.ftpBonusMultiplier = 2;
    tile->UpdateState(p);
    EXPECT_EQ(tile->rewardAmountText->text, "100");
    EXPECT_EQ(tile->rewardAmountText->color, Shop::ShopUIUtils::GetRewardAmountTextColor(RewardType::Gem));
    EXPECT_EQ(tile->oldRewardAmountText->text, "+100");
    EXPECT_TRUE(Shown(tile->oldRewardDescriptionGO));
    EXPECT_EQ(tile->specialOfferText->text, "x2 VALUE");
    EXPECT_TRUE(Shown(tile->specialOfferGO));
    EXPECT_TRUE(Shown(tile->newLabel));
    EXPECT_EQ(tile->price->text, "<sprite=1> 300");
    EXPECT_TRUE(Shown(tile->iconImage));
    EXPECT_FALSE(Shown(tile->rootTimerGO)) << "no end of sale";
    tile->buyButton->Press();
    EXPECT_EQ(clicked, std::vector<std::string>{"gems_new"});
}

// One tile is filled twice with the same product, before and after it is bought, so the second
// half also shows that a fill overrides the earlier look.
TEST_F(ShopItemViewUITest, FreeProductsTakeTheFreeLookAndReadClaimedOnceTaken) {
    Client::LocalizationTable::Current().SetText("Shop/Free", "Free!");
    auto p = Product("daily_gold", CurrencyType::Free, "0", RewardType::Gold, 50);
    tile->UpdateState(p);
    EXPECT_EQ(tile->price->text, "Free!");
    EXPECT_EQ(tile->buttonImage->sprite, "button-free");
    EXPECT_EQ(tile->backgroundImage->sprite, "bg-free");
    EXPECT_FALSE(Shown(tile->specialOfferGO)) << "no label";

    p.isBought = true;
    tile->UpdateState(p);
    EXPECT_EQ(tile->price->text, "Claimed");
    EXPECT_FLOAT_EQ(tile->gameObject().GetComponent<UI::CanvasGroup>()->alpha, 0.7f);
    // Right after the fill the price's parent is off, and it is back once frames have run for 0.04
    // seconds. Checking both moments shows that the switch back happens later and not within
    // UpdateState.
    EXPECT_FALSE(tile->price->transform().parent()->gameObject().activeSelf());
    RunFor(0.04f);
    EXPECT_TRUE(tile->price->transform().parent()->gameObject().activeSelf());
    // This is the only press in the test, so an empty list means that the bought tile sent
    // nothing.
    tile->buyButton->Press();
    EXPECT_TRUE(clicked.empty()) << "a bought tile cannot be pressed";
}

// The category decides whether the title shows, while the reward type brings the card view and the
// card count. A count of 5 reads "<size=30>x</size>5", and the ordinary amount text is hidden so
// that the number does not appear twice.
TEST_F(ShopItemViewUITest, DailyCardOffersShowNoTitleAndACardView) {
    // The title text exists from the start, so a hidden title below is due to the category and not
    // to a missing text.
    Client::LocalizationTable::Current().SetText("daily/Title", "Daily card");
    auto p = Product("daily_card", CurrencyType::Gold, "20", RewardType::Card, 5, "archer");
    p.category = ShopItemCategory::DailyOffers;
    tile->UpdateState(p);
    EXPECT_FALSE(Shown(tile->title));
    ASSERT_NE(tile->CardView(), nullptr);
    // Addresses are compared, so the tile has to return the rig's own card and not an equal copy.
    EXPECT_EQ(tile->GetCard(), &Card("archer"));
    EXPECT_FLOAT_EQ(tile->CardView()->normalCardScale, 0.5f) << "the shop look";
    EXPECT_EQ(tile->CardView()->_borderImage, nullptr);
    EXPECT_EQ(tile->cardsAmount->text, "<size=30>x</size>5");
    EXPECT_TRUE(Shown(tile->cardsAmount));
    EXPECT_FALSE(Shown(tile->iconImage));
    EXPECT_FALSE(Shown(tile->rewardAmountText)) << "cards count in the card amount";

    // Only the category changes between the two fills, which ties the return of the title to it.
    p.category = ShopItemCategory::Chests;
    tile->UpdateState(p);
    EXPECT_TRUE(Shown(tile->title));
    EXPECT_EQ(tile->title->text, "Daily card");
}

TEST_F(ShopItemViewUITest, ANewCardOfferShowsItsPreviewWhenOneCanBeMadeAndItsOfferPictureOtherwise) {
    // The first round makes a preview and the second refuses one. Each gets a fresh tile, so the
    // picture of one round cannot show up in the other.
    for (bool makes : {true, false}) {
        SCOPED_TRACE(makes);
        Engine::GameObject& root = world.CreateUIObject("NewCardTile");
        // Few parts are connected here: no title, price, icon or timer. The tile has to cope with
        // the rest being unset.
        auto& newTile = root.AddComponent<Shop::ShopItemViewUI>();
        newTile.buyButton = &Child<UI::Button>(world, root.transform(), "buy");
        newTile.cardsAmount = &Child<UI::Text>(world, root.transform(), "cards");
        newTile.newCardOfferImage = &Child<UI::Image>(world, root.transform(), "newCard");
        newTile.cardRawImage = &Child<UI::Image>(world, root.transform(), "preview");
        newTile.newCardOfferImage->gameObject().SetActive(false);
        newTile.cardRawImage->gameObject().SetActive(false);
        // Set before the tile is filled, because the choice between preview and offer picture is
        // made from the answer given then.
        previews.makes = makes;
        newTile.Init(Shop::PurchasableProduct{}, factory, *cards, services, 2, uiData, hub, {&emojis, &previews, &sprites});
        const auto p = Product("local.halvrek.card.archer", CurrencyType::Gems, "90", RewardType::Card, 1, "archer");
        newTile.UpdateState(p);
        EXPECT_EQ(Shown(newTile.cardRawImage), makes);
        EXPECT_EQ(Shown(newTile.newCardOfferImage), !makes);
        if (makes) {
            EXPECT_EQ(newTile.cardRawImage->sprite, "render/archer");
        } else {
            EXPECT_EQ(newTile.newCardOfferImage->sprite, "UI/Shop/Products/Cards/NewCardOffer/archer");
            EXPECT_EQ(newTile.cardsAmount->text, "<size=30>x</size>1");
        }
        // The buy request carries the preview to the confirmation dialog.
        std::vector<std::string> textures;
        // This subscription lives for one round and is declared after textures, so it goes before
        // the vector it captures by reference.
        auto sub = hub.Subscribe<Shop::BuyProductClickedSignal>(std::function<void(const Shop::BuyProductClickedSignal&)>(
            [&](const Shop::BuyProductClickedSignal& s) { textures.push_back(s.renderTexture); }));
        newTile.buyButton->Press();
        // Without a preview the request is still sent, with an empty texture name.
        EXPECT_EQ(textures, std::vector<std::string>{makes ? "render/archer" : ""});
        // Refilled after a purchase, the tile keeps its one preview.
        const int asked = previews.asked;
        newTile.UpdateState(p);
        // A tile that has its preview does not ask again, so the count stays. A tile that was
        // refused tries once more at the refill, so the count rises by one.
        EXPECT_EQ(previews.asked, makes ? asked : asked + 1);
        world.Destroy(root);
    }
    // Without a preview or an offer picture in the content the tile shows its template's picture.
    Engine::GameObject& root = world.CreateUIObject("NewCardTile");
    auto& newTile = root.AddComponent<Shop::ShopItemViewUI>();
    // The offer picture is the one part connected, and it gets its sprite before Init, as a
    // template would bring it.
    newTile.newCardOfferImage = &Child<UI::Image>(world, root.transform(), "newCard");
    newTile.newCardOfferImage->sprite = "template-picture";
    newTile.newCardOfferImage->gameObject().SetActive(false);
    previews.makes = false;
    newTile.Init(Shop::PurchasableProduct{}, factory, *cards, services, 2, uiData, hub, {&emojis, &previews, &sprites});
    // Knight has no listed offer picture and the preview is refused, so both sources fail and the
    // sprite set above has to survive.
    newTile.UpdateState(Product("local.halvrek.card.knight", CurrencyType::Gems, "90", RewardType::Card, 1, "knight"));
    EXPECT_TRUE(Shown(newTile.newCardOfferImage));
    EXPECT_EQ(newTile.newCardOfferImage->sprite, "template-picture");
}

// Follows one place on the tile through three fills: a first emoji, the same emoji again, and a
// code that the factory refuses.
TEST_F(ShopItemViewUITest, AnEmojiProductShowsOneEmojiViewEnlargedBelowItsPlaceWithoutItsName) {
    auto p = Product("emoji_smile", CurrencyType::Gems, "30", RewardType::Emoji, 1, "smile");
    tile->UpdateState(p);
    Client::Social::ChestEmojiUI* emoji = tile->EmojiView();
    ASSERT_NE(emoji, nullptr);
    EXPECT_EQ(emoji->transform().parent(), tile->emojiParent);
    EXPECT_EQ(emoji->transform().localScale(), (Engine::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(emoji->transform().localPosition(), (Engine::Vector3{0, -20, 0}));
    EXPECT_FALSE(emoji->_emojiNameText.Get(*emoji)->gameObject().activeSelf());
    EXPECT_FALSE(Shown(tile->iconImage));
    // A refill replaces the view instead of stacking a second one.
    tile->UpdateState(p);
    // Frames run before the children are counted, to give the world time to remove the replaced
    // view.
    RunFor(0.05f);
    EXPECT_EQ(tile->emojiParent->childCount(), 1u);
    // An emoji the factory does not know leaves the place empty.
    tile->UpdateState(Product("emoji_x", CurrencyType::Gems, "30", RewardType::Emoji, 1, "unknown"));
    RunFor(0.05f);
    EXPECT_EQ(tile->EmojiView(), nullptr);
    // The earlier smile view has to go as well, even though nothing takes its place.
    EXPECT_EQ(tile->emojiParent->childCount(), 0u);
}

// The price is 20 in each case. A previous price of 0, 19 or 20 hides the old price, so an equal
// value is not enough, and 30 shows it.
TEST_F(ShopItemViewUITest, OldPriceShowsOnlyAboveThePrice) {
    struct Case {
        float previous;
        bool shown;
    };
    // The case that shows the old price has to stay last, because the text check after the loop
    // reads what that fill left on the tile.
    for (const Case c : {Case{0, false}, Case{20, false}, Case{19, false}, Case{30, true}}) {
        auto p = Product("gold_pack", CurrencyType::Gems, "20", RewardType::Gold, 100);
        p.previousPrice = c.previous;
        tile->UpdateState(p);
        EXPECT_EQ(Shown(tile->oldPriceObject), c.shown) << c.previous;
    }
    EXPECT_EQ(tile->oldPrice->text, "<sprite=0> 30");
}

// The balance text takes its 7 from TileServices and not from the 5 doublers being sold. The end
// of sale turns the timer's root on, and the timer receives the date itself, not a remaining time.
TEST_F(ShopItemViewUITest, TokenDoublerProductsShowTheBalanceAndLimitedOnesTheirTimer) {
    auto p = Product("doublers", CurrencyType::Gems, "10", RewardType::TokenDoublers, 5);
    p.endSale = Wire::DateTime(2027, 1, 2);
    tile->UpdateState(p);
    EXPECT_TRUE(Shown(tile->tokenDoublersBalance));
    EXPECT_EQ(tile->tokenDoublersBalanceText->text, "You have:  7");
    EXPECT_TRUE(Shown(tile->rootTimerGO));
    EXPECT_EQ(timer.daysEnd, Wire::DateTime(2027, 1, 2));
}

// Plays an ad tile through two states: waiting with 1 of 4 ads seen, then after the wait with the
// round complete and the day's 3 claims used.
TEST_F(ShopItemViewUITest, AdTilesWaitForTheirTimerAndLockAtTheDailyLimit) {
    Engine::GameObject& root = tile->gameObject();
    tile->actionDescriptionAdText = &Child<UI::Text>(world, root.transform(), "watch");
    tile->recoveryTimerAdRoot = &ChildObject(world, root.transform(), "recovery");
    tile->progressAdText = &Child<UI::Text>(world, root.transform(), "progress");
    // The static_cast is unchecked and holds only while ChildObject creates objects whose
    // transform is a RectTransform. The bar sizes need that type.
    tile->staticProgressAd = &static_cast<Engine::RectTransform&>(ChildObject(world, root.transform(), "full").transform());
    tile->dynamicProgressAd = &static_cast<Engine::RectTransform&>(ChildObject(world, root.transform(), "fill").transform());
    // Width and offset give the bar length checked below: one of four views is a quarter of 200,
    // so 50, and the offset of 4 makes 54.
    tile->staticProgressAd->sizeDelta = {200, 10};
    tile->progressOffset = 4;
    // A second timer, apart from the fixture's, so the ad wait and the end of a sale cannot be
    // mistaken for each other.
    Timer recovery;
    tile->recoveryTimerAd = &recovery;
    Ads ads;
    ads.remaining = Wire::TimeSpan(0, 2, 0);
    auto p = Product("mega_chest", CurrencyType::Ads, "0", RewardType::Chest, 1);
    tile->InitAds(p, ads, hub);
    EXPECT_TRUE(Shown(tile->recoveryTimerAdRoot));
    EXPECT_FALSE(Shown(tile->actionDescriptionAdText));
    EXPECT_EQ(recovery.duration, Wire::TimeSpan(0, 2, 0));
    EXPECT_EQ(tile->progressAdText->text, "1/4");
    EXPECT_FLOAT_EQ(tile->dynamicProgressAd->sizeDelta.x, 54);
    // The running wait does not block the button: the press still sends its click. That makes one
    // click the baseline for the locked tile at the end.
    tile->buyButton->Press();
    EXPECT_EQ(clicked.size(), 1u);

    // All three fields change before onEnd is called, because the tile reads the counters again
    // inside that callback. With no time remaining, the recovery timer gives way to the call to
    // watch.
    ads.remaining = Wire::TimeSpan();
    ads.viewed = 4;
    ads.claimed = 3;
    recovery.onEnd();  // the wait ran out: filled again
    EXPECT_FALSE(Shown(tile->recoveryTimerAdRoot));
    EXPECT_TRUE(Shown(tile->actionDescriptionAdText));
    EXPECT_EQ(tile->progressAdText->text, "0/4") << "a completed round counts as none";
    EXPECT_TRUE(tile->BoughtLookPending()) << "today's claims are used up";
    // The bought look is only pending when onEnd returns, so frames have to run before the press
    // can meet a locked button.
    RunFor(0.04f);
    tile->buyButton->Press();
    EXPECT_EQ(clicked.size(), 1u) << "no press after the bought look";
}

}  // namespace
}  // namespace Halvrek::Testing
