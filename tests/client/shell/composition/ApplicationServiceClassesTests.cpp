// The classes the application binds for its connection and UI services, each resolved once.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/connection/ConnectionDirector.h"
#include "client/connection/ExecutorBindings.h"
#include "client/connection/ConnectionStatusInfoCollector.h"
#include "client/connection/HubsDirector.h"
#include "client/connection/MetaModelDirector.h"
#include "client/connection/ConnectionTypes.h"
#include "client/connection/StartSceneBindings.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/shell/composition/ConnectionAdapters.h"
#include "client/shell/composition/ExecutorHost.h"
#include "client/ui/common/UIDataProvider.h"
#include "client/ui/top/TopUIConductor.h"
#include "tests/client/shell/composition/ApplicationServicesFixture.h"

namespace Halvrek::Client {
namespace {

// A row has a label, a lambda that resolves one service from the application scope and the class
// expected behind it. Testing::ExpectRealAndSingle takes the whole table at the end, so covering
// another service means adding a row, not another check.
TEST_F(ApplicationServicesTest, TheConnectionAndUiServicesResolveToTheirRealClassesOnce) {
    // The resolve parameter is auto because every lambda has its own closure type and returns a
    // pointer to a different service. The typeid results can't be copied, so they travel as
    // std::type_index.
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    // The row lambdas capture this reference, so they may run only while the test body is active.
    auto& app = App();
    // A label can name an interface while the expected type names its implementation:
    // IConnectionDirector must give a Network::ConnectionDirector. Two rows can expect one class,
    // as Meta::IHubAccess and IMetaGameHubReceiver do with Network::HubsDirector, but the table
    // doesn't say that they share one object. Two labels are easily confused:
    // Network::ConnectionStatusInfoCollector expects itself, while IConnectionStatusInfoCollector
    // expects Network::StartSceneInfoCollector.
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

} // namespace
} // namespace Halvrek::Client
