// The supply-pack and war-pass shop tiles.
#include "client/shop/ShopSpecialTilesUI.h"

#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/World.h"

namespace Halvrek::Testing {
namespace {

namespace Shop = Client::Shop;
using SharedLogic::Shop::CurrencyType;
using RewardType = SharedLogic::Source::RewardData::RewardType;

// Stands in for the tile's countdown labels by remembering the last value it was handed. The
// callbacks are dropped, so no expiry ever runs in these tests.
class Timer final : public Shop::IRichTextTimer {
public:
    void SetDaysTimer(Wire::DateTime end, std::function<void()>) override { daysTimer = end; }
    void StartTimer(Wire::TimeSpan duration, std::function<void()>) override { started = duration; }
    void StopTimer() override {}
    // Empty until the matching call arrives, which lets a test tell a timer that was never started
    // from one started with zero. StopTimer leaves both values alone, so a test that fills the
    // tile twice has to reset them itself.
    std::optional<Wire::DateTime> daysTimer;
    std::optional<Wire::TimeSpan> started;
};
class Packs final : public Shop::IShopSupplyPacks {
public:
    // The product id is ignored: whatever state the test has set answers for every product, and an
    // empty one means the pack is not owned.
    std::optional<Shop::SupplyPackState> GetSupplyPackState(const std::string&) const override { return state; }
    Wire::DateTime GetNow() const override { return now; }
    std::optional<Shop::SupplyPackState> state;
    // The clock stands still at 18:00, which leaves exactly six hours to midnight for the next-day
    // countdown.
    Wire::DateTime now{2026, 3, 11, 18, 0, 0};
};
class TileServices final : public Shop::IShopTileServices {
public:
    // Every product counts as new, which is why the pack's new label is expected to show.
    bool IsProductNew(const Shop::PurchasableProduct&) const override { return true; }
    int32_t TokenDoublers() const override { return 0; }
};
class Season final : public Shop::IShopWarPassSeason {
public:
    int32_t CurrentSeasonId() const override { return 4; }
    Wire::TimeSpan CurrentSeasonTimeLeft() const override { return left; }
    // Builds the localization key of one part of the season's name. Season 4, part 1 gives
    // Season_4_Name_part_1, which the fixture's table turns into Iron.
    std::string GetSeasonCode(int32_t id, bool, int32_t part) const override {
        return "Season_" + std::to_string(id) + "_Name_part_" + std::to_string(part);
    }
    Wire::TimeSpan left{2, 5, 0, 0};
};

class ShopSpecialTilesTest : public ::testing::Test {
protected:
    ShopSpecialTilesTest() : world(loop), hub(loop, "tiles") {
        // Declared before the subscription below, and with the subscriber optional.
        hub.DeclareSignal<Shop::BuyProductClickedSignal>().OptionalSubscriber();
        pressed = hub.Subscribe<Shop::BuyProductClickedSignal>([this](const Shop::BuyProductClickedSignal& s) {
            // A product without an id is recorded as an empty string, so the press still counts.
            presses.push_back(s.product.productId.value_or(""));
        });
        // The table is reached through a static accessor and outlives the fixture, so the
        // destructor clears it to keep these texts out of other tests. The keys must match the
        // ones the tiles look up.
        auto& t = Client::LocalizationTable::Current();
        for (auto [k, v] : {std::pair{"Shop/Instantly", "now"}, {"Shop/Daily", "a day"}, {"D", "d"}, {"H", "h"}, {"M", "m"}, {"S", "s"},
                            {"Season", "Season"}, {"EndsIn", "Ends in"}, {"Season_4_Name_part_1", "Iron"}, {"Season_4_Name_part_2", "Winter"},
                            {"WarPass/DoubleYourRewards", "Double!"}})
            t.SetText(k, v);
        Engine::GameObject& root = world.CreateUIObject("Pack");
        pack = &root.AddComponent<Shop::ShopItemSupplyPackViewUI>();
        pack->title = &Text(root, "title");
        // The field wants a RectTransform, hence the cast. It would yield null for a plain
        // transform, and the next line dereferences the result.
        pack->descriptionObject = dynamic_cast<Engine::RectTransform*>(&Object(root, "descriptionObject").transform());
        pack->description = &Text(pack->descriptionObject->gameObject(), "description");
        pack->rewardAmountText = &Text(root, "amount");
        pack->labelRewardInstantly = &Object(root, "instantly");
        pack->labelRewardInstantlyText = &Text(*pack->labelRewardInstantly, "text");
        pack->priceObject = &Object(root, "priceObject");
        pack->priceText = &Text(*pack->priceObject, "price");
        pack->daysObject = &Object(root, "days");
        // Own supplies three claim days but there are two entries here: index 0 shows yesterday
        // and index 1 today, while tomorrow has no entry to appear on.
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject& day = Object(*pack->daysObject, "day");
            day.AddComponent<UI::Image>();
            // The label is a child of the day object, so the tests find it with
            // GetComponentInChildren, whereas the image sits on the day object itself.
            Text(day, "n");
            pack->days.push_back(&day.transform());
        }
        pack->timerObject = &Object(root, "timerObject");
        pack->timerToNextDay = &nextDay;
        pack->timeLimitObject = &Object(root, "limit");
        pack->timeLimitTimer = &limit;
        // Sprite names are plain words, each different, so an expectation on a sprite tells which
        // state the tile chose.
        pack->dayClaimedSprite = "claimed";
        pack->currentDaySprite = "current";
        pack->nextDaySprite = "next";
        pack->bgFreeSprite = "free";
        pack->bgNotAvailableSprite = "unavailable";
        pack->buttonImage = &root.AddComponent<UI::Image>();
        pack->buyButton = &root.AddComponent<UI::Button>();
        pack->newLabel = &Object(root, "new");

        product.productId = "supply_pack";
        product.isActive = true;
        product.currency = CurrencyType::Gems;
        product.price = "250";
        // With a value of 100 and the multiplier of 2 below, the tests expect an unowned pack to
        // read 400 in all, 100 at once and 50 a day, and an owned one to read 100.
        SharedLogic::Source::RewardData::BaseReward r;
        r.RewardType = RewardType::SupplyPack;
        r.Code = "gems";
        r.Value = 100;
        product.reward = r;
        product.ftpBonusMultiplier = 2;
    }
    ~ShopSpecialTilesTest() override { Client::LocalizationTable::Current().Clear(); }

    Engine::GameObject& Object(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject& o = world.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o;
    }
    UI::Text& Text(Engine::GameObject& parent, const std::string& name) { return Object(parent, name).AddComponent<UI::Text>(); }
    // Three claim days around the clock's date: yesterday claimed, today as given, tomorrow open.
    void Own(bool claimedToday) {
        Shop::SupplyPackState s;
        s.productId = "supply_pack";
        Shop::SupplyPackState::ClaimDays days;
        // Claim days are keyed by date with the time of day cut off. From 11 March 18:00 the keys
        // become 10, 11 and 12 March at midnight.
        const Wire::DateTime today = packs.now.Date();
        days.InsertOrAssign(today.AddTicks(-Wire::TimeSpan::TicksPerDay), true);
        days.InsertOrAssign(today, claimedToday);
        days.InsertOrAssign(today.AddTicks(Wire::TimeSpan::TicksPerDay), false);
        s.claimDays = days;
        packs.state = s;
    }
    void Fill() {
        // Reads the state as it is now, so Own and any change to the product must come before
        // Fill. Without Own the state is empty and the pack is presented as not owned.
        pack->Init(product, packs.state, packs, hub, tiles);
        pack->UpdateState(product);
    }
    [[nodiscard]] static bool Shown(const Engine::GameObject* o) { return o->activeSelf(); }
    // Dereferences without a check, relying on the constructor having given every day object an
    // image.
    [[nodiscard]] UI::Image& DayImage(size_t i) const { return *pack->days[i]->gameObject().GetComponent<UI::Image>(); }

    // Must stay ahead of the world and the hub: members are initialised in declaration order and
    // both are constructed from this loop.
    Tasks::FrameLoop loop;
    Engine::World world;
    Signals::SignalHub hub;
    Signals::SignalSubscription pressed;
    std::vector<std::string> presses;
    Timer nextDay, limit;
    Packs packs;
    TileServices tiles;
    Shop::ShopItemSupplyPackViewUI* pack = nullptr;
    Shop::PurchasableProduct product;
};

TEST_F(ShopSpecialTilesTest, APackNotOwnedShowsItsWholeWorthAndWhatItPaysAtOnceAndDaily) {
    Fill();
    EXPECT_EQ(pack->rewardAmountText->text, "400");
    EXPECT_EQ(pack->labelRewardInstantlyText->text, "100 now");
    EXPECT_EQ(pack->description->text, "+50 a day");
    EXPECT_FLOAT_EQ(pack->rewardAmountText->color.g, 25.0f / 255.0f) << "the gem amount colour";
    EXPECT_TRUE(Shown(pack->labelRewardInstantly));
    EXPECT_TRUE(Shown(&pack->descriptionObject->gameObject()));
    EXPECT_FALSE(Shown(pack->daysObject));
    EXPECT_TRUE(Shown(pack->priceObject));
    EXPECT_EQ(pack->priceText->text, "<sprite=0> 250");
    EXPECT_FALSE(Shown(pack->timerObject));
    EXPECT_FALSE(Shown(pack->timeLimitObject));
    EXPECT_TRUE(Shown(pack->newLabel));
    // The unavailable background does not mean a dead button here: a pack still to be bought
    // carries it too, and the press below must go through.
    EXPECT_EQ(pack->buttonImage->sprite, "unavailable");
    pack->buyButton->Press();
    EXPECT_EQ(presses, (std::vector<std::string>{"supply_pack"}));
}

TEST_F(ShopSpecialTilesTest, AnOwnedPackShowsItsClaimDaysAndCanBePressedOnlyOnAClaimDay) {
    struct Case {
        bool claimedToday;
        const char* currentSprite;
        bool priceShown;
        const char* button;
        size_t presses;
    };
    // Both cases run on the same pack object, so the second also checks that a refill undoes what
    // the first one showed.
    for (const Case c : {Case{false, "current", true, "free", 1}, Case{true, "claimed", false, "unavailable", 0}}) {
        presses.clear();
        // Without this, a duration left from an earlier pass could satisfy the midnight check.
        nextDay.started.reset();
        Own(c.claimedToday);
        Fill();
        EXPECT_EQ(pack->rewardAmountText->text, "100");
        EXPECT_FALSE(Shown(pack->labelRewardInstantly));
        EXPECT_TRUE(Shown(pack->daysObject));
        EXPECT_FALSE(Shown(&pack->descriptionObject->gameObject()));
        EXPECT_EQ(DayImage(0).sprite, "claimed") << "yesterday";
        EXPECT_FLOAT_EQ(pack->days[0]->localScale().x, 1.0f);
        EXPECT_EQ(DayImage(1).sprite, c.currentSprite);
        EXPECT_FLOAT_EQ(pack->days[1]->localScale().x, 1.3f);
        // Today's label is switched off once the day is claimed and stays on while the claim is
        // open.
        EXPECT_EQ(pack->days[1]->gameObject().GetComponentInChildren<UI::Text>()->enabled(), !c.claimedToday);
        EXPECT_EQ(Shown(pack->priceObject), c.priceShown);
        EXPECT_EQ(pack->buttonImage->sprite, c.button);
        EXPECT_EQ(Shown(pack->timerObject), c.claimedToday);
        if (c.claimedToday) {
            // From 18:00 to 24:00 is six hours. An unstarted timer is an empty optional and would
            // fail the comparison.
            EXPECT_EQ(nextDay.started, Wire::TimeSpan(6, 0, 0)) << "to midnight";
        }
        pack->buyButton->Press();
        EXPECT_EQ(presses.size(), c.presses);
    }
}

TEST_F(ShopSpecialTilesTest, ATimeLimitedPackCountsDownToTheEndOfSale) {
    // Set before Fill, which hands the product to the tile. The limit timer is given the end date
    // itself, unlike the next-day timer, which gets a duration.
    product.endSale = Wire::DateTime(2026, 3, 14);
    Fill();
    EXPECT_TRUE(Shown(pack->timeLimitObject));
    EXPECT_EQ(limit.daysTimer, Wire::DateTime(2026, 3, 14));
}

TEST_F(ShopSpecialTilesTest, TheWarPassTilePresentsTheSeasonAndItsRemainingTime) {
    Engine::GameObject& root = world.CreateUIObject("WarPass");
    auto& tile = root.AddComponent<Shop::ShopItemWarpassViewUI>();
    tile.title = &Text(root, "title");
    tile.description = &Text(root, "description");
    tile.seasonText = &Text(root, "season");
    tile.seasonEndsText = &Text(root, "ends");
    Season season;
    tile.Init(product, season, hub);
    tile.UpdateState(product);
    // The separator stays at the end of this text because the season's name goes into the title,
    // where its two localized parts are joined by a space.
    EXPECT_EQ(tile.seasonText->text, "Season 4 | ");
    EXPECT_EQ(tile.title->text, "Iron Winter");
    EXPECT_EQ(tile.seasonEndsText->text, "Ends in 2d 5h");
    EXPECT_EQ(tile.description->text, "Double!");

    struct Case {
        Wire::TimeSpan left;
        const char* text;
    };
    // Two neighbouring units are shown, starting at days, hours or minutes according to the time
    // left, and the rest is cut off rather than rounded: 23:59:59 gives 23h 59m, not 1d 0h. A zero
    // second unit is kept, and no time left reads 0m 0s. The unit letters come from the fixture's
    // table.
    for (const Case c : {Case{{2, 5, 0, 0}, "2d 5h"}, Case{{1, 0, 0, 0}, "1d 0h"}, Case{{0, 23, 59, 59}, "23h 59m"},
                         Case{{0, 0, 59, 30}, "59m 30s"}, Case{{0, 0, 0, 0}, "0m 0s"}})
        EXPECT_EQ(Shop::ShopItemWarpassViewUI::GetTimeText(c.left), c.text) << c.text;
}

}  // namespace
}  // namespace Halvrek::Testing
