/*
 * Fills the results screen from the finished battle and turns the screen's buttons into actions.
 * Initialize connects the view's events and the close signal, Show pushes the data into the view,
 * and Dispose undoes the connections. Show works out the winner first, because the statistics and
 * the rewards both read it. The friend lookup and the invitation are coroutines that wait on the
 * services, so they check a cancellation token before touching the mediator again. Both lobby
 * buttons and the close signal end in LoadLobby, which disposes the created cards and finishes the
 * game.
 */
#include "client/battle/results/ResultsBattlePanelMediatorUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/cards/GameResultCardUI.h"
#include "platform/engine/World.h"
#include "platform/mathf/EngineRandom.h"

namespace Halvrek::Client::Battle {

using Extensions::StringExtensions::Localize;
using Systems::BattleMode;

namespace {

const char* ModeName(BattleMode mode) {
    static constexpr const char* names[] = {"FlagCapture", "WinPoints", "FlagPoints", "EndlessDeck", "KingOfTheHill", "AutoBattle"};
    const auto i = static_cast<int32_t>(mode);
    return i >= 0 && i < 6 ? names[i] : "";
}

// One team's numbers of the battle statistics.
struct TeamNumbers {
    Systems::StatisticsProgress cardsLeft, flagsCaptured, pointsEarned, towersDestroyed;
    int32_t portalsDestroyed = 0;
};
// Gathers the per-team fields under common names, so the caller can swap own and opposing side.
// Any team number other than 0 selects team 1.
TeamNumbers Team(const Systems::BattleStatisticsInfo& s, int32_t team) {
    if (team == 0) return {s.CardsLeftTeam0, s.FlagsCapturedTeam0, s.PointsEarnedTeam0, s.TowersDestroyedTeam0, s.PortalsDestroyedTeam0};
    return {s.CardsLeftTeam1, s.FlagsCapturedTeam1, s.PointsEarnedTeam1, s.TowersDestroyedTeam1, s.PortalsDestroyedTeam1};
}

}  // namespace

// The routines run on the frame loop of the view's world, so a living view is needed at
// construction, though later code copes with its absence.
ResultsBattlePanelMediatorUI::ResultsBattlePanelMediatorUI(ResultsBattlePanelViewUI& view, Signals::SignalHub& signalBus,
                                                           std::shared_ptr<IFinishedBattle> battle, std::shared_ptr<IResultsGameFlow> game,
                                                           std::shared_ptr<IResultsPanelServices> services)
    : BaseMediatorUI(view), signalBus_(signalBus), battle_(std::move(battle)), game_(std::move(game)), services_(std::move(services)),
      routines_(std::make_unique<Tasks::StepRoutines>(view.world().loop())) {}

ResultsBattlePanelMediatorUI::~ResultsBattlePanelMediatorUI() = default;

void ResultsBattlePanelMediatorUI::Initialize() {
    if (ResultsBattlePanelViewUI* view = View.Get()) {
        // The handles are kept because Dispose needs them to remove these listeners, whose lambdas
        // capture this object.
        actionsListener_ = view->OnResultsActions.AddListener([this](ResultsAction action) { OnResultsAction(action); });
        fillQuestsListener_ = view->OnStartFillQuests.AddListener([this] { UpdateQuestsView(); });
    }
    // Closing by signal takes the same path as the lobby button, without asking for another
    // battle.
    closeSubscription_ = signalBus_.Subscribe<CloseResultsBattlePanelSignal>(std::function<void()>([this] { LoadLobby(false); }));
}

void ResultsBattlePanelMediatorUI::Show() {
    ResultsBattlePanelViewUI* view = View.Get();
    if (!view) return;
    const Systems::BattleResultInfo result = battle_->ResultInfo();
    const Systems::BattleStatisticsInfo statistics = battle_->StatisticsInfo();
    const int32_t localTeam = battle_->LocalPlayerIdTeam();
    // Must be set before SetupStatistics and SetupReward, which read the member. In
    // SetupStatistics 0 stands for a win of the local side and 1 for a win of the opponent.
    idLocalTeamWinner = LocalTeamWinnerId(localTeam, result.IdWinner);

    view->SetKonfetiStatus(!services_->DisableAdditionalUIEffects());
    view->SetResultsView(idLocalTeamWinner);
    const BattleLineTexts line = MakeBattleLineTexts(result, statistics, idLocalTeamWinner);
    view->SetBattleView(line.modeName, line.mapName, line.finishText, line.battleTime);

    view->SetPlayerInfo(services_->LocalPlayerPlate());
    view->SetEnemyInfo(game_->OpponentRoomInfo());

    const auto opponentAverage = Extensions::StringExtensions::AverageDeckCost(battle_->EnemyArmyCostAvg());
    view->SetupOpponentDeckData(static_cast<int32_t>(battle_->EnemyArmyCost()), opponentAverage.first, opponentAverage.second);
    const auto playerAverage = Extensions::StringExtensions::AverageDeckCost(battle_->LocalPlayerArmyCostAvg());
    view->SetupPlayerDeckData(static_cast<int32_t>(battle_->LocalPlayerArmyCost()), playerAverage.first, playerAverage.second);

    // Endless deck battles use the large card layout, other modes the small one. The flag picks
    // both the card roots and the kind of card, so the two stay matched.
    const bool isSmall = statistics.BattleMode != BattleMode::EndlessDeck;
    SetupDeck(battle_->FullLocalPlayerDeck(), true, isSmall);
    SetupDeck(battle_->FullEnemyDeck(), false, isSmall);

    SetupStatistics(statistics, localTeam);
    SetupReward();
    // Started as a routine, because the friend list arrives later and the rest of the screen
    // should not wait for it.
    routines_->Start(SetupFriendButton());
    view->PlayIntro();
    // Fired after the view has been filled, so listeners find the battle data in place; the friend
    // button may still be waiting.
    signalBus_.Fire(OnBattleResultsPanelLoadedSignal{});
}

// Creates one result card per deck slot under the root for that slot. A missing or empty deck
// creates nothing.
void ResultsBattlePanelMediatorUI::SetupDeck(const std::optional<std::vector<Systems::DeckSlot>>& deck, bool isLocal, bool isSmall) {
    ResultsBattlePanelViewUI* view = View.Get();
    if (!view || !deck || deck->empty()) return;
    // The best card is matched by code, so if two slots hold the same code both are marked.
    const std::string best = isLocal ? battle_->LocalPlayerMostEffectiveCard() : battle_->EnemyMostEffectiveCard();
    for (size_t i = 0; i < deck->size(); ++i) {
        const Systems::DeckSlot& slot = (*deck)[i];
        const auto index = static_cast<int32_t>(i);
        Engine::Transform* parent = isLocal ? view->GetPlayerCardRoot(index, isSmall) : view->GetOpponentCardRoot(index, isSmall);
        // Experience is looked up for the local player's cards only; the opponent's cards get 0.
        const int32_t experience = isLocal ? battle_->GetCardExperience(slot.Code) : 0;
        // The grade is handed over one higher than stored, so a stored 0 arrives as 1.
        Halvrek::UI::GameResultCardUI* card = services_->TryCreateBattleResultCardUI(slot.Code, parent, slot.Amount, slot.IdGrade + 1,
                                                                                      slot.Code == best, isSmall, isLocal, experience);
        // A card that could not be created leaves its place empty. The later cards keep their
        // positions, since the root is chosen by slot index.
        if (!card) continue;
        card->transform().SetLocalScale({1, 1, 1});
        // Remembered so that LoadLobby can dispose the cards.
        cardUIs.push_back(card);
    }
}

// Picks the rows that fit the battle mode for both sides, then adds the card rows where the mode
// has them.
void ResultsBattlePanelMediatorUI::SetupStatistics(const Systems::BattleStatisticsInfo& statistics, int32_t localTeam) {
    ResultsBattlePanelViewUI* view = View.Get();
    if (!view) return;
    // The performance shares are drawn at random within a range chosen by the result, not computed
    // from the statistics: the winning side gets 0.5 to 0.95, the other 0.2 to 0.5. If the winner
    // is neither 0 nor 1, both sides draw from the lower range. A second call draws new values.
    playerOverallPerformance = idLocalTeamWinner == 0 ? Mathf::EngineRandom::Range(0.5f, 0.95f) : Mathf::EngineRandom::Range(0.2f, 0.5f);
    opponentOverallPerformance = idLocalTeamWinner == 1 ? Mathf::EngineRandom::Range(0.5f, 0.95f) : Mathf::EngineRandom::Range(0.2f, 0.5f);

    const GameType gameType = game_->CurrentGameType();
    view->SetBattleResult(services_->GetBattleVariantSprite(ModeName(statistics.BattleMode)),
                          gameType == GameType::Training || gameType == GameType::Tutorial, game_->CanShowFightMore(),
                          IsFriendlyBattle(gameType));

    const TeamNumbers own = Team(statistics, localTeam);
    const TeamNumbers other = Team(statistics, localTeam == 0 ? 1 : 0);
    // Pairs a widget with its own numbers and those of the other side. It refers to the two locals
    // above, so it must not outlive this call.
    struct Side {
        BattleResultStatsUI* widget;
        const TeamNumbers& self;
        const TeamNumbers& opposite;
        float performance;
    };
    const Side sides[] = {{view->PlayerStatsUI(), own, other, playerOverallPerformance},
                          {view->OpponentStatsUI(), other, own, opponentOverallPerformance}};
    bool cardRows = true;
    switch (statistics.BattleMode) {
        case BattleMode::FlagCapture:
            for (const Side& side : sides)
                if (side.widget) side.widget->SetupFlagCapture(side.self.flagsCaptured.Current, side.performance);
            break;
        case BattleMode::WinPoints:
        case BattleMode::AutoBattle:
            for (const Side& side : sides)
                if (side.widget) side.widget->SetupWinPoints(side.self.pointsEarned.Current, side.performance);
            break;
        case BattleMode::FlagPoints:
            for (const Side& side : sides)
                if (side.widget) side.widget->SetupFlagPoints(side.self.pointsEarned.Current, side.performance);
            break;
        // Portals and towers are added into the one number of this mode: 3 portals and 2 towers
        // show as 5. The card rows are left out.
        case BattleMode::EndlessDeck:
            for (const Side& side : sides)
                if (side.widget)
                    side.widget->SetupEndlessDeck(side.self.portalsDestroyed + side.self.towersDestroyed.Current, side.performance);
            cardRows = false;
            break;
        // Has no row of its own and leaves the performance bar untouched, but the card rows below
        // are still filled.
        case BattleMode::KingOfTheHill:
            break;
        default:
            Logger::LogError("Battle results can't be displayed for the BattleMode=" + std::to_string(static_cast<int32_t>(statistics.BattleMode)));
            // An unknown mode fills no rows at all; the mode sprite and button flags set above
            // remain.
            return;
    }
    if (!cardRows) return;
    // Casualties are a side's total minus what is left, and its kills are the other side's
    // casualties. With 5 of 12 cards left against 4 of 10, this side shows 7 casualties, 5
    // survivors and 6 kills.
    for (const Side& side : sides)
        if (side.widget)
            side.widget->SetupCardsStatistics(side.self.cardsLeft.Total - side.self.cardsLeft.Current, side.self.cardsLeft.Current,
                                              side.opposite.cardsLeft.Total - side.opposite.cardsLeft.Current);
}

void ResultsBattlePanelMediatorUI::SetupReward() {
    ResultsBattlePanelViewUI* view = View.Get();
    const auto reward = services_->LastReward();
    // Without a stored reward the loot part is left as it is.
    if (!view || !reward) return;
    const GameType gameType = game_->CurrentGameType();
    view->SetupLootView(reward->RaitingReward, reward->GoldReward, reward->TokenReward, reward->TokenDoublersUsed,
                        gameType == GameType::Tutorial);
    view->SetupSpecialRewardView(idLocalTeamWinner, gameType, services_->VariantRewardType(game_->CurrentBattleMode()));
}

// Bots and friendly battles offer no friend request. The same rule is used when the screen opens
// and when the loot tab is chosen.
bool ResultsBattlePanelMediatorUI::FriendButtonAllowed() const {
    const GameType gameType = game_->CurrentGameType();
    return !IsBattleWithBot(gameType) && !IsFriendlyBattle(gameType);
}

Tasks::Task<void> ResultsBattlePanelMediatorUI::SetupFriendButton() {
    // Hidden first, so the button does not show while the friend list is still being fetched.
    if (ResultsBattlePanelViewUI* view = View.Get()) view->SetActiveAddFriendButton(false);
    if (!FriendButtonAllowed()) co_return;
    // The local copy keeps the services alive across the wait, even if the mediator is destroyed
    // meanwhile. The token is taken beforehand for the same reason.
    auto services = services_;
    const Tasks::CancellationToken token = cancellationTokenSource.Token();
    const std::optional<std::vector<std::string>> friends = co_await services->GetFriendIds();
    // Dispose cancels this token, so the check must come before any member is used again.
    if (token.IsCancellationRequested()) co_return;
    const std::string opponent = game_->OpponentRoomInfo().UserId.value_or("");
    // If no list could be had, the opponent counts as not a friend and the button is shown.
    const bool isFriend = friends && std::find(friends->begin(), friends->end(), opponent) != friends->end();
    // The view is fetched again, because it may have gone during the wait.
    if (ResultsBattlePanelViewUI* view = View.Get()) view->SetActiveAddFriendButton(!isFriend);
}

Tasks::Task<void> ResultsBattlePanelMediatorUI::SendFriendInvite() {
    std::string userId = game_->OpponentRoomInfo().UserId.value_or("");
    // An opponent without a user id is treated as a bot, and no request is sent.
    if (userId.empty()) {
        Logger::Log("Can't add bot");
        co_return;
    }
    auto services = services_;
    const Tasks::CancellationToken token = cancellationTokenSource.Token();
    const IResultsPanelServices::InviteResult result = co_await services->SendFriendInvite(std::move(userId));
    if (token.IsCancellationRequested()) co_return;
    ResultsBattlePanelViewUI* view = View.Get();
    if (!view) co_return;
    // A failed invitation shows its error code as localized text.
    if (result.success)
        view->ShowInviteSentNotification();
    else
        view->ShowNotification(Localize(result.errorCode));
}

// The view is tested per case and not up front, so the lobby buttons and the invitation are still
// handled when it is gone.
void ResultsBattlePanelMediatorUI::OnResultsAction(ResultsAction action) {
    ResultsBattlePanelViewUI* view = View.Get();
    switch (action) {
        case ResultsAction::OnClickLobby: LoadLobby(false); break;
        case ResultsAction::OnClickFightMore: LoadLobby(true); break;
        case ResultsAction::OnClickNextQuest:
            if (view) view->NextQuest();
            break;
        case ResultsAction::OnClickPreviousQuest:
            if (view) view->PreviousQuest();
            break;
        case ResultsAction::OnCliclLoot:
            if (view) {
                view->ClickLoot();
                view->SetActiveAddFriendButton(FriendButtonAllowed());
            }
            break;
        case ResultsAction::OnClickArmies:
            if (view) {
                view->ClickArmies();
                view->SetActiveAddFriendButton(false);
            }
            break;
        case ResultsAction::OnClickStats:
            if (view) {
                view->ClickStats();
                view->SetActiveAddFriendButton(false);
            }
            break;
        case ResultsAction::OnClickAddFriend: routines_->Start(SendFriendInvite()); break;
        default: break;
    }
}

void ResultsBattlePanelMediatorUI::LoadLobby(bool isOneMore) {
    // Once a call has completed, later clicks or close signals do nothing, so the game is not
    // finished a second time.
    if (isToLobby) return;
    // The list holds plain pointers, so the cards are disposed before it is cleared and no stale
    // pointer stays behind.
    for (Halvrek::UI::GameResultCardUI* card : cardUIs) card->Dispose();
    cardUIs.clear();
    if (isOneMore)
        game_->UseFastBattle();
    else
        game_->ResetFastBattle();
    // The fast-battle choice is made before the game is finished, and the lobby signal follows
    // last.
    game_->FinishGame();
    signalBus_.Fire(ToLobbySignal{});
    isToLobby = true;
}

void ResultsBattlePanelMediatorUI::UpdateQuestsView() {
    const std::vector<std::string> codes = services_->GetProceededQuests();
    if (codes.empty()) return;
    std::vector<std::pair<std::string, Progression::QuestItemBattleUIInfo>> entries;
    for (const std::string& code : codes) {
        Progression::QuestItemBattleUIInfo info;
        // Quests for which no battle info is found are dropped from the list.
        if (services_->TryGetQuestBattleUIInfo(code, info)) entries.emplace_back(code, info);
    }
    // A quest without a maximum has no progress to order by: it goes last instead of breaking the order.
    const auto key = [](const Progression::QuestItemBattleUIInfo& info) {
        // NaN compares false with everything, which would break the ordering std::stable_sort
        // requires; minus infinity sorts below any real progress.
        const float progress = info.NormalizedProgress();
        return std::isnan(progress) ? -std::numeric_limits<float>::infinity() : progress;
    };
    // Highest progress first: 0.4, none and 0.9 become 0.9, 0.4 and none. Quests with equal
    // progress keep the order the service gave.
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) { return key(a.second) > key(b.second); });
    ResultsBattlePanelViewUI* view = View.Get();
    // The quest part is switched on only when there is something to fill it with.
    if (!view || entries.empty()) return;
    view->SetQuestStatus(true);
    view->FillQuests(entries);
}

void ResultsBattlePanelMediatorUI::Dispose() {
    // Cancelled first, so that a coroutine still waiting on a service returns at its token check
    // instead of using the mediator.
    cancellationTokenSource.Cancel();
    closeSubscription_.Dispose();
    // If the view is already gone there are no listeners left to remove; otherwise they must go,
    // since they call back into this object.
    if (ResultsBattlePanelViewUI* view = View.Get()) {
        view->OnResultsActions.RemoveListener(actionsListener_);
        view->OnStartFillQuests.RemoveListener(fillQuestsListener_);
    }
    BaseMediatorUI::Dispose();
}

}  // namespace Halvrek::Client::Battle
