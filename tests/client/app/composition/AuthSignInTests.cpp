// The sign-in and the settings download bound for real: the guest signs in over the HTTP API on
// 127.0.0.1, the hub takes the session it gets, and the server's settings reach the settings provider.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/app/composition/AuthAdapters.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/web/AuthDirector.h"
#include "client/web/WebApiConfig.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/hub/support/TestToken.h"
#include "tests/client/app/composition/AuthServicesFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "wire/messages/account/AuthData.h"

namespace Halvrek::Client {
namespace {

namespace Auth = ::Halvrek::Integrations::Auth;
using Testing::AuthServicesTest;

// The guest needs no platform service; a platform sign-in ends with the do-nothing provider's error, and a
// service this client never offers has none.
TEST_F(AuthServicesTest, OnlyTheGuestCanSignInOnThisMachine) {
    ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
    auto auth = App().Resolve<Auth::AuthDirector>();
    const struct {
        Auth::AuthTypes type;
        std::optional<std::string> error;
    } cases[] = {{Auth::AuthTypes::Guest, std::nullopt},
                 {Auth::AuthTypes::GooglePlayGames, std::string(UnavailablePlatformSignIn::NotAvailable)},
                 {Auth::AuthTypes::Facebook, std::string("Auth service is null!")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Auth::ToString(c.type));
        auto login = auth->TryLoginWith(c.type);
        ASSERT_TRUE(FramesUntil([&] { return login.IsCompleted(); }, 5));
        const auto result = login.GetResult();
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.accessToken.has_value(), !c.error.has_value());
    }
    EXPECT_FALSE(auth->IsPlatformLoggedIn(Auth::AuthTypes::GooglePlayGames));
    // The guest's secret is the random one of a new preferences store, not made of the device id.
    const std::string secret = auth->GetGuestId();
    EXPECT_EQ(secret.rfind("g1-", 0), 0u) << secret;
    EXPECT_EQ(secret.size(), 67u) << secret;
    EXPECT_EQ(secret.find("device-5"), std::string::npos) << secret;
    EXPECT_EQ(auth->GetGuestId(), secret);
}

// No session is set by hand here: the start scene's sign-in gets it from the server, the hub accepts its
// token, the user info learns the account's id, and the settings download fills the provider.
TEST_F(AuthServicesTest, TheStartScenesSignInReachesTheHubAndItsSettingsDownloadTheProvider) {
    ASSERT_EQ(client->StartApplication(), std::vector<std::string>{});
    ServeNewAccountSettings();
    auto& app = App();
    std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> updated;
    auto settingsUpdated = app.Hub()->Subscribe<GameSettingsUpdatedSignal>([&](const GameSettingsUpdatedSignal& s) { updated = s.gameSettings; });
    auto provider = app.Resolve<SettingsProvider>();
    ASSERT_EQ(provider->GameSettings(), nullptr);
    EXPECT_EQ(app.Resolve<::Halvrek::Network::WebRequests::AuthSession>()->Data(), nullptr);

    client->LoadStartScene();
    ASSERT_TRUE(FramesUntil([&] { return client->LoadedScene() == ClientComposition::Scene::Lobby; }, 30));
    EXPECT_TRUE(lobbyErrors.empty());

    // The guest's sign-in: its id as the token, the guest as the service; the answer is the session.
    const auto requests = server.Requests();
    const auto signIn = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/api/getClientToken/"; });
    ASSERT_NE(signIn, requests.end());
    EXPECT_EQ(signIn->Header("authServiceType"), "Guest");
    EXPECT_EQ(signIn->Header("accessToken"), app.Resolve<Auth::AuthDirector>()->GetGuestId());
    const auto& session = app.Resolve<::Halvrek::Network::WebRequests::AuthSession>()->Data();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->accessToken, std::string(Halvrek::Testing::TestToken));
    EXPECT_EQ(app.Resolve<Integrations::Analytics::UserInfoDirector>()->UserId(), Testing::CompositionRig::SignedInUserId);
    // The hub took the session's token.
    ASSERT_EQ(hub.Connections().size(), 1u);
    const auto headers = hub.Connections().front();
    ASSERT_NE(headers.find("authorization"), headers.end());
    EXPECT_EQ(headers.find("authorization")->second, std::string("Bearer ") + Halvrek::Testing::TestToken);

    // The settings download came after the sign-in, with its token, and its answer is the provider's settings.
    const auto download = std::find_if(requests.begin(), requests.end(),
                                       [](const auto& r) { return r.path == "/api/gameSettingsLoader/load/1.4.12"; });
    ASSERT_NE(download, requests.end());
    EXPECT_LT(signIn - requests.begin(), download - requests.begin());
    EXPECT_EQ(download->Header("Authorization"), std::string("Bearer ") + Halvrek::Testing::TestToken);
    ASSERT_NE(provider->GameSettings(), nullptr);
    EXPECT_EQ(updated, provider->GameSettings());
    const auto& arenas = *provider->GameSettings()->TrophyRoadSettings->Arenas;
    ASSERT_EQ(arenas.size(), 2u);
    EXPECT_EQ(arenas[1]->MinTrophies, 200);
}

} // namespace
} // namespace Halvrek::Client
