// The lobby's own small screens and their ports: apart from the other screens so that their headers
// are compiled in a file of their own.
#include "client/connection/HubsDirector.h"
#include "client/quests/WarPassSystem.h"
#include "client/services/AutoBattleDirector.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/popups/RewardPanels.h"
#include "client/progression/datawipe/DataWipeReward.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/composition/Keeping.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/PlayerData.h"
#include "client/services/PlayerDecks.h"
#include "client/shell/composition/LobbyPopupAdapters.h"
#include "client/shell/composition/LobbyScreenGroups.h"
#include "client/social/friends/FriendsDirector.h"
#include "client/ui/UIFactory.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "platform/engine/World.h"

namespace Halvrek::Client {

// Every screen here takes two steps: the table learns how to make the mediator, and the screens
// learn which panel type stands for it. Both calls must name the same mediator, or the panel would
// lead to one that the table cannot make.
void AddPopupScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    using namespace Lobby;
    table.Add<TutorialRewardLobbyPanelMediatorUI, TutorialRewardLobbyPanelViewUI&, ITutorialDirector, LobbyConductorUI>();
    screens.Register<ITutorialRewardLobbyPanel, TutorialRewardLobbyPanelMediatorUI>();
    table.Add<DiscordInvitationLobbyPanelMediatorUI, DiscordInvitationLobbyPanelViewUI&, LobbyConductorUI, Services::IMetaSignalPort,
              Services::IMetaModelFeed, Services::IGameSettingsSource, IExternalLinks>();
    // The first argument is the type by which the panel is opened. Some panels use an interface
    // for it and others, like this one, a plain panel type, so take the one that callers name.
    screens.Register<DiscordInvitationLobbyPanel, DiscordInvitationLobbyPanelMediatorUI>();
    table.Add<PopoutLobbyPanelMediatorUI, PopoutLobbyPanelViewUI&, LobbyConductorUI, IIncompleteArmy>();
    screens.Register<PopoutLobbyPanel, PopoutLobbyPanelMediatorUI>();
    table.Add<BattleHistoryPanelMediatorUI, BattleHistoryPanelViewUI&, LobbyConductorUI, IBattleHistoryServices>();
    screens.Register<BattleHistoryPanel, BattleHistoryPanelMediatorUI>();
    // The services port comes before the conductor here, the reverse of the battle history panel
    // above, because the list follows the mediator's own constructor.
    table.Add<BattleVariantsLobbyPanelMediatorUI, BattleVariantsLobbyPanelViewUI&, IBattleVariantsServices, LobbyConductorUI>();
    screens.Register<IBattleVariantsLobbyPanel, BattleVariantsLobbyPanelMediatorUI>();
    using Progression::DataWipePopupLobbyPanelMediatorUI;
    // This screen is made by hand, because its first service is an adapter created on the spot
    // around the lobby conductor and not something resolved from the scope. Each run of the
    // function makes a new adapter for the mediator it builds.
    table.AddMade<DataWipePopupLobbyPanelMediatorUI, Progression::DataWipePopupLobbyPanelViewUI>(
        [](DI::DiContainer& c, Progression::DataWipePopupLobbyPanelViewUI& view) -> std::shared_ptr<DataWipePopupLobbyPanelMediatorUI> {
            auto conductor = std::make_shared<ProgressionConductor>(c.Resolve<LobbyConductorUI>());
            auto resources = c.Resolve<Services::PlayerResourceDirector>();
            auto road = c.Resolve<Services::TrophyRoadSystem>();
            auto clock = c.Resolve<Services::IMetaClock>();
            auto signals = c.Resolve<Services::IMetaSignalPort>();
            // The mediator takes these services by reference, so all five are kept: after it is
            // deleted, signals is let go first and conductor last. The hub is passed by reference
            // too but is not kept, so it must outlive the panel.
            return Keeping(std::make_unique<DataWipePopupLobbyPanelMediatorUI>(view, *conductor, *resources, *c.Hub(), *road, *clock, *signals),
                           conductor, resources, road, clock, signals);
        });
    screens.Register<DataWipePopupLobbyPanel, DataWipePopupLobbyPanelMediatorUI>();
}

void BindPopupPorts(DI::DiContainer& container) {
    container.BindInterfacesTo<LobbyExternalLinks, Lobby::IExternalLinks>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyExternalLinks>(c.Resolve<Engine::World>()); });
    container.BindInterfacesTo<LobbyIncompleteArmy, Lobby::IIncompleteArmy>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // C++ does not fix the order in which function arguments are evaluated, so either of these
        // two may be resolved first; neither may count on the other having been made.
        return std::make_shared<LobbyIncompleteArmy>(c.Resolve<PlayerDecks>(), c.Resolve<Services::BattleVariantsDirector>());
    });
    container.BindInterfacesTo<LobbyBattleHistory, Lobby::IBattleHistoryServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // The sources are filled by position, so this order must match the order of the struct's
        // fields. Within the braces they are resolved from left to right, from the hubs director
        // to the sprites provider.
        return std::make_shared<LobbyBattleHistory>(LobbyBattleHistory::Sources{
            c.Resolve<Network::HubsDirector>(), c.Resolve<Social::FriendsDirector>(), c.Resolve<Services::PlayerData>(),
            c.Resolve<Services::IGameSettingsSource>(), c.Resolve<Lobby::LobbySpritesProvider>()});
    });
    container.BindInterfacesTo<LobbyBattleVariants, Lobby::IBattleVariantsServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // Seven sources, again by position, with the templates provider before the templates
        // factory. Both of these are the lobby scope's own, since this port is resolved from its
        // container.
        return std::make_shared<LobbyBattleVariants>(LobbyBattleVariants::Sources{
            c.Resolve<Services::BattleVariantsDirector>(), c.Resolve<WarPass::WarPassSystem>(), c.Resolve<Services::TrophyRoadSystem>(),
            c.Resolve<Services::AutoBattleDirector>(), c.Resolve<Lobby::LobbySpritesProvider>(), c.Resolve<TemplatesProvider>(),
            c.Resolve<TemplatesFactory>()});
    });
}

} // namespace Halvrek::Client
