// The screens the top UI layer opens: apart from ProjectInstallerTop.cpp so that the screens' mediators
// are made in a file of their own.
#include "client/battle/screen/ScreenAdapters.h"
#include "client/shell/composition/TopAdapters.h"
#include "client/ui/UIFactory.h"
#include "client/ui/top/TopUIConductor.h"

namespace Halvrek::Client {

namespace {
namespace Top = ::Halvrek::UI::Common;
namespace Game = ::Halvrek::UI::Game;
namespace Start = ::Halvrek::UI::Start;
namespace BattleScreens = Battle::Screens;
} // namespace

// The screens the top layer opens, each with its mediator's constructor parameters for the UI factory.
void AddTopScreens(UI::ScreenTable& table) {
    table.Add<Game::ModalPanelMediatorUI, Game::ModalPanelViewUI&>()
        .Add<Game::LoadingMediatorUI, Game::LoadingViewUI&>()
        .Add<Top::RestartGameLoadingPanelMediatorUI, Top::RestartGameLoadingPanelViewUI&>()
        .Add<Start::LoginPanelMediatorUI, Start::LoginPanelViewUI&, UI::ILoginServices, UI::Common::UIDataProvider, UI::ITrophyRoadLevels>()
        .AddAs<Top::LoadingBattlePanelMediatorUI, BattleScreens::LoadingBattlePanelMediatorUI, BattleScreens::LoadingBattlePanelViewUI&,
               BattleScreens::ILobbySceneLoader, BattleScreens::IBattleTopLayer, BattleScreens::IAuthConnectOffer, ILobbyWarmerProxy>();
}

} // namespace Halvrek::Client
