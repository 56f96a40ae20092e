// The shop screen: page building, page jumps, the daily-deals ad button and the purchase flows.
#include "tests/client/shop/ShopPanelRig.h"

namespace Halvrek::Testing {
namespace {

class ShopPanelTest : public ::testing::Test, public ShopPanelRig {};

// Each product here tests one reason to appear or stay out. The ad chest has no tile on the chest
// page, and the gem tiles fail to load, so both pages are hidden although their products are
// active.
TEST_F(ShopPanelTest, PagesHoldActiveProductsInCatalogueOrderAndEmptyPagesAreHidden) {
    auto inactive = Product("gold_off", ShopItemCategory::Gold);
    inactive.isActive = false;
    auto dailyOff = Product("daily_off", ShopItemCategory::DailyOffers);
    dailyOff.isActive = false;
    catalogue.all = {Product("gold_b", ShopItemCategory::Gold), Product(Shop::AdsChestProductId, ShopItemCategory::Chests),
                     inactive, Product("gold_a", ShopItemCategory::Gold),
                     Product("gems_missing", ShopItemCategory::Gems, CurrencyType::Gold, "UI/Shop/Missing"),
                     Product("gems_broken", ShopItemCategory::Gems, CurrencyType::Gold, "UI/Shop/Broken"),
                     Product("daily_in_catalogue", ShopItemCategory::DailyOffers)};
    // The daily page is filled from this list alone. The daily product in the main catalogue has
    // to stay out, and so does the inactive one here.
    catalogue.daily = {Product("daily_1", ShopItemCategory::DailyOffers), dailyOff};
    Open(ShopItemCategory::Gold);

    EXPECT_EQ(TileIds(ShopItemCategory::Gold), (std::vector<std::string>{"gold_b", "gold_a"}));
    EXPECT_EQ(TileIds(ShopItemCategory::DailyOffers), (std::vector<std::string>{"daily_1"})) << "the daily list, active only";
    for (ShopItemCategory hidden : {ShopItemCategory::SpecialOffers, ShopItemCategory::Gems, ShopItemCategory::Chests}) {
        EXPECT_FALSE(Page(hidden).itemsContainer->gameObject().activeSelf()) << static_cast<int>(hidden);
        EXPECT_FALSE(Page(hidden).categoryToggle->gameObject().activeSelf()) << static_cast<int>(hidden);
    }
    // Daily deals come before gold although the catalogue starts with gold, so the order of pages
    // does not follow the order of products.
    EXPECT_EQ(view->pager->pages, (std::vector<Engine::RectTransform*>{Page(ShopItemCategory::DailyOffers).itemsContainer,
                                                                      Page(ShopItemCategory::Gold).itemsContainer}));
    EXPECT_EQ(CurrentPage(), ShopItemCategory::Gold);
    view->GoToPage(ShopItemCategory::Gems);
    EXPECT_EQ(CurrentPage(), ShopItemCategory::DailyOffers) << "a hidden page lands on the first shown one";

    EXPECT_EQ(loaded, 1);
    EXPECT_FLOAT_EQ(view->shopCanvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(view->paginationCanvasGroup->alpha, 1.0f);
    EXPECT_TRUE(view->shopCanvasGroup->interactable);
    EXPECT_FALSE(view->defaultLoader->activeSelf());
    EXPECT_FALSE(view->pager->lockTabUpdate);

    const size_t handles = assets.loads.size();
    // The inactive products, the ad chest and the daily product in the main catalogue are dropped
    // before loading, so they take no handle.
    EXPECT_EQ(handles, 5u) << "gold_b, gold_a, the two gem tiles and daily_1";
    world.Destroy(view->gameObject());
    // One frame runs after Destroy so that the view's teardown, which releases the handles, is
    // done before they are counted.
    loop.RunFrame(0.02);
    EXPECT_EQ(assets.released.size(), handles) << "every template handle is released with the view";
    EXPECT_FALSE(mediator->IsActive());
}

// Initializes the same mediator a second time over a longer catalogue. Two views in total, and not
// three, show that the first build's tile is gone.
TEST_F(ShopPanelTest, RebuildingReplacesTheTilesOfEveryPage) {
    catalogue.all = {Product("gold_a", ShopItemCategory::Gold)};
    Open();
    catalogue.all.push_back(Product("gold_b", ShopItemCategory::Gold));
    mediator->Initialize();
    RunFor(2.0f);
    EXPECT_EQ(TileIds(ShopItemCategory::Gold), (std::vector<std::string>{"gold_a", "gold_b"}));
    EXPECT_EQ(view->SpawnedItemViews().size(), 2u);
    EXPECT_EQ(loaded, 2);
}

// The header gives up 110 units on its right while the button shows and fills its parent again
// when it is hidden.
TEST_F(ShopPanelTest, TheDailyDealsAdButtonShowsWhileAdsAreLeftToday) {
    struct Case {
        int32_t claims, limit;
        bool shown;
        float roomAtTheRight;
    };
    for (const Case c : {Case{0, 3, true, 110.0f}, Case{3, 3, false, 0.0f}, Case{4, 3, true, 110.0f}}) {
        ads.claims = c.claims;
        ads.limit = c.limit;
        view->SetActiveAdsButton(ads);
        const auto& h = *view->dailyDealsHeader;
        // The cast to a reference throws if the parent is not a RectTransform, so a wrong layout
        // fails the test at once.
        const auto& parent = dynamic_cast<const Engine::RectTransform&>(*h.parent());
        // The position marks the header's pivot, so the left edge lies width times pivot before it
        // and the right edge the rest of the width after it. The parent's edge needs no position,
        // because local positions count from the parent's pivot.
        const float left = h.localPosition().x - h.sizeDelta.x * h.pivot.x;
        const float right = h.localPosition().x + h.sizeDelta.x * (1 - h.pivot.x);
        const float parentRight = parent.sizeDelta.x * (1 - parent.pivot.x);
        EXPECT_EQ(view->dailyDealsAdsButton->gameObject().activeSelf(), c.shown) << c.claims;
        EXPECT_FLOAT_EQ(parentRight - right, c.roomAtTheRight) << c.claims;
        EXPECT_FLOAT_EQ(left, -200.0f) << "the left edge stays";
    }
}

// The currency of the refused product chooses the page: a chest priced in gold leads to the gold
// page, one priced in gems to the gem page. The loader has to be gone and the shop visible again
// by then.
TEST_F(ShopPanelTest, AnUnaffordableConfirmedPurchaseExplainsAndJumpsToTheCurrencyPage) {
    catalogue.all = {Product("gems_pack", ShopItemCategory::Gems), Product("gold_pack", ShopItemCategory::Gold),
                     Product("chest", ShopItemCategory::Chests, CurrencyType::Gold), Product("chest_g", ShopItemCategory::Chests, CurrencyType::Gems)};
    Open(ShopItemCategory::Chests);
    purchases.affordable = false;
    struct Case {
        const char* id;
        ShopItemCategory expected;
    };
    for (const Case c : {Case{"chest", ShopItemCategory::Gold}, Case{"chest_g", ShopItemCategory::Gems}}) {
        // The round before ended on a currency page, so each round has to return to the chests
        // first.
        view->GoToPage(ShopItemCategory::Chests);
        // The indices 2 and 3 are the two chests in the list above and have to follow it if its
        // order changes.
        const auto& p = catalogue.all[c.id == std::string("chest") ? 2 : 3];
        Press(p);
        ASSERT_FALSE(dialogs.opened.empty());
        EXPECT_EQ(dialogs.opened.back(), c.id);
        // In the second round the list still holds the first chest, so the check looks for this
        // product's id and not for an empty list.
        EXPECT_TRUE(purchases.bought.empty() || purchases.bought.back().productId != c.id) << "nothing before confirming";
        dialogs.answer(p);
        RunFor(2.0f);
        EXPECT_EQ(purchases.bought.back().productId, c.id);
        EXPECT_EQ(view->messageDisplayUI->_MessageText->text, "Not enough currency!");
        EXPECT_FALSE(view->loader->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(view->shopCanvasGroup->alpha, 1.0f);
        EXPECT_EQ(CurrentPage(), c.expected) << c.id;
    }
    const size_t bought = purchases.bought.size();
    Press(catalogue.all[2]);
    // An empty answer stands for closing the dialog. The attempts are counted just before it,
    // because the two rounds have already left entries.
    dialogs.answer(std::nullopt);
    RunFor(1.0f);
    EXPECT_EQ(purchases.bought.size(), bought) << "a closed dialog buys nothing";
}

// A free product is bought without a dialog: no answer is given here, yet the purchase is there
// after the press.
TEST_F(ShopPanelTest, APurchaseAnimatesItsRewardsThenChargesAndRefreshes) {
    catalogue.all = {Product("gold_pack", ShopItemCategory::Gold, CurrencyType::Free)};
    Open(ShopItemCategory::Gold);
    Press(catalogue.all[0]);
    ASSERT_EQ(purchases.bought.size(), 1u);
    // The first purchase files its reward groups under visual id 1, where the view can look them
    // up.
    EXPECT_EQ(mediator->RewardGroupsForView().count(1), 1u);
    EXPECT_EQ(gains, (std::vector<int32_t>{100, 0, 0})) << "gold, gems, token doublers fly in";
    // The amount is the product's price of 40, which this fake setup reports even for a free
    // product.
    EXPECT_EQ(spent, (std::vector<int32_t>{40}));
    EXPECT_EQ(purchases.prepared, 1);
    EXPECT_FALSE(view->loader->gameObject().activeSelf());
    EXPECT_EQ(loaded, 1) << "a gold product does not rebuild the shop";
    EXPECT_EQ(mediator->RunningFlows(), 0u);
}

// Starts on the gold page so that ending on special offers proves the jump. The count of 2 is the
// opening plus the rebuild that this category brings, unlike the gold product in the test before.
TEST_F(ShopPanelTest, ASpecialOfferPurchaseRebuildsTheShopOnSpecialOffers) {
    catalogue.all = {Product("offer", ShopItemCategory::SpecialOffers, CurrencyType::Gems), Product("gold_pack", ShopItemCategory::Gold)};
    Open(ShopItemCategory::Gold);
    Press(catalogue.all[0]);
    dialogs.answer(catalogue.all[0]);
    // The time has to cover the rewards, the charge and the whole rebuild, since the checks below
    // look at the final state.
    RunFor(3.0f);
    EXPECT_EQ(spent, (std::vector<int32_t>{40}));
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(view->startPage, ShopItemCategory::SpecialOffers);
    EXPECT_EQ(CurrentPage(), ShopItemCategory::SpecialOffers);
    EXPECT_FLOAT_EQ(view->shopCanvasGroup->alpha, 1.0f);
}

// Without reward groups there is no reward animation to carry the flow on, yet the shop still has
// to be prepared, rebuilt and faded back in, with no flow left running.
TEST_F(ShopPanelTest, APurchaseWithoutRewardGroupsStillBringsTheFadedShopBack) {
    catalogue.all = {Product("offer", ShopItemCategory::SpecialOffers, CurrencyType::Gems), Product("gold_pack", ShopItemCategory::Gold)};
    purchases.withRewards = false;
    Open(ShopItemCategory::Gold);
    Press(catalogue.all[0]);
    dialogs.answer(catalogue.all[0]);
    RunFor(3.0f);
    ASSERT_EQ(purchases.bought.size(), 1u);
    // Both outcomes count as no reward: no gain reported at all, or one report of three zeros.
    EXPECT_TRUE(gains.empty() || gains == (std::vector<int32_t>{0, 0, 0})) << "nothing flies in";
    EXPECT_EQ(purchases.prepared, 1);
    EXPECT_EQ(CurrentPage(), ShopItemCategory::SpecialOffers);
    EXPECT_FLOAT_EQ(view->shopCanvasGroup->alpha, 1.0f) << "not left faded out";
    EXPECT_FALSE(view->loader->gameObject().activeSelf());
    EXPECT_EQ(mediator->RunningFlows(), 0u);
}

// The same product is pressed twice. The first ad is not watched, so its callback never runs and
// nothing is bought; the second ad leads to the purchase.
TEST_F(ShopPanelTest, AnAdPurchaseBuysAFreeCopyOnlyAfterTheAdWasWatched) {
    catalogue.all = {Product("ad_gold", ShopItemCategory::Gold, CurrencyType::Ads)};
    Open(ShopItemCategory::Gold);
    ads.watched = false;
    Press(catalogue.all[0]);
    EXPECT_TRUE(purchases.bought.empty());
    ads.watched = true;
    Press(catalogue.all[0]);
    ASSERT_EQ(purchases.bought.size(), 1u);
    // The catalogue entry is still priced in ads; the product handed to the purchase has its
    // currency changed to free.
    EXPECT_EQ(purchases.bought[0].currency, CurrencyType::Free);
    // Two entries, because an ad counts as asked for even when it was not watched.
    EXPECT_EQ(ads.claimed, (std::vector<Shop::AdsRewardType>{Shop::AdsRewardType::ShopProduct, Shop::AdsRewardType::ShopProduct}));
}

TEST_F(ShopPanelTest, TheDailyDealsRefreshRebuildsOnlyTheDailyPageAfterAWatchedAd) {
    catalogue.daily = {Product("daily_1", ShopItemCategory::DailyOffers)};
    catalogue.all = {Product("gold_pack", ShopItemCategory::Gold)};
    // With a limit of 1 a single watched ad uses up the day, which is what hides the button at the
    // end.
    ads.limit = 1;
    Open(ShopItemCategory::DailyOffers);
    ASSERT_TRUE(view->dailyDealsAdsButton->gameObject().activeSelf());
    // The new deals are in place before the first press, so the unwatched ad has a real chance to
    // bring them in wrongly.
    catalogue.daily = {Product("daily_2", ShopItemCategory::DailyOffers), Product("daily_3", ShopItemCategory::DailyOffers)};
    ads.watched = false;
    view->dailyDealsAdsButton->Press();
    RunFor(2.0f);
    EXPECT_EQ(TileIds(ShopItemCategory::DailyOffers), (std::vector<std::string>{"daily_1"}));
    EXPECT_FLOAT_EQ(view->shopCanvasGroup->alpha, 1.0f);
    ads.watched = true;
    view->dailyDealsAdsButton->Press();
    RunFor(2.0f);
    EXPECT_EQ(ads.claimed.size(), 2u);
    EXPECT_EQ(TileIds(ShopItemCategory::DailyOffers), (std::vector<std::string>{"daily_2", "daily_3"}));
    EXPECT_EQ(TileIds(ShopItemCategory::Gold), (std::vector<std::string>{"gold_pack"}));
    EXPECT_FALSE(view->dailyDealsAdsButton->gameObject().activeSelf()) << "the day's ads are used up";
    EXPECT_FLOAT_EQ(view->shopCanvasGroup->alpha, 1.0f);
    // Two daily tiles and the untouched gold tile; a leftover daily_1 would make it four.
    EXPECT_EQ(view->SpawnedItemViews().size(), 3u);
}

// Five currencies give three sounds, because ads and token doublers play none.
TEST_F(ShopPanelTest, EachCurrencyPlaysItsPurchaseSound) {
    Open();
    for (CurrencyType c : {CurrencyType::Gems, CurrencyType::Gold, CurrencyType::Free, CurrencyType::Ads, CurrencyType::TokenDoublers})
        mediator->PlayRewardSound(c);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"gems", "gold", "free"}));
}

}  // namespace
}  // namespace Halvrek::Testing

namespace Halvrek::Testing {
namespace {

TEST_F(ShopPanelTest, ATabLabelTweensToTheLookOfItsToggleState) {
    Engine::GameObject& tab = world.CreateUIObject("tab");
    // The tab stays inactive while its parts and settings are added, so that its activation finds
    // the tweens, colours and sizes already set.
    tab.SetActive(false);
    auto& toggle = tab.AddComponent<UI::Toggle>();
    auto& label = Child<UI::Text>(world, tab.transform(), "label");
    auto& anim = tab.AddComponent<Shop::ShopCategoryAnim_Toggle>();
    anim.tweens = &tweens;
    anim.colorOn = {1, 0, 0, 1};
    anim.colorOff = {0, 0, 1, 1};
    anim.sizeOn = 1.2f;
    anim.sizeOff = 0.8f;
    tab.SetActive(true);
    RunFor(0.6f);
    // The toggle starts off, so blue and 0.8 are expected without any press; turning it on has to
    // reach red and 1.2 within the same 0.6 seconds.
    EXPECT_FLOAT_EQ(label.color.b, 1.0f) << "the off look at once on activation";
    EXPECT_FLOAT_EQ(label.transform().localScale().x, 0.8f);
    toggle.SetIsOn(true);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(label.color.r, 1.0f);
    EXPECT_FLOAT_EQ(label.color.b, 0.0f);
    EXPECT_FLOAT_EQ(label.transform().localScale().x, 1.2f);
    world.Destroy(tab);
    // A last frame lets the tab's removal finish while the rig and its tweens still exist.
    loop.RunFrame(0.02);
}

}  // namespace
}  // namespace Halvrek::Testing

namespace Halvrek::Testing {
namespace {

// A fixed season whose id of 2 appears again in the tile's text.
class PanelSeason final : public Shop::IShopWarPassSeason {
public:
    int32_t CurrentSeasonId() const override { return 2; }
    Wire::TimeSpan CurrentSeasonTimeLeft() const override { return Wire::TimeSpan(0, 3, 0, 0); }
    std::string GetSeasonCode(int32_t, bool, int32_t part) const override { return "part" + std::to_string(part); }
};

// Both products reward a war pass, but only one template carries the war pass component. The other
// tile is placed on the page without a view.
TEST_F(ShopPanelTest, WarPassProductsGetTheWarPassTileAndATileWithoutItsComponentStaysInert) {
    Engine::GameObject& warPassTemplate = world.CreateUIObject("WarPassTile");
    warPassTemplate.AddComponent<Shop::ShopItemWarpassViewUI>().seasonText = &Child<UI::Text>(world, warPassTemplate.transform(), "season");
    // The template is switched off so that it serves as a model to copy and does not act as a tile
    // itself.
    warPassTemplate.SetActive(false);
    assets.extra["UI/Shop/WarPass"] = &warPassTemplate;
    PanelSeason season;
    // Set before Open, because the tiles are filled while the pages are built.
    services.pages.warPass = &season;
    auto pass = Product("warpass", ShopItemCategory::SpecialOffers, CurrencyType::Gems, "UI/Shop/WarPass");
    // The reward is optional and may be dereferenced here because Product has filled it.
    pass.reward->RewardType = RewardType::Warpass;
    auto misfit = Product("misfit", ShopItemCategory::SpecialOffers, CurrencyType::Gems, "UI/Shop/Tile");
    misfit.reward->RewardType = RewardType::Warpass;
    catalogue.all = {pass, misfit};
    // The capture starts before Open, since the message is written during the build.
    Log::ScopedLogCapture log;
    Open();
    // One view for two products: the misfit is missing from the views but still counts among the
    // page's tiles below.
    ASSERT_EQ(view->SpawnedItemViews().size(), 1u);
    auto* tile = dynamic_cast<Shop::ShopItemWarpassViewUI*>(view->GetItemUI("warpass"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->seasonText->text, "Season 2 | ");
    EXPECT_EQ(view->GetItemUI("misfit"), nullptr);
    EXPECT_EQ(TileIds(ShopItemCategory::SpecialOffers).size(), 2u) << "the inert tile stays on the page";
    bool reported = false;
    // The message is compared as a whole, so a change to its wording has to be made here as well.
    for (const auto& e : log.Entries()) reported = reported || e.text == "View is null for misfit";
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace Halvrek::Testing
