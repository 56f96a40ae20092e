/*
 * Keeps the client's record of one battle and carries it from start to finish. The army setters
 * store both decks and warm them, OnStartBattle saves a provisional result and announces the
 * battle, and OnBattleEnded stores the outcome, applies the reward, saves the result and fires the
 * finish signal. Much of this reads shared state: the decks decide whether a result can be built,
 * and ResultInfo and LocalPlayerIdTeam decide who won. Alongside, Tick follows the simulation's
 * speed, and a list of troops answers lookups by place, team and entity.
 */
#include "client/battle/scene/BattleManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/util/Logger.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/schema/frame/FrameGlobals.h"

namespace Halvrek::Client::Battle {

using SharedLogic::Messages::BattleResultData;
using SharedLogic::Messages::CardBattleInfo;
using SharedLogic::Messages::PlayerBattleData;
using Troops::TroopData;

namespace {

// Converts a fixed-point number with 16 fractional bits: a raw value of 98304 gives 98304 / 65536
// = 1.5. The division is done in double so that precision is lost only once, in the final cast to
// float.
constexpr float FromRaw(int64_t raw) { return static_cast<float>(static_cast<double>(raw) / 65536.0); }

// Gives a list even for an empty deck, never an absent one, so the saved JSON has [] and not null
// for it.
SharedLogic::RecordArray<CardBattleInfo> Cards(const std::vector<Systems::DeckSlot>& deck) {
    std::vector<SharedLogic::Box<CardBattleInfo>> cards;
    for (const Systems::DeckSlot& slot : deck) {
        CardBattleInfo c;
        c.cardCode = slot.Code;
        c.cardSlotAmount = slot.Amount;
        c.grade = slot.IdGrade;
        cards.emplace_back(std::move(c));
    }
    return cards;
}

std::string DeckText(const std::optional<std::vector<Systems::DeckSlot>>& deck) {
    // An absent deck and an empty one both give an empty text; two slots give their texts joined
    // by a single ";", with none at the end.
    if (!deck) return "";
    std::string text;
    for (size_t i = 0; i < deck->size(); ++i) text += (i ? ";" : "") + (*deck)[i].ToText();
    return text;
}

}  // namespace

BattleManager::BattleManager(Services services) : services_(services), routines_(services.loop) {}

// ---- life and speed ----

void BattleManager::Tick() {
    SimKit::SimulationSession* session = services_.session.RunningSession();
    if (session == nullptr) return;
    const auto speed = session->VerifiedFrame().Global<Systems::FrameGlobals>().BattleController.Speed;
    // Signal and time scale go out only when the speed changes, not on every tick. A speed of 2 in
    // the verified frame sets the time scale to 2.0 once, and later ticks stop here.
    if (speed == BattleSpeed) return;
    BattleSpeed = speed;
    services_.hub.Fire(UpdateBattleSpeedSignal{static_cast<int32_t>(speed)});
    services_.loop.SetTimeScale(static_cast<float>(static_cast<int32_t>(speed)));
}

void BattleManager::Dispose() { ResetBattleSpeed(); }

// The time scale sits on the loop and not in this object, so a battle left at speed 2 would leave
// the loop running at 2 after the manager is disposed.
void BattleManager::ResetBattleSpeed() { services_.loop.SetTimeScale(1.0f); }

// ---- derived ----

LocalPlayerBattleResult BattleManager::GetLocalPlayerBattleResult() const {
    // The draw has to be tested first, because the comparison below knows only the local team and
    // would call a draw a defeat. With local team 0, a winner of 1 gives Lose here and Win for the
    // opponent.
    if (ResultInfo.IdWinner == Systems::BattleResultInfo::Draw) return LocalPlayerBattleResult::Draw;
    return ResultInfo.IdWinner != LocalPlayerIdTeam ? LocalPlayerBattleResult::Lose : LocalPlayerBattleResult::Win;
}

LocalPlayerBattleResult BattleManager::GetOpponentPlayerBattleResult() const {
    if (ResultInfo.IdWinner == Systems::BattleResultInfo::Draw) return LocalPlayerBattleResult::Draw;
    return ResultInfo.IdWinner == LocalPlayerIdTeam ? LocalPlayerBattleResult::Lose : LocalPlayerBattleResult::Win;
}

bool BattleManager::IsNeedSaveBattleInfo() const {
    const GameType type = services_.game.CurrentGameType();
    // The enemy deck is present only after SetEnemyArmyInfo, so that call must come before
    // OnStartBattle for a provisional record to be saved.
    return !services_.game.IsFriendlyBattle() && FullEnemyDeck.has_value() &&
           (type == GameType::Multiplayer || type == GameType::FakeMultiplayer);
}

// ---- start ----

void BattleManager::SaveInProgressRecord() {
    // Uses the same builder as the final result, with empty statistics and no reward. If the local
    // deck is not set yet the builder gives none, and the record is still saved, only without
    // result data.
    BattleInfo record;
    record.battleStatus = BattleStatus::InProgress;
    record.battleMode = static_cast<RewardBattleMode>(services_.game.CurrentBattleMode());
    record.locationCode = services_.game.CurrentBattleLocationCode();
    // The provisional record names the opponent as the winner; the trophy estimates follow the
    // stored (still zero) result, the reward director overwrites the local ones before sending.
    Systems::BattleResultInfo provisional;
    provisional.FinishType = static_cast<Systems::BattleFinishType>(0);
    provisional.IdWinner = OpponentTeam();
    record.battleResultData = GetBattleResultData(Systems::BattleStatisticsInfo{}, provisional, std::nullopt);
    services_.battleInfo.SaveBattleInfo(record);
}

std::string BattleManager::GameStateBattleInfoLine(const std::string& location, Systems::BattleMode mode,
                                                   GameType gameType,
                                                   const std::optional<std::vector<Systems::DeckSlot>>& playerDeck,
                                                   const std::optional<std::vector<Systems::DeckSlot>>& opponentDeck) {
    return fmt::format("location: {}; battleMode: {}; gameType: {}; playerDeck: {}; opponentDeck: {}.", location,
                       static_cast<int32_t>(mode), ToName(gameType), DeckText(playerDeck), DeckText(opponentDeck));
}

void BattleManager::OnStartBattle() {
    IBattleGameInfo& game = services_.game;
    // Saved before the battle is announced, so that a record already exists if the player leaves
    // at any moment after the start.
    if (IsNeedSaveBattleInfo()) SaveInProgressRecord();
    services_.statistics.Start(game.CurrentGameType(), game.CurrentBattleId(), game.IsBattleWithBot(),
                               game.EnemyPlayerInfo().Rating);
    services_.meta.SendGameStateBattleInfo(GameStateBattleInfoLine(game.CurrentBattleLocationCode(), game.CurrentBattleMode(),
                                                                   game.CurrentGameType(), FullLocalPlayerDeck, FullEnemyDeck));
    services_.hub.Fire(StartBattleSignal{});
    // Set after the signal, so a handler that runs within Fire still sees the previous state.
    BattleState = Systems::BattleState::Running;
    services_.cues.PlayStartBattleSound();
    services_.meta.CachePlayerData();
    services_.meta.TryResetNeedPlayOnNewLocation(services_.cues.ActiveSceneName());
    services_.cues.StartInitialAnimalsAnimation();
}

// ---- end ----

void BattleManager::OnBattleEnded(const Systems::BattleResultInfo& result, const Systems::BattleStatisticsInfo& statistics) {
    IBattleGameInfo& game = services_.game;
    Logger::LogBattle(std::string("Battle not started correctly? ") +
                      (static_cast<bool>(result.BattleNotStartedCorrectly) ? "True" : "False"));
    // A battle that failed to start goes no further than this signal, sent with GameType::None.
    // The stored result, the battle state, the reward, the statistics and the saved record stay as
    // they were.
    if (static_cast<bool>(result.BattleNotStartedCorrectly)) {
        services_.hub.Fire(FinishBattleSignal{true, result, statistics.BattleMode, GameType::None});
        return;
    }
    if (IsNeedSaveBattleInfo()) {
        // Replaces the in-progress record under the same key. It carries no result data, since the
        // result itself goes out through SaveBattleResult below.
        BattleInfo record;
        record.battleStatus = BattleStatus::Completed;
        record.battleMode = static_cast<RewardBattleMode>(game.CurrentBattleMode());
        record.locationCode = game.CurrentBattleLocationCode();
        services_.battleInfo.SaveBattleInfo(record);
    }
    // Must be stored before the reward is worked out: GetLocalPlayerBattleResult and
    // GetOpponentPlayerBattleResult read ResultInfo, not the parameter, and would otherwise judge
    // by the earlier result.
    ResultInfo = result;
    StatisticsInfo = statistics;
    services_.cues.SetFinishBattleCameraState();
    idWinner = result.IdWinner;
    BattleState = Systems::BattleState::Ended;
    // A draw counts as not won here, so it gets the sound of a battle not won and no chest.
    const bool win = LocalPlayerIdTeam == result.IdWinner;
    services_.cues.PlayFinishBattleSound(win);

    const GameType type = game.CurrentGameType();
    const BattleReward reward = services_.meta.ApplyReward(GetLocalPlayerBattleResult(), type,
                                                           game.EnemyPlayerInfo().Rating, game.IsFriendlyBattle());
    // Wider than IsNeedSaveBattleInfo: a friendly battle's result is saved too, though it never
    // has an in-progress record. Other game types save nothing.
    if (type == GameType::Multiplayer || type == GameType::FakeMultiplayer || type == GameType::Friendly) {
        if (auto data = GetBattleResultData(statistics, result, reward)) services_.meta.SaveBattleResult(*data);
    }
    services_.statistics.Finish(result, statistics, win, reward, LocalPlayerIdTeam);
    services_.hub.Fire(FinishBattleSignal{win, result, statistics.BattleMode, type});
    // A chest is created only if none is active, so a win while one is still open does not replace
    // it. Training battles and tutorials started from the lobby give none.
    if (win && !services_.meta.HasActiveVictoryChest() && type != GameType::Training &&
        !services_.meta.IsTutorialStartedFromLobbyMenu())
        services_.meta.CreateNewVictoryChest();
}

std::optional<BattleResultData> BattleManager::GetBattleResultData(const Systems::BattleStatisticsInfo& statistics,
                                                                    const Systems::BattleResultInfo& result,
                                                                    const std::optional<BattleReward>& reward) const {
    // Both decks are needed because the result lists the cards of both players. Callers must
    // expect none, and the log tells which deck was absent.
    if (!FullLocalPlayerDeck) {
        Logger::Log("local player deck is null");
        return std::nullopt;
    }
    if (!FullEnemyDeck) {
        Logger::Log("enemy player deck is null");
        return std::nullopt;
    }
    const IBattleGameInfo& game = services_.game;
    const PlayerRoomInfo local = game.GetLocalPlayerRoomInfo();
    const PlayerRoomInfo opponent = game.EnemyPlayerInfo();
    const GameType type = game.CurrentGameType();
    const bool friendly = game.IsFriendlyBattle();
    // Three cases: a friendly battle changes nothing, a reward already applied gives its exact
    // amount, and otherwise the change is estimated from both ratings. With a reward of 30 the
    // result shows 30 without a second calculation.
    const int32_t localChange =
        friendly ? 0
        : reward ? reward->RaitingReward
                 : services_.meta.CalculateTrophiesReward(GetLocalPlayerBattleResult(), local.Rating, opponent.Rating, type);
    // The reward describes the local player only, so the opponent's change is calculated even at
    // the end of the battle. The two ratings swap places because the calculation takes the rated
    // player's own rating first.
    const int32_t opponentChange =
        friendly ? 0 : services_.meta.CalculateTrophiesReward(GetOpponentPlayerBattleResult(), opponent.Rating, local.Rating, type);

    PlayerBattleData me;
    me.teamId = LocalPlayerIdTeam;
    me.userId = local.UserId;
    me.nickname = local.NickName;
    me.avatar = std::to_string(local.AvatarId);
    me.trophy = local.Rating - localChange;
    me.trophyGained = localChange;
    me.experience = local.Experience;
    me.armyCost = LocalPlayerArmyCost;
    me.armyCostAvg = LocalPlayerArmyCostAvg;
    me.selectedCards = Cards(*FullLocalPlayerDeck);

    PlayerBattleData them;
    them.teamId = OpponentTeam();
    them.userId = opponent.UserId;
    them.nickname = opponent.NickName;
    them.avatar = std::to_string(opponent.AvatarId);
    them.trophy = opponent.Rating;
    them.trophyGained = opponentChange;
    them.experience = opponent.Experience;
    them.armyCost = EnemyArmyCost;
    them.armyCostAvg = EnemyArmyCostAvg;
    them.selectedCards = Cards(*FullEnemyDeck);

    BattleResultData data;
    data.battleId = game.GetLastRoomName();
    data.winnerId = result.IdWinner;
    data.battleMode = static_cast<int32_t>(game.CurrentBattleMode());
    data.battleTimeLength = Wire::TimeSpan::FromSeconds(statistics.Duration);
    data.map = game.CurrentBattleLocationCode();
    data.timeStamp = services_.meta.GetNow();
    data.vsBot = game.IsBattleWithBot();
    data.isFriendlyBattle = friendly;
    // The local player comes first and the opponent second, whatever their team numbers, so match
    // a player to winnerId by teamId and not by position.
    std::vector<SharedLogic::Box<PlayerBattleData>> players;
    players.emplace_back(std::move(me));
    players.emplace_back(std::move(them));
    data.players = std::move(players);
    return data;
}

void BattleManager::SetMostEffectiveCards(const std::string& codeTeam0, const std::string& codeTeam1) {
    // Turns team order into own and enemy: for a local player on team 1, codeTeam1 becomes the own
    // card and codeTeam0 the enemy's.
    LocalPlayerMostEffectiveCard = LocalPlayerIdTeam == 0 ? codeTeam0 : codeTeam1;
    EnemyMostEffectiveCard = LocalPlayerIdTeam == 0 ? codeTeam1 : codeTeam0;
}

void BattleManager::SetCardsExperience(int32_t playerIndex, const std::vector<CardExperienceEntry>& cardExperiences) {
    const GameType type = services_.game.CurrentGameType();
    // Entries for the other player are ignored, and so are battles that are neither Multiplayer
    // nor FakeMultiplayer. The index is compared with the team number, so the two must use the
    // same numbering.
    if (playerIndex != LocalPlayerIdTeam || (type != GameType::Multiplayer && type != GameType::FakeMultiplayer)) return;
    for (const CardExperienceEntry& entry : cardExperiences) {
        const std::optional<std::string> code = services_.meta.CardCodeOfAsset(entry.CardAssetId);
        if (!code) continue;
        // Read before the experience is added, as the starting point for the gain below. A card
        // without a known experience is skipped and gets nothing.
        const std::optional<int64_t> before = services_.meta.CardExperience(*code);
        if (!before) continue;
        // The result passed along comes from ResultInfo, so OnBattleEnded has to run before the
        // experience is handed out.
        services_.meta.AddExperienceCard(*code, FromRaw(entry.Value.RawValue), services_.game.CurrentBattleMode(),
                                         GetLocalPlayerBattleResult());
        // The gain is measured and not taken from the entry, so it shows what the card really
        // received: 100 before and 130 after gives 30. If the card cannot be read afterwards the
        // gain is 0, and the clamp keeps the narrowing to 32 bits within range.
        const int64_t gained = services_.meta.CardExperience(*code).value_or(*before) - *before;
        const auto clamped = static_cast<int32_t>(std::clamp<int64_t>(gained, 0, std::numeric_limits<int32_t>::max()));
        localPlayerCardExperiences.try_emplace(*code, clamped);
    }
}

int32_t BattleManager::GetCardExperience(const std::string& code) const {
    const auto it = localPlayerCardExperiences.find(code);
    // A card that gained nothing and a card that was not in the battle both give 0.
    return it == localPlayerCardExperiences.end() ? 0 : it->second;
}

// ---- decks ----

Tasks::Task<void> BattleManager::WarmDeck(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deck, bool local) {
    // The deck is taken by value because the coroutine outlives the call that started it. The
    // signal follows only once warming has finished, so its listeners can rely on a completed
    // wait.
    co_await services_.warmer.WarmDecks(battleMode, std::move(deck));
    if (local)
        services_.hub.Fire(PlayerDeckWarmedSignal{});
    else
        services_.hub.Fire(EnemyDeckWarmedSignal{});
}

void BattleManager::SetPlayerArmyInfo(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots, float armyCost,
                                      float armyCostAvg) {
    // The deck is copied into the member before it is moved into the warming routine; the other
    // way round, the member would be filled from a moved-from vector.
    FullLocalPlayerDeck = deckSlots;
    LocalPlayerArmyCost = armyCost;
    LocalPlayerArmyCostAvg = armyCostAvg;
    routines_.Start(WarmDeck(battleMode, std::move(deckSlots), true));
}

void BattleManager::SetEnemyArmyInfo(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots, float armyCost,
                                     float armyCostAvg, int32_t cardsAmount, int32_t armyLevel) {
    Logger::LogBattle(fmt::format("Set enemy army info, army cost {}", armyCost));
    services_.statistics.SetEnemyArmyInfo(cardsAmount, armyCost, armyLevel, IsReconnected());
    // From here on IsNeedSaveBattleInfo can be true and GetBattleResultData has the opponent's
    // cards. Warming goes on in the background, so the deck being set does not mean that it is
    // warmed.
    FullEnemyDeck = deckSlots;
    EnemyArmyCost = armyCost;
    EnemyArmyCostAvg = armyCostAvg;
    routines_.Start(WarmDeck(battleMode, std::move(deckSlots), false));
}

// ---- troop registry ----

std::shared_ptr<TroopData> BattleManager::AddTroop(Troops::ITroopView& view, const std::string& code, int32_t idTeam,
                                                   int32_t idGrade) {
    // The record is given the local team at creation, so LocalPlayerIdTeam must be set before the
    // first troop is added. The list and the caller share ownership of it.
    auto record = std::make_shared<TroopData>(view, code, idTeam, LocalPlayerIdTeam, idGrade);
    Troops.push_back(record);
    return record;
}

void BattleManager::RemoveTroop(const Troops::ITroopView& view) {
    // Troops are matched by the address of their view, so an equal but different view does not
    // count. A view that is not in the list is ignored, which makes a second removal harmless.
    const auto first = std::find_if(Troops.begin(), Troops.end(), [&](const auto& t) { return t->view == &view; });
    if (first == Troops.end()) return;
    // The signal goes out before the record is erased because it takes the team from it. Only
    // portals and towers are announced; other troops leave the list silently.
    if ((*first)->IsPortal() || (*first)->IsTower())
        services_.hub.Fire(OnBuildingDestroyedSignal{view.GetTroopType(), (*first)->idTeam});
    std::erase_if(Troops, [&](const auto& t) { return t->view == &view; });
}

std::shared_ptr<TroopData> BattleManager::GetTroopAtPoint(bool isAlly, Mathf::Vector3 position, float radius,
                                                          bool onlySquad) const {
    const int32_t other = OpponentTeam();
    std::shared_ptr<TroopData> best;
    // Starting from the radius makes one comparison serve both as range limit and as search for
    // the nearest. With a radius of 2, a troop at exactly 2 is not found, and of two at 1.5 the
    // one added first wins.
    float bestDistance = radius;
    for (const auto& troop : Troops) {
        if (onlySquad && !troop->IsSquad()) continue;
        // A berserk troop counts as hostile whatever its team: the local player's own is left out
        // of the ally search and turns up in the enemy search. That search also asks for
        // visibility, so a hidden troop cannot be picked.
        const bool qualifies = isAlly ? troop->idTeam == LocalPlayerIdTeam && !troop->IsBerserk()
                                      : troop->IsVisible() && (troop->idTeam == other || troop->IsBerserk());
        if (!qualifies) continue;
        const float d = Mathf::Vector3::Distance(troop->view->Position(), position);
        if (d < bestDistance) {
            bestDistance = d;
            best = troop;
        }
    }
    return best;
}

std::shared_ptr<TroopData> BattleManager::GetTroopAtPoint(Mathf::Vector3 position, float radius, bool onlySquad,
                                                          bool& isAlly) const {
    // An own troop in range wins even if an enemy stands closer to the point. When neither is
    // found isAlly is false as well, so test the returned pointer first.
    if (auto own = GetTroopAtPoint(true, position, radius, onlySquad)) {
        isAlly = true;
        return own;
    }
    isAlly = false;
    return GetTroopAtPoint(false, position, radius, onlySquad);
}

bool BattleManager::TryGetPortal(int32_t idTeam, std::shared_ptr<TroopData>& portal) const {
    for (const auto& t : Troops) {
        if (t->idTeam == idTeam && t->IsPortal()) {
            portal = t;
            return true;
        }
    }
    // Cleared on failure so that the caller does not go on with a portal from an earlier call.
    portal.reset();
    return false;
}

bool BattleManager::TryGetTroopByCode(int32_t idTeam, SimKit::EntityHandle entityRef, std::shared_ptr<TroopData>& troop) const {
    for (const auto& t : Troops) {
        // The binding is tested before Entity() is read, so views not yet tied to an entity are
        // passed over. The team must match too: the right entity under the wrong team is not
        // found.
        if (t->idTeam == idTeam && t->view->HasEntityBinding() && t->view->Entity() == entityRef) {
            troop = t;
            return true;
        }
    }
    troop.reset();
    return false;
}

std::vector<std::shared_ptr<TroopData>> BattleManager::GetBuildings(int32_t idTeam) const {
    std::vector<std::shared_ptr<TroopData>> out;
    // Exists() leaves out buildings whose view is gone while their record is still in the list.
    // The result is a snapshot and does not follow later additions or removals.
    for (const auto& t : Troops)
        if (t->idTeam == idTeam && (t->IsPortal() || t->IsTower()) && t->view->Exists()) out.push_back(t);
    return out;
}

std::shared_ptr<TroopData> BattleManager::GetSquadByEntityRef(SimKit::EntityHandle entityRef) const {
    // Searches squads of both teams, unlike TryGetTroopByCode, and gives null when none is bound
    // to the entity.
    for (const auto& t : Troops)
        if (t->IsSquad() && t->view->HasEntityBinding() && t->view->Entity() == entityRef) return t;
    return nullptr;
}

std::shared_ptr<TroopData> BattleManager::GetSquadByEntityIndex(int32_t index) const {
    // Compares the index alone and not the whole handle, for callers that have just the number.
    // Where the full handle is at hand, GetSquadByEntityRef is the stricter match.
    for (const auto& t : Troops)
        if (t->IsSquad() && t->view->HasEntityBinding() && t->view->Entity().Index == index) return t;
    return nullptr;
}

// ---- heads-up cues ----

void BattleManager::OnManaBoostActivated() {
    services_.cues.PlayManaBoostBackground();
    services_.cues.ShowDoubleManaPopup();
}

void BattleManager::On10SecondsLeft() { services_.cues.Show10SecondsLeftPopup(); }

}  // namespace Halvrek::Client::Battle
