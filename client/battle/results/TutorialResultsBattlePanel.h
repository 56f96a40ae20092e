#pragma once
// The short results screen of a tutorial battle: outcome headline and the battle line, then back to
// the lobby by itself 3.5 seconds of real time after it is shown.
#include <cstdint>
#include <memory>
#include <string>

#include "client/battle/results/ResultsPorts.h"
#include "client/battle/screen/BattleScreens.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/ViewLink.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/StepRoutines.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle {

class TutorialResultsBattlePanelViewUI final : public Engine::Cloneable<TutorialResultsBattlePanelViewUI, UI::BaseViewUI> {
public:
    template <class T>
    using Link = UI::ViewLink<T>;

    struct TypeResult {
        Mathf::Color _statsTextColor{1, 1, 1, 1};
        std::string _headlineImage, _headlineText;
        Link<Engine::GameObject> _typeResultBGGO, _typeResultAnimationGO;
    };

    Link<Halvrek::UI::Image> _headlineImage;
    Link<Halvrek::UI::Text> _headlineText;
    TypeResult _typeResults[3];
    Link<Halvrek::UI::Text> _typeGameModeText, _mapNameText, _battleTimeText, _typeResultText;

    void SetResultsView(int32_t idLocalTeamWinner);
    void SetBattleView(const std::string& modeName, const std::string& mapName, const std::string& finishText,
                       const std::string& battleTime);
    void SetupResultAnimationGO();

private:
    [[nodiscard]] const TypeResult& Outcome() const;
    int32_t idTeamWinner = 0;
};


class TutorialResultsBattlePanelMediatorUI final : public UI::BaseMediatorUI<TutorialResultsBattlePanelViewUI>,
                                                   public Screens::TutorialResultsBattlePanelMediatorUI {
public:
    static constexpr double LobbyDelaySeconds = 3.5;

    TutorialResultsBattlePanelMediatorUI(TutorialResultsBattlePanelViewUI& view, Signals::SignalHub& signalBus,
                                         std::shared_ptr<ITutorialResultsGameFlow> game, std::shared_ptr<IFinishedBattle> battle);
    ~TutorialResultsBattlePanelMediatorUI() override;

    void Show() override;
    // Stops a return that has not come yet: it would load the lobby over whatever scene came next.
    void Dispose() override;
    [[nodiscard]] int32_t IdLocalTeamWinner() const { return idLocalTeamWinner; }

private:
    void Setup();
    void LoadLobby();

    Signals::SignalHub& signalBus_;
    std::shared_ptr<ITutorialResultsGameFlow> game_;
    std::shared_ptr<IFinishedBattle> battle_;
    int32_t idLocalTeamWinner = 0;
    bool returning_ = false;
    std::unique_ptr<Tasks::StepRoutines> routines_;
    Tasks::ScheduledCall return_;
};

}  // namespace Halvrek::Client::Battle
