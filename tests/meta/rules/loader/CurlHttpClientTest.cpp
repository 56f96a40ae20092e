// The libcurl client against a small HTTP server on 127.0.0.1 started by the test: editor links are
// fetched as their CSV export, error statuses and refused connections are errors, and the whole set
// of tabs loads over HTTP.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <gmock/gmock.h>
#include <map>
#include <mutex>
#include <thread>

#include "BuiltInSettingsInCode.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/loader/CurlHttpClient.h"

using namespace Halvrek::SharedLogic::Settings;
using namespace Halvrek::SharedLogic::Utils::Sheets;

namespace {
// Answers GET <path> from a table of bodies (404 for others), one request per connection, until
// stopped. Every wait is bounded so a broken client cannot hang the test.
class TinyHttpServer {
public:
    explicit TinyHttpServer(std::map<std::string, std::string> bodies) : bodies_(std::move(bodies)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TinyHttpServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    [[nodiscard]] std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    [[nodiscard]] std::vector<std::string> Paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buf[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd c{client, POLLIN, 0};
                if (::poll(&c, 1, 2000) <= 0) break;
                const ssize_t n = ::recv(client, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            {
                std::lock_guard lock(mutex_);
                paths_.push_back(path);
            }
            const auto it = bodies_.find(path);
            const std::string body = it == bodies_.end() ? "<html>not here</html>" : it->second;
            const std::string response = std::string(it == bodies_.end() ? "HTTP/1.1 404 Not Found" : "HTTP/1.1 200 OK") +
                                         "\r\nContent-Type: text/csv\r\nContent-Length: " + std::to_string(body.size()) +
                                         "\r\nConnection: close\r\n\r\n" + body;
            for (size_t sent = 0; sent < response.size();) {
                const ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            ::close(client);
        }
    }

    std::map<std::string, std::string> bodies_;
    int fd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> paths_;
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
