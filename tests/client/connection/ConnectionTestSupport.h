#pragma once
// Scripted doubles of the services around the connection layer, and a fixture that runs the real
// connection services over a frame loop with hand-driven clocks against the test hub server.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "client/connection/ConnectionDirector.h"
#include "client/connection/ConnectionStatusInfoCollector.h"
#include "client/connection/GenerateRandomMetaSignal.h"
#include "client/connection/HubsDirector.h"
#include "client/hub/FrameLoopDispatcher.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"
#include "tests/client/hub/support/HubTestSupport.h"

namespace Halvrek::Testing {

namespace Net = Client::Network;

class ScriptedDialog final : public Net::IConnectionErrorDialog {
public:
    bool IsConnectionErrorModelOpen() override { return open && showsOpen; }
    Tasks::Task<void> ShowConnectionErrorModal(Client::ServerCommunicationResult result) override {
        shown.push_back(result);
        open = true;
        co_await closed.GetPending();
        open = false;
    }
    void Close() {
        auto c = closed;
        closed = {};
        c.SetValue({});
    }
    bool open = false;
    bool showsOpen = true;  // false: a dialog still on its way that does not report itself open yet
    std::vector<Client::ServerCommunicationResult> shown;
    Rpc::Promise<Rpc::Nil> closed;
};

class ScriptedBackend final : public Net::IBackendChecks {
public:
    Tasks::Task<Net::ServerResponse> CheckServerAvailability() override { return Answer(serverAnswer); }
    Tasks::Task<Net::ServerResponse> CheckVersionCompatibility() override { return Answer(versionAnswer); }
    Tasks::Task<bool> CheckConnection() override { co_return connection; }
    int AddRequestResultArrived(ResultHandler handler) override {
        handlers[++next] = std::move(handler);
        return next;
    }
    void RemoveRequestResultArrived(int id) override { handlers.erase(id); }
    void Raise(const Net::ServerResponse& response) {
        auto copy = handlers;
        for (auto& [id, h] : copy) h(response);
    }

    // Each probe answers after `gate` completes, raising the response event like the real client.
    Tasks::Task<Net::ServerResponse> Answer(Net::ServerResponse response) {
        co_await gate.GetPending();
        Raise(response);
        co_return response;
    }
    Net::ServerResponse serverAnswer{Net::ServerResponse::Outcome::Success, 200, ""};
    Net::ServerResponse versionAnswer{Net::ServerResponse::Outcome::Success, 200, ""};
    bool connection = true;
    Rpc::Promise<Rpc::Nil> gate = [] {
        Rpc::Promise<Rpc::Nil> p;
        p.SetValue({});
        return p;
    }();
    std::map<int, ResultHandler> handlers;
    int next = 0;
};

class ScriptedRestarter final : public Net::IGameRestarter {
public:
    void RestartGame() override {
        ++restarts;
        proceeding = true;
    }
    bool IsProceedRestart() const override { return proceeding; }
    int restarts = 0;
    bool proceeding = false;
};

class ScriptedTokens final : public Net::IAccessTokenSource {
public:
    std::string AccessToken() override { return token; }
    Tasks::Task<void> RefreshToken() override {
        ++refreshes;
        if (refreshes >= tokenGoodAfterRefreshes) token = TestToken;
        co_return;
    }
    std::string token = TestToken;
    int refreshes = 0;
    int tokenGoodAfterRefreshes = 1;
};

class ScriptedScenes final : public Net::IBattleSceneState {
public:
    bool IsBattleSceneLoaded() const override { return battle; }
    bool battle = false;
};

class ScriptedBackgroundTasks final : public Net::IBackgroundTaskService {
public:
    int32_t StartTask(int32_t delayMs, Callback invoke, Callback expired) override {
        lastDelay = delayMs;
        running[++next] = {std::move(invoke), std::move(expired)};
        return next;
    }
    void StopTask(int32_t taskId) override {
        stopped.push_back(taskId);
        running.erase(taskId);
    }
    void Invoke(int32_t id) { running.at(id).first(id); }
    std::map<int32_t, std::pair<Callback, Callback>> running;
    std::vector<int32_t> stopped;
    int32_t next = 100;
    int32_t lastDelay = 0;
};

// Declares what the installers declare for these services and records what they fire.
void DeclareConnectionSignals(Signals::SignalHub& hub);

// The connection services over a loop with hand-driven clocks. Network answers arrive through the
// loop's posted work, so the fixture pumps frames of zero length while it waits for them.
class ConnectionFixture : public ::testing::Test {
protected:
    // Out of line, with the fixtures' ends and the hub service's making: compiled once, in
    // ConnectionTestSupport.cpp.
    ConnectionFixture();
    ~ConnectionFixture() override;

    // Runs zero-length frames until `pred` holds or the real time is up.
    template <class Pred>
    bool PumpUntil(Pred pred, std::chrono::milliseconds timeout = TestTimeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            loop.RunFrame(0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Moves the clocks on by `seconds` in one frame.
    void Advance(double seconds) {
        realtime.AdvanceSeconds(seconds);
        wall.Advance(Wire::TimeSpan::FromSeconds(seconds));
        loop.RunFrame(seconds);
    }
    [[nodiscard]] std::vector<std::string> ProblemTexts() const {
        std::vector<std::string> out;
        for (const auto& p : problems) out.push_back(Net::ProblemName(p.ProblemType) + ": " + p.Message);
        return out;
    }

    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop;
    SharedLogic::Hub::FrameLoopDispatcher dispatcher;
    Signals::SignalHub signals;
    RecordingLog log;
    ScriptedDialog dialog;
    ScriptedBackend backend;
    ScriptedRestarter restarter;
    Net::ConnectionStatusInfoCollector collector;
    Net::ConnectionDirector connection;
    std::vector<Net::ConnectionStatusInfoCollectorSignal> problems;
    int connectionErrors = 0;
    Signals::SignalSubscription problemsSubscription;
    Signals::SignalSubscription connectionErrorSubscription;
};

}  // namespace Halvrek::Testing

namespace Halvrek::Testing {

// The fixture above with a running hub server and the hub service pointed at it.
class HubFixture : public ConnectionFixture {
protected:
    HubFixture();
    ~HubFixture() override;

    std::unique_ptr<Net::HubsDirector> MakeHubs(const std::string& target);
    // Connects and pumps until the connect has ended.
    Net::HubsDirector::HubClient Connect(bool isReconnect = false) {
        auto connecting = hubs->ConnectToMetaGameHub(isReconnect);
        EXPECT_TRUE(PumpUntil([&] { return connecting.IsCompleted(); }));
        return connecting.IsCompleted() ? connecting.GetResult() : nullptr;
    }
    [[nodiscard]] std::vector<SharedLogic::Hub::HubCall> CallsOf(int32_t methodId) const {
        std::vector<SharedLogic::Hub::HubCall> out;
        for (const auto& c : server.Calls())
            if (c.methodId == methodId) out.push_back(c);
        return out;
    }
    bool WaitForCalls(int32_t methodId, size_t count) {
        return PumpUntil([&] { return CallsOf(methodId).size() >= count; });
    }
    [[nodiscard]] size_t LogCount(std::string_view part) const {
        size_t n = 0;
        for (const auto& [c, l] : log.lines)
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }

    ScriptedTokens tokens;
    ScriptedScenes scenes;
    ScriptedBackgroundTasks background;
    TestHubServer server;
    std::unique_ptr<Net::HubsDirector> hubs;
};

}  // namespace Halvrek::Testing
