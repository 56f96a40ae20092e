// The application scope's connection services: apart from ProjectInstaller.cpp so that no one
// installer file compiles every binding.
#include "client/connection/ConnectionStatusInfoCollector.h"
#include "client/connection/ConnectionTypes.h"
#include "client/connection/StartSceneBindings.h"
#include "client/app/composition/ConnectionAdapters.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"

namespace Halvrek::Client {

void ProjectInstaller::BindConnectionServices(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<ShellClientLog, SharedLogic::Hub::IClientLog>().AsSingle();
    container.Bind<Network::ConnectionStatusInfoCollector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto log = c.Resolve<SharedLogic::Hub::IClientLog>();
        return Keeping(std::make_unique<Network::ConnectionStatusInfoCollector>(*c.Hub(), *log), log);
    });
    // The start scene names the problems with its own enum (the same numbers).
    container.BindInterfacesTo<Network::StartSceneInfoCollector, IConnectionStatusInfoCollector>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            auto collector = c.Resolve<Network::ConnectionStatusInfoCollector>();
            return Keeping(std::make_unique<Network::StartSceneInfoCollector>(*collector), collector);
        });
    container.Hub()->DeclareSignal<Network::ConnectionStatusInfoCollectorSignal>().OptionalSubscriber();
}

} // namespace Halvrek::Client
