// The shop's pages from the product's own templates: the page the shop opens at shows its tiles on the
// screen and the others lie beside it, a tab press brings its page on, and the drawn frame carries the
// tiles' pixels where the tiles are. The card details and emoji screens' counters fly rewards in too, and
// the main lobby's war-token and experience displays.
#include <gtest/gtest.h>

#include "tests/client/app/composition/product/ProductContent.h"

#include <algorithm>
#include <string>
#include <vector>

#include "client/app/UIArtRegistration.h"
#include "client/collection/CardInfoLobbyPanelUI.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/services/CardsDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/CardSignals.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/social/emoji/EmojiPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/shop/RewardFlyInsUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shop/ShopPanelViewUI.h"
#include "client/shop/ShopItemViewUI.h"
#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/ScreenRect.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"
#include "tests/client/hub/support/TestHubServer.h"

namespace Halvrek::Client {
namespace {

using SharedLogic::Shop::CurrencyType;
using SharedLogic::Shop::ShopItemCategory;
using Shop::PurchasableProduct;
using RewardType = SharedLogic::Source::RewardData::RewardType;

PurchasableProduct PageOffer(const std::string& id, ShopItemCategory category, RewardType type, int32_t value, const std::string& key) {
    PurchasableProduct p;
    p.productId = id;
    p.isActive = true;
    p.price = "40";
    p.currency = CurrencyType::Gems;
    p.category = category;
    p.itemTemplateKey = key;
    p.ftpBonusMultiplier = 1;
    SharedLogic::Source::RewardData::BaseReward r;
    r.RewardType = type;
    r.Value = value;
    p.reward = r;
    return p;
}

struct ProductShopPagesTest : Testing::ProductTemplatesTest {
    // Two gold packs on the gold page and one gem pack on the gems page; the player has 500 gems.
    void ServeCatalogue() {
        auto settings = NewGameSettings();
        settings->shopProducts = {PageOffer("gold_small", ShopItemCategory::Gold, RewardType::Gold, 100, "shop_gold"),
                                  PageOffer("gold_big", ShopItemCategory::Gold, RewardType::Gold, 1000, "shop_gold"),
                                  PageOffer("gems_small", ShopItemCategory::Gems, RewardType::Gem, 80, "shop_gems_small")};
        auto provider = App().Resolve<SettingsProvider>();
        provider->SetGameSettings(settings);
        SharedLogic::MetaModels::MetaModel model = NewPlayerModel(*settings, false);
        model.gameResources->Gems->Value = 500;
        hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
        auto load = provider->LoadDatabase();
        ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.IsCompletedSuccessfully());
    }
    static const Shop::ItemsCategory* Page(const Shop::ShopPanelViewUI& view, ShopItemCategory category) {
        for (const auto& c : view.categories)
            if (c.category == category) return &c;
        return nullptr;
    }
    static std::vector<Shop::ShopItemViewUIBase*> Tiles(const Shop::ItemsCategory& page) {
        std::vector<Shop::ShopItemViewUIBase*> found;
        Lobby::CollectComponents(*page.itemsContainer, found);
        std::erase_if(found, [](auto* t) { return t->gameObject().IsDestroyed(); });
        return found;
    }
    static Engine::Rect OnScreen(const Shop::ShopItemViewUIBase& tile) {
        return Halvrek::UI::ScreenRectOf(dynamic_cast<const Engine::RectTransform&>(tile.transform()), nullptr);
    }
    // Whole inside the screen / wholly outside it.
    [[nodiscard]] bool Inside(const Engine::Rect& r) const {
        return r.width > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(world.screen.width) &&
               r.y + r.height <= static_cast<float>(world.screen.height);
    }
    [[nodiscard]] bool Outside(const Engine::Rect& r) const {
        return r.x + r.width <= 0 || r.y + r.height <= 0 || r.x >= static_cast<float>(world.screen.width) ||
               r.y >= static_cast<float>(world.screen.height);
    }
    // Every tile of the shown page on the screen, every tile of the other page off it.
    void ExpectShown(const Shop::ItemsCategory& shown, const Shop::ItemsCategory& hidden) {
        // Fitted to the screen as the host does before it draws and hit-tests a frame.
        Halvrek::UI::LayoutScreenCanvases(world);
        for (auto* tile : Tiles(shown)) {
            const Engine::Rect r = OnScreen(*tile);
            EXPECT_TRUE(Inside(r)) << tile->GetItemId() << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
        for (auto* tile : Tiles(hidden)) {
            const Engine::Rect r = OnScreen(*tile);
            EXPECT_TRUE(Outside(r)) << tile->GetItemId() << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
        EXPECT_TRUE(shown.categoryToggle->isOn());
        EXPECT_FALSE(hidden.categoryToggle->isOn());
    }
};

// The shop opens at its gold page: the gold tiles lie on the screen and the gem tile beside it, the gold
// tab lit; pressing the gems tab turns it round, and a press on the gold tab turns it back.
TEST_F(ProductShopPagesTest, TheOpenedPageShowsItsTilesOnScreenAndATabPressBringsItsPageOn) {
    ServeCatalogue();
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickGold);
    auto* view = Shown<Shop::ShopPanelViewUI>();
    ASSERT_NE(view, nullptr);
    const Shop::ItemsCategory* gold = Page(*view, ShopItemCategory::Gold);
    const Shop::ItemsCategory* gems = Page(*view, ShopItemCategory::Gems);
    ASSERT_TRUE(gold && gems && gold->categoryToggle && gems->categoryToggle);
    ASSERT_TRUE(FramesUntil([&] { return view->shopCanvasGroup->alpha == 1; }, 30)) << "the shop fades in once built";
    ASSERT_EQ(Tiles(*gold).size(), 2u);
    ASSERT_EQ(Tiles(*gems).size(), 1u);
    ExpectShown(*gold, *gems);

    ASSERT_TRUE(gems->categoryToggle->Press());
    Frame();
    ExpectShown(*gems, *gold);
    // Pressing the lit tab keeps its page.
    gems->categoryToggle->Press();
    Frame();
    ExpectShown(*gems, *gold);

    ASSERT_TRUE(gold->categoryToggle->Press());
    Frame();
    ExpectShown(*gold, *gems);
}

// The frame drawn with the shop open carries the tiles of its page: inside each tile's rectangle the
// picture changes when that tile is taken away.
TEST_F(ProductShopPagesTest, TheDrawnShopShowsTheTilesPixelsWhereTheTilesAre) {
    ServeCatalogue();
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickGem);
    auto* view = Shown<Shop::ShopPanelViewUI>();
    ASSERT_NE(view, nullptr);
    const Shop::ItemsCategory* gems = Page(*view, ShopItemCategory::Gems);
    ASSERT_NE(gems, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return view->shopCanvasGroup->alpha == 1; }, 30));

    Render::SdlRenderer renderer;
    ASSERT_TRUE(renderer.Open(Render::OutputMode::Offscreen, world.screen.width, world.screen.height));
    std::string error;
    ASSERT_TRUE(App::RegisterUIArt(renderer, HALVREK_CONTENT_DIR, error)) << error;
    const auto tiles = Tiles(*gems);
    ASSERT_EQ(tiles.size(), 1u);
    Shop::ShopItemViewUIBase& tile = *tiles.front();

    // A grid of points inside the tile, in the picture's rows from the top.
    auto samples = [&] {
        renderer.DrawFrame(world, nullptr);
        const Engine::Rect r = OnScreen(tile);
        std::vector<Render::Pixel> pixels;
        for (int i = 1; i < 8; ++i)
            for (int j = 1; j < 8; ++j) {
                const int x = static_cast<int>(r.x + r.width * static_cast<float>(i) / 8);
                const int y = static_cast<int>(r.y + r.height * static_cast<float>(j) / 8);
                pixels.push_back(renderer.ReadPixel(x, renderer.height() - 1 - y));
            }
        return pixels;
    };
    const auto with = samples();
    ASSERT_TRUE(Inside(OnScreen(tile)));
    tile.gameObject().SetActive(false);
    const auto without = samples();
    size_t changed = 0;
    for (size_t i = 0; i < with.size(); ++i) changed += with[i] == without[i] ? 0 : 1;
    EXPECT_GT(changed, with.size() / 2) << "of " << with.size() << " points inside the tile";
}

// Each counter of a screen flies a reward of 3 in: four copies of its own hidden fly icon land on it and the
// number counts up to the player's value; the icons go once landed and the template stays hidden.
struct ScreenCountersTest : Testing::ProductTemplatesTest {
    void ExpectCountersFly(const Engine::GameObject& view) {
        auto* counters = view.GetComponentInChildren<Shop::CurrencyDisplayUI>();
        ASSERT_NE(counters, nullptr);
        ASSERT_NE(counters->AnimationController(), nullptr) << "the screen set its counters up";
        auto resources = App().Resolve<Services::PlayerResourceDirector>();
        struct Case {
            CurrencyType currency;
            Shop::RewardAnimationData* counter;
            int32_t value;
        };
        for (const Case& c : {Case{CurrencyType::Gold, &counters->goldSettings, resources->Gold()},
                              Case{CurrencyType::Gems, &counters->gemSettings, resources->Gems()}}) {
            SCOPED_TRACE(static_cast<int>(c.currency));
            Shop::RewardAnimationData& d = *c.counter;
            ASSERT_TRUE(d.endRectTransform && d.rewardAnimItem && d.valueText);
            EXPECT_NE(d.rewardAnimItem, &d.endRectTransform->gameObject()) << "the fly icon is apart from the counter";
            const size_t before = d.endRectTransform->childCount();
            Engine::Vector3 from = d.endRectTransform->position();
            from.x -= 300;
            client->Application().Hub()->Fire(PlayCurrencyGainAnimationSignal{c.currency, from, 3, 0});
            EXPECT_EQ(d.valueText->text, std::to_string(c.value - 3));
            EXPECT_EQ(counters->AnimationController()->AnimItems().size(), 4u);
            EXPECT_EQ(d.endRectTransform->childCount(), before + 4);
            EXPECT_FALSE(d.rewardAnimItem->activeSelf());
            ASSERT_TRUE(FramesUntil([&] { return d.valueText->text == std::to_string(c.value); }, 5));
            ASSERT_TRUE(FramesUntil([&] { return d.endRectTransform->childCount() == before; }, 5));
        }
    }
};

TEST_F(ScreenCountersTest, TheCardDetailsCountersFlyRewardsIn) {
    Testing::ServeOwnedCardsWithGold(*this, 100);
    ASSERT_NE(OpenMain(), nullptr);
    Cards::Card* knight = App().Resolve<Cards::CardsDirector>()->GetCard("knight");
    ASSERT_NE(knight, nullptr);
    Lobby().Hub()->Fire(OpenCardInfoSignal{knight});
    Frame();
    auto* view = Shown<Collection::CardInfoLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    ExpectCountersFly(view->gameObject());
}

TEST_F(ScreenCountersTest, TheEmojiScreensCountersFlyRewardsIn) {
    Testing::ServeEmojis(*this, {"grin", "joy"});
    ASSERT_NE(OpenMain(), nullptr);
    Conductor()->OpenEmojiPanel(std::nullopt);
    Frame();
    auto* view = Shown<Social::EmojiPanelViewUI>();
    ASSERT_NE(view, nullptr);
    ExpectCountersFly(view->gameObject());
}

// The main lobby's token display flies tokens from its start at the screen's centre into its icon: 5 of
// at most 20 make round(lerp(1, 20, 5 / 20)) = 6 icons, the first landing 1.1 s after the start, the end
// action once the last has landed. Its experience display bursts 20 points into the bar as 15 icons.
TEST_F(ScreenCountersTest, TheMainLobbysTokenAndExperienceDisplaysFlyRewardsIn) {
    ASSERT_NE(OpenMain(), nullptr);
    auto* view = Shown<Lobby::MainLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    auto* tokens = dynamic_cast<Shop::WarTokensRewardDisplayUI*>(view->_warTokensRewardDisplayUI);
    ASSERT_NE(tokens, nullptr) << "the screen's token display is the fly-in display";
    ASSERT_NE(tokens->Controller(), nullptr) << "the screen set its token display up";
    Halvrek::UI::LayoutScreenCanvases(world);
    const Engine::Vector3 start = tokens->StartRootPosition();
    EXPECT_NEAR(start.x, world.screen.width / 2.0, 10);
    EXPECT_NEAR(start.y, world.screen.height / 2.0, 10);

    Engine::RectTransform* counter = tokens->_warTokensSettings.endRectTransform;
    ASSERT_NE(counter, nullptr);
    const size_t before = counter->childCount();
    bool ended = false;
    float firstArrival = -1;
    tokens->PlayRewardAnimation(5, start, [&] { ended = true; }, firstArrival, 0);
    EXPECT_NEAR(firstArrival, 1.1f, 1e-3f);
    EXPECT_EQ(counter->childCount(), before + 6);
    EXPECT_FALSE(tokens->_warTokensSettings.rewardAnimItem->activeSelf());
    EXPECT_FALSE(ended);
    ASSERT_TRUE(FramesUntil([&] { return ended; }, 5));
    ASSERT_TRUE(FramesUntil([&] { return counter->childCount() == before; }, 5)) << "every icon goes once landed";

    auto* experience = view->gameObject().GetComponentInChildren<Shop::ExpRewardDisplayUI>();
    ASSERT_NE(experience, nullptr);
    ASSERT_TRUE(experience->root && experience->rewardAnimItem);
    const size_t onBar = experience->root->childCount();
    experience->PlayRewardAnimation(20);
    ASSERT_EQ(experience->AnimItems().size(), 15u) << "the screen set its experience display up";
    EXPECT_EQ(experience->root->childCount(), onBar + 15);
    ASSERT_TRUE(FramesUntil([&] { return experience->root->childCount() == onBar; }, 5)) << "every icon goes once landed";
}

} // namespace
} // namespace Halvrek::Client
