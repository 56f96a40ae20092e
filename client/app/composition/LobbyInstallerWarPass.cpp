// The war pass screen and its ports: apart from the other progression screens so that its headers are
// compiled in a file of their own.
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/ScreenFlyIns.h"
#include "client/app/composition/LobbyRewardPanels.h"
#include "client/app/composition/ProgressionScreens.h"
#include "client/app/composition/TrophyRoadPanelAdapters.h"
#include "client/app/composition/WarPassPanelAdapters.h"
#include "platform/engine/Tweens.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Follows the pattern of the trophy road: shared services are resolved, the screen's own adapters
// are made for each screen, and both are kept beside the mediator.
void AddWarPassScreen(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    using WarPass::WarPassLobbyPanelMediatorUI;
    table.AddMade<WarPassLobbyPanelMediatorUI, WarPass::WarPassLobbyPanelViewUI>(
        [](DI::DiContainer& c, WarPass::WarPassLobbyPanelViewUI& view) -> std::shared_ptr<WarPassLobbyPanelMediatorUI> {
            // The screen does not keep its conductor: the conductor's stack keeps the screen.
            auto& lobbyConductor = *c.Resolve<Lobby::LobbyConductorUI>();
            auto warPass = c.Resolve<WarPass::WarPassSystem>();
            // Takes the lobby conductor by reference, so no ownership passes to the screen. The
            // conductor has to outlive the screen.
            auto conductor = std::make_shared<WarPassConductor>(lobbyConductor);
            auto rewards = c.Resolve<WarPass::IWarPassRewardFactory>();
            auto questDirector = c.Resolve<Quests::QuestDirector>();
            // The adapter is given only a reference to the quest director. Keeping the adapter
            // alone would not keep the director, so both go into the Keeping call. The tutorial
            // director and its battle state adapter below are paired in the same way.
            auto quests = std::make_shared<WarPass::QuestDirectorWarPassQuests>(*questDirector);
            auto music = PanelMusic(c);
            auto audio = c.Resolve<UIAudioController>();
            auto resources = c.Resolve<Services::PlayerResourceDirector>();
            auto tutorialDirector = c.Resolve<Tutorial::TutorialDirector>();
            auto tutorial = std::make_shared<WarPass::TutorialDirectorBattleState>(*tutorialDirector);
            auto cells = std::make_shared<WarPassCells>(c.Resolve<TemplatesProvider>());
            auto models = c.Resolve<Services::IMetaModelFeed>();
            // Resolves the conductor again because this adapter is built from a shared pointer,
            // while the local above is a plain reference.
            auto panels = std::make_shared<LobbyRewardPanels>(c.Resolve<Lobby::LobbyConductorUI>());
            auto routines = c.Resolve<Tasks::StepRoutines>();
            auto tweens = TweensOf(c);
            // Filled by position, so the order must match the members of Services, and each
            // dereferenced pointer must be non-null.
            WarPassLobbyPanelMediatorUI::Services s{*warPass, *conductor, *rewards,   *quests, *c.Hub(), *music,    *audio,
                                                    *resources, *tutorial, *cells,    *models, *panels,  *routines, *tweens};
            SetUpScreenFlyIns(c, view.gameObject());
            // Fifteen objects are kept for the fourteen places of s: the hub is not among them,
            // and the quest and tutorial directors are added because their adapters refer to them.
            return Keeping(std::make_unique<WarPassLobbyPanelMediatorUI>(view, s), warPass, conductor, rewards, questDirector, quests,
                           music, audio, resources, tutorialDirector, tutorial, cells, models, panels, routines, tweens);
        });
    screens.Register<Lobby::WarPassLobbyPanel, WarPassLobbyPanelMediatorUI>();
}

} // namespace Halvrek::Client
