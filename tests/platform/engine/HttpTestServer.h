#pragma once
// The content tests' server: fixed answers per path below /content/, counted per path.
#include <map>
#include <mutex>
#include <string>

#include "tests/support/LoopbackHttpServer.h"

namespace Halvrek::Engine::Testing {

class HttpTestServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };

    HttpTestServer() {
        server_.SetHandler([this](const Halvrek::Testing::RecordedRequest& request) {
            std::string path = request.path;
            const std::string prefix = "/content/";
            if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
            std::lock_guard lock(mutex_);
            ++requests_[path];
            auto it = answers_.find(path);
            return it == answers_.end() ? Halvrek::Testing::TestAnswer{404, "not found"}
                                        : Halvrek::Testing::TestAnswer{it->second.status, it->second.body};
        });
    }

    // Stops answering: later connections are refused.
    void Stop() { server_.Stop(); }

    void Set(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    [[nodiscard]] int Requests(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = requests_.find(path);
        return it == requests_.end() ? 0 : it->second;
    }
    [[nodiscard]] std::string BaseUrl() const { return server_.Origin() + "/content"; }

private:
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> requests_;
    // Last, so the serving thread stops before the tables it reads go away.
    Halvrek::Testing::LoopbackHttpServer server_;
};

} // namespace Halvrek::Engine::Testing
