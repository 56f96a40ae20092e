// The analytics profile: products, landing info, focus, the stored text and the user properties.
#include <nlohmann/json.hpp>

#include "tests/client/integrations/analytics/UserInfoDirectorRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Integrations::Analytics;

// Feeds one director purchases, conversion data and focus changes, then checks three views of the
// result: the live profile, the event properties and the stored text. The stored text is parsed
// again with FromJson, including an altered copy and a broken one, so the checks at the end depend
// on the calls made before them.
TEST_F(UserInfoDirectorTest, ProductsLandingInfoFocusAndTheStoredText) {
    auto d = Start();
    SharedLogic::Shop::PurchasableProduct free, gems, gold;
    free.productId = "com.orvendal.free";
    free.currency = SharedLogic::Shop::CurrencyType::Free;
    gems.productId = "local.halvrek.chest_big";
    gems.currency = SharedLogic::Shop::CurrencyType::Gems;
    gold.productId = "com.orvendal.pack";
    gold.currency = SharedLogic::Shop::CurrencyType::Gold;
    // The free product is left out of the list; the other two keep the last part of their dotted
    // ids.
    d->OnProductBought(free);
    d->OnProductBought(gems);
    d->OnProductBought(gold);
    EXPECT_EQ(d->Info().Statistics.PurchasedProducts, (std::vector<std::string>{"chest_big", "pack"}));
    EXPECT_TRUE(d->Info().Statistics.IsPayingGems);
    d->onConversionDataSuccess({{"af_status", std::string("Organic")}, {"campaign", std::nullopt}});
    // A key sent without a value becomes nullopt, while a key that was not sent keeps the text
    // "empty".
    EXPECT_EQ(d->Info().landingInfo.TrafficSource, "Organic");
    EXPECT_EQ(d->Info().landingInfo.Campaign, std::nullopt);
    EXPECT_EQ(d->Info().landingInfo.AdSetId, "empty");
    // Losing focus is not counted, so these three calls give two signals.
    d->OnApplicationFocus(false);
    d->OnApplicationFocus(true);
    d->OnApplicationFocus(true);
    ASSERT_EQ(focus->size(), 2u);
    EXPECT_EQ(focus->back().count, 2);
    // Each focus gain is also the analytics event with the count so far.
    ASSERT_EQ(analytics->size(), 2u);
    EXPECT_EQ(analytics->back().Event, Client::AnalyticEvents::ApplicationOnFocus);
    EXPECT_EQ(analytics->back().Parameters, (std::map<std::string, std::string>{{"Application on focus", "2"}}));

    const auto properties = d->GetUserInfoForEventAnalytics();
    EXPECT_EQ(properties.size(), 56u);
    EXPECT_EQ(properties.front().first, "FirstSeen");
    // std::get throws when the variant holds another type, so these lines check the type as well
    // as the value.
    EXPECT_EQ(std::get<std::string>(Property(properties, "FirstSeen")), "2026-12-01");
    EXPECT_EQ(std::get<std::string>(Property(properties, "WinFirstBattle")), "n/a");
    EXPECT_EQ(std::get<int64_t>(Property(properties, "ArenaLevel")), 1);
    EXPECT_EQ(std::get<std::string>(Property(properties, "GraphicQuality")), "Fantastic");

    // Written and read back; a first battle still unset reads back as false.
    const auto stored = FromJson(store.values[UserInfoDirector::UserInfoKey]);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Statistics.PurchasedProducts, (std::vector<std::string>{"chest_big", "pack"}));
    EXPECT_EQ(stored->landingInfo.Campaign, std::nullopt);
    EXPECT_EQ(stored->Statistics.WinFirstBattle, false);
    EXPECT_EQ(stored->CreationDate, now);
    // The product list may also be one text separated by semicolons; the last semicolon adds no
    // empty entry, so "a;b;" gives two products.
    auto legacy = nlohmann::json::parse(store.values[UserInfoDirector::UserInfoKey]);
    legacy["Statistics"]["PurchasedProducts"] = "a;b;";
    EXPECT_EQ(FromJson(legacy.dump())->Statistics.PurchasedProducts, (std::vector<std::string>{"a", "b"}));
    // Text that cannot be parsed gives an empty result, not an exception.
    EXPECT_FALSE(FromJson("{not json"));
}

}  // namespace
}  // namespace Halvrek::Testing
