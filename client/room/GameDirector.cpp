/*
 * Turns a request for a battle into a running session. A request settles the game type, mode,
 * location and bot strength in the public Current fields, which the runtime configuration is later
 * built from, so they must be right before a session starts. Battles against the computer then run
 * as a delayed, cancellable coroutine that loads the scene and starts the session. Battles against
 * a player advance on room events instead: one loads the scene, a later one starts the session.
 * The flag isSearchMatch marks a pending search and decides whether losing the room counts as a
 * failed one.
 */
#include "client/room/GameDirector.h"

#include <fmt/format.h>

#include "client/room/BattleSessionRunner.h"
#include "client/room/RoomDirector.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/ShellSignals.h"
#include "meta/rules/settings/progression/ExperienceSettings.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client {

GameDirector::GameDirector(Tasks::FrameLoop& loop, Signals::SignalHub& signals, RoomDirector& room,
                           ILocationChooser& locations, IBattleVariantsSource& variants, IBattleSettingsSource& settings,
                           IRoomPlayerProfile& profile, IBattleScenes& scenes, IClientRandom& random,
                           BattleSessionRunner& runner, Systems::RuntimeConfig baseConfig)
    : loop_(loop), signals_(signals), room_(room), locations_(locations), variants_(variants), settings_(settings),
      profile_(profile), scenes_(scenes), random_(random), runner_(runner), botClientData_(profile, random),
      baseConfig_(std::move(baseConfig)) {
    if (signals_.IsDeclared<GameRestartedSignal>())
        restartSubscription_ = signals_.Subscribe<GameRestartedSignal>([this] {
            ClearBattleRequestGuid();
            // The session goes before the room does, because its transport is built on the room. A
            // disconnect event raised by the next call then finds no running battle and reports no
            // lost connection.
            ShutdownSessions();
            room_.DisconnectByClientLogic();
        });
}

// Coroutines hold their own copy of the alive flag, so one that resumes after this point can still
// read it and stop before it touches a member.
GameDirector::~GameDirector() {
    *alive_ = false;
    Dispose();
}

void GameDirector::DisconnectFromRoom() { room_.DisconnectByClientLogic(); }
bool GameDirector::IsReconnected() const { return room_.IsReconnected(); }
bool GameDirector::InRoom() const { return room_.InRoom(); }
bool GameDirector::IsConnectingToRoom() const { return room_.IsConnectingToRoom(); }
std::string GameDirector::GetLastRoomName() const { return room_.GetCurrentRoomNameUID(); }

// Must run once before room events are expected. The ids are stored in the order of the list, and
// Dispose removes them by position, so a handler added here needs its own line and a new count
// there.
void GameDirector::Initialize() {
    roomHandlers_ = {
        room_.OnEnemyPlayerInfoUpdate.Add([this](const PlayerRoomInfo& info) { UpdateEnemyInfo(info); }),
        room_.OnStartGame.Add([this] { LoadBattleSceneFromRoom(); }),
        room_.OnStartBattle.Add([this] { OnStartBattleFromRoom(); }),
        room_.OnDisconnect.Add([this] { OnRoomDisconnect(); }),
        room_.OnReconnect.Add([this] { ProceedSoftReconnect(); }),
        room_.OnDisconnectByClientLogic.Add([this] { CheckFailSearch(); }),
    };
}

void GameDirector::Dispose() {
    // Makes a second call harmless, and also a call without Initialize: the list is then empty.
    // The destructor relies on this when Dispose was already called.
    if (roomHandlers_.size() != 6) return;
    room_.OnEnemyPlayerInfoUpdate.Remove(roomHandlers_[0]);
    room_.OnStartGame.Remove(roomHandlers_[1]);
    room_.OnStartBattle.Remove(roomHandlers_[2]);
    room_.OnDisconnect.Remove(roomHandlers_[3]);
    room_.OnReconnect.Remove(roomHandlers_[4]);
    room_.OnDisconnectByClientLogic.Remove(roomHandlers_[5]);
    roomHandlers_.clear();
}

void GameDirector::SetCancellability(bool value) {
    canCancelGame = value;
    OnMatchCancellabilityChange.Raise(value);
}

void GameDirector::NewCancellation() { battleCancellationTokenSource = std::make_unique<Tasks::CancellationTokenSource>(); }

void GameDirector::ReleaseCancellation() {
    if (battleCancellationTokenSource) battleCancellationTokenSource->Cancel();
    battleCancellationTokenSource.reset();
}

void GameDirector::FireAnalytic(AnalyticEvents event) {
    if (!signals_.IsDeclared<AnalyticSignal>()) return;
    AnalyticSignal s;
    s.Event = event;
    s.Parameters["Battle request id"] = BattleRequestGuid.ToString();
    signals_.Fire(s);
}

void GameDirector::ShutdownSessions() { runner_.Shutdown(); }

// Callers that start a tutorial, friendly or training battle set CurrentGameType first, because it
// selects the branch. A tutorial whose location lookup finds nothing falls through to the general
// choice at the bottom.
void GameDirector::CacheCurrentBattleSettings() {
    if (CurrentGameType == GameType::Tutorial && CurrentTutorial) {
        if (auto found = settings_.TutorialLocationAndMode(*CurrentTutorial, variants_.CurrentSimulationBattleMode())) {
            CurrentBattleLocationCode = found->first;
            CurrentBattleMode = found->second;
            CurrentBotStrength = 0;
            return;
        }
    }
    if (CurrentGameType == GameType::Friendly) {
        CurrentBattleMode = variants_.DefaultBattleMode();
        // The location is drawn for the mode just chosen, so the mode has to be assigned first.
        CurrentBattleLocationCode = locations_.GetRandomLocationByBattleMode(CurrentBattleMode);
        CurrentBotStrength = 0;
        return;
    }
    CurrentBattleLocationCode = locations_.GetRandom();
    CurrentBattleMode = variants_.CurrentSimulationBattleMode();
    CurrentBotStrength = variants_.CurrentBotStrength();
}

// ---- searches -----------------------------------------------------------------------------------

void GameDirector::FindPVPFromCached() {
    CacheCurrentBattleSettings();
    FindPVP();
}

// Expects the mode and location to be cached already. The request id is made before connecting
// because both the room and the analytics event carry it.
void GameDirector::FindPVP() {
    isSearchMatch = true;
    CurrentGameType = GameType::Multiplayer;
    SetCancellability(true);
    BattleRequestGuid = Guid::NewGuid();
    // A mode without a variant searches with a zero-width window rather than not at all.
    room_.ConnectToRoom(CurrentBattleMode, CurrentBattleLocationCode,
                        settings_.Matchmaking(CurrentBattleMode).value_or(MatchmakingSettings{}), GameType::Multiplayer,
                        BattleRequestGuid);
    FireAnalytic(AnalyticEvents::BattleRequest);
    NewCancellation();
    // The search and its fall-back run side by side: this task sleeps while the room looks for a
    // player, and cancelling the source ends it.
    StartPVBInsteadOfPVP(battleCancellationTokenSource->Token()).Forget();
}

Tasks::Task<void> GameDirector::StartPVBInsteadOfPVP(Tasks::CancellationToken token) {
    std::shared_ptr<bool> alive = alive_;
    // The upper bound is excluded, so the wait is 9, 10 or 11 seconds.
    const int32_t seconds = random_.Range(delayReplacePvPToPvB.first, delayReplacePvPToPvB.second);
    try {
        co_await loop_.Delay(std::chrono::seconds(seconds), Tasks::DelayType::UnscaledDeltaTime, token);
    } catch (const Tasks::OperationCanceledException&) {
        co_return;
    } catch (...) {
        Logger::LogError(std::current_exception());
        throw;
    }
    if (!*alive) co_return;
    // A room that can no longer be left means a real match has begun in the meantime, so the
    // fall-back gives up and leaves that match alone.
    if (!room_.CanDisconnect()) {
        Logger::LogRoom("Can't leave room cuz game is started!");
        co_return;
    }
    // Cleared before leaving: should the room raise a disconnect event from Leave, CheckFailSearch
    // returns at its guard instead of failing a search that is only changing opponent.
    isSearchMatch = false;
    SetCancellability(false);
    room_.Leave();
    // The type changes before the opponent is made up and the configuration is built, since both
    // read it.
    CurrentGameType = GameType::FakeMultiplayer;
    UpdateEnemyInfoToFake();
    co_await LoadSceneThenRunPVB();
}

Tasks::Task<void> GameDirector::LoadSceneThenRunPVB() {
    std::shared_ptr<bool> alive = alive_;
    co_await LoadCurrentBattleScene();
    if (*alive) RunPVBSimulation();
}

void GameDirector::FindFakePVP() {
    isSearchMatch = true;
    CurrentGameType = GameType::FakeMultiplayer;
    BattleRequestGuid = Guid::NewGuid();
    room_.UpdatePropertiesOnStartFakeBattle(BattleRequestGuid);
    StartPVBFromCached();
}

void GameDirector::FindFakePVPFromStaticLocation(const std::string& code) {
    isSearchMatch = true;
    CurrentGameType = GameType::FakeMultiplayer;
    BattleRequestGuid = Guid::NewGuid();
    room_.UpdatePropertiesOnStartFakeBattle(BattleRequestGuid);
    CacheCurrentBattleSettings();
    // Replaces only the location. The mode and bot strength stay as the cache call chose them,
    // which is why that call comes first.
    CurrentBattleLocationCode = code;
    NewCancellation();
    StartPVB(battleCancellationTokenSource->Token()).Forget();
}

void GameDirector::StartTutorial(std::string tutorialCode) {
    CurrentTutorial = std::move(tutorialCode);
    CurrentGameType = GameType::Tutorial;
    StartPVBFromCached();
}

void GameDirector::StartTraining() {
    CurrentGameType = GameType::Training;
    StartPVBFromCached();
}

void GameDirector::StartPVBFromCached() {
    CacheCurrentBattleSettings();
    NewCancellation();
    StartPVB(battleCancellationTokenSource->Token()).Forget();
}

Tasks::Task<void> GameDirector::StartPVB(Tasks::CancellationToken token) {
    std::shared_ptr<bool> alive = alive_;
    SetCancellability(true);
    const auto wait = CurrentGameType == GameType::Tutorial ? delayBeforeStartTutorialGame : delayBeforeStartOfflineGame;
    try {
        co_await loop_.Delay(wait, Tasks::DelayType::UnscaledDeltaTime, token);
    } catch (const Tasks::OperationCanceledException&) {
        co_return;
    } catch (...) {
        Logger::LogError(std::current_exception());
        throw;
    }
    // The token is checked once more after the wait, so a cancellation that arrived without ending
    // the delay by exception still stops the start.
    if (!*alive || token.IsCancellationRequested()) co_return;
    isSearchMatch = false;
    SetCancellability(false);
    UpdateEnemyInfoToFake();
    co_await LoadSceneThenRunPVB();
}

Tasks::Task<void> GameDirector::LoadCurrentBattleScene() {
    // No token is passed, so a cancellation does not cut this wait short.
    co_await loop_.Delay(BeforeLoadBattleSceneDelay, Tasks::DelayType::UnscaledDeltaTime);
    co_await scenes_.LoadBattleSceneAsync(CurrentBattleLocationCode);
}

// ---- battles against a player -------------------------------------------------------------------

void GameDirector::LoadBattleSceneFromRoom() {
    isSearchMatch = false;
    std::string scene;
    if (!room_.TryGetRoomProperty(RoomProperty::SceneCode, scene)) {
        Logger::LogRoomError("Don't have map index in room properties!");
        // Without a map no battle can load: leave the room and fail the search, as a lost room does,
        // so the player is back in the lobby instead of waiting on a battle that never comes.
        ClearBattleRequestGuid();
        if (room_.InRoom()) room_.Leave();
        // The flag was cleared at the top and is raised again only so that CheckFailSearch passes
        // its guard. Doing it after Leave keeps a disconnect event raised there from running the
        // failure path a first time.
        isSearchMatch = true;
        CheckFailSearch();
        return;
    }
    CurrentBattleLocationCode = scene;
    LoadCurrentBattleScene().Forget();
}

void GameDirector::ConfirmPlayerIsReady() {
    if (!room_.InRoom()) return;
    room_.ConfirmPlayerIsReady();
    // Does nothing further for a player who entered normally. For one who rejoined, it starts the
    // session straight away from the room's stored battle data.
    ProceedHardReconnect();
}

void GameDirector::OnStartBattleFromRoom() {
    // Starting again would shut down the running session first, so a repeated start event must
    // stop here.
    if (runner_.IsRunning()) {
        Logger::LogBattle("Already have battle simulation!");
        return;
    }
    Logger::LogBattle("Start simulation from room.");
    RunPVPSimulation();
    SetConnectionState(true);
}

Tasks::Task<void> GameDirector::CreateFriendlyBattleRoom(std::string roomName, Guid newRequestGuid) {
    // A friendly room is no search, so losing it does not go through the failure path. The room
    // name is taken by value because the coroutine needs it after the caller has moved on.
    isSearchMatch = false;
    CurrentGameType = GameType::Friendly;
    BattleRequestGuid = newRequestGuid;
    CacheCurrentBattleSettings();
    co_await room_.JoinOrCreatePrivateRoom(roomName, CurrentBattleMode, CurrentBattleLocationCode, GameType::Friendly,
                                           BattleRequestGuid);
    SetCancellability(true);
    const Room::RoomState* room = room_.CurrentRoom();
    Log::EngineLog::Info(fmt::format("PlayersInRoom: {}/{}", room ? room->PlayerCount() : 0, room ? room->MaxPlayers : 0));
}

Tasks::Task<void> GameDirector::JoinPrivateRoom(std::string roomName, Guid battleRequestGuid) {
    isSearchMatch = false;
    CurrentGameType = GameType::Friendly;
    BattleRequestGuid = battleRequestGuid;
    CacheCurrentBattleSettings();
    co_await room_.JoinPrivateRoom(roomName, BattleRequestGuid);
    SetCancellability(true);
}

// ---- cancelling and failing ---------------------------------------------------------------------

bool GameDirector::CanCancelMatchSearch() const {
    return IsPvPGameType(CurrentGameType) ? room_.CanDisconnect() : canCancelGame;
}

void GameDirector::CancelMatchSearch() {
    if (!canCancelGame) {
        Logger::LogRoom("Can't cancel match search!");
        return;
    }
    if (IsPvPGameType(CurrentGameType)) {
        // Sent before the id is cleared, because the event reads BattleRequestGuid. The game type
        // is likewise reset only after the checks that depend on it.
        FireAnalytic(AnalyticEvents::BattleCancel);
        ClearBattleRequestGuid();
        room_.Leave();
    }
    ReleaseCancellation();
    CurrentTutorial.reset();
    CurrentGameType = GameType::None;
    isSearchMatch = false;
}

void GameDirector::CheckFailSearch() {
    // Several room events can lead here for one loss. The first call clears the flag, so the
    // failure signal goes out once per search, and it goes last so that listeners see the reset
    // state.
    if (!isSearchMatch) return;
    ReleaseCancellation();
    ShutdownSessions();
    room_.RestoreStateAfterRestartGame();
    CurrentTutorial.reset();
    CurrentGameType = GameType::None;
    isSearchMatch = false;
    if (signals_.IsDeclared<MatchSearchFailSignal>()) signals_.Fire(MatchSearchFailSignal{});
}

void GameDirector::OnRoomDisconnect() {
    // Read before the shutdown, after which IsRunning would be false and the lost connection would
    // go unreported.
    const bool inBattle = runner_.IsRunning();
    Logger::LogBattle("Stop simulation on disconnect.");
    ShutdownSessions();
    if (inBattle) SetConnectionState(false);
    CheckFailSearch();
}

void GameDirector::SetConnectionState(bool connected) {
    // Only changes are signalled. The state starts as connected, so a first battle start is
    // silent, while a drop and a resume give one false and then one true.
    if (connected == connected_) return;
    connected_ = connected;
    if (signals_.IsDeclared<ChangeConnectionStateSignal>()) signals_.Fire(ChangeConnectionStateSignal{connected});
}

void GameDirector::FinishGame() {
    if (IsPvPGameType(CurrentGameType)) room_.Leave();
    CurrentTutorial.reset();
    CurrentGameType = GameType::None;
}

// ---- resuming -----------------------------------------------------------------------------------

void GameDirector::ReconnectInBattle() { LoadBattleSceneFromRoom(); }

void GameDirector::ProceedSoftReconnect() {
    if (!scenes_.IsBattleSceneLoaded()) return;
    // A missing property counts as a started battle; only an explicit false holds the session
    // back, leaving the start to the room's own start event.
    bool started = true;
    if (room_.TryGetRoomProperty(RoomProperty::BattleStarted, started) && !started) return;
    Logger::LogBattle("Start simulation on reconnect.");
    RunPVPSimulation();
    SetConnectionState(true);
}

void GameDirector::ProceedHardReconnect() {
    if (!room_.IsReconnected()) return;
    // A client that rejoined may hold none of these values, so they are taken from the room before
    // the configuration is built from them.
    CurrentBattleMode = room_.CurrentBattleMode;
    CurrentBattleLocationCode = room_.DesiredBattleLocationCode;
    CurrentGameType = room_.CurrentGameType;
    RunPVPSimulation();
    SetConnectionState(true);
}

// ---- shown opponent and ids ---------------------------------------------------------------------

void GameDirector::UpdateEnemyInfo(const PlayerRoomInfo& info) {
    enemyPlayerInfo = info;
    OnEnemyPlayerInfoUpdated.Raise(enemyPlayerInfo);
}

PlayerRoomInfo GameDirector::GetLocalPlayerRoomInfo() const {
    PlayerRoomInfo info;
    info.UserId = profile_.UserId();
    info.NickName = profile_.Name();
    info.AvatarId = profile_.IdAvatar();
    info.Rating = profile_.Trophies();
    info.Experience = profile_.Experience();
    const auto* exp = settings_.Experience();
    const auto* level = exp != nullptr ? exp->GetLevel(info.Experience) : nullptr;
    info.Level = level != nullptr ? level->Level() : 0;
    return info;
}

// For a player battle this is the room name, or empty without a room. Other battles use the name
// of the game type, so two training battles share one id.
std::string GameDirector::CurrentBattleId() const {
    if (IsPvPGameType(CurrentGameType)) {
        const Room::RoomState* room = room_.CurrentRoom();
        return room != nullptr ? room->Name : std::string();
    }
    return ToName(CurrentGameType);
}

}  // namespace Halvrek::Client
