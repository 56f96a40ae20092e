// The top UI layer and the application's screen table: apart from ProjectInstaller.cpp so that the top
// layer's screens are compiled in a file of their own.
#include "client/battle/screen/ScreenAdapters.h"
#include "client/app/composition/FriendBannerAdapters.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/TopAdapters.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {
namespace {

namespace Top = ::Halvrek::UI::Common;
namespace Game = ::Halvrek::UI::Game;
namespace Start = ::Halvrek::UI::Start;
namespace BattleScreens = Battle::Screens;

// The screens the top layer opens, each with its mediator's constructor parameters for the UI factory.
void AddTopScreens(UI::ScreenTable& table) {
    table.Add<Game::ModalPanelMediatorUI, Game::ModalPanelViewUI&>()
        .Add<Game::LoadingMediatorUI, Game::LoadingViewUI&>()
        .Add<Top::RestartGameLoadingPanelMediatorUI, Top::RestartGameLoadingPanelViewUI&>()
        .Add<Start::LoginPanelMediatorUI, Start::LoginPanelViewUI&, UI::ILoginServices, UI::Common::UIDataProvider, UI::ITrophyRoadLevels>()
        .AddAs<Top::LoadingBattlePanelMediatorUI, BattleScreens::LoadingBattlePanelMediatorUI, BattleScreens::LoadingBattlePanelViewUI&,
               BattleScreens::ILobbySceneLoader, BattleScreens::IBattleTopLayer, BattleScreens::IAuthConnectOffer, ILobbyWarmerProxy>();
}

} // namespace

void ProjectInstaller::BindTopUI(DI::DiContainer& container) {
    auto table = std::make_shared<UI::ScreenTable>();
    AddTopScreens(*table);
    AddFriendBanner(*table);
    container.BindInstance(table).AsSingle();
    container.Bind<ApplicationSceneObject>().AsSingle().FromMethod([name = topUI_.objectName](DI::DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        return Keeping(std::make_unique<ApplicationSceneObject>(*world, name, *c.Hub()), world);
    });
    container
        .BindInterfacesAndSelfTo<Top::TopUIConductor, ITopUIConductor, IRestartGamePanel, Network::IConnectionErrorDialog,
                                 ::Halvrek::Integrations::Auth::IAuthTopUI, ICheatTopUIConductor, DI::IInitializable, DI::ITickable,
                                 DI::IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromMethod([](DI::DiContainer& c) {
            auto director = c.Resolve<UI::DirectorUI>();
            auto root = c.Resolve<ApplicationSceneObject>();
            auto breadcrumbs = c.Resolve<UI::IGameStateDirector>();
            auto store = c.TryResolve<std::string>("StorePageURL");
            return Keeping(std::make_unique<Top::TopUIConductor>(*director, root->Root(), *c.Hub(), *breadcrumbs, c.Loop(), store ? *store : ""),
                           director, root, breadcrumbs);
        });
    // The ports of the top layer's screens: the sign-in screen's arena levels, and the battle loading
    // screen's lobby load and its way back to this layer.
    container.BindInterfacesTo<UI::TrophyRoadLevels, UI::ITrophyRoadLevels>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto road = c.Resolve<Services::TrophyRoadSystem>();
        return Keeping(std::make_unique<UI::TrophyRoadLevels>(*road), road);
    });
    container.BindInterfacesTo<BattleScreens::ScenesDirectorLobbyLoader, BattleScreens::ILobbySceneLoader>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            auto scenes = c.Resolve<ScenesDirector>();
            return Keeping(std::make_unique<BattleScreens::ScenesDirectorLobbyLoader>(*scenes), scenes);
        });
    container.BindInterfacesTo<BattleScreens::TopUIConductorLayer, BattleScreens::IBattleTopLayer>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            auto top = c.Resolve<Top::TopUIConductor>();
            return Keeping(std::make_unique<BattleScreens::TopUIConductorLayer>(*top), top);
        });
}

} // namespace Halvrek::Client
