/*
 * Sends web requests to a loopback HTTP server and checks both ends: what the server recorded and
 * what the caller gets back. A test installs a handler, builds a request on Context(), keeps the
 * task that Send() returns and passes it to Run(), which turns the frame loop until the task ends.
 * Configuration and session belong to the fixture and are shared by a test's requests, so a token
 * refresh made inside a request can be read from the session afterwards. Recorded requests are
 * compared by position, in the order the server received them.
 */
#include <gtest/gtest.h>

#include "client/web/WebRequests.h"
#include "platform/log/EngineLog.h"
#include "tests/client/web/WebTestSupport.h"

namespace Halvrek::Testing {
namespace {

using namespace Network::WebRequests;
using SharedLogic::Messages::AuthData;
using SharedLogic::Messages::SharedPlayerData;

class WebRequestTest : public WebFixture {
protected:
    // Replaces the whole session record, so anything but the two tokens is back at its default.
    // Call it before AddAuthToken, which is handed the record the session holds at that moment.
    void SignIn(std::string access, std::string refresh) {
        auto data = std::make_shared<AuthData>();
        data->accessToken = std::move(access);
        data->refreshToken = std::move(refresh);
        session.Replace(data);
    }
};

TEST_F(WebRequestTest, PathsJoinTheBaseAndCarryTheVersionHeaders) {
    server.SetHandler([](const RecordedRequest&) { return TestAnswer{200, "ok"}; });
    // A relative path is appended to Host, which ends in "/api/", giving
    // "/api/Admin/CheckConnection". The absolute ProbeUrl below is used as it stands, so its path
    // has no "/api" in front.
    GetRequest<std::string> relative(Context(), "Admin/CheckConnection");
    auto a = relative.Send();
    EXPECT_EQ(*Run(a)->Data(), "ok");
    GetRequest<std::string> absolute(Context(), config.ProbeUrl);
    auto b = absolute.Send();
    EXPECT_TRUE(Run(b)->IsSuccess());

    const auto requests = server.Requests();
    // Asserted rather than expected, because the checks below index into the list.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/api/Admin/CheckConnection");
    EXPECT_EQ(requests[1].path, "/probe");
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].Header("Version"), "1.4.12.dev");
    // Only the first two parts of the version go into this header: "1.4.12.dev" becomes "1.4".
    EXPECT_EQ(requests[0].Header("VersionBalancer"), "1.4");
    EXPECT_EQ(requests[0].Header("SharedLogicVersion"), "0.23.0");
    EXPECT_EQ(requests[0].Header("Accept"), "application/x-msgpack");
    // A request carries no token unless AddAuthToken was called on it.
    EXPECT_FALSE(requests[0].Header("Authorization"));
}

// One row of the refresh table. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct RefreshCase {
    const char* name;
    const char* expiredHeader; // none: not sent
    // When false, the refresh answer carries an access token but no refresh token.
    bool refreshGivesBoth;
    int expectRefreshCalls;
    int expectStatus;
    const char* expectAccess;
};

class TokenRefreshTest : public WebRequestTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(TokenRefreshTest, An401RefreshesOnlyWhenTheTokenHasExpired) {
    const RefreshCase c = GetParam();
    SignIn("old-access", "old-refresh");
    // The answer depends only on the request: the refresh path hands out new tokens, a post with
    // the new token gets 200, and any other post gets 401.
    server.SetHandler([c](const RecordedRequest& r) {
        if (r.path == "/api/RefreshAccessToken") {
            TestAnswer answer{200, "", {{"accessToken", "new-access"}}};
            if (c.refreshGivesBoth) answer.headers.emplace_back("refreshToken", "new-refresh");
            return answer;
        }
        if (r.Header("Authorization") == "Bearer new-access") return TestAnswer{200, "resent"};
        TestAnswer answer{401, "denied"};
        if (c.expiredHeader) answer.headers.emplace_back("Token-Expired", c.expiredHeader);
        return answer;
    });
    PostRequest<SharedPlayerData> request(Context(), SharedPlayerData{std::string("Ann"), 7}, "playerData/PostPlayerData/");
    request.AddAuthToken(session.Data().get());
    // Differs from the default on purpose, so the check at the end can tell a rebuilt request from
    // the first one.
    request.SetTimeout(3);
    auto task = request.Send();
    const auto response = Run(task);
    EXPECT_EQ(response->ResponseCode(), c.expectStatus);
    // Tokens are replaced as a pair or not at all: in the RefreshLacksAToken row "new-access"
    // arrives alone and the session keeps "old-access".
    EXPECT_EQ(*session.Data()->accessToken, c.expectAccess);

    int refreshes = 0;
    const auto requests = server.Requests();
    // The comparison adds 1 for a refresh call and 0 for anything else.
    for (const auto& r : requests) refreshes += r.path == "/api/RefreshAccessToken";
    EXPECT_EQ(refreshes, c.expectRefreshCalls);
    for (const auto& r : requests) {
        if (r.path == "/api/RefreshAccessToken") {
            EXPECT_EQ(r.Header("accessToken"), "old-access");
            EXPECT_EQ(r.Header("refreshToken"), "old-refresh");
        } else {
            // Every send, the resend included, carries the post's body.
            EXPECT_EQ(r.body, Pack(SharedPlayerData{std::string("Ann"), 7}));
        }
    }
    // Only the Expired row gets here. Its three requests are the post answered with 401, the
    // refresh, and the resent post at index 2.
    if (c.expectStatus == 200) {
        ASSERT_EQ(requests.size(), 3u);
        EXPECT_EQ(requests[2].Header("Authorization"), "Bearer new-access");
        EXPECT_EQ(*session.Data()->refreshToken, "new-refresh");
        // The rebuilt request is back on the default time-out.
        EXPECT_EQ(request.PendingRequest().Timeout, std::chrono::seconds(50));
    }
}

// The header value is matched exactly: "True" starts no refresh, just like a missing header, and
// the 401 goes back to the caller.
INSTANTIATE_TEST_SUITE_P(Cases, TokenRefreshTest,
                         ::testing::Values(RefreshCase{"Expired", "true", true, 1, 200, "new-access"},
                                           RefreshCase{"NoHeader", nullptr, true, 0, 401, "old-access"},
                                           RefreshCase{"WrongCase", "True", true, 0, 401, "old-access"},
                                           RefreshCase{"RefreshLacksAToken", "true", false, 1, 401, "old-access"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, BodiesDecodeFromMessagePackAndBadBodiesGiveNoData) {
    AuthData answer;
    answer.userId = std::string("u-1");
    answer.accessToken = std::string("secret-access");
    server.SetHandler([&](const RecordedRequest& r) {
        if (r.path == "/api/getClientToken/") return TestAnswer{200, Pack(answer)};
        return TestAnswer{200, "<html>not msgpack</html>"};
    });
    // Opened before the first send, so that it sees the log entries of both requests.
    Log::ScopedLogCapture capture;
    AuthRequest good(Context(), "guest-credential", "Guest");
    auto a = good.Send();
    const auto decoded = Run(a);
    ASSERT_TRUE(decoded->Data());
    EXPECT_EQ(*decoded->Data(), answer);
    // The sign-in answer carries the tokens: its text form hides the body.
    EXPECT_EQ(decoded->ToString(), "IsSuccess: True | ResponseCode: 200 | Message: <hidden>");

    GetRequest<AuthData> bad(Context(), "playerData/getPlayerData/");
    auto b = bad.Send();
    const auto undecoded = Run(b);
    // Success describes the transfer, not the decoding: a 200 with an unreadable body still
    // succeeds, so callers must check Data() before using it.
    EXPECT_TRUE(undecoded->IsSuccess());
    EXPECT_FALSE(undecoded->Data());
    EXPECT_EQ(undecoded->ToString(), "IsSuccess: True | ResponseCode: 200 | Message: <html>not msgpack</html>");
    bool logged = false;
    for (const auto& entry : capture.Entries()) {
        // The undecodable body must leave at least one entry above or below Info, while no entry
        // at all may contain the token or the credential.
        logged |= entry.level != Log::LogLevel::Info;
        EXPECT_EQ(entry.text.find("secret-access"), std::string::npos);
        EXPECT_EQ(entry.text.find("guest-credential"), std::string::npos);
    }
    EXPECT_TRUE(logged);
}

TEST_F(WebRequestTest, FailuresComeBackInTheResponse) {
    server.SetHandler([](const RecordedRequest& r) {
        // The last value delays the answer for longer than the time-out set on the slow request
        // below.
        if (r.path == "/api/slow") return TestAnswer{200, "late", {}, 2500};
        if (r.path == "/api/big") return TestAnswer{200, std::string(4096, 'x')};
        return TestAnswer{503, "busy"};
    });
    GetRequest<std::string> error(Context(), "down");
    auto e = error.Send();
    const auto failed = Run(e);
    EXPECT_FALSE(failed->IsSuccess());
    EXPECT_EQ(failed->Result(), TransferOutcome::ProtocolError);
    EXPECT_EQ(failed->ResponseCode(), 503);
    EXPECT_EQ(failed->Message(), "busy");

    GetRequest<std::string> slow(Context(), "slow");
    slow.SetTimeout(1);
    auto s = slow.Send();
    const auto late = Run(s);
    EXPECT_EQ(late->Result(), TransferOutcome::ConnectionError);
    EXPECT_EQ(late->Error(), "Request timeout");

    // The context points at this config, so the lower limit applies to the request built next; its
    // 4096-byte body exceeds 1024.
    config.Transport.MaxBodyBytes = 1024;
    GetRequest<std::string> big(Context(), "big");
    auto g = big.Send();
    EXPECT_EQ(Run(g)->Result(), TransferOutcome::DataProcessingError);

    // Has to come last, since the earlier cases need a listening server. With no answer received,
    // the response code stays 0.
    server.Stop();
    GetRequest<std::string> refused(Context(), "any");
    auto r = refused.Send();
    const auto none = Run(r);
    EXPECT_EQ(none->Result(), TransferOutcome::ConnectionError);
    EXPECT_EQ(none->ResponseCode(), 0);
    EXPECT_EQ(none->Error(), "Cannot connect to destination host");
}

TEST_F(WebRequestTest, CancelEndsARunningSendWithoutSuccess) {
    server.SetHandler([](const RecordedRequest&) { return TestAnswer{200, "late", {}, 1500}; });
    GetRequest<std::string> request(Context(), "slow");
    auto task = request.Send();
    // A few frames let the send get under way, so that Cancel() meets a running request and not
    // one that has yet to start.
    for (int i = 0; i < 3; ++i) loop.RunFrame();
    request.Cancel();
    // The limit of 1 second is shorter than the handler's delay of 1500, so the task can end in
    // time only through the cancel.
    const auto response = Run(task, 1.0);
    EXPECT_FALSE(response->IsSuccess());
    EXPECT_NE(response->Message(), "late");
}

// A line break inside a value would end that header and begin another. The task is faulted as soon
// as Send() returns, with no frame run, and nothing reaches the server.
TEST_F(WebRequestTest, AHeaderWithALineBreakIsRefused) {
    GetRequest<std::string> request(Context(), "x", HeaderList{{"accessToken", "a\r\nInjected: 1"}});
    auto task = request.Send();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(server.Requests().empty());
}

TEST(WebApiConfigTest, TheBaseAddressMustBeHttpEndingInASlash) {
    // The second address fails only for its missing final slash: paths are appended directly, so
    // "/api" and "Admin" would run together as "/apiAdmin".
    for (const char* bad : {"ftp://h/", "https://h:555/api", "file:///tmp/"}) {
        WebApiConfig config;
        config.Host = bad;
        EXPECT_THROW(ValidateWebApiConfig(config), std::invalid_argument) << bad;
    }
    WebApiConfig good;
    good.Host = "https://meta.example:555/api/";
    EXPECT_NO_THROW(ValidateWebApiConfig(good));
}

} // namespace
} // namespace Halvrek::Testing
