// The shop's less common offers from the product's own templates: an emoji, a new card, the war pass and
// a supply pack, each in the tile of its template key, on the shop's pages and in the purchase dialog's
// default-item form; and the shop's gold counter flying a reward in.
#include <gtest/gtest.h>

#include "tests/client/app/composition/product/ProductContent.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "client/app/composition/TemplateComponentTable.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shop/ShopBuyConfirmationPanelMediatorUI.h"
#include "client/shop/ShopPanelMediatorUI.h"
#include "client/shop/ShopPanelViewUI.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/shop/RewardFlyInsUI.h"
#include "client/shop/ShopSpecialTilesUI.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/TemplateStore.h"
#include "client/social/emoji/ChestEmojiUI.h"
#include "client/hub/HubPayloads.h"
#include "client/shell/util/StringExtensions.h"
#include "meta/model/MetaModel.h"
#include "meta/model/common/GameTrigger.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"

namespace Halvrek::Client {
namespace {

using Testing::ProductTemplatesTest;
using SharedLogic::Shop::CurrencyType;
using SharedLogic::Shop::ShopItemCategory;
using Shop::PurchasableProduct;
using Shop::RewardType;

PurchasableProduct Offer(const std::string& id, RewardType type, int32_t value, const std::string& code, const std::string& key) {
    PurchasableProduct p;
    p.productId = id;
    p.isActive = true;
    p.price = "40";
    p.currency = CurrencyType::Gems;
    // On the gems page: a special offer would wait for its activation trigger.
    p.category = ShopItemCategory::Gems;
    p.itemTemplateKey = key;
    p.ftpBonusMultiplier = 1;
    SharedLogic::Source::RewardData::BaseReward r;
    r.RewardType = type;
    r.Value = value;
    if (!code.empty()) r.Code = code;
    p.reward = r;
    return p;
}

const PurchasableProduct& EmojiOffer() {
    static const PurchasableProduct p = Offer("emoji_grin", RewardType::Emoji, 1, "grin", "shop_emoji");
    return p;
}
const PurchasableProduct& NewCardOffer() {
    static const PurchasableProduct p = Offer("local.halvrek.card.knight", RewardType::Card, 1, "knight", "shop_new_card");
    return p;
}
const PurchasableProduct& WarPassOffer() {
    static const PurchasableProduct p = Offer("war_pass", RewardType::Warpass, 1, "", "shop_war_pass");
    return p;
}
const PurchasableProduct& SupplyPackOffer() {
    static const PurchasableProduct p = Offer("supply_gems", RewardType::SupplyPack, 100, "gems", "shop_supply_pack");
    return p;
}

struct ProductShopViewsTest : ProductTemplatesTest {
    // The settings know the emojis "grin" and "joy" and the catalogue sells the four offers; the player
    // has 500 gems.
    void ServeCatalogue(int32_t gems = 500, std::vector<PurchasableProduct> more = {},
                        std::function<void(SharedLogic::MetaModels::MetaModel&)> edit = {}) {
        auto settings = NewGameSettings();
        SetEmojis(*settings, {"grin", "joy"}, 2, 4);
        settings->shopProducts = {EmojiOffer(), NewCardOffer(), WarPassOffer(), SupplyPackOffer()};
        for (auto& p : more) settings->shopProducts->push_back(std::move(p));
        auto provider = App().Resolve<SettingsProvider>();
        provider->SetGameSettings(settings);
        SharedLogic::MetaModels::MetaModel model = NewPlayerModel(*settings, false);
        model.gameResources->Gems->Value = gems;
        if (edit) edit(model);
        hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
        auto load = provider->LoadDatabase();
        ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.IsCompletedSuccessfully());
    }
    template <class T>
    static std::vector<T*> Below(const Engine::Transform& root) {
        std::vector<T*> found;
        Lobby::CollectComponents(root, found);
        std::erase_if(found, [](T* t) { return t->gameObject().IsDestroyed(); });
        return found;
    }
    template <class T>
    static T* Tile(const std::vector<T*>& tiles, const std::string& id) {
        auto it = std::find_if(tiles.begin(), tiles.end(), [&](T* t) { return t->GetItemId() == id; });
        return it == tiles.end() ? nullptr : *it;
    }
    [[nodiscard]] static bool Visible(const Engine::Component* c) { return c && c->gameObject().activeSelf(); }
    // The shop opened from the main lobby's gold counter, and the category's page (none when either does not come).
    const Engine::Transform* OpenShopPage(ShopItemCategory category) {
        auto main = OpenMain();
        if (!main) return nullptr;
        main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickGold);
        auto* view = Shown<Shop::ShopPanelViewUI>();
        if (!view) return nullptr;
        for (const auto& c : view->categories)
            if (c.category == category) return c.itemsContainer;
        return nullptr;
    }
    // The shop opened so, and the tile of the offer on the category's page once it is made (none when either
    // does not come).
    Shop::ShopItemViewUI* OpenShopAtTile(ShopItemCategory category, const std::string& id, const Engine::Transform*& page) {
        page = OpenShopPage(category);
        if (!page) return nullptr;
        Shop::ShopItemViewUI* tile = nullptr;
        FramesUntil([&] { return (tile = Tile(Below<Shop::ShopItemViewUI>(*page), id)) != nullptr; }, 30);
        return tile;
    }
};

// The gems page holds a tile of each offer's template: the emoji's view at its place without its
// name, the new card's picture (no 3D preview is shipped), the season of the war pass and the whole worth of
// a supply pack not owned yet; every tile carries every link its component looks up.
TEST_F(ProductShopViewsTest, TheShopsEmojiNewCardWarPassAndSupplyPackOffersShowInTheirTemplatesTiles) {
    Testing::LoadProductEnglishTexts();
    ServeCatalogue();
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickGold);
    auto* view = Shown<Shop::ShopPanelViewUI>();
    ASSERT_NE(view, nullptr);
    const Engine::Transform* page = nullptr;
    for (const auto& c : view->categories)
        if (c.category == ShopItemCategory::Gems) page = c.itemsContainer;
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return page->childCount() >= 4; }, 30));

    const auto tiles = Below<Shop::ShopItemViewUI>(*page);
    for (auto* tile : tiles) EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), tile->gameObject()), std::vector<std::string>{});

    Shop::ShopItemViewUI* emoji = Tile(tiles, "emoji_grin");
    ASSERT_NE(emoji, nullptr);
    ASSERT_NE(emoji->emojiParent, nullptr);
    Social::ChestEmojiUI* emojiView = emoji->EmojiView();
    ASSERT_NE(emojiView, nullptr) << "the emoji's view of the product's template";
    EXPECT_EQ(emojiView->transform().parent(), emoji->emojiParent);
    EXPECT_EQ(emojiView->emoji.Code, "grin");
    EXPECT_EQ(emojiView->transform().localScale(), (Engine::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(emojiView->transform().localPosition(), (Engine::Vector3{0, -20, 0}));
    ASSERT_NE(emojiView->_emojiNameText.Get(*emojiView), nullptr);
    EXPECT_FALSE(Visible(emojiView->_emojiNameText.Get(*emojiView))) << "the tile hides the emoji's name";
    EXPECT_FALSE(Visible(emoji->iconImage));
    ASSERT_NE(emoji->arenaText, nullptr);
    EXPECT_EQ(emoji->arenaText->text, "Arena " + std::to_string(emoji->arenaLevel + 1));
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), emojiView->gameObject()), std::vector<std::string>{});

    Shop::ShopItemViewUI* card = Tile(tiles, "local.halvrek.card.knight");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->newCardOfferImage, nullptr);
    ASSERT_NE(card->cardRawImage, nullptr);
    EXPECT_TRUE(card->CardRenderTexture().empty());
    EXPECT_FALSE(Visible(card->cardRawImage));
    EXPECT_TRUE(Visible(card->newCardOfferImage));
    EXPECT_EQ(card->newCardOfferImage->sprite, "icons/cards") << "no offer picture of the knight in the content: the template's stays";
    EXPECT_EQ(card->cardsAmount->text, "<size=30>x</size>1");
    EXPECT_FALSE(Visible(card->cardsAmount)) << "one copy shows no amount";
    EXPECT_FALSE(Visible(card->iconImage));

    const auto passes = Below<Shop::ShopItemWarpassViewUI>(*page);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), passes[0]->gameObject()), std::vector<std::string>{});
    EXPECT_EQ(passes[0]->GetItemId(), "war_pass");
    ASSERT_NE(passes[0]->seasonText, nullptr);
    EXPECT_EQ(Lobby::FindDescendant(passes[0]->transform(), "seasonText"), &passes[0]->seasonText->gameObject()) << "the copy's own";
    EXPECT_EQ(passes[0]->seasonText->text.rfind(Extensions::StringExtensions::Localize("Season") + " ", 0), 0u) << passes[0]->seasonText->text;
    EXPECT_FALSE(passes[0]->seasonEndsText->text.empty());

    const auto packs = Below<Shop::ShopItemSupplyPackViewUI>(*page);
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), packs[0]->gameObject()), std::vector<std::string>{});
    EXPECT_EQ(packs[0]->GetItemId(), "supply_gems");
    EXPECT_EQ(Lobby::FindDescendant(packs[0]->transform(), "rewardAmountText"), &packs[0]->rewardAmountText->gameObject());
    EXPECT_EQ(packs[0]->rewardAmountText->text, "700") << "six days of 100 and the 100 at once";
    EXPECT_EQ(packs[0]->labelRewardInstantlyText->text, "100 at once");
    EXPECT_EQ(packs[0]->description->text, "+100 daily");
    EXPECT_EQ(packs[0]->days.size(), 7u);
}

// The main screen's special-offer dialog shows the war-pass and the supply-pack tiles of their templates
// first in its default-item form; a supply pack's buy button answers it with the pack, the dialog's close
// button answers nothing.
TEST_F(ProductShopViewsTest, TheDefaultItemDialogShowsTheWarPassAndSupplyPackTilesOfTheirTemplates) {
    ServeCatalogue();
    ASSERT_NE(OpenMain(), nullptr);
    struct Case {
        const PurchasableProduct* product;
        bool buy;  // the tile's buy button, else the dialog's close button
        const char* answer;
    };
    for (const Case& c : {Case{&WarPassOffer(), false, "none"}, Case{&SupplyPackOffer(), true, "supply_gems"},
                          Case{&SupplyPackOffer(), false, "none"}}) {
        SCOPED_TRACE(c.product->productId.value_or(""));
        auto result = Conductor()->OpenPurchaseConfirmAsDefaultView(*c.product);
        Frame();
        auto* dialog = Shown<Shop::ShopBuyConfirmationPanelViewUI>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->defaultViewSpawnParent, nullptr);
        ASSERT_GT(dialog->defaultViewSpawnParent->childCount(), 0u);
        Engine::Transform* first = dialog->defaultViewSpawnParent->GetChild(0);
        auto* item = first->gameObject().GetComponentInChildren<Shop::ShopItemViewUIBase>();
        ASSERT_NE(item, nullptr) << "the offer's tile, first in the dialog";
        EXPECT_EQ(item->GetItemId(), c.product->productId.value_or(""));
        EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), first->gameObject()), std::vector<std::string>{});
        EXPECT_TRUE(dialog->defaultItemViewRoot->activeSelf());
        if (auto* pass = dynamic_cast<Shop::ShopItemWarpassViewUI*>(item)) {
            EXPECT_FALSE(pass->title->text.empty());
        }
        if (c.buy) {
            auto* pack = dynamic_cast<Shop::ShopItemSupplyPackViewUI*>(item);
            ASSERT_NE(pack, nullptr);
            ASSERT_NE(pack->buyButton, nullptr);
            pack->buyButton->Press();
        } else {
            ASSERT_NE(dialog->closeButtonDefaultView, nullptr);
            dialog->closeButtonDefaultView->Press();
        }
        ASSERT_TRUE(FramesUntil([&] { return result.IsCompleted(); }, 5));
        const std::optional<PurchasableProduct> answer = result.GetResult();
        EXPECT_EQ(answer ? answer->productId.value_or("?") : "none", c.answer);
        Frame();
    }
}

// A deal of card copies in the daily card's tile: on the laid-out screen the arena's label sits inside
// its own plate, and neither the plate nor the label reaches into the card's picture.
TEST_F(ProductShopViewsTest, TheDailyCardTilesArenaLabelKeepsToItsPlateClearOfTheCard) {
    Testing::LoadProductEnglishTexts();
    ServeCatalogue(500, {Offer("daily_knight", RewardType::Card, 3, "knight", "shop_daily_card")});
    const Engine::Transform* page = nullptr;
    Shop::ShopItemViewUI* tile = OpenShopAtTile(ShopItemCategory::Gems, "daily_knight", page);
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->arenaText, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return tile->CardView() != nullptr; }, 30)) << "the card's picture in the tile";
    Engine::GameObject* plate = Lobby::FindDescendant(tile->transform(), "arenaPlate");
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(tile->arenaText->transform().parent(), &plate->transform());
    Halvrek::UI::LayoutScreenCanvases(world);
    const Engine::Rect label = Testing::ScreenRect(tile->arenaText->transform()), onPlate = Testing::ScreenRect(plate->transform()),
                       card = Testing::ScreenRect(tile->CardView()->transform());
    EXPECT_TRUE(Testing::RectInside(label, onPlate));
    EXPECT_TRUE(Testing::RectsApart(onPlate, card)) << "plate " << onPlate.y << ".." << onPlate.yMax() << ", card " << card.y << ".." << card.yMax();
    // The copies ("x3") beside the card, on the tile's plate.
    ASSERT_TRUE(Visible(tile->cardsAmount));
    EXPECT_EQ(tile->cardsAmount->text, "<size=30>x</size>3");
    Engine::GameObject* background = Lobby::FindDescendant(tile->transform(), "backgroundImage");
    ASSERT_NE(background, nullptr);
    const Engine::Rect copies = Testing::ScreenRect(tile->cardsAmount->transform());
    EXPECT_TRUE(Testing::RectInside(copies, Testing::ScreenRect(background->transform())));
    EXPECT_TRUE(Testing::RectsApart(copies, card)) << "copies " << copies.x << ".." << copies.xMax() << ", card " << card.x << ".." << card.xMax();
}

// A new player's daily deals from the built-in catalogue, road, cards and starting collection: the day's free
// gold first, then three offers of copies of cards the player owns (never the commander, which no card view
// shows), each showing its card; every tile lies wholly on the page and its shown texts are centred.
TEST_F(ProductShopViewsTest, TheBuiltInDailyDealsGiveANewPlayerAFreeGiftAndThreeOfTheirOwnCards) {
    Testing::LoadProductEnglishTexts();
    const auto builtIn = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(builtIn.Settings);
    auto settings = NewGameSettings();
    settings->shopProducts = builtIn.Settings->shopProducts;
    settings->TrophyRoadSettings = builtIn.Settings->TrophyRoadSettings;
    settings->CardsSettings = builtIn.Settings->CardsSettings;
    settings->CollectionSettings = builtIn.Settings->CollectionSettings;
    auto provider = App().Resolve<SettingsProvider>();
    provider->SetGameSettings(settings);
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(NewPlayerModel(*settings, false)));
    auto load = provider->LoadDatabase();
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.IsCompletedSuccessfully());

    const Engine::Transform* page = OpenShopPage(ShopItemCategory::DailyOffers);
    ASSERT_NE(page, nullptr);
    std::vector<Shop::ShopItemViewUI*> tiles;
    auto cardsShown = [&] {
        tiles = Below<Shop::ShopItemViewUI>(*page);
        return tiles.size() >= 4 && std::all_of(tiles.begin() + 1, tiles.end(), [](auto* t) { return t->CardView() != nullptr; });
    };
    FramesUntil(cardsShown, 40);
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0]->product.currency, CurrencyType::Free);
    EXPECT_EQ(tiles[0]->product.reward->RewardType, RewardType::Gold);
    std::set<std::string> cards;
    for (size_t i = 1; i < tiles.size(); ++i) {
        SCOPED_TRACE(tiles[i]->GetItemId());
        EXPECT_EQ(tiles[i]->product.currency, CurrencyType::Gold);
        EXPECT_EQ(tiles[i]->product.reward->RewardType, RewardType::Card);
        EXPECT_NE(tiles[i]->CardView(), nullptr);
        cards.insert(tiles[i]->product.reward->Code.value_or(std::string()));
    }
    EXPECT_EQ(cards, (std::set<std::string>{"knight", "spearman", "archer"}));

    // The page laid out (the shop builds its pages over frames), then each tile against it.
    FramesUntil([] { return false; }, 0.5);
    Halvrek::UI::LayoutScreenCanvases(world);
    const Engine::Rect shown = Testing::ScreenRect(*page);
    for (auto* tile : tiles) {
        SCOPED_TRACE(tile->GetItemId());
        const Engine::Rect at = Testing::ScreenRect(tile->transform());
        EXPECT_TRUE(Testing::RectInside(at, shown)) << "tile " << at.x << ".." << at.xMax() << ", page " << shown.x << ".." << shown.xMax();
        // The tile's own texts; the card view lays out its own.
        const Engine::Transform* card = tile->CardView() ? &tile->CardView()->transform() : nullptr;
        auto onCard = [card](const Engine::Transform* t) {
            for (; t; t = t->parent())
                if (t == card) return true;
            return false;
        };
        for (auto* text : Below<Halvrek::UI::Text>(tile->transform())) {
            if (!text->gameObject().activeInHierarchy() || text->text.empty() || onCard(&text->transform())) continue;
            EXPECT_EQ(text->alignment, Halvrek::UI::TextAnchor::MiddleCenter) << text->gameObject().name() << ": " << text->text;
        }
    }
}

// A starter offer ending in 2 hours shows its countdown on its tile, on the client clock: the text counts
// the seconds down while frames pass.
TEST_F(ProductShopViewsTest, TheStarterOffersTimerCountsDownOnTheClientClock) {
    Testing::LoadProductEnglishTexts();
    PurchasableProduct starter = Offer("starter_offer", RewardType::Gold, 500, "", "shop_starter");
    starter.endSale = loop.UtcNow() + Wire::TimeSpan::FromHours(2);
    ServeCatalogue(500, {starter});
    const Engine::Transform* page = nullptr;
    Shop::ShopItemViewUI* tile = OpenShopAtTile(ShopItemCategory::Gems, "starter_offer", page);
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->timeLimitPanel, nullptr) << "the tile's countdown";
    ASSERT_NE(tile->rootTimerGO, nullptr);
    EXPECT_TRUE(tile->rootTimerGO->activeSelf());
    auto* label = Lobby::FindDescendant(tile->transform(), "timeLimitPanel")->GetComponent<Halvrek::UI::Text>();
    ASSERT_TRUE(FramesUntil([&] { return !label->text.empty(); }, 5));
    const std::string first = label->text;
    EXPECT_NE(first.find("<sprite=8>"), std::string::npos) << first;
    EXPECT_NE(first.find('1'), std::string::npos) << "1 hour and some minutes left: " << first;
    // Minutes and seconds after a minute and a half: the text moves on.
    for (int i = 0; i < 900; ++i) Frame();
    EXPECT_NE(label->text, first);
}

// A starter offer that runs out while the shop is open leaves it without the shop being opened again: its
// tile counts down to the offer's end, then the shop state is read again and the page built from it, and
// the special offers' page, with nothing else on it, goes.
TEST_F(ProductShopViewsTest, AStarterOfferThatRunsOutLeavesTheOpenShop) {
    Testing::LoadProductEnglishTexts();
    PurchasableProduct starter = Offer("starter_offer", RewardType::Gold, 500, "", "shop_starter");
    starter.category = ShopItemCategory::SpecialOffers;
    starter.activationTrigger = "first_win";
    starter.duration = "00:00:05";
    const Wire::DateTime won = loop.UtcNow();
    ServeCatalogue(500, {starter}, [&](SharedLogic::MetaModels::MetaModel& model) {
        SharedLogic::Common::GameTrigger trigger;
        trigger.triggerId = "first_win";
        trigger.activationDate = won;
        model.metaGameTriggers->values->emplace_back(trigger);
        // Loaded now, as the server stamps it: the meta clock runs from there.
        model.loadTime = won;
    });
    const Engine::Transform* page = nullptr;
    Shop::ShopItemViewUI* tile = OpenShopAtTile(ShopItemCategory::SpecialOffers, "starter_offer", page);
    ASSERT_NE(tile, nullptr) << "the offer runs for 5 seconds from the first win";
    auto* view = Shown<Shop::ShopPanelViewUI>();
    ASSERT_NE(tile->rootTimerGO, nullptr);
    EXPECT_TRUE(tile->rootTimerGO->activeSelf()) << "the tile's countdown";
    EXPECT_TRUE(page->gameObject().activeSelf());
    const Engine::Ref<Shop::ShopItemViewUI> shown(tile);
    // Past the end: the tile goes and the page with it, while the shop stays open.
    EXPECT_TRUE(FramesUntil([&] { return !shown && !page->gameObject().activeSelf(); }, 30));
    EXPECT_EQ(Tile(Below<Shop::ShopItemViewUI>(*page), "starter_offer"), nullptr);
    EXPECT_EQ(Shown<Shop::ShopPanelViewUI>(), view);
}

// A supply pack the player cannot pay for keeps the dialog open and floats "not enough money" over it.
TEST_F(ProductShopViewsTest, APurchaseWithoutTheMoneyShowsTheDialogsMessage) {
    ServeCatalogue(0);
    ASSERT_NE(OpenMain(), nullptr);
    auto result = Conductor()->OpenPurchaseConfirmAsDefaultView(SupplyPackOffer());
    Frame();
    auto* dialog = Shown<Shop::ShopBuyConfirmationPanelViewUI>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->messageDisplayUI, nullptr);
    ASSERT_GT(dialog->defaultViewSpawnParent->childCount(), 0u);
    auto* pack = dynamic_cast<Shop::ShopItemSupplyPackViewUI*>(
        dialog->defaultViewSpawnParent->GetChild(0)->gameObject().GetComponentInChildren<Shop::ShopItemViewUIBase>());
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(pack->buyButton, nullptr);
    pack->buyButton->Press();
    Frame();
    EXPECT_FALSE(result.IsCompleted());
    ASSERT_NE(dialog->messageDisplayUI->_MessageText, nullptr);
    EXPECT_TRUE(dialog->messageDisplayUI->_MessageText->gameObject().activeInHierarchy());
    EXPECT_EQ(dialog->messageDisplayUI->_MessageText->text,
              Extensions::StringExtensions::Localize("Shop/NotEnoughMoney", "Not enough currency!"));
}

// The confirmation of an emoji offer shows the emoji's view beside the dialog's icon, without its name.
TEST_F(ProductShopViewsTest, TheConfirmationOfAnEmojiOfferShowsTheEmojisViewBesideTheIcon) {
    ServeCatalogue();
    ASSERT_NE(OpenMain(), nullptr);
    auto result = Conductor()->OpenPurchaseConfirmDialog(EmojiOffer(), std::nullopt);
    ASSERT_TRUE(FramesUntil([&] { return Shown<Shop::ShopBuyConfirmationPanelViewUI>() != nullptr; }, 5));
    auto* dialog = Shown<Shop::ShopBuyConfirmationPanelViewUI>();
    ASSERT_NE(dialog->icon, nullptr);
    Engine::Transform* pictures = dialog->icon->transform().parent();
    ASSERT_NE(pictures, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !Below<Social::ChestEmojiUI>(*pictures).empty(); }, 5));
    const auto emojis = Below<Social::ChestEmojiUI>(*pictures);
    ASSERT_EQ(emojis.size(), 1u);
    EXPECT_EQ(emojis[0]->transform().parent(), pictures);
    EXPECT_EQ(emojis[0]->emoji.Code, "grin");
    EXPECT_FALSE(Visible(emojis[0]->_emojiNameText.Get(*emojis[0])));
    ASSERT_NE(dialog->closeButton, nullptr);
    // Once faded in, the dialog has its buttons set up.
    ASSERT_NE(dialog->canvasGroup, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return dialog->canvasGroup->alpha >= 1; }, 5));
    ASSERT_TRUE(dialog->closeButton->Press());
    ASSERT_TRUE(FramesUntil([&] { return result.IsCompleted(); }, 5));
    EXPECT_FALSE(result.GetResult().has_value());
}

// A gold reward of 3 with the player's gold after it: the shop's counter drops to the start value, 4
// icons fly from the start point into it and the number climbs back to the player's gold.
TEST_F(ProductShopViewsTest, TheShopsGoldCounterFliesAGoldRewardIn) {
    ServeCatalogue();
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickGold);
    auto* view = Shown<Shop::ShopPanelViewUI>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->currencyDisplayUI, nullptr);
    Shop::RewardAnimationData& gold = view->currencyDisplayUI->goldSettings;
    ASSERT_NE(gold.endRectTransform, nullptr);
    ASSERT_NE(gold.valueText, nullptr);
    const int32_t after = App().Resolve<Services::PlayerResourceDirector>()->Gold();
    const size_t before = gold.endRectTransform->childCount();
    Engine::Vector3 from = gold.endRectTransform->position();
    from.x -= 300;
    client->Application().Hub()->Fire(PlayCurrencyGainAnimationSignal{CurrencyType::Gold, from, 3, 0});
    EXPECT_EQ(gold.valueText->text, std::to_string(after - 3));
    ASSERT_NE(view->currencyDisplayUI->AnimationController(), nullptr) << "the shop set its counter up";
    EXPECT_EQ(view->currencyDisplayUI->AnimationController()->AnimItems().size(), 4u);
    EXPECT_EQ(gold.endRectTransform->childCount(), before + 4);
    ASSERT_TRUE(FramesUntil([&] { return gold.valueText->text == std::to_string(after); }, 5));
    ASSERT_TRUE(FramesUntil([&] { return gold.endRectTransform->childCount() == before; }, 5)) << "every icon goes once landed";
}

// A war-token counter and an experience bar read through the product's components from a template; their
// copies point at their own parts, and the editor hooks play on the engine's randomness: 7 to 20 tokens or
// experience points, the icons scattered each its own way from the start.
constexpr const char* FlyInsTemplate = R"({
 "template": "FlyIns",
 "root": {"name": "FlyIns", "rect": {"size": [800, 600]}, "children": [
  {"name": "Tokens", "rect": {"position": [0, 0], "size": [200, 80]},
   "components": [{"type": "WarTokensRewardDisplayUI", "links": {"startRoot": "Start", "_warTokensSettings.endRectTransform": "Counter",
     "_warTokensSettings.rewardAnimItem": "Counter/Icon", "_warTokensSettings.valueText": "Counter/Value",
     "_warTokensSettings.blinkParticleSystem": ["Counter/Blink"]}}],
   "children": [
    {"name": "Start", "rect": {"position": [-300, -200], "size": [10, 10]}},
    {"name": "Counter", "rect": {"position": [200, 250], "size": [160, 60]}, "children": [
      {"name": "Icon", "active": false, "rect": {"position": [0, 0], "size": [40, 40]}, "components": [{"type": "Image", "sprite": "icons/war_token"}]},
      {"name": "Value", "rect": {"position": [0, 0], "size": [100, 50]}, "components": [{"type": "Text", "text": "0", "fontSize": 30}]},
      {"name": "Blink", "rect": {"position": [0, 0], "size": [10, 10]}, "components": [{"type": "ParticleEmitter"}]}]}]},
  {"name": "Experience", "rect": {"position": [0, 0], "size": [200, 80]},
   "components": [{"type": "ExpRewardDisplayUI", "links": {"root": "Bar", "startRoot": "From", "rewardAnimItem": "Bar/Icon",
     "blinkParticleSystems": ["Bar/Blink"]}}],
   "children": [
    {"name": "From", "rect": {"position": [100, -250], "size": [10, 10]}},
    {"name": "Bar", "rect": {"position": [-250, 250], "size": [200, 30]}, "children": [
      {"name": "Icon", "active": false, "rect": {"position": [0, 0], "size": [30, 30]}, "components": [{"type": "Image", "sprite": "icons/experience"}]},
      {"name": "Blink", "rect": {"position": [0, 0], "size": [10, 10]}, "components": [{"type": "ParticleEmitter"}]}]}]}]}
})";

TEST(ProductRewardFlyIns, TheTokenAndExperienceHooksPlayFromATemplatesCopyOnTheEnginesRandomness) {
    Tasks::FrameLoop loop;
    Engine::World world(loop);
    Engine::TweenManager tweens(loop);
    const auto components = ProductionTemplateComponents();
    std::string error;
    UI::TemplateBuilder build = UI::ReadTemplateJson("FlyIns.json", FlyInsTemplate, *components, error);
    ASSERT_TRUE(build) << error;
    Halvrek::UI::TemplateStore store(world);
    ASSERT_TRUE(store.Add("FlyIns", Halvrek::UI::TemplateSource::Downloadable, build));
    Engine::GameObject* copy = store.Instantiate("FlyIns");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(UI::MissingLinks(*components, *copy), std::vector<std::string>{});
    auto run = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) loop.RunFrame(0.01);
    };
    auto scattered = [](const std::vector<Engine::Ref<Engine::Transform>>& icons) {
        std::set<std::pair<float, float>> at;
        for (const auto& icon : icons)
            if (icon) at.insert({icon->position().x, icon->position().y});
        return at.size();
    };

    auto* tokens = copy->GetComponentInChildren<Shop::WarTokensRewardDisplayUI>();
    ASSERT_NE(tokens, nullptr);
    Engine::GameObject* counter = Lobby::FindDescendant(copy->transform(), "Counter");
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(tokens->_warTokensSettings.endRectTransform, &counter->transform()) << "the copy's own counter";
    tokens->Setup(tweens);
    tokens->TestPlayTokenRewardAnimation();
    ASSERT_NE(tokens->Controller(), nullptr);
    const int32_t amount = -std::stoi(tokens->_warTokensSettings.valueText->text);
    EXPECT_GE(amount, 7);
    EXPECT_LE(amount, 20);
    const auto& tokenIcons = tokens->Controller()->AnimItems();
    EXPECT_EQ(static_cast<int32_t>(tokenIcons.size()), Shop::FlyInIconCount(amount, 20));
    run(0.3f);
    EXPECT_EQ(scattered(tokenIcons), tokenIcons.size()) << "each token scatters its own way";
    run(2.0f);
    EXPECT_EQ(tokens->_warTokensSettings.valueText->text, "0");
    EXPECT_EQ(tokens->_warTokensSettings.blinkParticleSystem.at(0)->emitted, static_cast<int32_t>(tokenIcons.size()));

    auto* experience = copy->GetComponentInChildren<Shop::ExpRewardDisplayUI>();
    ASSERT_NE(experience, nullptr);
    ASSERT_EQ(experience->root, &Lobby::FindDescendant(copy->transform(), "Bar")->transform()) << "the copy's own bar";
    const size_t barParts = experience->root->childCount();
    experience->Setup(tweens);
    experience->Test();
    const size_t icons = experience->AnimItems().size();
    EXPECT_GE(icons, 6u) << "round(lerp(1, 15, 7 / 20))";
    EXPECT_LE(icons, 15u);
    run(0.8f);
    EXPECT_EQ(scattered(experience->AnimItems()), icons) << "each point scatters its own way";
    run(2.0f);
    EXPECT_EQ(experience->blinkParticleSystems.at(0)->emitted, static_cast<int32_t>(icons));
    EXPECT_EQ(experience->root->childCount(), barParts) << "every icon goes once landed";
}

}  // namespace
}  // namespace Halvrek::Client
