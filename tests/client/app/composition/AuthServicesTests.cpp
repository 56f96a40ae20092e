// The sign-in and the HTTP API bound for real: what their contracts resolve to, and the offer to link a
// sign-in service that the trophy road arms.
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "client/battle/screen/ScreenAdapters.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/ui/LoginServices.h"
#include "client/web/AuthDirector.h"
#include "client/web/BackendDirector.h"
#include "tests/client/app/composition/AuthServicesFixture.h"

namespace Halvrek::Client {
namespace {

namespace Auth = ::Halvrek::Integrations::Auth;
using Testing::AuthServicesTest;

TEST_F(AuthServicesTest, TheSignInAndTheHttpApiResolveToTheirRealClassesOnce) {
    ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
    auto& app = App();
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    const std::vector<Testing::ResolutionRow> table{
        row("AuthDirector", [&] { return app.Resolve<Auth::AuthDirector>(); }, typeid(Auth::AuthDirector)),
        row("IAuthDirector", [&] { return app.Resolve<IAuthDirector>(); }, typeid(Auth::AuthDirector)),
        row("IBackendDirector", [&] { return app.Resolve<IBackendDirector>(); }, typeid(Network::BackendDirector)),
        row("UI::ILoginServices", [&] { return app.Resolve<UI::ILoginServices>(); }, typeid(UI::LoginServices)),
        row("IAuthConnectOffer", [&] { return app.Resolve<Battle::Screens::IAuthConnectOffer>(); },
            typeid(Battle::Screens::AuthDirectorConnectOffer)),
    };
    Testing::ExpectRealAndSingle(table);
    EXPECT_EQ(app.Resolve<IBackendDirector>().get(), static_cast<IBackendDirector*>(app.Resolve<Network::BackendDirector>().get()));
    EXPECT_EQ(app.Resolve<IAuthDirector>().get(), static_cast<IAuthDirector*>(app.Resolve<Auth::AuthDirector>().get()));
}

// Reaching the second arena arms the offer to link a sign-in service, which the battle loading screen
// reads; other levels do not.
TEST_F(AuthServicesTest, TheSecondArenaArmsTheOfferToLinkASignInService) {
    ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
    auto offer = App().Resolve<Battle::Screens::IAuthConnectOffer>();
    const struct {
        int32_t level;
        bool armed;
    } steps[] = {{1, false}, {3, false}, {2, true}};
    for (const auto& step : steps) {
        App().Hub()->Fire(TrophyRoadLevelUpSignal{step.level});
        EXPECT_EQ(offer->RequireShowConnectPanel(), step.armed) << step.level;
    }
}

} // namespace
} // namespace Halvrek::Client
