// A purchase through the real shop reaches the analytics front end with its event name and fields; a
// purchase the player cannot afford reports nothing.
#include <gtest/gtest.h>

#include "client/connection/MetaModelDirector.h"
#include "client/integrations/analytics/AnalyticsDirector.h"
#include "client/services/ShopDirector.h"
#include "client/app/composition/AnalyticsAdapters.h"
#include "meta/model/MetaModel.h"
#include "platform/log/EngineLog.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

using SharedLogic::Shop::CurrencyType;
using SharedLogic::Shop::PurchasableProduct;
using SharedLogic::Shop::ShopItemCategory;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;

// Builds an active product for the fixture's stock. The price is text, as in "40", while the
// reward carries its amount as a number.
PurchasableProduct Product(std::string id, ShopItemCategory category, CurrencyType currency, std::string price, BaseReward reward) {
    PurchasableProduct p;
    p.productId = std::move(id);
    p.category = category;
    p.currency = currency;
    p.price = std::move(price);
    p.reward = std::move(reward);
    p.isActive = true;
    return p;
}

struct ShopPurchaseAnalyticsTest : Testing::SignedInApplicationTest {
    // The order matters: the base class signs in first, the model must be loaded before products
    // and gems can be written into it, and the user id comes last. A failed ASSERT here leaves
    // SetUp before the model pointer is dereferenced, and the test body is then not run.
    void SetUp() override {
        SignedInApplicationTest::SetUp();
        auto load = App().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
        ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult());
        auto& model = *App().Resolve<Meta::MetaModelDirector>()->CurrentModel();
        auto& items = *model.shop->products;
        items.dailyOffers->emplace_back(Product("daily-gift", ShopItemCategory::DailyOffers, CurrencyType::Free, "0", BaseReward(RewardType::Gold, 30)));
        items.gold->emplace_back(Product("gold-for-gems", ShopItemCategory::Gold, CurrencyType::Gems, "40", BaseReward(RewardType::Gold, 500)));
        model.gameResources->Gems->Value = 50;
        // The front end holds events back until its receivers start, which the user id does.
        App().Hub()->FireId<std::string>("UpdateUserId", "31337");
        ASSERT_TRUE(FramesUntil([&] { return App().Resolve<Integrations::Analytics::AnalyticsDirector>()->IsInitialized(); }, 5));
    }
    // Hands back a reference to the shop's listed product, not a copy, and throws with the id when
    // nothing matches, so a mistyped case fails instead of buying something else.
    PurchasableProduct& Find(const std::string& id) {
        for (auto* p : App().Resolve<Services::ShopDirector>()->GetProducts().GetAll())
            if (p->productId == id) return *p;
        throw std::out_of_range(id);
    }
    // Counts entries equal to the whole string, so a longer entry that merely starts with the same
    // event name is not counted.
    size_t Journaled(const std::string& entry) {
        const auto sent = App().Resolve<OfflineAnalyticsJournal>()->Entries();
        return static_cast<size_t>(std::count(sent.begin(), sent.end(), entry));
    }
};

// The cases share one balance and must run in this order: 50 gems less 40 leaves 10, which is
// below the 40 the third case needs.
TEST_F(ShopPurchaseAnalyticsTest, EachPurchaseReportsItsEventWithTheProductsFieldsAndARefusedOneNothing) {
    struct Case {
        const char* product;
        bool bought;
        const char* event;
        std::vector<std::string> fields;
    };
    // 50 gems: the first purchase for 40 leaves too few for the second.
    const std::vector<Case> cases{
        {"daily-gift", true, "Claim daily gift",
         {"Product id : daily-gift", "Category : DailyOffers", "Reward type : Gold", "Reward amount : 30", "Price : 0", "Currency : Free"}},
        {"gold-for-gems", true, "Purchase gold",
         {"Product id : gold-for-gems", "Category : Gold", "Reward type : Gold", "Reward amount : 500", "Price : 40", "Currency : Gems"}},
        {"gold-for-gems", false, "Purchase gold", {}},
    };
    auto shop = App().Resolve<Services::ShopDirector>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.product) + (c.bought ? " bought" : " refused"));
        const std::string named = std::string("event: ") + c.event;
        // The journal keeps earlier events, so the check is on the difference: the refused case
        // starts with the gold event of the case before it already counted.
        const size_t before = Journaled(named);
        // Declared inside the loop so that each case searches its own capture; a shared one would
        // still hold the bought gold block when the refused case expects none.
        Log::ScopedLogCapture log;
        EXPECT_EQ(shop->BuyProduct(Find(c.product)), c.bought);
        std::string block;
        // Searching backwards from position 0 makes this a starts-with test. The last matching
        // entry wins, and the block stays empty if there is none.
        for (const auto& e : log.Entries())
            if (e.text.rfind(std::string("Analytics event --") + c.event + "--", 0) == 0) block = e.text;
        EXPECT_EQ(Journaled(named), before + (c.bought ? 1 : 0));
        if (!c.bought) {
            EXPECT_EQ(block, "");
            continue;
        }
        ASSERT_FALSE(block.empty());
        // The line breaks on both sides demand a whole line, so "Price : 4" would not pass for
        // "Price : 40".
        for (const auto& f : c.fields) EXPECT_NE(block.find("\n" + f + "\n"), std::string::npos) << f << " in " << block;
    }
}

} // namespace
} // namespace Halvrek::Client
