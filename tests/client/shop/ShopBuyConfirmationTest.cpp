// The purchase confirmation dialog in both modes over real cards.
#include "client/shop/ShopBuyConfirmationPanelMediatorUI.h"

#include "client/social/emoji/ChestEmojiUI.h"
#include "tests/client/collection/CollectionViews.h"

namespace Halvrek::Testing {
namespace {

namespace Shop = Client::Shop;
using SharedLogic::Shop::CurrencyType;
using Shop::RewardType;

// Builds an offer whose price is "40" and whose template key is the product tile's; a test that
// needs another tile changes the key afterwards. The reward's code is left unset when none is
// given, rather than set to an empty string.
Shop::PurchasableProduct Offer(std::string id, CurrencyType currency, RewardType type, int32_t value, std::string code = "") {
    Shop::PurchasableProduct p;
    p.productId = std::move(id);
    p.currency = currency;
    p.price = "40";
    p.itemTemplateKey = "UI/Shop/Tile";
    SharedLogic::Source::RewardData::BaseReward r;
    r.RewardType = type;
    r.Value = value;
    if (!code.empty()) r.Code = code;
    p.reward = r;
    p.ftpBonusMultiplier = 1;
    return p;
}

// Finds a template by its key and returns null for an unknown one. The product tile has a pointer
// of its own, so a test can take it away by setting it to null. The templates belong to the world,
// not to this class.
class Templates final : public Shop::IShopTileTemplates {
public:
    const Engine::GameObject* LoadTemplate(const std::string& key) override {
        if (key == "UI/Shop/Tile") return tile;
        auto it = others.find(key);
        return it == others.end() ? nullptr : it->second;
    }
    Engine::GameObject* tile = nullptr;
    std::map<std::string, Engine::GameObject*> others;
};
// Emoji views made in the dialog's world, each with its name line.
class Emojis final : public Shop::IRewardEmojis {
public:
    explicit Emojis(Engine::World& world) : world_(world) {}
    bool HasSettings(const std::string&) const override { return true; }
    bool TryCreateProgressRewardEmojiUI(const std::string&, Engine::Transform*, Client::Social::EmojiBaseUI*&) override { return false; }
    // Puts the emoji under the parent the dialog passes in and gives it a name line as a child.
    // The name starts out active, so a test that finds it inactive knows the dialog hid it.
    bool TryCreateChestEmojiUI(const std::string& code, Engine::Transform* parent, Client::Social::ChestEmojiUI*& view) override {
        Engine::GameObject& object = world_.CreateUIObject("Emoji " + code);
        object.transform().SetParent(parent);
        view = &object.AddComponent<Client::Social::ChestEmojiUI>();
        Engine::GameObject& name = world_.CreateUIObject("name");
        name.transform().SetParent(&object.transform());
        view->_emojiNameText.Set(*view, &name.AddComponent<UI::Text>());
        return true;
    }

private:
    Engine::World& world_;
};
// The progress-reward card views as the collection's card views of the rig.
class RewardCards final : public Shop::IRewardCards {
public:
    RewardCards(CollectionRig& rig, LiveCardFactory& factory) : rig_(rig), factory_(factory) {}
    // The assignment inside the comparison also sets the output to null when the code is unknown,
    // so the caller is not left with an old pointer.
    bool TryGetCard(const std::string& code, Cards::Card*& card) const override { return (card = rig_.cards->GetCard(code)) != nullptr; }
    bool TryCreateProgressRewardCardUI(const std::string& code, Engine::Transform* parent, Col::CollectionCardUI*& view) override {
        // Counted before the factory is asked, so a failed attempt counts too. Tests use it to
        // tell a card view made here from one made by the dialog through the card factory.
        ++made;
        return factory_.TryCreateCollectionCardUI(code, parent, view);
    }
    bool TryCreateChestCardUI(Cards::Card&, int32_t, Engine::Transform*, Shop::ChestCardUI*&) override { return false; }
    int made = 0;

private:
    CollectionRig& rig_;
    LiveCardFactory& factory_;
};
class Packs final : public Shop::IShopSupplyPacks {
public:
    // No state means the pack is not owned, and its tile then shows the worth of the whole pack
    // instead of what is left.
    std::optional<Shop::SupplyPackState> GetSupplyPackState(const std::string&) const override { return std::nullopt; }
    Wire::DateTime GetNow() const override { return {2026, 3, 11, 18, 0, 0}; }
};
class Season final : public Shop::IShopWarPassSeason {
public:
    int32_t CurrentSeasonId() const override { return 4; }
    Wire::TimeSpan CurrentSeasonTimeLeft() const override { return {2, 5, 0, 0}; }
    // The code is made from the season id and the part alone, for example "Season_4_Name_part_1"
    // for season 4. The default-item test adds its texts under exactly these keys.
    std::string GetSeasonCode(int32_t id, bool, int32_t part) const override {
        return "Season_" + std::to_string(id) + "_Name_part_" + std::to_string(part);
    }
};
class Arena final : public Col::IArenaLevelSource {
public:
    // Levels count from zero here while the dialog shows them from one, so 2 appears as "Arena 3".
    int32_t GetCurrentArenaLevel() const override { return 2; }
};
class TileServices final : public Shop::IShopTileServices {
public:
    bool IsProductNew(const Shop::PurchasableProduct&) const override { return false; }
    int32_t TokenDoublers() const override { return 0; }
};

// Builds one real view by hand and puts a mediator over it, with small services in place of the
// shop's. The rig is a base class, so its world, signal hub and cards exist before the members
// that refer to them. The mediator is declared after the services it points to, and is therefore
// destroyed before them.
class ShopBuyConfirmationTest : public ::testing::Test, public CollectionRig {
protected:
    ShopBuyConfirmationTest() : CollectionRig(true), factory(*this) {
        // Both signals must be declared before the dialog uses them. The subscriber is optional
        // because most tests here press or open things without listening.
        hub.DeclareSignal<Shop::BuyProductClickedSignal>().OptionalSubscriber();
        hub.DeclareSignal<Col::OpenCardInfoSignal>().OptionalSubscriber();
        Client::LocalizationTable::Current().SetText("Arena", "Arena");

        Engine::GameObject& tileTemplate = world.CreateUIObject("Tile");
        auto& tile = tileTemplate.AddComponent<Shop::ShopItemViewUI>();
        tile.iconImage = &Child<UI::Image>(world, tileTemplate.transform(), "icon");
        // The sprites and the offset set on this template are the values the tests later find in
        // the dialog: the icon's picture, the frame taken from the outline, the confirm background
        // and the shift of a dedicated picture.
        tile.iconImage->sprite = "chest-icon";
        tile.outlineImage = &Child<UI::Image>(world, tileTemplate.transform(), "outline");
        tile.outlineImage->sprite = "frame";
        tile.bgForConfirm = "confirm-bg";
        tile.offsetIconForConfirm = {10, -5};
        tile.buyButton = &Child<UI::Button>(world, tileTemplate.transform(), "buy");
        templates.tile = &tileTemplate;

        Engine::GameObject& root = world.CreateUIObject("ShopBuyConfirmationPanel");
        view = &root.AddComponent<Shop::ShopBuyConfirmationPanelViewUI>();
        view->canvasGroup = &root.AddComponent<UI::CanvasGroup>();
        view->defaultItemViewRoot = &ChildObject(world, root.transform(), "default");
        view->confirmationViewRoot = &ChildObject(world, root.transform(), "confirm");
        // Default-item tiles are made directly under the default root, so showing or hiding that
        // root does the same for them.
        view->defaultViewSpawnParent = &view->defaultItemViewRoot->transform();
        view->title = &Child<UI::Text>(world, root.transform(), "title");
        view->arenaText = &Child<UI::Text>(world, root.transform(), "arena");
        view->confirmButton = &Child<UI::Button>(world, root.transform(), "ok");
        view->closeButton = &Child<UI::Button>(world, root.transform(), "close");
        view->bgCloseButton = &Child<UI::Button>(world, root.transform(), "bg");
        view->closeButtonDefaultView = &Child<UI::Button>(world, root.transform(), "closeDefault");
        // The icon gets a parent of its own, apart from the root. Card and emoji views must be
        // made beside the icon, and this lets the tests tell that place from the rest of the
        // dialog.
        Engine::GameObject& pictures = ChildObject(world, root.transform(), "pictures");
        view->icon = &Child<UI::Image>(world, pictures.transform(), "icon");
        view->bgImage = &Child<UI::Image>(world, root.transform(), "bgImage");
        view->bgFrame = &Child<UI::Image>(world, root.transform(), "bgFrame");
        view->currencyPriceImage = &Child<UI::Image>(world, root.transform(), "priceSprite");
        view->currencyRewardImage = &Child<UI::Image>(world, root.transform(), "rewardSprite");
        view->defaultView = &ChildObject(world, root.transform(), "defaultView");
        view->rewardAmountText = &Child<UI::Text>(world, root.transform(), "amount");
        view->priceText = &Child<UI::Text>(world, root.transform(), "price");
        view->cardAmountText = &Child<UI::Text>(world, root.transform(), "cards");
        // Moved off zero on purpose, so that the shift to x = 0 for token-doubler products can be
        // seen.
        view->priceText->rectTransform()->SetAnchoredPosition({35, 4});

        // The services hold plain pointers to the fixture's members and own nothing. The structure
        // itself is local, and the same one is handed over complete when the mediator is made.
        Shop::ConfirmationServices s;
        s.cardFactory = &factory;
        s.cardsDirector = cards.get();
        s.trophyRoadSystem = &arena;
        s.uiDataProvider = &uiData;
        s.tileServices = &tileServices;
        s.templates = &templates;
        s.pictures.emojis = &emojis;
        s.rewardCards = &rewardCards;
        s.supplyPacks = &packs;
        s.warPass = &season;
        s.signalBus = &hub;
        s.tweens = &tweens;
        s.playOpenNotification = [this] { ++notificationSounds; };
        s.log = [this](const std::string& t) { logged.push_back(t); };
        mediator = std::make_unique<Shop::ShopBuyConfirmationPanelMediatorUI>(*view, s);
    }
    // Opens the dialog in confirmation mode with an empty preview key and records each answer as
    // text: the product's id when bought, "none" when closed, "?" for a product without an id. The
    // 0.3 s gives the fade-in time to finish, so the alpha can be compared with 1.
    void Confirm(const Shop::PurchasableProduct& p) {
        mediator->InitConfirmPurchase(p, "", [this](std::optional<Shop::PurchasableProduct> a) {
            answers.push_back(a ? a->productId.value_or("?") : "none");
        });
        RunFor(0.3f);
    }
    // Looks at the object's own active flag and not at its parents, so an element can count as
    // shown while the root above it is hidden.
    [[nodiscard]] static bool Shown(const Engine::GameObject* o) { return o->activeSelf(); }
    template <class W>
    [[nodiscard]] static bool Shown(const W* w) { return w->gameObject().activeSelf(); }

    LiveCardFactory factory;
    Templates templates;
    Emojis emojis{world};
    RewardCards rewardCards{*this, factory};
    Packs packs;
    Season season;
    Arena arena;
    TileServices tileServices;
    Shop::ShopBuyConfirmationPanelViewUI* view = nullptr;
    std::unique_ptr<Shop::ShopBuyConfirmationPanelMediatorUI> mediator;
    std::vector<std::string> answers, logged;
    int notificationSounds = 0;
};

TEST_F(ShopBuyConfirmationTest, AChestForGoldShowsTheArenaThePicturesAndTheGoldPrice) {
    Confirm(Offer("chest_big", CurrencyType::Gold, RewardType::Chest, 1));
    EXPECT_EQ(notificationSounds, 1);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 1.0f) << "faded in";
    EXPECT_TRUE(Shown(view->confirmationViewRoot));
    EXPECT_FALSE(Shown(view->defaultItemViewRoot));
    EXPECT_TRUE(Shown(view->arenaText));
    EXPECT_EQ(view->arenaText->text, "Arena 3");
    EXPECT_EQ(view->icon->sprite, "chest-icon");
    EXPECT_EQ(view->bgImage->sprite, "confirm-bg");
    EXPECT_EQ(view->bgFrame->sprite, "frame");
    EXPECT_EQ(view->priceText->text, "40");
    EXPECT_EQ(view->currencyPriceImage->sprite, "gold");
    EXPECT_TRUE(Shown(view->currencyPriceImage));
    EXPECT_FALSE(Shown(view->rewardAmountText));
    EXPECT_TRUE(Shown(view->defaultView));
    view->confirmButton->Press();
    view->closeButton->Press();
    view->bgCloseButton->Press();
    // Each press gives an answer of its own, in the order pressed: confirm passes the product, and
    // the two close buttons pass no product. The mediator keeps its buttons connected after the
    // first answer.
    EXPECT_EQ(answers, (std::vector<std::string>{"chest_big", "none", "none"}));
}

TEST_F(ShopBuyConfirmationTest, TokenDoublerProductsHaveNoPriceSpriteAndTheirPriceMovesLeft) {
    // The currency decides how the price looks and the reward decides the amount. Here the price
    // loses its sprite and moves from x = 35 to 0, while the gold reward still gets its sprite,
    // its colour and the text "500".
    Confirm(Offer("doublers", CurrencyType::TokenDoublers, RewardType::Gold, 500));
    EXPECT_FALSE(Shown(view->arenaText));
    EXPECT_FALSE(Shown(view->currencyPriceImage));
    EXPECT_EQ(view->priceText->rectTransform()->anchoredPosition().x, 0);
    EXPECT_TRUE(Shown(view->rewardAmountText));
    EXPECT_EQ(view->rewardAmountText->text, "500");
    EXPECT_EQ(view->rewardAmountText->color, Shop::ShopUIUtils::Color32(255, 220, 96));
    EXPECT_EQ(view->currencyRewardImage->sprite, "gold");
}

TEST_F(ShopBuyConfirmationTest, ADedicatedPictureMovesByTheTilesOffset) {
    auto& picture = static_cast<Engine::RectTransform&>(ChildObject(world, view->transform(), "special").transform());
    picture.SetAnchoredPosition({100, 100});
    picture.gameObject().SetActive(false);
    // The key has to equal the product id of the offer below, since that is how the dialog finds a
    // dedicated picture. When one is found, it is activated and the default view is hidden.
    view->productViews["special_pack"] = &picture;
    Confirm(Offer("special_pack", CurrencyType::Gems, RewardType::Gem, 100));
    EXPECT_TRUE(picture.gameObject().activeSelf());
    // The tile's confirm offset is added to where the picture already stood: 100 + 10 and 100 - 5.
    EXPECT_EQ(picture.anchoredPosition(), (Engine::Vector2{110, 95}));
    EXPECT_FALSE(Shown(view->defaultView));
    EXPECT_EQ(view->currencyPriceImage->sprite, "gem");
}

TEST_F(ShopBuyConfirmationTest, CardCopyOffersShowTheCardWhichOpensItsDetails) {
    std::vector<Cards::Card*> opened;
    auto sub = hub.Subscribe<Col::OpenCardInfoSignal>(std::function<void(const Col::OpenCardInfoSignal&)>(
        [&](const Col::OpenCardInfoSignal& s) { opened.push_back(s.Card); }));
    // With a value of 12 the offer is for copies of a card, so the amount line appears in front of
    // the card with a smaller x before the number.
    Confirm(Offer("cards_archer", CurrencyType::Gems, RewardType::Card, 12, "archer"));
    ASSERT_NE(mediator->CardView(), nullptr);
    EXPECT_EQ(view->cardAmountText->text, "<size=75>x</size>12");
    EXPECT_TRUE(Shown(view->icon)) << "the template's icon sprite shows the icon again";
    EXPECT_NEAR(mediator->CardView()->transform().localScale().x, 0.55f, 1e-4f);
    // A pointer release on the card stands for a tap. The signal carries the card itself, so the
    // address is compared with the rig's card and not just the code.
    mediator->CardView()->OnPointerUpHandler();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], &Card("archer"));
}

TEST_F(ShopBuyConfirmationTest, ANewCardWithoutAPreviewShowsItsNewCardViewWhichOpensItsDetails) {
    std::vector<Cards::Card*> opened;
    auto sub = hub.Subscribe<Col::OpenCardInfoSignal>(std::function<void(const Col::OpenCardInfoSignal&)>(
        [&](const Col::OpenCardInfoSignal& s) { opened.push_back(s.Card); }));
    // This id and a value of 1 make it a new card instead of copies. The view then comes from the
    // reward cards, which is why the counter goes to 1 and the amount line is hidden.
    Confirm(Offer("local.halvrek.card.archer", CurrencyType::Gems, RewardType::Card, 1, "archer"));
    EXPECT_EQ(rewardCards.made, 1);
    Col::CollectionCardUI* card = mediator->CardView();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Card(), &Card("archer"));
    EXPECT_EQ(card->transform().parent(), view->icon->transform().parent());
    EXPECT_FALSE(Shown(view->cardAmountText));
    EXPECT_NEAR(card->transform().localScale().x, 0.55f, 1e-4f);
    EXPECT_EQ(card->transform().localPosition(), (Engine::Vector3{0, 0, 0}));
    card->OnPointerUpHandler();
    EXPECT_EQ(opened, std::vector<Cards::Card*>{&Card("archer")});

    // With a preview the dialog shows the preview instead, and makes no card view.
    Engine::GameObject& model = ChildObject(world, view->gameObject().transform(), "model");
    model.SetActive(false);
    // The fixture leaves the model fields unset, so the first half of this test has run without a
    // place for a preview. They are filled in only now.
    view->modelViewGO = &model;
    view->modelViewRawImage = &Child<UI::Image>(world, model.transform(), "raw");
    // Called directly because Confirm passes an empty preview key. The same mediator is opened a
    // second time, so a count still at 1 shows that no further card view was made.
    mediator->InitConfirmPurchase(Offer("local.halvrek.card.archer", CurrencyType::Gems, RewardType::Card, 1, "archer"), "render/archer",
                                  [](std::optional<Shop::PurchasableProduct>) {});
    RunFor(0.3f);
    EXPECT_EQ(rewardCards.made, 1);
    EXPECT_TRUE(Shown(view->modelViewGO));
    EXPECT_EQ(view->modelViewRawImage->sprite, "render/archer");
}

TEST_F(ShopBuyConfirmationTest, AnEmojiProductShowsItsEmojiViewBesideTheIconWithoutItsName) {
    templates.tile = nullptr;  // no tile: the icon keeps no picture
    Confirm(Offer("emoji_smile", CurrencyType::Gems, RewardType::Emoji, 1, "smile"));
    Client::Social::ChestEmojiUI* emoji = mediator->EmojiView();
    ASSERT_NE(emoji, nullptr);
    EXPECT_EQ(emoji->transform().parent(), view->icon->transform().parent());
    // The name line is still a child of the emoji view; it has only been switched off.
    EXPECT_FALSE(emoji->_emojiNameText.Get(*emoji)->gameObject().activeSelf());
    EXPECT_FALSE(Shown(view->icon));
    EXPECT_FALSE(Shown(view->rewardAmountText));
}

// The war-pass and supply-pack products show their own tiles in the default-item mode, each first
// among its siblings; a supply pack's buy button answers the product.
TEST_F(ShopBuyConfirmationTest, DefaultItemModeFillsTheWarPassAndSupplyPackTilesOfTheirTemplates) {
    auto& t = Client::LocalizationTable::Current();
    // The pass title joins the two parts of the season's name with a space, so "Iron" and "Winter"
    // become "Iron Winter".
    for (auto [k, v] : {std::pair{"Season", "Season"}, {"Season_4_Name_part_1", "Iron"}, {"Season_4_Name_part_2", "Winter"}})
        t.SetText(k, v);
    Engine::GameObject& passTemplate = world.CreateUIObject("WarPassTile");
    auto& pass = passTemplate.AddComponent<Shop::ShopItemWarpassViewUI>();
    pass.title = &Child<UI::Text>(world, passTemplate.transform(), "title");
    pass.seasonText = &Child<UI::Text>(world, passTemplate.transform(), "season");
    Engine::GameObject& packTemplate = world.CreateUIObject("SupplyPackTile");
    auto& pack = packTemplate.AddComponent<Shop::ShopItemSupplyPackViewUI>();
    pack.rewardAmountText = &Child<UI::Text>(world, packTemplate.transform(), "amount");
    pack.buyButton = &Child<UI::Button>(world, packTemplate.transform(), "buy");
    templates.others = {{"UI/Shop/WarPass", &passTemplate}, {"UI/Shop/SupplyPack", &packTemplate}};
    struct Case {
        std::string id, key;
        RewardType type;
    };
    for (const Case& c : {Case{"war_pass", "UI/Shop/WarPass", RewardType::Warpass}, Case{"supply_gems", "UI/Shop/SupplyPack", RewardType::SupplyPack}}) {
        SCOPED_TRACE(c.id);
        // A child already under the parent makes the order check mean something. Without it, a
        // tile simply added at the end would also be at index 0 on the first pass.
        ChildObject(world, *view->defaultViewSpawnParent, "earlier");
        auto p = Offer(c.id, CurrencyType::Gems, c.type, 100, "gems");
        p.itemTemplateKey = c.key;
        // Both passes share the fixture's list, so the answers of the first must not remain for
        // the second.
        answers.clear();
        mediator->InitPurchaseAsDefaultItemView(p, [this](std::optional<Shop::PurchasableProduct> a) {
            answers.push_back(a ? a->productId.value_or("?") : "none");
        });
        Shop::ShopItemViewUIBase* item = mediator->DefaultItemView();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->transform().parent(), view->defaultViewSpawnParent);
        EXPECT_EQ(view->defaultViewSpawnParent->GetChild(0), &item->transform());
        EXPECT_EQ(item->GetItemId(), c.id);
        // DefaultItemView gives the tile whatever its kind, while DefaultTile gives only a product
        // tile and is null for these two.
        EXPECT_EQ(mediator->DefaultTile(), nullptr) << "not a product tile";
        if (auto* warPass = dynamic_cast<Shop::ShopItemWarpassViewUI*>(item)) {
            EXPECT_EQ(warPass->title->text, "Iron Winter");
            EXPECT_EQ(warPass->seasonText->text, "Season 4 | ");
        } else {
            auto* supply = dynamic_cast<Shop::ShopItemSupplyPackViewUI*>(item);
            ASSERT_NE(supply, nullptr);
            // The offer's value is 100 a day and the tile shows seven times that.
            EXPECT_EQ(supply->rewardAmountText->text, "700") << "the whole pack's worth while not owned";
            supply->buyButton->Press();
        }
        view->closeButtonDefaultView->Press();
        // The buy button was pressed only for the supply pack, so its list has the id before the
        // "none" from closing. The war pass has just the closing answer.
        EXPECT_EQ(answers, (c.type == RewardType::SupplyPack ? std::vector<std::string>{c.id, "none"} : std::vector<std::string>{"none"}));
        // The text after the check is evaluated only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(logged.empty()) << logged.front();
    }
}

TEST_F(ShopBuyConfirmationTest, DefaultItemModeAnswersThroughTheTilesBuyButton) {
    auto p = Offer("offer_1", CurrencyType::Gems, RewardType::Gem, 100);
    mediator->InitPurchaseAsDefaultItemView(p, [this](std::optional<Shop::PurchasableProduct> a) {
        answers.push_back(a ? a->productId.value_or("?") : "none");
    });
    // Checked with ASSERT because the following lines go through the pointer, and a null one would
    // end the whole test program instead of this test.
    ASSERT_NE(mediator->DefaultTile(), nullptr);
    EXPECT_EQ(mediator->DefaultTile()->transform().parent(), view->defaultViewSpawnParent);
    EXPECT_TRUE(Shown(view->defaultItemViewRoot));
    EXPECT_FALSE(Shown(view->confirmationViewRoot));
    mediator->DefaultTile()->buyButton->Press();
    view->closeButtonDefaultView->Press();
    EXPECT_EQ(answers, (std::vector<std::string>{"offer_1", "none"}));

    p.itemTemplateKey = "UI/Shop/Missing";
    answers.clear();
    Shop::ConfirmationServices s;
    s.templates = &templates;
    // A second mediator over the same view, given nothing but the templates. It is local to the
    // test, so it goes before the fixture's own mediator does.
    Shop::ShopBuyConfirmationPanelMediatorUI other(*view, s);
    other.InitPurchaseAsDefaultItemView(p, [this](std::optional<Shop::PurchasableProduct> a) {
        answers.push_back(a ? "bought" : "closed");
    });
    EXPECT_EQ(other.DefaultTile(), nullptr) << "no template: no tile is shown";
    // ...but the dialog, already up, still closes, through its own answer.
    view->closeButtonDefaultView->Press();
    view->bgCloseButton->Press();
    // The new callback says "closed" where the first one says "none", so the two entries show that
    // the buttons now answer through the latest mediator, once for each press.
    EXPECT_EQ(answers, (std::vector<std::string>{"closed", "closed"}));
}

}  // namespace
}  // namespace Halvrek::Testing
