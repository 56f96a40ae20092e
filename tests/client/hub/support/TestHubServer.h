#pragma once
// A hub server in the test process: TLS on 127.0.0.1 with an ephemeral port, the one duplex call
// "/IMetaGameHub/Connect" carrying hub messages. It checks the bearer token, answers calls through
// per-method handlers (run on a server thread) and injects faults: refused tokens, stalls, dropped
// streams, raw bytes pushed to the client.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "client/hub/HubMessages.h"
#include "tests/client/hub/support/TestCertificates.h"

namespace grpc {
class Server;
}

namespace Halvrek::Testing {

class TestHubServer {
public:
    enum class Action {
        Answer,          // [id, method, payload]
        ErrorAnswer,     // [id, status, detail, error]
        Stall,           // no answer at all
        DropStream,      // the stream ends with Unavailable, no answer
        AnswerThenDrop,  // the answer, then the stream ends
        Hold,            // no answer until ReleaseHeld
    };
    struct Reply {
        Action action = Action::Answer;
        std::vector<uint8_t> payload;  // one MessagePack value
        int32_t status = 0;
        std::string detail;

        static Reply With(Action action) {
            Reply r;
            r.action = action;
            return r;
        }
        static Reply Answer(std::vector<uint8_t> payload, Action action = Action::Answer) {
            Reply r = With(action);
            r.payload = std::move(payload);
            return r;
        }
        static Reply Error(int32_t status, std::string detail) {
            Reply r = With(Action::ErrorAnswer);
            r.status = status;
            r.detail = std::move(detail);
            return r;
        }
    };
    using Handler = std::function<Reply(const SharedLogic::Hub::HubCall& call)>;
    using Headers = std::multimap<std::string, std::string>;

    TestHubServer(const TestCertificates& certificates, std::string acceptedToken);
    ~TestHubServer();
    TestHubServer(const TestHubServer&) = delete;
    TestHubServer& operator=(const TestHubServer&) = delete;

    [[nodiscard]] std::string Target() const { return "127.0.0.1:" + std::to_string(port_); }

    // Keepalive answers true and LoadMetaModel the model bytes set here until a handler replaces them.
    void SetHandler(int32_t methodId, Handler handler);
    void SetModelBytes(std::vector<uint8_t> bytes);
    // Every new connection is refused with Unauthenticated and this detail (the token check also
    // refuses a wrong token this way).
    void SetRefuseAll(bool refuse);

    // To every open stream.
    void Push(const std::vector<uint8_t>& bytes);
    // Ends every open stream with Unavailable.
    void DropAll();
    // Answers every held call whose stream is still open with `answer`'s reply (Answer or ErrorAnswer),
    // run on the calling thread; gives how many were answered.
    size_t ReleaseHeld(const Handler& answer);
    [[nodiscard]] size_t HeldCalls() const;

    [[nodiscard]] std::vector<SharedLogic::Hub::HubCall> Calls() const;
    [[nodiscard]] std::vector<Headers> Connections() const;
    [[nodiscard]] size_t OpenStreams() const;
    // The detail a refused connection gets; it repeats the authorization header it was sent, so
    // tests see that the client keeps the token out of its own texts.
    [[nodiscard]] static std::string RefusalDetail(const std::string& authorization);

    // Waits (on the calling thread) until `pred` holds, up to `timeout`.
    bool WaitUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout) const;

    class StreamReactor;

private:
    friend class StreamReactor;
    class Service;
    Reply Handle(const SharedLogic::Hub::HubCall& call);
    void Register(StreamReactor* r);
    void Unregister(StreamReactor* r);
    void Hold(StreamReactor* r, const SharedLogic::Hub::HubCall& call);

    std::string token_;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<int32_t, Handler> handlers_;
    std::vector<uint8_t> modelBytes_;
    bool refuseAll_ = false;
    std::vector<SharedLogic::Hub::HubCall> calls_;
    std::vector<Headers> connections_;
    std::set<StreamReactor*> streams_;
    std::vector<std::pair<StreamReactor*, SharedLogic::Hub::HubCall>> held_;
    std::unique_ptr<Service> service_;
    std::unique_ptr<grpc::Server> server_;
};

}  // namespace Halvrek::Testing
