// The shop view and purchases on a small shop, bought through the real purchase command.
#include "client/services/ShopDirector.h"

#include "meta/rules/commands/shop/BuyProductCommand.h"
#include "platform/log/EngineLog.h"
#include "meta/model/MetaModel.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using Client::Services::ShopDirector;
using SharedLogic::MetaModels::CommandArguments::Args;
using SharedLogic::Shop::CurrencyType;
using SharedLogic::Shop::PurchasableProduct;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
namespace ShopCommands = SharedLogic::MetaModels::Commands::Shop;

// The price is text, as a product may carry one that is no number. The view key is derived from
// the id: "gold250" gets "view/gold250", the key the warming test expects to see loaded.
PurchasableProduct Product(std::string id, CurrencyType currency, std::string price, BaseReward reward,
                           bool active = true) {
    PurchasableProduct p;
    p.productId = id;
    p.currency = currency;
    p.price = price;
    p.reward = reward;
    p.isActive = active;
    p.itemTemplateKey = "view/" + id;
    return p;
}

// Runs the director on a small catalogue that is rebuilt at each rig.Install. The services and the
// bought subscription write to the same calls list, so one comparison proves the order of
// analytics, announcement and confirmation.
class ShopDirectorTest : public ::testing::Test {
protected:
    // Records each call in the test's list, which it holds by reference. Loading fails only for
    // the key equal to missing, so a test picks the one view that cannot be loaded.
    struct Services final : Client::Services::IShopServices {
        explicit Services(std::vector<std::string>& calls) : calls(calls) {}
        void PurchaseProduct(const PurchasableProduct& p) override { calls.push_back("analytics " + *p.productId); }
        void ConfirmPurchase(const std::string& id) override { calls.push_back("confirm " + id); }
        bool LoadAssetByKeyNotSafe(const std::string& key) override {
            calls.push_back("load " + key);
            return key != missing;
        }
        std::vector<std::string>& calls;
        std::string missing;
    };

    // The edit is only stored here and runs at Install. It reads gold and editMore at that moment,
    // so a test may change either and install again.
    ShopDirectorTest() {
        rig.Route<ShopCommands::BuyProductCommand>("BuyProductMetaSignal");
        rig.Declare<Client::ProductBoughtSignal>();
        bought = rig.hub.Subscribe<Client::ProductBoughtSignal>(std::function<void(const Client::ProductBoughtSignal&)>(
            [this](const Client::ProductBoughtSignal& s) { calls.push_back("bought " + *s.PurchasableProduct.productId); }));
        rig.edit = [this](SharedLogic::MetaModels::MetaModel& m) {
            auto& items = *m.shop->products;
            // One product for each case the tests need: an affordable one, a price that does not
            // parse, a currency the director does not count, a free one, the war pass, an emoji
            // and an inactive one.
            items.gold->emplace_back(Product("gold250", CurrencyType::Gold, "250", BaseReward(RewardType::Gem, 5)));
            items.gems->emplace_back(Product("gemsAbc", CurrencyType::Gems, "abc", BaseReward(RewardType::Gold, 5)));
            items.tokenDoublers->emplace_back(
                Product("doubler", CurrencyType::TokenDoublers, "3", BaseReward(RewardType::TokenDoublers, 1)));
            items.dailyOffers->emplace_back(Product("free", CurrencyType::Free, "0", BaseReward(RewardType::Gold, 1)));
            items.warPass->emplace_back(Product("pass", CurrencyType::Gems, "10", BaseReward(RewardType::Warpass, 1)));
            items.content->emplace_back(Product("smiley", CurrencyType::Gems, "10", BaseReward(RewardType::Emoji, std::string("smile"))));
            items.chests->emplace_back(Product("sleeping", CurrencyType::Gems, "10", BaseReward(RewardType::Gold, 1), false));
            m.gameResources->Gold->Value = gold;
            // Runs last, so a test can override anything set above; tests that need nothing more
            // leave it empty.
            if (editMore) editMore(m);
        };
    }
    // Returns the product inside the current model, not a copy, so a test can mark it as bought.
    // Look it up again after each Install, because the catalogue is filled anew. An unknown id
    // throws, which fails the test at once instead of dereferencing null.
    PurchasableProduct& Find(const std::string& id) {
        for (auto* p : director.GetProducts().GetAll())
            if (p->productId == id) return *p;
        throw std::out_of_range(id);
    }

    // Order matters: services refers to calls, the director takes the rig and services, and bought
    // is destroyed before the calls list its handler writes to.
    MetaServicesRig rig;
    std::vector<std::string> calls;
    Services services{calls};
    Signals::SignalSubscription bought;
    int32_t gold = 250;
    std::function<void(SharedLogic::MetaModels::MetaModel&)> editMore;
    ShopDirector director{rig.hub, rig, rig, rig, services};
};

TEST_F(ShopDirectorTest, APurchaseRunsTheCommandThenReportsAnnouncesAndConfirms) {
    // One gold short of the price of 250: the director refuses by itself, before a command is
    // fired or a service called.
    gold = 249;
    rig.Install();
    EXPECT_FALSE(director.CanBuy(&Find("gold250")));
    EXPECT_FALSE(director.BuyProduct(Find("gold250")));
    EXPECT_TRUE(rig.fired.empty());
    EXPECT_TRUE(calls.empty());

    // Exactly the price is enough, and the purchase leaves 250 - 250 = 0 gold.
    gold = 250;
    rig.Install();
    const int32_t gems = rig.model->gameResources->Gems->Value;
    ASSERT_TRUE(director.BuyProduct(Find("gold250")));
    ASSERT_EQ(rig.Names(), (std::vector<std::string>{"BuyProductMetaSignal"}));
    EXPECT_EQ(rig.fired[0].args[0], Args(std::string("gold250"))[0]);
    // The command receives the time from the rig's clock as its second argument.
    EXPECT_EQ(rig.fired[0].args[1], Args(rig.clock.now)[0]);
    EXPECT_EQ(rig.model->gameResources->Gold->Value, 0);
    EXPECT_EQ(rig.model->gameResources->Gems->Value, gems + 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"analytics gold250", "bought gold250", "confirm gold250"}));
}

TEST_F(ShopDirectorTest, APurchaseTheCommandRefusesIsNeitherReportedNorConfirmed) {
    // Both pass CanBuy; the command refuses one as already bought, the other as no longer for sale.
    editMore = [](SharedLogic::MetaModels::MetaModel& m) { m.gameResources->Gems->Value = 100; };
    for (const std::string id : {"free", "sleeping"}) {
        rig.Install();
        // Set after Install, which brings a fresh product. It is set in both rounds but matters
        // only to the "free" one.
        Find("free").isBought = true;
        calls.clear();
        // Clears earlier signals, since Names() is compared as a whole list below.
        rig.fired.clear();
        ASSERT_TRUE(director.CanBuy(&Find(id))) << id;
        EXPECT_FALSE(director.BuyProduct(Find(id))) << id;
        EXPECT_EQ(rig.Names(), (std::vector<std::string>{"BuyProductMetaSignal"})) << id;
        EXPECT_TRUE(calls.empty()) << id;
        // The command was fired but took no gems: a refusal leaves the balance as it was.
        EXPECT_EQ(rig.model->gameResources->Gems->Value, 100) << id;
    }
}

TEST_F(ShopDirectorTest, WhatCanBeBought) {
    rig.Install();
    EXPECT_FALSE(director.CanBuy(nullptr));
    EXPECT_FALSE(director.CanBuy(&Find("gemsAbc")));  // the price does not parse
    EXPECT_TRUE(director.CanBuy(&Find("doubler")));   // doublers are not counted here
    EXPECT_TRUE(director.IsFreeProductAvailable());
    // Being bought ends the availability of the free product but does not change CanBuy, which
    // leaves that refusal to the command.
    Find("free").isBought = true;
    EXPECT_FALSE(director.IsFreeProductAvailable());
    EXPECT_TRUE(director.CanBuy(&Find("free")));
    // The lookup goes by the emoji in the reward, "smile", and not by the product id, "smiley".
    EXPECT_TRUE(director.TryGetProductWithEmoji("smile"));
    EXPECT_FALSE(director.TryGetProductWithEmoji("frown"));
}

TEST_F(ShopDirectorTest, AProductIsNewForADayAfterItsTrigger) {
    // Copied into the lambda, so the triggers are dated from the same moment the test started
    // with.
    const Wire::DateTime now = rig.clock.now;
    editMore = [now](SharedLogic::MetaModels::MetaModel& m) {
        // 23 * 60 + 59 = 1439 minutes is still new; 24 * 60 = 1440 minutes, exactly one day, no
        // longer is.
        for (auto [id, minutesAgo] : {std::pair{"recent", 23 * 60 + 59}, {"old", 24 * 60}}) {
            SharedLogic::Common::GameTrigger t;
            t.triggerId = id;
            t.activationDate = now.AddMinutes(-minutesAgo);
            m.metaGameTriggers->values->emplace_back(t);
        }
    };
    rig.Install();
    // A copy, so the trigger can be changed from case to case while the installed product stays
    // untouched.
    auto product = Find("gold250");
    product.activationTrigger = "recent";
    EXPECT_TRUE(director.IsProductNew(product));
    product.activationTrigger = "old";
    EXPECT_FALSE(director.IsProductNew(product));
    // A trigger id the model does not hold makes the product not new; it is not an error.
    product.activationTrigger = "never";
    EXPECT_FALSE(director.IsProductNew(product));
    product.activationTrigger = "";
    EXPECT_FALSE(director.IsProductNew(product));
    // Existence ignores age: the trigger that is too old to make a product new is still found.
    EXPECT_TRUE(director.IsMetaGameTriggerExist("old"));
}

TEST_F(ShopDirectorTest, ADailyRewardIsReadyWhenAnyPackCanBeClaimedToday) {
    // Claim days are keyed by date, so the time of day is cut off before it is used as a key.
    const Wire::DateTime today = rig.clock.now.Date();
    editMore = [today](SharedLogic::MetaModels::MetaModel& m) {
        // The first pack is already claimed today and the second is not; one open claim is enough.
        for (auto [id, claimed] : {std::pair{"first", true}, {"second", false}}) {
            SharedLogic::MetaModels::Shop::SupplyPackState pack;
            pack.productId = id;
            pack.claimDays.emplace();
            pack.claimDays->InsertOrAssign(today, claimed);
            m.shop->supplyPackStates->emplace_back(pack);
        }
    };
    rig.Install();
    EXPECT_TRUE(director.IsCanObtainDailyReward());
    ASSERT_NE(director.GetSupplyPackState("second"), nullptr);
    EXPECT_EQ(director.GetSupplyPackState("third"), nullptr);
    // Neither pack has an entry for the next day, and a day without an entry cannot be claimed.
    rig.clock.now = rig.clock.now.AddDays(1);
    EXPECT_FALSE(director.IsCanObtainDailyReward());
}

// No Install here: the getters must answer null while there is no model to read.
TEST_F(ShopDirectorTest, NothingBeforeTheFirstModel) {
    EXPECT_EQ(director.GetSpecialOfferProducts(), nullptr);
    EXPECT_EQ(director.GetCurrentFreeDailyProduct(), nullptr);
}

TEST_F(ShopDirectorTest, WarmingLoadsActiveViewsAndStopsAtAMissingOne) {
    rig.Install();
    // The loads do not follow the order in which the fixture adds products: gold250 is added first
    // and loaded fourth.
    director.Warm({});
    // Catalogue order; the war pass and the inactive chest are skipped.
    EXPECT_EQ(calls, (std::vector<std::string>{"load view/free", "load view/doubler", "load view/gemsAbc",
                                               "load view/gold250", "load view/smiley"}));
    calls.clear();
    services.missing = "view/doubler";
    // Must exist before the call it watches. The failed load logs one error, and the three views
    // after "view/doubler" are not tried.
    Log::ScopedLogCapture capture;
    director.Warm({});
    EXPECT_EQ(calls, (std::vector<std::string>{"load view/free", "load view/doubler"}));
    EXPECT_EQ(capture.Count(Log::LogLevel::Error), 1u);
}

TEST_F(ShopDirectorTest, RefreshingTheShopFiresTheStateUpdate) {
    rig.recordOnly.insert("UpdateShopStateMetaSignal");  // the shop rules need the whole catalogue settings
    rig.Install();
    // PrepareShop is checked only by what it fires: one signal whose sole argument is the clock's
    // current time.
    director.PrepareShop();
    ASSERT_EQ(rig.Names(), (std::vector<std::string>{"UpdateShopStateMetaSignal"}));
    EXPECT_EQ(rig.fired[0].args, Args(rig.clock.now));
}

}  // namespace
}  // namespace Halvrek::Testing
