/*
 * Declares the mediator that drives the results view from what its constructor receives: a signal
 * hub, the finished battle, the game flow and the panel services. Initialize, Show and Dispose
 * override the base lifecycle, while button presses come in through OnResultsAction. The friend
 * button and the invite run as tasks, and a cancellation source is kept next to the subscription
 * and listener ids. The outcome, the performance figures and the cards are stored so that const
 * getters can expose them.
 */
#pragma once
// The results screen after a battle that is not a tutorial: outcome, battle line, plates, decks,
// statistics, loot, progressed quests and the add-friend button; its buttons lead back to the lobby,
// into another match, through the tabs and quests, or send a friend invite.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/results/ResultsBattlePanelViewUI.h"
#include "client/battle/results/ResultsPorts.h"
#include "client/battle/screen/BattleScreens.h"
#include "client/ui/MediatorUI.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::UI {
class GameResultCardUI;
}

namespace Halvrek::Client::Battle {

// The second base has the same short name as this class, so the Screens qualifier is needed to
// tell them apart.
class ResultsBattlePanelMediatorUI final : public UI::BaseMediatorUI<ResultsBattlePanelViewUI>, public Screens::ResultsBattlePanelMediatorUI {
public:
    ResultsBattlePanelMediatorUI(ResultsBattlePanelViewUI& view, Signals::SignalHub& signalBus, std::shared_ptr<IFinishedBattle> battle,
                                 std::shared_ptr<IResultsGameFlow> game, std::shared_ptr<IResultsPanelServices> services);
    ~ResultsBattlePanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Dispose() override;

    void OnResultsAction(ResultsAction action);
    void LoadLobby(bool isOneMore);
    void UpdateQuestsView();

    [[nodiscard]] int32_t IdLocalTeamWinner() const { return idLocalTeamWinner; }
    [[nodiscard]] bool IsToLobby() const { return isToLobby; }
    [[nodiscard]] float PlayerOverallPerformance() const { return playerOverallPerformance; }
    [[nodiscard]] float OpponentOverallPerformance() const { return opponentOverallPerformance; }
    // Returns a reference to the member, so it must not be used after this mediator is gone.
    [[nodiscard]] const std::vector<Halvrek::UI::GameResultCardUI*>& CardUIs() const { return cardUIs; }

private:
    void SetupDeck(const std::optional<std::vector<Systems::DeckSlot>>& deck, bool isLocal, bool isSmall);
    void SetupStatistics(const Systems::BattleStatisticsInfo& statistics, int32_t localTeam);
    void SetupReward();
    Tasks::Task<void> SetupFriendButton();
    Tasks::Task<void> SendFriendInvite();
    [[nodiscard]] bool FriendButtonAllowed() const;

    // Held by reference, so the hub must outlive this mediator; the three ports below share
    // ownership instead.
    Signals::SignalHub& signalBus_;
    std::shared_ptr<IFinishedBattle> battle_;
    std::shared_ptr<IResultsGameFlow> game_;
    std::shared_ptr<IResultsPanelServices> services_;
    int32_t idLocalTeamWinner = 0;
    bool isToLobby = false;
    // Raw pointers that do not keep the cards alive: an entry is usable only while its card
    // exists.
    std::vector<Halvrek::UI::GameResultCardUI*> cardUIs;
    float playerOverallPerformance = 0, opponentOverallPerformance = 0;
    Tasks::CancellationTokenSource cancellationTokenSource;
    Signals::SignalSubscription closeSubscription_;
    int actionsListener_ = 0, fillQuestsListener_ = 0;
    std::unique_ptr<Tasks::StepRoutines> routines_;
};

}  // namespace Halvrek::Client::Battle
