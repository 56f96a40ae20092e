// The settings loader and the web API over HTTPS on 127.0.0.1: the server's certificate is checked
// against the CA bundle given, and one issued by another authority is refused before any request
// is answered.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "client/web/WebRequests.h"
#include "platform/tasks/FrameLoop.h"
#include "meta/rules/loader/CurlHttpClient.h"
#include "meta/rules/loader/GameSettingsLoader.h"
#include "tests/client/hub/support/LoopbackHttpsServer.h"
#include "tests/client/hub/support/TestCertificates.h"

namespace Halvrek::Testing {
namespace {

using ::testing::HasSubstr;

// Each test runs as its own process, side by side with the others: a shared file name would let one
// test's authority overwrite another's between writing and reading.
std::string WriteTemp(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "-" + name;
    std::ofstream(path) << text;
    return path;
}

struct Authorities {
    TestCertificates issuer = TestCertificates::Generate("Server Test CA");
    TestCertificates other = TestCertificates::Generate("Other Test CA");
    std::string issuerBundle = WriteTemp("tls-issuer-ca.pem", issuer.caPem);
    std::string otherBundle = WriteTemp("tls-other-ca.pem", other.caPem);
    Authorities() = default;
    Authorities(const Authorities&) = delete;
    Authorities& operator=(const Authorities&) = delete;
    // Every run of the suite would otherwise leave two files behind in the temporary folder.
    ~Authorities() {
        std::remove(issuerBundle.c_str());
        std::remove(otherBundle.c_str());
    }
};

SharedLogic::Utils::Sheets::CurlHttpClientOptions SheetOptions(const std::string& bundle) {
    SharedLogic::Utils::Sheets::CurlHttpClientOptions o;
    // Generous: a loaded machine (a parallel build, the whole suite at once) answers slowly; a refused
    // certificate fails at once whatever the limit.
    o.ConnectTimeout = std::chrono::milliseconds(15000);
    o.TotalTimeout = std::chrono::milliseconds(30000);
    o.NoProxy = "127.0.0.1";
    o.CaBundlePath = bundle;
    return o;
}

TEST(TlsCertificates, TheSettingsLoaderReadsOnlyFromAServerItsAuthorityVouchesFor) {
    using namespace SharedLogic::Settings;
    using SharedLogic::Utils::Sheets::CurlHttpClient;
    using SharedLogic::Utils::Sheets::HttpError;
    const Authorities ca;
    LoopbackHttpsServer server(ca.issuer.serverCertificatePem, ca.issuer.serverKeyPem, "\"{\"\"a\"\": 1}\"");
    CurlHttpClient trusting(SheetOptions(ca.issuerBundle));
    std::string text;
    try {
        text = trusting.GetText(server.Origin() + "/Collection.csv");
    } catch (const HttpError& e) {
        ADD_FAILURE() << "the trusted server was refused: " << e.what();
    }
    EXPECT_EQ(text, "\"{\"\"a\"\": 1}\"");
    EXPECT_EQ(server.Answered(), 1);

    CurlHttpClient refusing(SheetOptions(ca.otherBundle));
    try {
        (void)refusing.GetText(server.Origin() + "/Collection.csv");
        ADD_FAILURE() << "a certificate of another authority was accepted";
    } catch (const HttpError& e) {
        EXPECT_THAT(e.what(), HasSubstr("GET " + server.Origin() + "/Collection.csv"));
    }
    // Through the loader: the first tab's fetch fails and the load ends there, naming the tab.
    GameSettingsURLs urls;
    urls.Collection = server.Origin() + "/Collection.csv";
    const GameSettingsLoadResult result = GameSettingsLoader(urls, refusing).LoadGameSettings();
    EXPECT_FALSE(result.Settings.has_value());
    ASSERT_TRUE(result.Error.has_value());
    EXPECT_EQ(result.Error->Tab, "Collection");
    EXPECT_EQ(server.Answered(), 1) << "nothing was answered to the refusing client";
}

TEST(TlsCertificates, TheWebApiRefusesAServerCertificateOfAnotherAuthority) {
    const Authorities ca;
    LoopbackHttpsServer server(ca.issuer.serverCertificatePem, ca.issuer.serverKeyPem, "ok");
    Tasks::FrameLoop loop;
    Network::WebRequests::AuthSession session;
    const auto send = [&](const std::string& bundle) {
        Network::WebRequests::WebApiConfig config;
        config.Host = server.Origin() + "/api/";
        config.ProbeUrl = server.Origin() + "/probe";
        config.ApplicationVersion = "1.4.12";
        config.Transport.NoProxy = "127.0.0.1";
        config.Transport.CaBundlePath = bundle;
        const Network::WebRequests::WebContext context{&loop, &config, &session};
        Network::WebRequests::GetRequest<std::string> request(context, "Admin/CheckConnection");
        auto task = request.Send();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
            loop.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    };
    const auto trusted = send(ca.issuerBundle);
    EXPECT_TRUE(trusted->IsSuccess());
    EXPECT_EQ(*trusted->Data(), "ok");
    const auto refused = send(ca.otherBundle);
    EXPECT_FALSE(refused->IsSuccess());
    EXPECT_EQ(refused->ResponseCode(), 0);
    EXPECT_EQ(server.Answered(), 1) << "nothing was answered to the refusing client";
}

}  // namespace
}  // namespace Halvrek::Testing
