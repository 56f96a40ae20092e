// The hub's signals that the application routes into the user info: purchases, the sign-in's link and
// card copies.
#include <gtest/gtest.h>

#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/web/WebApiConfig.h"
#include "tests/client/app/composition/CompositionRig.h"
#include "wire/messages/account/AuthData.h"

namespace Halvrek::Client {
namespace {

using UserInfoRoutesTest = Testing::SignedInApplicationTest;

// Fires purchase, card-copy and sign-in signals on the application's hub and compares the user
// info before and after them.
TEST_F(UserInfoRoutesTest, PurchasesTheSignInsLinkAndCardCopiesReachTheUserInfo) {
    auto user = App().Resolve<Integrations::Analytics::UserInfoDirector>();
    // Held by value, so the later signals cannot change this baseline.
    const auto before = user->Info();
    // Without this check, a user already linked would make the last expectation pass with no
    // signal handled.
    ASSERT_FALSE(before.IsGoogleAuth);

    SharedLogic::Shop::PurchasableProduct gems;
    // The gems purchase is expected under its last part alone, "chest_big", without the
    // "local.halvrek." prefix.
    gems.productId = std::string("local.halvrek.chest_big");
    gems.currency = SharedLogic::Shop::CurrencyType::Gems;
    SharedLogic::Shop::PurchasableProduct gift;
    gift.productId = std::string("daily_gift");
    gift.currency = SharedLogic::Shop::CurrencyType::Free;
    App().Hub()->Fire(ProductBoughtSignal{gems.Clone()});
    App().Hub()->Fire(ProductBoughtSignal{gift.Clone()});
    App().Hub()->Fire(CardAddCopiesSignal{"knight", 3});

    auto session = App().Resolve<::Halvrek::Network::WebRequests::AuthSession>();
    ASSERT_NE(session->Data(), nullptr);
    // The signal carries no data, so the id has to be in the session before it is fired.
    session->Data()->googlePlayGamesAuthId = std::string("gp-9");
    App().Hub()->Fire(UserAuthenticationChangedSignal{});

    const auto after = user->Info();
    // Starting from the earlier purchases checks that the old entries stay, in order, with exactly
    // one added.
    auto products = before.Statistics.PurchasedProducts;
    products.push_back("chest_big");  // a free gift is no purchase
    EXPECT_EQ(after.Statistics.PurchasedProducts, products);
    EXPECT_TRUE(after.Statistics.IsPayingGems);
    EXPECT_EQ(after.Statistics.CardTotalAcquired, before.Statistics.CardTotalAcquired + 3);
    EXPECT_TRUE(after.IsGoogleAuth);
}

} // namespace
} // namespace Halvrek::Client
