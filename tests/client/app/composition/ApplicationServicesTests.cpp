// The application scope's real services from the client's own areas, each through the narrow views the
// installers bind it by.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <typeindex>

#include "client/connection/ConnectionDirector.h"
#include "client/connection/ExecutorBindings.h"
#include "client/connection/ConnectionStatusInfoCollector.h"
#include "client/connection/HubsDirector.h"
#include "client/connection/MetaModelDirector.h"
#include "client/connection/ConnectionTypes.h"
#include "client/connection/StartSceneBindings.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/services/MetaSignals.h"
#include "client/app/composition/ConnectionAdapters.h"
#include "client/app/composition/ExecutorHost.h"
#include "client/ui/common/UIDataProvider.h"
#include "client/ui/top/TopUIConductor.h"
#include "meta/model/MetaModel.h"
#include "platform/log/EngineLog.h"
#include "tests/client/hub/support/HubTestSupport.h"
#include "tests/client/app/composition/CompositionRig.h"
#include "tests/support/LoopbackHttpServer.h"

namespace Halvrek::Client {
namespace {

// Finish returns false when the limit runs out first, so the tests below wrap it in ASSERT_TRUE
// before they read GetResult(); a task that never ends then stops the test there and no unfinished
// result is read.
struct ApplicationServicesTest : Testing::SignedInApplicationTest {
    // Frames until the task ends, bounded in real time (the HTTP answers come from another thread).
    template <class T>
    bool Finish(Tasks::Task<T>& task, double limitSeconds = 15) {
        return FramesUntil([&] { return task.IsCompleted(); }, limitSeconds);
    }
};

// Some rows differ in the contract only: HubsDirector stands behind both IHubAccess and
// IMetaGameHubReceiver, and MetaModelDirector behind both of its views. Each view keeps its own
// row, so a binding changed for one of them shows up here even while the other still holds. The
// two status collectors are the opposite case: nearly the same name, yet
// IConnectionStatusInfoCollector is expected to give StartSceneInfoCollector.
TEST_F(ApplicationServicesTest, TheConnectionAndUiServicesResolveToTheirRealClassesOnce) {
    // The parameter is auto because every row passes a different lambda, each returning a pointer
    // to its own contract type.
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    auto& app = App();
    const std::vector<Testing::ResolutionRow> table{
        row("IClientLog", [&] { return app.Resolve<SharedLogic::Hub::IClientLog>(); }, typeid(ShellClientLog)),
        row("Network::ConnectionStatusInfoCollector", [&] { return app.Resolve<Network::ConnectionStatusInfoCollector>(); },
            typeid(Network::ConnectionStatusInfoCollector)),
        row("IConnectionStatusInfoCollector", [&] { return app.Resolve<IConnectionStatusInfoCollector>(); },
            typeid(Network::StartSceneInfoCollector)),
        row("IConnectionDirector", [&] { return app.Resolve<IConnectionDirector>(); }, typeid(Network::ConnectionDirector)),
        row("Network::IBackendChecks", [&] { return app.Resolve<Network::IBackendChecks>(); }, typeid(BackendChecks)),
        row("Network::IGameRestarter", [&] { return app.Resolve<Network::IGameRestarter>(); }, typeid(GameRestarter)),
        row("Network::IConnectionErrorDialog", [&] { return app.Resolve<Network::IConnectionErrorDialog>(); }, typeid(::Halvrek::UI::Common::TopUIConductor)),
        row("Meta::IHubAccess", [&] { return app.Resolve<Meta::IHubAccess>(); }, typeid(Network::HubsDirector)),
        row("IMetaGameHubReceiver", [&] { return app.Resolve<SharedLogic::Hub::IMetaGameHubReceiver>(); }, typeid(Network::HubsDirector)),
        row("IMetaModelDirector", [&] { return app.Resolve<IMetaModelDirector>(); }, typeid(Meta::MetaModelDirector)),
        row("Meta::IMetaModelAccess", [&] { return app.Resolve<Meta::IMetaModelAccess>(); }, typeid(Meta::MetaModelDirector)),
        row("Network::IAccessTokenSource", [&] { return app.Resolve<Network::IAccessTokenSource>(); }, typeid(SessionTokens)),
        row("Network::IBattleSceneState", [&] { return app.Resolve<Network::IBattleSceneState>(); }, typeid(SceneState)),
        row("SignalCommandsExecutioner", [&] { return app.Resolve<Meta::SignalCommandsExecutioner>(); },
            typeid(Meta::SignalCommandsExecutioner)),
        row("ExecutorHost", [&] { return app.Resolve<ExecutorHost>(); }, typeid(ExecutorHost)),
        row("Meta::IConnectionEvents", [&] { return app.Resolve<Meta::IConnectionEvents>(); },
            typeid(Network::ExecutorConnectionEvents)),
        row("UIDataProvider", [&] { return app.Resolve<UI::Common::UIDataProvider>(); }, typeid(UI::Common::UIDataProvider)),
    };
    Testing::ExpectRealAndSingle(table);
}

// The start scene's problem report goes through the real collector: the analytics signal on the
// application hub with the same problem number and the result's name, and one network log line.
TEST_F(ApplicationServicesTest, AStartSceneProblemReportReachesTheHubAndTheLog) {
    // Declared before the subscription because the handler holds a reference to it: locals are
    // destroyed in reverse order, so the subscription object goes before the vector does.
    std::vector<Network::ConnectionStatusInfoCollectorSignal> seen;
    auto subscription = App().Hub()->Subscribe<Network::ConnectionStatusInfoCollectorSignal>(
        std::function<void(const Network::ConnectionStatusInfoCollectorSignal&)>(
            [&](const Network::ConnectionStatusInfoCollectorSignal& s) { seen.push_back(s); }));
    struct Case {
        ConnectionProblem problem;
        ServerCommunicationResult result;
        const char* message;
    };
    // The expected message is the enumerator's own spelling, so renaming a
    // ServerCommunicationResult value has to be followed here. The last row shows that Unknown is
    // also sent under its name and not dropped or left blank.
    const std::vector<Case> cases{{ConnectionProblem::CheckConnectionFailed, ServerCommunicationResult::ServerNotAvailable,
                                   "ServerNotAvailable"},
                                  {ConnectionProblem::LoadModelError, ServerCommunicationResult::WrongVersion, "WrongVersion"},
                                  {ConnectionProblem::CommandsApprovedRequestProblem, ServerCommunicationResult::Unknown, "Unknown"}};
    // The capture opens before the collector is resolved, and the number of entries is checked
    // exactly below. A line logged while resolving would therefore fail the test just as a missing
    // report line would.
    Log::ScopedLogCapture log;
    auto collector = App().Resolve<IConnectionStatusInfoCollector>();
    for (const auto& c : cases) collector->SendProblemInfo(c.problem, c.result);
    // This has to be an ASSERT: the loop indexes seen by the case number and would run past its
    // end if a signal were missing.
    ASSERT_EQ(seen.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        // Both sides are cast to int32_t, so what is compared is the problem's number and not its
        // enum type.
        EXPECT_EQ(static_cast<int32_t>(seen[i].ProblemType), static_cast<int32_t>(cases[i].problem)) << i;
        EXPECT_EQ(seen[i].Message, cases[i].message) << i;
    }
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), cases.size());
    // Entry 1 belongs to the second case, LoadModelError with WrongVersion. The text is searched
    // for as a substring, so the line may carry more around it.
    EXPECT_NE(entries[1].text.find("ConnectionProblem: LoadModelError WrongVersion"), std::string::npos) << entries[1].text;
}

// The server checks go over HTTP to the configured API, and each answer is judged as the server meant it.
TEST_F(ApplicationServicesTest, TheServerChecksAskTheHttpApiAndJudgeItsAnswers) {
    struct Case {
        const char* name;
        int availability;
        int version;
        ServerCommunicationResult expected;
    };
    // The two columns are the HTTP statuses for the availability and the version check. A 503 or
    // 521 on the first decides the result although the version check would answer 200; a 412 on
    // the second gives WrongVersion although the server is up. A 404 on the first still ends in
    // Ok, so not every status other than 200 counts as a failure.
    const std::vector<Case> cases{{"both answer", 200, 200, ServerCommunicationResult::Ok},
                                  {"server down", 503, 200, ServerCommunicationResult::ServerNotAvailable},
                                  {"maintenance", 521, 200, ServerCommunicationResult::ServerOnMaintenance},
                                  {"old client", 200, 412, ServerCommunicationResult::WrongVersion},
                                  {"a refusal that is no outage", 404, 200, ServerCommunicationResult::Ok}};
    auto director = App().Resolve<IConnectionDirector>();
    for (const auto& c : cases) {
        // The handler keeps a reference to c, which names an element of cases and not a loop copy.
        // It therefore stays valid after the loop, when the last handler is still installed.
        server.SetHandler([&c](const Halvrek::Testing::RecordedRequest& r) {
            if (r.path == "/api/Admin/CheckConnection") return Halvrek::Testing::TestAnswer{c.availability};
            if (r.path == "/api/Admin/CheckVersionCompatibility") return Halvrek::Testing::TestAnswer{c.version};
            // Any other path gets a 500, so a check sent to a wrong address does not receive the
            // status its case prepared.
            return Halvrek::Testing::TestAnswer{500};
        });
        auto check = director->CheckAllConnections();
        // Waiting here also keeps the cases apart: the next pass replaces the handler only once
        // this check has its answer.
        ASSERT_TRUE(Finish(check)) << c.name;
        EXPECT_EQ(check.GetResult(), c.expected) << c.name;
    }
    // Stopping the server comes last, since the cases above need its answers. With nobody
    // listening there is no HTTP status at all, and that is judged as InternetNotAvailable, unlike
    // the 503 above, which is ServerNotAvailable.
    server.Stop();
    auto offline = director->CheckAllConnections();
    ASSERT_TRUE(Finish(offline));
    EXPECT_EQ(offline.GetResult(), ServerCommunicationResult::InternetNotAvailable);
}

// The model comes from the hub over gRPC with the signed-in session's token; without a session the hub
// refuses the connection and the load reports its problem.
TEST_F(ApplicationServicesTest, TheMetaModelLoadsFromTheHubWithTheSessionsToken) {
    auto director = App().Resolve<Meta::MetaModelDirector>();
    auto load = director->LoadMetaModel();
    ASSERT_TRUE(Finish(load));
    EXPECT_TRUE(load.GetResult());
    EXPECT_TRUE(director->HasModel());
    ASSERT_FALSE(hub.Connections().empty());
    // A copy held until the end of the test, because headers and the authorization iterator both
    // point into it. The check before it guards front(), which is undefined on an empty container.
    const auto connections = hub.Connections();
    const auto& headers = connections.front();
    // The key is in lower case because gRPC metadata keys are.
    auto authorization = headers.find("authorization");
    ASSERT_NE(authorization, headers.end());
    EXPECT_EQ(authorization->second, std::string("Bearer ") + Halvrek::Testing::TestToken);
    EXPECT_EQ(App().Resolve<Meta::IHubAccess>()->ChannelState(), Rpc::ConnectivityState::Ready);
}

// The executor's binder holds the client's meta signal table, and each bound signal is declared on the
// application hub as it is bound.
TEST_F(ApplicationServicesTest, TheExecutorRunsOverTheClientsMetaSignalTable) {
    namespace S = SharedMetaModel::Signals;
    auto binder = App().Resolve<Meta::SignalsCommandsBinder>();
    // The lookup takes a signal object, so one has to be built even though nothing is fired here.
    const S::AddGoldSignal gold(5, S::RewardSource::Shop);
    const auto* command = binder->Find(gold);
    // Find returns a pointer, which the next check dereferences, so a missing binding has to stop
    // the test here.
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(*command, "Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand");
    // The count is exact: a signal added to the table or removed from it has to change this number
    // too.
    EXPECT_EQ(binder->order.size(), 130u);
    // No AddGoldSignal has been fired in this test, so the declaration can't come from a first
    // use.
    EXPECT_TRUE(App().Hub()->IsDeclared<S::AddGoldSignal>());
    // Nothing was sent before a model exists.
    EXPECT_TRUE(App().Resolve<Meta::SignalCommandsExecutioner>()->TransactionList().empty());
}

} // namespace
} // namespace Halvrek::Client
