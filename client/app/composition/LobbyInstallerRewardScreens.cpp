// The daily login rewards panel and the consolation prize panel, with their ports: apart from the other
// screens so that their headers are compiled in a file of their own.
#include "client/app/composition/RewardScreenAdapters.h"
#include "client/app/composition/ScreenFlyIns.h"

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/services/DailyLoginDirector.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/app/composition/LobbyPopupAdapters.h"
#include "platform/engine/World.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Registers the daily login rewards panel and the consolation prize panel, each with a maker that
// gathers its services when the panel is built. The two differ in ownership: the daily login
// mediator reads a record of plain references, so its services are handed to Keeping, while the
// consolation prize mediator is given shared pointers directly. In both, small adapters over the
// lobby conductor are made anew for each panel, and the services come from the container.
void AddRewardScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    using Progression::DailyLoginRewardsPanelMediatorUI;
    table.AddMade<DailyLoginRewardsPanelMediatorUI, Progression::DailyLoginRewardsPanelViewUI>(
        [](DI::DiContainer& c, Progression::DailyLoginRewardsPanelViewUI& view) -> std::shared_ptr<DailyLoginRewardsPanelMediatorUI> {
            // The screen's gold and gem counter takes the claimed currencies' fly-ins.
            SetUpScreenFlyIns(c, view.gameObject());
            // Resolved once and shared by the navigation and reward panel adapters below, so both
            // act on the same conductor.
            auto lobby = c.Resolve<Lobby::LobbyConductorUI>();
            auto conductor = std::make_shared<ProgressionConductor>(lobby);
            auto panels = std::make_shared<LobbyRewardPanels>(lobby);
            auto items = std::make_shared<LobbyDailyLoginItems>(c.Resolve<Shop::UIRewardFactory>(), c.Resolve<TemplatesProvider>(),
                                                                c.Resolve<TemplatesFactory>());
            auto daily = c.Resolve<Services::DailyLoginDirector>();
            auto models = c.Resolve<Services::IMetaModelFeed>();
            auto resources = c.Resolve<Services::PlayerResourceDirector>();
            auto audio = c.Resolve<UIAudioController>();
            auto world = c.Resolve<Engine::World>();
            // The record is filled by position, so the order here must follow the order of its
            // fields.
            DailyLoginRewardsPanelMediatorUI::Services s{*items,  *daily,     *conductor, *panels,       *c.Hub(),
                                                          *models, *resources, *audio,     world->loop()};
            // Everything the record refers to is listed here, the three adapters included, since
            // nothing else in this maker owns them after it returns. The world is listed because
            // the record uses its loop.
            return Keeping(std::make_unique<DailyLoginRewardsPanelMediatorUI>(view, s), items, conductor, panels, daily, models,
                           resources, audio, world);
        });
    screens.Register<Lobby::DailyLoginRewardsPanel, DailyLoginRewardsPanelMediatorUI>();

    using Lobby::ConsolationPrizeLobbyPanelMediatorUI;
    table.AddMade<ConsolationPrizeLobbyPanelMediatorUI, Lobby::ConsolationPrizeLobbyPanelViewUI>(
        [](DI::DiContainer& c, Lobby::ConsolationPrizeLobbyPanelViewUI& view) -> std::shared_ptr<ConsolationPrizeLobbyPanelMediatorUI> {
            auto conductor = c.Resolve<Lobby::LobbyConductorUI>();
            // The animation takes the same conductor as the mediator, so chest rewards and the
            // panel go through one conductor.
            auto animation = std::make_shared<ChestRewardAnimation>(conductor, *c.Hub(), c.Resolve<Engine::World>()->loop());
            return std::make_shared<ConsolationPrizeLobbyPanelMediatorUI>(view, conductor, c.Resolve<Services::IMetaSignalPort>(),
                                                                          c.Resolve<Services::IMetaModelFeed>(), animation);
        });
    screens.Register<Lobby::ConsolationPrizeLobbyPanel, ConsolationPrizeLobbyPanelMediatorUI>();
}

} // namespace Halvrek::Client
