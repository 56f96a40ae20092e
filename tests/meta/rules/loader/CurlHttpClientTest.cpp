// The libcurl client against a small HTTP server on 127.0.0.1 started by the test: editor links are
// fetched as their CSV export, error statuses and refused connections are errors, and the whole set
// of tabs loads over HTTP.
#include <gmock/gmock.h>
#include <map>

#include "BuiltInSettingsInCode.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/loader/CurlHttpClient.h"
#include "platform/http/HttpTransfer.h"
#include "tests/support/LoopbackHttpServer.h"

using namespace Halvrek::SharedLogic::Settings;
using namespace Halvrek::SharedLogic::Utils::Sheets;

namespace {
// Answers GET <path> from a table of bodies as CSV, 404 for others, and keeps the paths asked for.
class TinyHttpServer {
public:
    explicit TinyHttpServer(std::map<std::string, std::string> bodies) : bodies_(std::move(bodies)) {
        server_.SetHandler([this](const Halvrek::Testing::RecordedRequest& request) {
            const auto it = bodies_.find(request.path);
            if (it == bodies_.end()) return Halvrek::Testing::TestAnswer{404, "<html>not here</html>"};
            return Halvrek::Testing::TestAnswer{200, it->second, {{"Content-Type", "text/csv"}}};
        });
    }
    [[nodiscard]] std::string Base() const { return server_.Origin(); }
    [[nodiscard]] std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server_.Requests()) paths.push_back(request.path);
        return paths;
    }

private:
    std::map<std::string, std::string> bodies_;
    Halvrek::Testing::LoopbackHttpServer server_;
};

CurlHttpClientOptions Quick() {
    CurlHttpClientOptions o;
    o.ConnectTimeout = std::chrono::milliseconds(2000);
    o.TotalTimeout = std::chrono::milliseconds(5000);
    o.NoProxy = "127.0.0.1";
    return o;
}
}  // namespace

TEST(CurlHttpClientTest, FetchesTheExportOfAnEditorLinkAndRefusesErrorAnswers) {
    TinyHttpServer server(std::map<std::string, std::string>{{"/d/abc/export?format=csv&gid=7", "a,\"b,c\"\n1,2"}});
    CurlHttpClient client(Quick());
    EXPECT_EQ(client.GetText(SheetTables::CsvExportUrl(server.Base() + "/d/abc/edit#gid=7")), "a,\"b,c\"\n1,2");
    try {
        (void)client.GetText(server.Base() + "/d/missing/export?format=csv&gid=0");
        FAIL() << "a 404 answer gave a body";
    } catch (const HttpError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("status 404"));
    }
    EXPECT_THAT(server.Paths(), ::testing::ElementsAre("/d/abc/export?format=csv&gid=7", "/d/missing/export?format=csv&gid=0"));
    // Only http and https are followed; nothing listens on port 1.
    EXPECT_THROW((void)client.GetText("file:///etc/hostname"), HttpError);
    EXPECT_THROW((void)client.GetText("http://127.0.0.1:1/x"), HttpError);
    CurlHttpClientOptions small = Quick();
    small.MaxBodyBytes = 4;
    EXPECT_THROW((void)CurlHttpClient(small).GetText(server.Base() + "/d/abc/export?format=csv&gid=7"), HttpError);
}

TEST(CurlHttpClientTest, LoadsTheWholeSettingsOverHttp) {
    std::map<std::string, std::string> bodies;
    GameSettingsURLs urls;
    for (const auto& [file, text] : BuiltInGameSettings::EmbeddedTabs()) {
        const std::string tab = file.substr(0, file.size() - 4);
        bodies["/d/design/" + tab + "/export?format=csv&gid=0"] = text;
    }
    TinyHttpServer server(bodies);
    for (std::string_view tab : GameSettingsURLs::TabNames)
        *urls.ByName(tab) = server.Base() + "/d/design/" + std::string(tab) + "/edit#gid=0";
    CurlHttpClient client(Quick());
    const GameSettingsLoadResult r = GameSettingsLoader(urls, client).LoadGameSettings();
    ASSERT_TRUE(r.Settings.has_value()) << r.Error->ToString();
    EXPECT_EQ(LoaderTests::Bytes(*r.Settings),
              LoaderTests::Bytes(LoaderTests::BuiltInSettingsInCode()));
    EXPECT_EQ(server.Paths().size(), 22u);
}

// A redirect the transfer does not follow is no answer; and one from an https address may not lead
// to plain http (the loopback server speaks plain http only, so that rule is checked on its table).
TEST(HttpTransferTest, AnUnfollowedRedirectIsNotASuccessAndHttpsRedirectsStayOnHttps) {
    Halvrek::Testing::LoopbackHttpServer server;
    server.SetHandler([&](const Halvrek::Testing::RecordedRequest& request) {
        if (request.path == "/moved") return Halvrek::Testing::TestAnswer{302, "", {{"Location", "/here"}}};
        return Halvrek::Testing::TestAnswer{200, "here"};
    });
    for (const bool follow : {false, true}) {
        Halvrek::Http::HttpRequest request;
        request.Url = server.Origin() + "/moved";
        request.Timeout = std::chrono::milliseconds(5000);
        Halvrek::Http::TransportOptions options;
        options.FollowRedirects = follow;
        options.NoProxy = "127.0.0.1";
        Halvrek::Http::HttpTransfer transfer(request, options);
        transfer.Perform();
        EXPECT_EQ(transfer.Outcome(), follow ? Halvrek::Http::TransferOutcome::Success
                                             : Halvrek::Http::TransferOutcome::ProtocolError)
            << follow;
        EXPECT_EQ(transfer.Status(), follow ? 200 : 302);
    }
    EXPECT_STREQ(Halvrek::Http::HttpTransfer::RedirectProtocolsFor("https://sheets.example/x"), "https");
    EXPECT_STREQ(Halvrek::Http::HttpTransfer::RedirectProtocolsFor("HTTPS://sheets.example/x"), "https");
    EXPECT_STREQ(Halvrek::Http::HttpTransfer::RedirectProtocolsFor("http://127.0.0.1/x"), "http,https");
}
