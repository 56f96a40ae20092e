// The lobby's progression screens and their ports: apart from the other screens so that their headers
// are compiled in a file of their own.
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/progression/quests/QuestLobbyPanelMediatorUI.h"
#include "client/quests/ui/ConfirmationLobbyPanel.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/ProgressionScreens.h"
#include "client/app/composition/QuestPanelAdapters.h"
#include "client/app/composition/ScreenFlyIns.h"
#include "platform/engine/Tweens.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace LobbyFaces {
// The quests screen under the lobby's set-up interface of its name (the lobby sits above the screen's
// library); it keeps the mediator's name, which names its template.
class QuestLobbyPanelMediatorUI final : public Progression::QuestLobbyPanelMediatorUI, public Lobby::IQuestLobbyPanel {
public:
    using Progression::QuestLobbyPanelMediatorUI::QuestLobbyPanelMediatorUI;
    void SetTargetQuestCode(std::optional<std::string> code) override {
        Progression::QuestLobbyPanelMediatorUI::SetTargetQuestCode(std::move(code));
    }
};
} // namespace LobbyFaces

std::shared_ptr<Engine::TweenManager> TweensOf(DI::DiContainer& c) {
    if (auto tweens = c.TryResolve<Engine::TweenManager>()) return tweens;
    return std::make_shared<Engine::TweenManager>(c.Loop());
}

std::shared_ptr<Progression::IBackgroundAudio> PanelMusic(DI::DiContainer& c) {
    return std::make_shared<PanelBackgroundAudio>(c.Resolve<BackgroundAudioController>());
}

namespace {

void AddQuestScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    using LobbyFaces::QuestLobbyPanelMediatorUI;
    table.AddMade<QuestLobbyPanelMediatorUI, Progression::QuestLobbyPanelViewUI>(
        [](DI::DiContainer& c, Progression::QuestLobbyPanelViewUI& view) -> std::shared_ptr<QuestLobbyPanelMediatorUI> {
            // The counters and the token display fly rewards in.
            SetUpScreenFlyIns(c, view.gameObject());
            // The screen does not keep its conductor: the conductor's stack keeps the screen.
            auto conductor = std::make_shared<QuestPanelConductor>(*c.Resolve<Lobby::LobbyConductorUI>());
            auto quests = c.Resolve<Progression::IQuestDirector>();
            auto warPass = c.Resolve<Progression::IWarPassSystem>();
            auto audio = PanelMusic(c);
            auto resources = c.Resolve<Services::PlayerResourceDirector>();
            auto tiles = c.Resolve<Progression::IQuestTileFactory>();
            auto cards = c.Resolve<Cards::CardsDirector>();
            auto goTo = c.Resolve<Progression::IQuestGoToState>();
            auto ads = c.Resolve<Progression::IDailyQuestsAds>();
            auto tweens = TweensOf(c);
            QuestLobbyPanelMediatorUI::Services s{*conductor, *quests, *warPass, *audio, *resources, *tiles, *cards,
                                                  *c.Hub(),   *goTo,   *ads,     c.Loop(), *tweens};
            return Keeping(std::make_unique<QuestLobbyPanelMediatorUI>(view, s), conductor, quests, warPass, audio, resources, tiles,
                           cards, goTo, ads, tweens);
        });
    screens.Register<Lobby::IQuestLobbyPanel, QuestLobbyPanelMediatorUI>();

    using WarPass::ConfirmationLobbyPanelMediatorUI;
    table.AddMade<ConfirmationLobbyPanelMediatorUI, WarPass::ConfirmationLobbyPanelViewUI>(
        [](DI::DiContainer& c, WarPass::ConfirmationLobbyPanelViewUI& view) -> std::shared_ptr<ConfirmationLobbyPanelMediatorUI> {
            auto conductor = std::make_shared<QuestPanelConductor>(*c.Resolve<Lobby::LobbyConductorUI>());
            auto warPass = c.Resolve<WarPass::WarPassSystem>();
            return Keeping(std::make_unique<ConfirmationLobbyPanelMediatorUI>(view, *conductor, *warPass), conductor, warPass);
        });
    screens.Register<Lobby::ConfirmationLobbyPanel, ConfirmationLobbyPanelMediatorUI>();
}

} // namespace

void AddProgressionScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    AddQuestScreens(table, screens);
    AddTrophyRoadScreen(table, screens);
    AddWarPassScreen(table, screens);
}

} // namespace Halvrek::Client
