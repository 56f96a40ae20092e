/*
 * Runs AuthDirector and the real BackendDirector against a test server, with scripted doubles for
 * the games service, the dialogs and the restart. It covers guest sign-in, linking, choosing and
 * switching accounts, unlinking and token refresh. The server's handler picks an answer by request
 * path, and the signals sent over the hub end up in counters of the fixture. A test first sets the
 * handler and the doubles' answers, then starts a task and drives it to its end with Run, and last
 * reads the recorded requests and counters.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "client/shell/contracts/ClientSignals.h"
#include "client/web/AuthDirector.h"
#include "platform/engine/Localization.h"
#include "platform/log/EngineLog.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/signals/SignalHub.h"
#include "tests/client/web/WebTestSupport.h"
#include "wire/messages/account/AccountsList.h"

namespace Halvrek::Testing {
namespace {

using namespace Integrations::Auth;
using SharedLogic::Messages::Account;
using SharedLogic::Messages::AccountsList;
using SharedLogic::Messages::AuthData;

class ScriptedGamesService final : public IAuthenticationService {
public:
    bool IsLoggedIn() override { return loggedIn; }
    // Calls back before it returns. The error is the first argument and the token the second, and
    // exactly one of them has a value.
    void LoginWithCompletionHandler(std::function<void(std::optional<std::string>, std::optional<std::string>)> done) override {
        ++logins;
        done(error, error ? std::nullopt : std::optional<std::string>("platform-token"));
    }
    void Logout() override { ++logouts; }
    bool loggedIn = false;
    std::optional<std::string> error;
    int logins = 0, logouts = 0;
};

// Answers each dialog at once from its fields and counts the calls, so a test can tell which
// dialogs were opened as well as what came of them.
class ScriptedTopUI final : public IAuthTopUI {
public:
    Tasks::Task<void> OpenInfoModal(std::string header, std::string message, std::string) override {
        // Header and message are joined with a bar so that one string comparison covers both; the
        // button text is left out.
        modals.push_back(header + "|" + message);
        co_return;
    }
    Tasks::Task<void> OpenLoader(std::function<Tasks::Task<void>()> work) override {
        ++loaders;
        // Awaits the work inside the loader, so the loader completes only when the work has, and a
        // failure in the work comes out of it as well.
        co_await work();
    }
    Tasks::Task<std::optional<std::string>> OpenSelectAccountPanel(const AccountsList&) override {
        ++selections;
        co_return choice;
    }
    Tasks::Task<bool> OpenConnectAuthOffer() override {
        ++offers;
        co_return accept;
    }
    std::vector<std::string> modals;
    int loaders = 0, selections = 0, offers = 0;
    // What the account chooser returns: no value keeps the current account, "-1" cancels, and
    // anything else is the id of the account to switch to.
    std::optional<std::string> choice;
    bool accept = true;
};

struct FixedUserInfo final : IAuthUserInfo {
    Wire::DateTime RegistrationDateTime() override { return when; }
    // The registration time goes into the guest id, so tests that compare that id set their own.
    Wire::DateTime when = Wire::DateTime(2026, 1, 1, Wire::DateTimeKind::Utc);
};
struct CountingRestarter final : IAuthGameRestarter {
    void RestartGame() override { ++restarts; }
    int restarts = 0;
};

class AuthDirectorTest : public WebFixture {
protected:
    AuthDirectorTest() : backend(Context(), device), hub(loop, "Application") {
        // The signals are declared before the subscriptions below refer to them. No handler is
        // attached to DisconnectMetaHubSignal here.
        hub.DeclareSignal<Client::UserAuthenticationChangedSignal>().OptionalSubscriber();
        hub.DeclareSignal<Client::WipePlayerPrefsRequired>().OptionalSubscriber();
        hub.DeclareSignal<Client::DisconnectMetaHubSignal>().OptionalSubscriber();
        hub.DeclareSignalWithId<std::string>(AuthDirector::UpdateUserIdSignal).OptionalSubscriber();
        subscriptions.push_back(hub.Subscribe<Client::UserAuthenticationChangedSignal>([this]() { ++changed; }));
        subscriptions.push_back(hub.Subscribe<Client::WipePlayerPrefsRequired>([this]() { ++wipes; }));
        subscriptions.push_back(hub.SubscribeId<std::string>(AuthDirector::UpdateUserIdSignal,
                                                             [this](const std::string& id) { userIds.push_back(id); }));
        // The director takes ownership of the service, so the plain pointer is kept before the
        // move; it is good for as long as the director lives.
        auto service = std::make_unique<ScriptedGamesService>();
        games = service.get();
        // The last field, null here, is the preferences store. Without one the guest id is built
        // from the device id and the registration time, which lets tests expect a fixed value.
        director = std::make_unique<AuthDirector>(
            AuthDirectorServices{&loop, &session, &backend, &topUI, &hub, &userInfo, &restarter, &device, &localization, nullptr},
            std::move(service));
        // Counts the answers the backend reports, failed ones included.
        backend.SubscribeRequestResult([this](const Network::WebRequests::IWebResponse&) { ++results; });
    }
    // The server side of linking: the link answers with the service's id, the list has `accounts` entries.
    void ServeLinking(size_t accounts, bool unlinkWorks = true, bool switchWorks = true) {
        // Captures by value, because the handler is called long after this function and its
        // parameters are gone.
        server.SetHandler([=](const RecordedRequest& r) {
            if (r.path == "/api/LinkAuthToGameAccount") return TestAnswer{200, "gp-77"};
            if (r.path == "/api/GetLinkedGameAccounts") {
                AccountsList list;
                // The account list is optional and needs a value even for zero accounts.
                list.accounts.emplace();
                for (size_t i = 0; i < accounts; ++i) {
                    Account a;
                    // The ids are user-0, user-1 and so on, so a test that wants to switch can
                    // name one.
                    a.userId = "user-" + std::to_string(i);
                    list.accounts->push_back(a);
                }
                return TestAnswer{200, Pack(list)};
            }
            if (r.path == "/api/UnlinkAccountFromService") return unlinkWorks ? TestAnswer{200, ""} : TestAnswer{500, "no"};
            if (r.path == "/api/SwitchToOtherGameAccount") return switchWorks ? TestAnswer{200, ""} : TestAnswer{500, "no"};
            return TestAnswer{404, ""};
        });
        // Replaces the session's data as a whole. A test that presets a linked id has to do so
        // after this call or the id is lost.
        auto data = std::make_shared<AuthData>();
        data->accessToken = std::string("bearer-secret");
        session.Replace(data);
    }
    [[nodiscard]] int Calls(const std::string& path) const {
        int n = 0;
        // The comparison is a bool and adds 1 for each recorded request with exactly this path.
        for (const auto& r : server.Requests()) n += r.path == path;
        return n;
    }

    Client::Network::BackendDirector backend;
    // Declared before the subscriptions and the director. Members are destroyed in reverse order,
    // so both are gone before the hub they use.
    Signals::SignalHub hub;
    std::vector<Signals::SignalSubscription> subscriptions;
    ScriptedTopUI topUI;
    FixedUserInfo userInfo;
    CountingRestarter restarter;
    Engine::Localization localization;
    ScriptedGamesService* games = nullptr;
    std::unique_ptr<AuthDirector> director;
    int changed = 0, wipes = 0, results = 0;
    std::vector<std::string> userIds;
};

// The expected values are the upper and lower 32 bits combined by exclusive or and read as signed:
// 1 and 1 give 0, 2 and 3 give 1.
TEST(GuestIdTest, TicksFoldToASignedThirtyTwoBitHash) {
    EXPECT_EQ(AuthDirector::HashTicks(0x0000'0001'0000'0001LL), 0);      // equal halves
    EXPECT_EQ(AuthDirector::HashTicks(0x0000'0000'8000'0000LL), INT32_MIN); // top bit of the low half
    EXPECT_EQ(AuthDirector::HashTicks(0x0000'0002'0000'0003LL), 1);
}

// The guest secret is made once per preferences store from the system's random source, so nobody who
// knows the device id and the registration date can sign in as the player; a store of an earlier
// version keeps the id its account was made with.
TEST_F(AuthDirectorTest, TheGuestSecretIsRandomKeptInThePreferencesAndAnEarlierStoreKeepsItsId) {
    // A writable array, because mkdtemp puts the name of the folder it creates in place of the X
    // characters.
    char pattern[] = "/tmp/halvrek-guest-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir = pattern;
    // Equal halves make the hash 0, so an id built the earlier way ends in "_0".
    userInfo.when = *Wire::DateTime::TryFromTicks(0x0000'0001'0000'0001LL);
    // Each call stands for one start of the game: it opens the store, asks a new director twice,
    // and closes both on return. A later call on the same file therefore sees only what was saved.
    auto secretOf = [&](const std::filesystem::path& file) {
        Prefs::PrefsStore prefs(file);
        AuthDirector auth(AuthDirectorServices{&loop, &session, &backend, &topUI, &hub, &userInfo, &restarter, &device,
                                               &localization, &prefs},
                          nullptr);
        const std::string secret = auth.GetGuestId();
        EXPECT_EQ(auth.GetGuestId(), secret);
        return secret;
    };
    const std::string first = secretOf(dir / "a.prefs");
    const std::string second = secretOf(dir / "b.prefs");
    for (const std::string& secret : {first, second}) {
        // Three characters of prefix and 64 hexadecimal digits, which is 32 bytes.
        ASSERT_EQ(secret.size(), 67u) << secret;
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(secret.rfind("g1-", 0), 0u) << secret;
        // Starts after the prefix, whose "g" and dash are not hexadecimal digits.
        EXPECT_EQ(secret.find_first_not_of("0123456789abcdef", 3), std::string::npos) << secret;
        EXPECT_EQ(secret.find("device-secret-42"), std::string::npos) << secret;
    }
    EXPECT_NE(first, second) << "two installations on one device with one registration date";
    EXPECT_EQ(secretOf(dir / "a.prefs"), first) << "kept across starts";
    {
        // The inner block closes this store before the next step opens the same file. The saved
        // "UserInfo" entry is what marks it as one that was used before.
        Prefs::PrefsStore earlier(dir / "earlier.prefs");  // signed in before the secret existed
        earlier.SetString("UserInfo", "{}");
    }
    EXPECT_EQ(secretOf(dir / "earlier.prefs"), "device-secret-42_0");
    // The earlier id is also written under the secret's own key, so later starts find it there.
    EXPECT_EQ(Prefs::PrefsStore(dir / "earlier.prefs").GetString(AuthDirector::GuestSecretKey), "device-secret-42_0");
    std::filesystem::remove_all(dir);
}

TEST_F(AuthDirectorTest, GuestSignInSendsTheGuestIdAndStoresTheAnswer) {
    userInfo.when = *Wire::DateTime::TryFromTicks(0x0000'0001'0000'0001LL);
    EXPECT_EQ(director->GetGuestId(), "device-secret-42_0");
    AuthData answer;
    answer.userId = std::string("u-9");
    answer.accessToken = std::string("server-token");
    server.SetHandler([&](const RecordedRequest&) { return TestAnswer{200, Pack(answer)}; });
    // Starts before the sign-in, so that the log lines of the whole exchange are caught. The loop
    // at the end makes sure that neither the guest id nor the server's token shows up in them.
    Log::ScopedLogCapture capture;
    auto task = director->GetGuestAuthenticationAccessToken(Client::Network::ProgressReceiver{});
    EXPECT_EQ(*Run(task), answer);
    EXPECT_EQ(*director->GetAuthData(), answer);
    EXPECT_EQ(userIds, std::vector<std::string>{"u-9"});
    EXPECT_EQ(results, 1);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/api/getClientToken/");
    // The guest id travels in the header that carries the platform token when a games service is
    // linked; the service type tells the two apart.
    EXPECT_EQ(requests[0].Header("accessToken"), "device-secret-42_0");
    EXPECT_EQ(requests[0].Header("authServiceType"), "Guest");
    for (const auto& entry : capture.Entries()) {
        EXPECT_EQ(entry.text.find("device-secret"), std::string::npos);
        EXPECT_EQ(entry.text.find("server-token"), std::string::npos);
    }
}

TEST_F(AuthDirectorTest, GuestSignInWithoutAccountDataFails) {
    server.SetHandler([](const RecordedRequest&) { return TestAnswer{500, "down"}; });
    auto task = director->GetGuestAuthenticationAccessToken();
    // Steps the loop by hand, because the task is expected to fault and the test wants to look at
    // that state. The deadline of ten seconds keeps a task that never ends from hanging the run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) loop.RunFrame();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(director->HaveAuthData());
    EXPECT_TRUE(userIds.empty());
    // The failed answer is reported to the subscriber all the same, although no account data is
    // kept.
    EXPECT_EQ(results, 1);
}

// The three other types fail with an error in the result and do not reach the games service, as
// its login count shows.
TEST_F(AuthDirectorTest, OnlyGuestAndGamesServiceCanSignIn) {
    for (AuthTypes type : {AuthTypes::Facebook, AuthTypes::SignInWithApple, AuthTypes::Quillbrook}) {
        auto task = director->TryLoginWith(type);
        EXPECT_EQ(Run(task).error, "Auth service is null!");
    }
    EXPECT_EQ(games->logins, 0);
    auto guest = director->TryLoginWith(AuthTypes::Guest);
    EXPECT_FALSE(Run(guest).error);
    auto platform = director->TryLoginWith(AuthTypes::GooglePlayGames);
    EXPECT_EQ(Run(platform).accessToken, "platform-token");
}

// With a single account in the list there is nothing to choose. The two requests are the link
// itself and the fetch of the list.
TEST_F(AuthDirectorTest, LinkingWithOneAccountSkipsTheChooser) {
    ServeLinking(1);
    auto task = director->StartAuthServiceConnectProcess(AuthTypes::GooglePlayGames);
    EXPECT_TRUE(Run(task));
    EXPECT_EQ(director->GetAuthData()->googlePlayGamesAuthId, "gp-77");
    EXPECT_EQ(topUI.selections, 0);
    EXPECT_EQ(changed, 1);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("accessToken"), "platform-token");
    EXPECT_EQ(requests[0].Header("authServiceType"), "GooglePlayGames");
    EXPECT_EQ(requests[0].Header("guestId"), director->GetGuestId());
    // The session's token authorizes the request, while the platform's token goes in a header of
    // its own.
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer bearer-secret");
}

// The link is already made when the chooser opens, so cancelling has to undo it: one unlink
// request, the id removed from the session's data, and a logout from the games service.
TEST_F(AuthDirectorTest, CancellingTheChooserUnlinksAgain) {
    ServeLinking(2);
    topUI.choice = "-1";
    auto task = director->StartAuthServiceConnectProcess(AuthTypes::GooglePlayGames);
    EXPECT_FALSE(Run(task));
    EXPECT_EQ(Calls("/api/UnlinkAccountFromService"), 1);
    EXPECT_FALSE(director->GetAuthData()->IsGooglePlayGamesLinked());
    EXPECT_EQ(games->logouts, 1);
}

// The scripted choice is left without a value, which stands for the current account. The link is
// still new, so the change is signalled once.
TEST_F(AuthDirectorTest, KeepingTheCurrentAccountReportsSuccessWithoutASwitch) {
    ServeLinking(3);
    auto task = director->StartAuthServiceConnectProcess(AuthTypes::GooglePlayGames);
    EXPECT_TRUE(Run(task));
    EXPECT_EQ(topUI.selections, 1);
    EXPECT_EQ(Calls("/api/SwitchToOtherGameAccount"), 0);
    EXPECT_EQ(changed, 1);
}

// Run returns only when the whole process is over, the delay included, so the wipe and the restart
// can be checked right after it.
TEST_F(AuthDirectorTest, SwitchingAccountsWipesAndRestartsAfterTheDelay) {
    ServeLinking(2);
    topUI.choice = "user-1";
    auto task = director->StartAuthServiceConnectProcess(AuthTypes::GooglePlayGames);
    EXPECT_TRUE(Run(task));
    EXPECT_EQ(wipes, 1);
    EXPECT_EQ(restarter.restarts, 1);
    const auto requests = server.Requests();
    const auto& sw = requests.back();
    EXPECT_EQ(sw.path, "/api/SwitchToOtherGameAccount");
    // The linking request sends the full guest id under the same header name; the switch sends the
    // device id without the hash.
    EXPECT_EQ(sw.Header("guestId"), "device-secret-42"); // the bare device id
    EXPECT_EQ(sw.Header("selectedAccountUserId"), "user-1");
}

// The server accepts the link and refuses the switch. The wipe and the restart must wait for a
// successful switch, or the player would lose local data without getting the other account.
TEST_F(AuthDirectorTest, ARefusedSwitchReportsFailureAndNeitherWipesNorRestarts) {
    ServeLinking(2, true, false);
    topUI.choice = "user-1";
    auto task = director->StartAuthServiceConnectProcess(AuthTypes::GooglePlayGames);
    EXPECT_FALSE(Run(task));
    EXPECT_EQ(Calls("/api/SwitchToOtherGameAccount"), 1);
    EXPECT_EQ(wipes, 0);
    EXPECT_EQ(restarter.restarts, 0);
    EXPECT_EQ(director->GetAuthData()->googlePlayGamesAuthId, "gp-77") << "the link itself stands";
    EXPECT_EQ(changed, 1);
}

// The platform's error ends the process before the server is asked for anything; the player sees
// the error text in a modal.
TEST_F(AuthDirectorTest, AFailedPlatformSignInShowsItsStatusAndChangesNothing) {
    ServeLinking(1);
    games->error = "Canceled";
    auto task = director->StartAuthServiceConnectProcess(AuthTypes::GooglePlayGames);
    EXPECT_FALSE(Run(task));
    EXPECT_EQ(topUI.modals, std::vector<std::string>{"ACCOUNT|Canceled"});
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(changed, 0);
}

TEST_F(AuthDirectorTest, ARefusedUnlinkKeepsTheIdAndTellsThePlayer) {
    ServeLinking(1, false);
    // Comes after ServeLinking, which replaces the data this line changes. The id has to survive
    // the refusal, since the server still holds the link.
    director->GetAuthData()->googlePlayGamesAuthId = std::string("gp-1");
    auto task = director->UnlinkAuthPlatform(AuthTypes::GooglePlayGames);
    EXPECT_FALSE(Run(task));
    EXPECT_EQ(director->GetAuthData()->googlePlayGamesAuthId, "gp-1");
    EXPECT_EQ(topUI.modals, std::vector<std::string>{"ACCOUNT|Can't unlink account!"});
}

TEST_F(AuthDirectorTest, TheOfferIsArmedAtLevelTwoAndClearedWhenOpened) {
    // Level 3 on its own does not arm the offer; level 2 does.
    director->OnTrophyLevelUp(3);
    EXPECT_FALSE(director->RequireShowConnectPanel());
    director->OnTrophyLevelUp(2);
    EXPECT_TRUE(director->RequireShowConnectPanel());
    ServeLinking(1);
    // An account that is linked already has nothing to be offered: opening the offer clears the
    // flag but shows no dialog.
    director->GetAuthData()->googlePlayGamesAuthId = std::string("gp-1");
    director->OpenAuthServiceOffer();
    EXPECT_FALSE(director->RequireShowConnectPanel());
    EXPECT_EQ(topUI.offers, 0); // already linked
}

TEST_F(AuthDirectorTest, BackendChecksAndRefresh) {
    server.SetHandler([](const RecordedRequest& r) {
        if (r.path == "/probe") return TestAnswer{404, ""};
        // The new tokens come in the answer's headers and the body stays empty.
        if (r.path == "/api/RefreshAccessToken") return TestAnswer{200, "", {{"accessToken", "a2"}, {"refreshToken", "r2"}}};
        return TestAnswer{200, ""};
    });
    EXPECT_FALSE(backend.GetPlayerId());
    EXPECT_FALSE(backend.IsAuthenticated());
    EXPECT_EQ(backend.GetApplicationVersionForSettings(), "1.4.12");
    auto probe = backend.CheckConnection();
    EXPECT_TRUE(Run(probe)); // an error status still means connected
    auto refresh = director->RefreshToken();
    Run(refresh);
    // The refreshed token is in the session from here on, which is also what makes the backend
    // count as authenticated.
    EXPECT_EQ(director->AccessToken(), "a2");
    EXPECT_TRUE(backend.IsAuthenticated());
    auto settings = backend.GetGameSettings();
    Run(settings);
    EXPECT_EQ(server.Requests().back().path, "/api/gameSettingsLoader/load/1.4.12");
    EXPECT_EQ(results, 2); // the probe and the settings; the refresh is not reported
    // With the server gone there is no answer at all, and the check reports false as an ordinary
    // result instead of a fault.
    server.Stop();
    auto offline = backend.CheckConnection();
    EXPECT_FALSE(Run(offline));
}

} // namespace
} // namespace Halvrek::Testing
