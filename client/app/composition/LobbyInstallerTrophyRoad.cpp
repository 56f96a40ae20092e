// The trophy road screen and its ports: apart from the other progression screens so that its headers
// are compiled in a file of their own.
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/services/ChestDataProvider.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/ScreenFlyIns.h"
#include "client/app/composition/LobbyPopupAdapters.h"
#include "client/app/composition/ProgressionScreens.h"
#include "client/app/composition/LobbyRewardPanels.h"
#include "client/app/composition/TrophyRoadPanelAdapters.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/StepRoutines.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Adds the maker of the screen to the table and ties the lobby's interface to it. Application
// services are resolved from the container, while the adapters that only this screen needs are
// made anew with make_shared for each screen, so they are not bound anywhere here.
void AddTrophyRoadScreen(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    using Progression::TrophyRoadLobbyPanelMediatorUI;
    table.AddMade<TrophyRoadLobbyPanelMediatorUI, Progression::TrophyRoadLobbyPanelViewUI>(
        [](DI::DiContainer& c, Progression::TrophyRoadLobbyPanelViewUI& view) -> std::shared_ptr<TrophyRoadLobbyPanelMediatorUI> {
            // The screen does not keep its conductor: the conductor's stack keeps the screen.
            auto lobbyConductor = c.Resolve<Lobby::LobbyConductorUI>();
            // ProgressionConductor stores a shared pointer, so the plain pointer is wrapped with
            // Borrowed to fit it. Passing lobbyConductor itself would let the screen own the
            // conductor whose stack owns the screen, and neither could then be released through
            // the other.
            auto conductor = std::make_shared<ProgressionConductor>(Borrowed(lobbyConductor.get()));
            auto road = c.Resolve<Services::TrophyRoadSystem>();
            auto sprites = std::make_shared<TrophyRoadSprites>(c.Resolve<Lobby::LobbySpritesProvider>());
            auto rewards = c.Resolve<Progression::IUIRewardFactory>();
            // Two reward factories are in play: the progression one resolved above goes to the
            // screen directly, while the shop's one is reached only through this adapter.
            auto informers = std::make_shared<TrophyRoadInformers>(c.Resolve<Shop::UIRewardFactory>());
            auto music = PanelMusic(c);
            auto audio = c.Resolve<UIAudioController>();
            auto routines = c.Resolve<Tasks::StepRoutines>();
            auto resources = c.Resolve<Services::PlayerResourceDirector>();
            auto chests = std::make_shared<TrophyRoadChestViews>(c.Resolve<Lobby::LobbySettingsProvider>());
            auto models = c.Resolve<Services::IMetaModelFeed>();
            auto cards = c.Resolve<Cards::CardsDirector>();
            auto data = std::make_shared<TrophyRoadUIData>(c.Resolve<UI::Common::UIDataProvider>());
            auto cells = std::make_shared<TrophyRoadCells>(c.Resolve<TemplatesProvider>());
            auto panels = std::make_shared<LobbyRewardPanels>(lobbyConductor);
            auto tweens = TweensOf(c);
            // Filled by position with dereferenced pointers, so each of them must be non-null and
            // the order must match the members of Services. The audio controller fills two of the
            // eighteen places, the eighth and the thirteenth, as it serves two ports.
            TrophyRoadLobbyPanelMediatorUI::Services s{*conductor, *road,  *sprites, *rewards, *informers, *c.Hub(), *music,
                                                       *audio,     *routines, *resources, *chests, *models, *audio, *cards,
                                                       *data,      *cells, *panels,  *tweens};
            SetUpScreenFlyIns(c, view.gameObject());
            // The arena information box opens from an arena card's tap with the chests of the arena.
            auto chestContents = c.Resolve<Services::ChestDataProvider>();
            // The box is optional in the view and is skipped when absent. The UI data adapter is
            // passed twice, as the first and the fourth argument, because it fills two roles.
            // Injection comes before the mediator is made, so the box has its services by the time
            // the screen can open it.
            if (view._arenaReward) view._arenaReward->Inject(*data, *chestContents, *road, *data, *tweens);
            // Seventeen objects are kept: the eighteen places of s without the hub and the second
            // audio entry, plus chestContents, which only the arena box uses. The lobby conductor
            // is left out of the list on purpose, for the reason given at the top of the maker.
            return Keeping(std::make_unique<TrophyRoadLobbyPanelMediatorUI>(view, s), conductor, road, sprites, rewards, informers, music,
                           audio, routines, resources, chests, models, cards, data, cells, panels, tweens, chestContents);
        });
    screens.Register<Lobby::TrophyRoadLobbyPanel, TrophyRoadLobbyPanelMediatorUI>();
}

} // namespace Halvrek::Client
