// The lobby's frame: its scene object, UI factory and director, then its conductors
// (LobbyInstallerConductors.cpp) and its pool, templates, providers and warmer
// (LobbyInstallerFrameAssets.cpp), apart from SceneInstallers.cpp and from the screens so that no one
// installer file compiles every binding.
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {
void LobbyInstaller::BindFrame(DI::DiContainer& container) {
    BindScreens(container);
    container.Bind<LobbySceneObject>().AsSingle().FromMethod([name = lobby_.objectName](DI::DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        return Keeping(std::make_unique<LobbySceneObject>(*world, name), world);
    });
    // The lobby's views and pooled widgets take the lobby's own services, so they are made over its scope.
    container.Bind<TemplatesFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto templates = c.Resolve<Halvrek::UI::TemplateStore>();
        auto world = c.Resolve<Engine::World>();
        return Keeping(std::make_unique<TemplatesFactory>(c, *world, *templates), templates, world);
    });
    container.Bind<UI::UIFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto templates = c.Resolve<TemplatesProvider>();
        auto factory = c.Resolve<TemplatesFactory>();
        return Keeping(std::make_unique<UI::UIFactory>(c, *templates, *factory, *c.Resolve<UI::ScreenTable>()), templates, factory);
    });
    container.Bind<UI::DirectorUI>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto factory = c.Resolve<UI::UIFactory>();
        auto templates = c.Resolve<TemplatesFactory>();
        return Keeping(std::make_unique<UI::DirectorUI>(*factory, *templates), factory, templates);
    });

    BindLobbyConductors(container);
    BindLobbyAssets(container);
}

} // namespace Halvrek::Client
