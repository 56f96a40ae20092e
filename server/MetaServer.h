#pragma once
// The local meta server in one object: the SQLite store, the HTTP API (HTTPS unless asked not to)
// with the content host, the hub over grpc++ with TLS, and the room service, all listening on
// local addresses. The TLS certificates come from the server's own authority, written beside the
// database on the first start; a client trusts it only when given its ca.pem. Start in process
// (ports 0: ephemeral ones) and read the ports back; the destructor stops everything.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/room/RoomServer.h"
#include "server/ServerLimits.h"

namespace Halvrek::Server {

class ServerStore;
class MetaService;
class WebApi;
class WebServer;
class HubServer;
class ContentHost;

struct MetaServerOptions {
    std::filesystem::path dataFile;             // the database; its folder is made when missing
    std::optional<std::filesystem::path> settingsFolder;  // <Tab>.csv files; none: the built-in settings
    std::optional<std::filesystem::path> contentFolder;   // served under /content/; none: no content
    std::string host = "127.0.0.1";
    uint16_t webPort = 0;
    uint16_t hubPort = 0;
    uint16_t roomPort = 0;
    bool plainHttp = false;  // the HTTP API without TLS (loopback only)
    bool roomService = true;
    // How long the HTTP API waits for each read of a request (four times that for the whole request).
    std::chrono::milliseconds webReadTimeout{5000};
    std::chrono::milliseconds webHandshakeTimeout = Limits::WebHandshake;
    size_t hubMaxQueuedBytes = Limits::HubQueuedBytes;
    Room::RoomServerLimits roomLimits;
    std::chrono::seconds accessTokenLifetime{3600};
    std::chrono::seconds refreshTokenLifetime{30 * 86400};
    // Where log lines go (none: nowhere). Lines never carry tokens.
    std::function<void(const std::string&)> log;
};

class MetaServer {
public:
    // Throws std::runtime_error (the store, the settings, a port or TLS failed) with the reason.
    explicit MetaServer(MetaServerOptions options);
    ~MetaServer();
    MetaServer(const MetaServer&) = delete;
    MetaServer& operator=(const MetaServer&) = delete;

    [[nodiscard]] uint16_t WebPort() const;
    [[nodiscard]] uint16_t HubPort() const;
    // 0 without the room service.
    [[nodiscard]] uint16_t RoomPort() const;
    // "https://127.0.0.1:<port>/" (or http), the client's web API base address.
    [[nodiscard]] std::string WebBaseAddress() const;
    [[nodiscard]] std::string HubTarget() const;
    [[nodiscard]] const std::string& CaPem() const { return caPem_; }
    [[nodiscard]] const std::filesystem::path& CaPath() const { return caPath_; }
    [[nodiscard]] HubServer& Hub() { return *hub_; }
    [[nodiscard]] ServerStore& Store() { return *store_; }

    // The default database: $XDG_DATA_HOME/halvrek/server.db, else ~/.local/share/halvrek/server.db.
    [[nodiscard]] static std::filesystem::path DefaultDataFile();

private:
    MetaServerOptions options_;
    std::string caPem_;
    std::filesystem::path caPath_;
    std::unique_ptr<ServerStore> store_;
    std::unique_ptr<MetaService> service_;
    std::unique_ptr<ContentHost> content_;
    std::unique_ptr<WebApi> api_;
    std::unique_ptr<HubServer> hub_;
    std::unique_ptr<WebServer> web_;
    std::unique_ptr<Room::RoomServer> room_;
};

}  // namespace Halvrek::Server
