#pragma once
// The hub over grpc++ with TLS: the one duplex call "/IMetaGameHub/Connect". A connection is
// accepted only with a valid access token ("authorization: Bearer ...") and a "versionbalancer"
// header of the form major.minor; a refused one ends with Unauthenticated (or InvalidArgument) and
// a text that never repeats the token. Each call is answered in order on its connection; a call
// that does not read gets an error answer and the connection stays, a message that is not a call
// at all ends that connection with InvalidArgument, and one whose unread answers pass
// maxQueuedBytes is dropped with ResourceExhausted. Other connections are not touched.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/MetaService.h"
#include "server/ServerLimits.h"

namespace grpc {
class Server;
}

namespace Halvrek::Server {

struct HubServerOptions {
    std::string host = "127.0.0.1";
    uint16_t port = 0;  // 0: an ephemeral port
    std::string certificatePem;
    std::string keyPem;
    size_t maxMessageBytes = 4u << 20;
    // Answers and pushes waiting for a client that does not read them: past this many bytes the
    // connection is dropped (ResourceExhausted), so a client that never reads cannot grow the server.
    size_t maxQueuedBytes = Limits::HubQueuedBytes;
};

class HubServer {
public:
    using Log = std::function<void(const std::string&)>;
    // Throws std::runtime_error when the server does not start.
    HubServer(MetaService& service, HubServerOptions options, Log log);
    // Ends every connection and stops.
    ~HubServer();
    HubServer(const HubServer&) = delete;
    HubServer& operator=(const HubServer&) = delete;

    [[nodiscard]] uint16_t Port() const { return static_cast<uint16_t>(port_); }
    [[nodiscard]] size_t OpenConnections() const;
    [[nodiscard]] bool IsOnline(const std::string& userId) const;
    // Writes the message to every connection of the user; false when none is open.
    bool Push(const std::string& userId, const std::vector<uint8_t>& message);

    class Stream;
    class Service;

private:
    friend class Stream;
    void Register(Stream* s);
    void Unregister(Stream* s);

    MetaService& service_;
    Log log_;
    size_t maxQueuedBytes_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::set<Stream*> streams_;
    std::unique_ptr<Service> grpcService_;
    std::unique_ptr<grpc::Server> server_;
};

}  // namespace Halvrek::Server
