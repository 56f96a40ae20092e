// The lobby's own small screens: apart from their ports (LobbyInstallerPopupPorts.cpp) and from the
// other screens so that their headers are compiled in a file of their own.
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/popups/RewardPanels.h"
#include "client/progression/datawipe/DataWipeReward.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/ScreenFlyIns.h"
#include "client/app/composition/LobbyPopupAdapters.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Enters six small lobby panels in the two registries a screen needs: the table learns how to
// build a mediator from its view, and the lobby's screen list ties the type the lobby asks for to
// that mediator. Four panels only list the types their mediator is built from, while battle
// variants and data wipe supply a maker of their own. Makers receive the container and the view as
// parameters, so services are looked up when a panel is made, not when this function runs. Both
// entries must name the same mediator type for a panel.
void AddPopupScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    using namespace Lobby;
    table.Add<TutorialRewardLobbyPanelMediatorUI, TutorialRewardLobbyPanelViewUI&, ITutorialDirector, LobbyConductorUI>();
    screens.Register<ITutorialRewardLobbyPanel, TutorialRewardLobbyPanelMediatorUI>();
    table.Add<DiscordInvitationLobbyPanelMediatorUI, DiscordInvitationLobbyPanelViewUI&, LobbyConductorUI, Services::IMetaSignalPort,
              Services::IMetaModelFeed, Services::IGameSettingsSource, IExternalLinks>();
    screens.Register<DiscordInvitationLobbyPanel, DiscordInvitationLobbyPanelMediatorUI>();
    table.Add<PopoutLobbyPanelMediatorUI, PopoutLobbyPanelViewUI&, LobbyConductorUI, IIncompleteArmy>();
    screens.Register<PopoutLobbyPanel, PopoutLobbyPanelMediatorUI>();
    table.Add<BattleHistoryPanelMediatorUI, BattleHistoryPanelViewUI&, LobbyConductorUI, IBattleHistoryServices>();
    screens.Register<BattleHistoryPanel, BattleHistoryPanelMediatorUI>();
    // Its war-token display takes the claimed tokens' fly-in.
    table.AddMade<BattleVariantsLobbyPanelMediatorUI, BattleVariantsLobbyPanelViewUI>([](DI::DiContainer& c, BattleVariantsLobbyPanelViewUI& view) {
        // Works on the view's game object, so it can run before the mediator exists.
        SetUpScreenFlyIns(c, view.gameObject());
        using View = BattleVariantsLobbyPanelViewUI;
        // Both arguments go in as Argument returns them, not as references to locals, so this
        // maker has no Keeping list.
        return std::make_shared<BattleVariantsLobbyPanelMediatorUI>(view, UI::Detail::Argument<View, IBattleVariantsServices>(c, view),
                                                                    UI::Detail::Argument<View, LobbyConductorUI>(c, view));
    });
    screens.Register<IBattleVariantsLobbyPanel, BattleVariantsLobbyPanelMediatorUI>();
    using Progression::DataWipePopupLobbyPanelMediatorUI;
    table.AddMade<DataWipePopupLobbyPanelMediatorUI, Progression::DataWipePopupLobbyPanelViewUI>(
        [](DI::DiContainer& c, Progression::DataWipePopupLobbyPanelViewUI& view) -> std::shared_ptr<DataWipePopupLobbyPanelMediatorUI> {
            // A fresh adapter is wrapped around the shared lobby conductor for each panel made;
            // this local is its first owner.
            auto conductor = std::make_shared<ProgressionConductor>(c.Resolve<LobbyConductorUI>());
            auto resources = c.Resolve<Services::PlayerResourceDirector>();
            auto road = c.Resolve<Services::TrophyRoadSystem>();
            auto clock = c.Resolve<Services::IMetaClock>();
            auto signals = c.Resolve<Services::IMetaSignalPort>();
            // The mediator is given references, so the owners of the five objects made or resolved
            // above are handed to Keeping with it. A service added to the constructor call belongs
            // in that list too, or its reference could outlive it. The hub comes straight from the
            // container and is not listed.
            return Keeping(std::make_unique<DataWipePopupLobbyPanelMediatorUI>(view, *conductor, *resources, *c.Hub(), *road, *clock, *signals),
                           conductor, resources, road, clock, signals);
        });
    screens.Register<DataWipePopupLobbyPanel, DataWipePopupLobbyPanelMediatorUI>();
}

} // namespace Halvrek::Client
