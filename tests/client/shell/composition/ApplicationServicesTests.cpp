// The application scope's real services from the client's own areas, each through the narrow views the
// installers bind it by.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/connection/ConnectionStatusInfoCollector.h"
#include "client/connection/ConnectionTypes.h"
#include "client/connection/StartSceneBindings.h"
#include "client/shell/composition/ConnectionAdapters.h"
#include "client/ui/common/UIDataProvider.h"
#include "platform/log/EngineLog.h"
#include "tests/client/shell/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

// SetUp builds the rig and starts the application before a test body runs, and App() relies on
// that because it goes through client.
struct ApplicationServicesTest : Testing::CompositionRig, ::testing::Test {
    void SetUp() override {
        CompositionJournal::Clear();
        Make();
        // Any string returned here fails SetUp fatally, and GoogleTest then skips the test body,
        // so no test works on a half-started application.
        ASSERT_EQ(client->StartApplication(), std::vector<std::string>{});
    }
    DI::DiContainer& App() { return client->Application(); }
};

// For a polymorphic T, typeid of the dereferenced pointer gives the class of the object itself, so
// an IClientLog pointer can report ShellClientLog. A null pointer reports void, which matches no
// expected class, so the row fails as a mismatch instead of typeid throwing.
template <class T>
std::type_index DynamicType(const std::shared_ptr<T>& object) {
    return object ? std::type_index(typeid(*object)) : std::type_index(typeid(void));
}

TEST_F(ApplicationServicesTest, TheConnectionAndUiServicesResolveToTheirRealClassesOnce) {
    // Erasing the pointer type to void lets rows for unrelated services share one vector.
    struct Row {
        const char* service;
        std::function<std::shared_ptr<void>()> resolve;
        std::function<std::type_index()> dynamic;
        std::type_index expected;
    };
    auto row = [](const char* service, auto resolve, std::type_index expected) {
        // The dynamic type is taken from the typed pointer in a closure of its own, since a
        // shared_ptr<void> can no longer tell it.
        return Row{service, [resolve] { return std::shared_ptr<void>(resolve()); }, [resolve] { return DynamicType(resolve()); },
                   expected};
    };
    auto& app = App();
    const std::vector<Row> table{
        row("IClientLog", [&] { return app.Resolve<SharedLogic::Hub::IClientLog>(); }, typeid(ShellClientLog)),
        row("Network::ConnectionStatusInfoCollector", [&] { return app.Resolve<Network::ConnectionStatusInfoCollector>(); },
            typeid(Network::ConnectionStatusInfoCollector)),
        row("IConnectionStatusInfoCollector", [&] { return app.Resolve<IConnectionStatusInfoCollector>(); },
            typeid(Network::StartSceneInfoCollector)),
        row("UIDataProvider", [&] { return app.Resolve<UI::Common::UIDataProvider>(); }, typeid(UI::Common::UIDataProvider)),
    };
    for (const auto& r : table) EXPECT_EQ(r.dynamic(), r.expected) << r.service;
    // Both pointers stay alive during the comparison, so a fresh object per call can't pass by
    // reusing an address. Two nulls would compare equal; the loop above is what rejects them.
    for (const auto& r : table) EXPECT_EQ(r.resolve(), r.resolve()) << r.service;
}

// The start scene's problem report goes through the real collector: the analytics signal on the
// application hub with the same problem number and the result's name, and one network log line.
TEST_F(ApplicationServicesTest, AStartSceneProblemReportReachesTheHubAndTheLog) {
    std::vector<Network::ConnectionStatusInfoCollectorSignal> seen;
    auto subscription = App().Hub()->Subscribe<Network::ConnectionStatusInfoCollectorSignal>(
        std::function<void(const Network::ConnectionStatusInfoCollectorSignal&)>(
            [&](const Network::ConnectionStatusInfoCollectorSignal& s) { seen.push_back(s); }));
    struct Case {
        ConnectionProblem problem;
        ServerCommunicationResult result;
        const char* message;
    };
    // The message column is the spelled-out name of the result, and the three pairs differ in both
    // values, so a signal with swapped or stale data shows up.
    const std::vector<Case> cases{{ConnectionProblem::CheckConnectionFailed, ServerCommunicationResult::ServerNotAvailable,
                                   "ServerNotAvailable"},
                                  {ConnectionProblem::LoadModelError, ServerCommunicationResult::WrongVersion, "WrongVersion"},
                                  {ConnectionProblem::CommandsApprovedRequestProblem, ServerCommunicationResult::Unknown, "Unknown"}};
    Log::ScopedLogCapture log;
    auto collector = App().Resolve<IConnectionStatusInfoCollector>();
    for (const auto& c : cases) collector->SendProblemInfo(c.problem, c.result);
    // No frame runs between the sends and this check, so the signals must arrive during
    // SendProblemInfo. The assertion also keeps the indexing below within seen.
    ASSERT_EQ(seen.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(static_cast<int32_t>(seen[i].ProblemType), static_cast<int32_t>(cases[i].problem)) << i;
        EXPECT_EQ(seen[i].Message, cases[i].message) << i;
    }
    const auto entries = log.Entries();
    // Three reports must leave exactly three captured entries; an extra line logged while
    // resolving the collector would fail this too.
    ASSERT_EQ(entries.size(), cases.size());
    // Index 1 is the second case, LoadModelError with WrongVersion. Only a substring is required,
    // so the text around it may change.
    EXPECT_NE(entries[1].text.find("ConnectionProblem: LoadModelError WrongVersion"), std::string::npos) << entries[1].text;
}

} // namespace
} // namespace Halvrek::Client
