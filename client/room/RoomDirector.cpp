/*
 * Drives a two-player room battle from connecting to its start, and brings the player back after a
 * drop. ConnectToRoom stores the wanted battle and connects; the callbacks do the rest.
 * OnConnectedToMaster rejoins a saved room or asks for a random one, and OnJoinedRoom resumes or
 * tries to start. Once the room is full, TryStartGame marks it and saves the reconnect data;
 * StartBattle follows when both scenes are loaded or a delay runs out. The clients coordinate
 * through room and player properties. Valid saved data switch the callbacks to the rejoin path, so
 * they must be cleared when a room is given up.
 */
#include "client/room/RoomDirector.h"

#include <fmt/format.h>

#include "client/shell/util/Logger.h"
#include "meta/rules/settings/progression/ExperienceSettings.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client {

namespace {

std::string PropsText(const Room::Properties& props) {
    std::string s;
    for (const auto& [k, v] : props) s += fmt::format("{} : {}", k, Room::PropertyText(v));
    return s;
}

// Succeeds only when the property holds exactly type T: an int is not read as a bool, nor the
// other way round. On failure out keeps its old value, so callers set a default first.
template <class T>
bool Get(const Room::Properties& props, const char* key, T& out) {
    auto it = props.find(key);
    if (it == props.end()) return false;
    const T* v = std::get_if<T>(&it->second);
    if (v == nullptr) return false;
    out = *v;
    return true;
}

}  // namespace

RoomDirector::RoomDirector(Tasks::FrameLoop& loop, Signals::SignalHub& signals, Prefs::PrefsStore& prefs,
                           IRoomPlayerProfile& profile, IBattleSettingsSource& settings, IBattleScenes& scenes,
                           Room::AppSettings connectionSettings)
    : loop_(loop), signals_(signals), prefs_(prefs), profile_(profile), settings_(settings), scenes_(scenes),
      connectionSettings_(std::move(connectionSettings)) {}

// StartBattleAfterDelay may still be waiting. It holds its own reference to this flag and, once it
// wakes, checks it before touching the object.
RoomDirector::~RoomDirector() { *alive_ = false; }

void RoomDirector::Initialize() {
    if (profile_.HaveAuthData()) SetAuthUserId(profile_.UserId());
    UpdateNickName();
    // Subscribes only if the signal was declared; otherwise the user id stays as set above.
    if (signals_.IsDeclaredWithId<std::string>("UpdateUserId"))
        userIdSubscription_ = signals_.SubscribeId<std::string>("UpdateUserId", [this](const std::string& id) { SetAuthUserId(id); });
}

void RoomDirector::UpdateNickName() { SetNickName(profile_.Name()); }

void RoomDirector::SetLocalPlayerProperty(PlayerProperty p, Room::PropertyValue v) {
    RoomClient::SetLocalPlayerProperty(ToName(p), std::move(v));
}

void RoomDirector::SetRoomProperty(RoomProperty p, Room::PropertyValue v) {
    Logger::LogRoom(fmt::format("Set {} : {}", ToName(p), Room::PropertyText(v)));
    RoomClient::SetRoomProperty(ToName(p), std::move(v));
}

void RoomDirector::SetPlayerProperty(int32_t actor, PlayerProperty p, Room::PropertyValue v) {
    RoomClient::SetPlayerProperty(actor, ToName(p), std::move(v));
}

bool RoomDirector::RoomPropertyIsTrue(RoomProperty p) const {
    bool v = false;
    return TryGetRoomProperty(p, v) && v;
}

// Not the exact opposite of RoomPropertyIsTrue. With no room or no such property this is true, but
// a value of another type, such as an int, makes both of them false.
bool RoomDirector::RoomPropertyIsEmptyOrFalse(RoomProperty p) const {
    const Room::RoomState* room = CurrentRoom();
    if (room == nullptr) return true;
    auto it = room->CustomProperties.find(ToName(p));
    if (it == room->CustomProperties.end()) return true;
    const bool* b = std::get_if<bool>(&it->second);
    return b != nullptr && !*b;
}

bool RoomDirector::PlayerPropertyIsTrue(int32_t actor, PlayerProperty p) const {
    const Room::RoomState* room = CurrentRoom();
    const Room::RoomPlayer* player = room ? room->GetPlayer(actor) : nullptr;
    bool v = false;
    return player != nullptr && Get(player->CustomProperties, ToName(p), v) && v;
}

// A missing room or property is a normal "not yet" and returns false silently; a value of the
// wrong type is logged as an error. The int and text overloads follow the same steps, and the type
// of result picks among them.
bool RoomDirector::TryGetRoomProperty(RoomProperty p, bool& result) const {
    const Room::RoomState* room = CurrentRoom();
    if (room == nullptr || !room->CustomProperties.contains(ToName(p))) return false;
    if (Get(room->CustomProperties, ToName(p), result)) return true;
    Logger::LogError(fmt::format("Room property {} is not a bool", ToName(p)));
    return false;
}

bool RoomDirector::TryGetRoomProperty(RoomProperty p, int32_t& result) const {
    const Room::RoomState* room = CurrentRoom();
    if (room == nullptr || !room->CustomProperties.contains(ToName(p))) return false;
    if (Get(room->CustomProperties, ToName(p), result)) return true;
    Logger::LogError(fmt::format("Room property {} is not an int", ToName(p)));
    return false;
}

bool RoomDirector::TryGetRoomProperty(RoomProperty p, std::string& result) const {
    const Room::RoomState* room = CurrentRoom();
    if (room == nullptr || !room->CustomProperties.contains(ToName(p))) return false;
    if (Get(room->CustomProperties, ToName(p), result)) return true;
    Logger::LogError(fmt::format("Room property {} is not a text", ToName(p)));
    return false;
}

// Finds the first player in the room who is not the local one and hands back a copy. When there is
// none, enemy stays untouched.
bool RoomDirector::TryGetEnemyPlayer(Room::RoomPlayer& enemy) const {
    const Room::RoomState* room = CurrentRoom();
    if (room == nullptr) return false;
    // Actor numbers 1 up to the current player count, as the room counts them.
    for (int32_t actor = 1; actor <= room->PlayerCount(); ++actor) {
        const Room::RoomPlayer* p = room->GetPlayer(actor);
        if (p != nullptr && actor != LocalActorNumber()) {
            enemy = *p;
            return true;
        }
    }
    return false;
}

std::string RoomDirector::GetCurrentRoomNameUID() const {
    const Room::RoomState* room = CurrentRoom();
    if (room != nullptr && !room->Name.empty()) return room->Name;
    // Without a named room each call makes a new id, so a caller that needs the same value twice
    // must keep it.
    return Guid::NewGuid().ToString();
}

// The InRoom check is needed because RoomPropertyIsEmptyOrFalse also answers true when there is no
// room.
bool RoomDirector::CanDisconnect() const { return InRoom() && RoomPropertyIsEmptyOrFalse(RoomProperty::GameStarted); }

// ---- matchmaking --------------------------------------------------------------------------------

void RoomDirector::SetupLocalPlayerInfo() {
    // Publishes what the opponent's TryUpdateEnemyInfo reads. That method needs every one of its
    // properties present and of the right type, so a property dropped or retyped here leaves the
    // other client without any enemy info.
    UpdateNickName();
    const auto* exp = settings_.Experience();
    const int32_t experience = profile_.Experience();
    const auto* level = exp != nullptr ? exp->GetLevel(experience) : nullptr;
    SetLocalPlayerProperty(PlayerProperty::IsConnected, true);
    SetLocalPlayerProperty(PlayerProperty::UserId, profile_.UserId());
    SetLocalPlayerProperty(PlayerProperty::NickName, profile_.Name());
    SetLocalPlayerProperty(PlayerProperty::AvatarId, profile_.IdAvatar());
    SetLocalPlayerProperty(PlayerProperty::Rating, profile_.Trophies());
    SetLocalPlayerProperty(PlayerProperty::ArmyLevel, profile_.DeckLevel());
    SetLocalPlayerProperty(PlayerProperty::ArmyCost, profile_.DeckCost());
    SetLocalPlayerProperty(PlayerProperty::ArmyCostAvg, profile_.DeckAverageCost());
    SetLocalPlayerProperty(PlayerProperty::SquadsCount, profile_.DeckCardCount());
    SetLocalPlayerProperty(PlayerProperty::Experience, experience);
    // With no experience settings or no matching level, the player is shown as level 1.
    SetLocalPlayerProperty(PlayerProperty::Level, level != nullptr ? level->Level() : 1);
    // An empty text is sent rather than nothing, because the reader rejects a player whose RankKey
    // is missing.
    SetLocalPlayerProperty(PlayerProperty::RankKey, level != nullptr && level->LevelRank ? *level->LevelRank : std::string());
}

void RoomDirector::ConnectToRoom(Systems::BattleMode battleMode, std::string battleLocationCode,
                                 MatchmakingSettings matchmakingSettings, GameType gameType, Guid battleRequestGuid) {
    // The battle is stored before connecting, since OnConnectedToMaster later builds the join
    // filter and the room options from these fields. Nothing is joined here.
    CurrentBattleMode = battleMode;
    DesiredBattleLocationCode = std::move(battleLocationCode);
    CurrentGameType = gameType;
    CurrentBattleRequestGuid = battleRequestGuid;
    currentMatchmakingSettings = matchmakingSettings;
    SetupLocalPlayerInfo();
    // A true left over from an earlier battle would be counted as a ready player before the new
    // scene has loaded.
    SetLocalPlayerProperty(PlayerProperty::SceneLoaded, false);
    (void)ConnectUsingSettings(connectionSettings_);
}

// Builds the search for an open room of the same mode. The match must hold both ways: our trophies
// lie in the room's window (C2 to C3), and the room's trophies (C1) lie in ours. With 500 trophies
// and a window of 400 to 600, a room at 550 whose window is 520 to 700 passes the C1 test but
// fails on C2, as 520 is above 500.
std::string RoomDirector::JoinFilter() {
    const int32_t t = profile_.Trophies();
    const auto [lo, hi] = TrophyWindow(t, currentMatchmakingSettings);
    Logger::LogRoom(fmt::format("SQL join points={} spread {}-{}", t, lo, hi));
    return fmt::format("C0 == {} AND C2 <= {} AND C3 >= {} AND C1 >= {} AND C1 <= {}",
                       static_cast<int32_t>(CurrentBattleMode), t, t, lo, hi);
}

// Describes the room to create if the search finds none. Its properties are the other half of
// JoinFilter: C0 the mode, C1 our trophies, C2 and C3 the window. The window is computed the same
// way in both, so the two methods must change together.
Room::RoomOptions RoomDirector::MatchmakingRoomOptions() {
    const int32_t t = profile_.Trophies();
    const auto [lo, hi] = TrophyWindow(t, currentMatchmakingSettings);
    Logger::LogRoom(fmt::format("SQL room points={} spread {}-{}", t, lo, hi));
    Room::RoomOptions o;
    o.IsVisible = true;
    o.IsOpen = true;
    o.MaxPlayers = 2;
    // BattleTime is in seconds, so 180 becomes 180000 ms. SaveReconnectData uses the same battle
    // time for its expiry.
    o.PlayerTtlMs = settings_.BattleTime(CurrentBattleMode) * 1000;
    o.CustomRoomProperties = {{ToName(RoomProperty::SceneCode), DesiredBattleLocationCode},
                              {"C0", static_cast<int32_t>(CurrentBattleMode)}, {"C1", t}, {"C2", lo}, {"C3", hi}};
    // JoinFilter tests exactly these four names; extend the two together.
    o.CustomRoomPropertiesForLobby = {"C0", "C1", "C2", "C3"};
    o.Plugin = RelayPlugin;
    return o;
}

// A private room is hidden and joined by name, so it carries no search properties. Its scene code
// is missing too; JoinOrCreatePrivateRoom sets that once inside. The player's time to live is a
// fixed 100 seconds here, whatever the battle mode.
Room::RoomOptions RoomDirector::PrivateRoomOptions() const {
    Room::RoomOptions o;
    o.IsVisible = false;
    o.IsOpen = true;
    o.MaxPlayers = 2;
    o.PlayerTtlMs = 100000;
    o.Plugin = RelayPlugin;
    return o;
}

void RoomDirector::OnConnected() { Logger::LogRoom(fmt::format("{}", static_cast<int>(State()))); }

void RoomDirector::OnConnectedToMaster() {
    isConnectingToRoom_ = true;
    // The saved battle goes first: while its record is valid, a connection leads back to that
    // room, even if a new search was asked for.
    if (HaveActiveGame()) {
        Logger::LogRoom("Try rejoin room: " + reconnectData->Room.value_or(""));
        // After a restart only the saved data know the seat's secret.
        if (reconnectData->SeatSecret && SeatSecret().empty())
            RememberSeat(reconnectData->Room.value_or(""), *reconnectData->SeatSecret);
        OpRejoinRoom(reconnectData->Room.value_or(""));
        return;
    }
    // For a private room the waiting coroutine sends the join itself. The flag serves one
    // connection and is cleared here, so a later connect searches normally.
    if (ConnectionToPrivateRoom) {
        ConnectionToPrivateRoom = false;
        return;
    }
    const std::string filter = JoinFilter();
    // False means the request was not even sent, so no join callback can be expected; the
    // connecting state is undone here instead.
    if (!OpJoinRandomOrCreateRoom(LobbyName, filter, MatchmakingRoomOptions())) {
        isConnectingToRoom_ = false;
        Disconnect();
        Log::EngineLog::Error("Failed to send join random operation");
    }
}

void RoomDirector::OnCreatedRoom() { Logger::LogRoom("Room created " + (CurrentRoom() ? CurrentRoom()->Name : std::string())); }

void RoomDirector::OnJoinedRoom() {
    isConnectingToRoom_ = false;
    TryUpdateEnemyInfo();
    // The order matters: TryStartGame saves reconnect data, so HaveActiveGame has to be asked
    // before it, or a fresh start would look like a return.
    if (HaveActiveGame()) ProceedPlayerReconnect();
    else TryStartGame();
    // Prepares a room whose game has not started. The creator usually lands here: alone in a room
    // for two, TryStartGame does nothing, and the creator as master sets the seed and a ready
    // count of 0. OnPlayerPropertiesUpdate needs that count to exist. After a start GameStarted is
    // already true, so the seed is not replaced.
    if (RoomPropertyIsEmptyOrFalse(RoomProperty::GameStarted) && IsMasterClient()) {
        SetRoomProperty(RoomProperty::RandomSeed, Guid::NewGuid().GetHashCode());
        SetRoomProperty(RoomProperty::ReadyPlayersCount, 0);
    }
    const std::string name = CurrentRoom() ? CurrentRoom()->Name : std::string();
    onJoinedRoomEvent_.Raise();
    Logger::LogRoom("Joined room " + name);
}

void RoomDirector::OnJoinRoomFailed(int32_t code, const std::string& message) {
    isConnectingToRoom_ = false;
    Logger::LogRoom(fmt::format("Join room failed : {} {}", code, message));
    // A full room can't be returned to, so the saved battle is dropped and the connection closed.
    if (code == Room::ErrorCode::GameFull) {
        RestoreStateAfterFailedReconnection();
    } else if (code == Room::ErrorCode::GameDoesNotExist) {
        RestoreStateAfterFailedReconnection();
        // The battle shown on screen no longer exists, so the player is taken back to the start
        // scene.
        if (scenes_.IsBattleSceneLoaded()) scenes_.LoadStartScene();
    } else if (code == Room::ErrorCode::JoinFailedWithRejoinerNotFound) {
        // The room exists but no longer knows this player, so it is entered by name as a newcomer.
        // The saved data are kept, and while they are valid OnJoinedRoom still treats the join as
        // a return.
        const std::string name = reconnectData && reconnectData->Room ? *reconnectData->Room : std::string();
        OpJoinRoom(name);
        Logger::LogRoom("Try join room by name : " + name);
    }
    // Raised for every failure, including the case above where another join has just been sent.
    onJoinRoomFailedEvent_.Raise();
}

void RoomDirector::OnJoinRandomFailed(int32_t code, const std::string& message) {
    isConnectingToRoom_ = false;
    Logger::LogRoom(fmt::format("Fail join random room {} {}", code, message));
}

void RoomDirector::OnLeftRoom() { Logger::LogRoom(fmt::format("Left room {}", static_cast<int>(State()))); }

void RoomDirector::OnMasterClientSwitched(const Room::RoomPlayer& master) {
    Logger::LogRoom("Master client switched to " + master.NickName);
}

void RoomDirector::TryUpdateEnemyInfo() {
    Room::RoomPlayer enemy;
    if (!TryGetEnemyPlayer(enemy)) return;
    const Room::Properties& p = enemy.CustomProperties;
    PlayerRoomInfo info;
    std::string userId, nick, rank;
    // All or nothing: if one property is missing or has another type, no event goes out. The
    // update is tried again when a player enters the room.
    if (!Get(p, ToName(PlayerProperty::UserId), userId) || !Get(p, ToName(PlayerProperty::NickName), nick) ||
        !Get(p, ToName(PlayerProperty::AvatarId), info.AvatarId) || !Get(p, ToName(PlayerProperty::Rating), info.Rating) ||
        !Get(p, ToName(PlayerProperty::ArmyCost), info.ArmyCost) ||
        !Get(p, ToName(PlayerProperty::Experience), info.Experience) || !Get(p, ToName(PlayerProperty::Level), info.Level) ||
        !Get(p, ToName(PlayerProperty::ArmyLevel), info.ArmyLevel) ||
        !Get(p, ToName(PlayerProperty::ArmyCostAvg), info.ArmyCostAvg) ||
        !Get(p, ToName(PlayerProperty::SquadsCount), info.SquadsCount) || !Get(p, ToName(PlayerProperty::RankKey), rank))
        return;
    info.UserId = userId;
    info.NickName = nick;
    info.RankKey = rank;
    OnEnemyPlayerInfoUpdate.Raise(info);
}

void RoomDirector::TryStartGame() {
    const Room::RoomState* room = CurrentRoom();
    // Needs a full room that is not marked yet: with MaxPlayers 2, one player waits and the second
    // one's arrival starts the game.
    if (room == nullptr || room->PlayerCount() != room->MaxPlayers || RoomPropertyIsTrue(RoomProperty::GameStarted)) return;
    // Both clients run the trigger, each for its own start; one of them marks the room, or the room
    // would be marked twice. The local copy follows at once, so a second trigger does not start it again.
    if (IsMasterClient()) SetRoomProperty(RoomProperty::GameStarted, true);
    const_cast<Room::RoomState*>(room)->CustomProperties[ToName(RoomProperty::GameStarted)] = true;
    OnStartGame.Raise();
    // Saved only from this point on, so a drop while still waiting for an opponent leaves no
    // battle to rejoin.
    SaveReconnectData();
}

void RoomDirector::OnPlayerEnteredRoom(const Room::RoomPlayer& player) {
    // The battle is already running, so this is a returning player; the start must not be
    // triggered again.
    if (RoomPropertyIsTrue(RoomProperty::BattleStarted)) {
        Logger::LogRoom(fmt::format("Player returned in battle {} / {} ({})", player.NickName, player.UserId, player.UserId));
        return;
    }
    TryUpdateEnemyInfo();
    TryStartGame();
}

void RoomDirector::ConfirmPlayerIsReady() {
    SetLocalPlayerProperty(PlayerProperty::SceneLoaded, true);
    // OnPlayerLeftRoom measures from this moment how much of the waiting time is already used up.
    battleSceneLoadedTime = loop_.LocalNow();
    Room::RoomPlayer enemy;
    // Sets a limit on the wait for an opponent who is connected but may be slow to load: when the
    // delay ends, the battle starts even if the ready count never fills.
    if (TryGetEnemyPlayer(enemy) && PlayerPropertyIsTrue(enemy.ActorNumber, PlayerProperty::IsConnected))
        StartBattleAfterDelay(delayBeforeBattleStartWithoutOpponent).Forget();
}

void RoomDirector::OnPlayerPropertiesUpdate(const Room::RoomPlayer& player, const Room::Properties& changed) {
    Logger::LogRoom(player.NickName + " : " + PropsText(changed));
    // Only the master counts, so the two clients do not both write the ready count.
    if (!IsMasterClient()) return;
    bool loaded = false;
    // Reacts only to a change that sets SceneLoaded to true; other property changes leave the
    // count alone.
    if (!Get(changed, ToName(PlayerProperty::SceneLoaded), loaded) || !loaded) return;
    int32_t ready = 0;
    if (!TryGetRoomProperty(RoomProperty::ReadyPlayersCount, ready)) {
        Logger::LogRoomError(fmt::format("Room have wrong properties setup, don't have {{{}}}!", "RoomProperty.ReadyPlayersCount"));
        return;
    }
    // Counted afresh from the players' properties rather than raised by one, so a repeated
    // SceneLoaded update from the same player can't count twice.
    int32_t count = 0;
    for (int32_t actor = 1; actor <= CurrentRoom()->MaxPlayers; ++actor)
        if (PlayerPropertyIsTrue(actor, PlayerProperty::SceneLoaded)) ++count;
    SetRoomProperty(RoomProperty::ReadyPlayersCount, count);
}

void RoomDirector::OnRoomPropertiesUpdate(const Room::Properties& changed) {
    Logger::LogRoom("Update room property " + PropsText(changed));
    int32_t ready = 0;
    // The order of the tests protects the last one: TryGetRoomProperty succeeds only inside a
    // room, so CurrentRoom() is not null when MaxPlayers is read.
    if (RoomPropertyIsEmptyOrFalse(RoomProperty::BattleStarted) && TryGetRoomProperty(RoomProperty::ReadyPlayersCount, ready) &&
        ready == CurrentRoom()->MaxPlayers)
        StartBattle();
}

void RoomDirector::StartBattle() {
    // Reached both from the full ready count and from a finished delay. The property is written
    // only while still unset or false; the event is raised either way.
    if (RoomPropertyIsEmptyOrFalse(RoomProperty::BattleStarted)) SetRoomProperty(RoomProperty::BattleStarted, true);
    OnStartBattle.Raise();
}

Tasks::Task<void> RoomDirector::StartBattleAfterDelay(std::chrono::nanoseconds delay) {
    // The coroutine keeps its own share of the flag, so it can still read it after the director is
    // destroyed.
    std::shared_ptr<bool> alive = alive_;
    co_await loop_.Delay(delay, Tasks::DelayType::UnscaledDeltaTime);
    // The player may have left the room during the wait, and then there is no battle to start.
    if (!*alive || !InRoom()) co_return;
    StartBattle();
}

void RoomDirector::OnPlayerLeftRoom(const Room::RoomPlayer& player) {
    if (!RoomPropertyIsTrue(RoomProperty::BattleStarted)) {
        bool loaded = false;
        // Before the battle starts, a departure matters only if our own scene is loaded, because
        // battleSceneLoadedTime is set at that point.
        if (Get(LocalPlayerProperties(), ToName(PlayerProperty::SceneLoaded), loaded) && loaded) {
            // One tick is 100 ns. If the delay were 10 s and 4 s had passed, that is 40,000,000
            // ticks or 4,000,000,000 ns, and 6 s remain. Once the delay is used up the rest would
            // be negative, so it is held at 0 and the battle starts without further waiting.
            const int64_t passed = (loop_.LocalNow() - battleSceneLoadedTime).Ticks() * 100;
            const auto rest = std::chrono::nanoseconds(delayBeforeBattleStartWithoutOpponent) - std::chrono::nanoseconds(passed);
            StartBattleAfterDelay(rest.count() > 0 ? rest : std::chrono::nanoseconds(0)).Forget();
        }
    }
    // The player who left can't report it, so a remaining client clears the flag;
    // ProceedPlayerReconnect sets it again on return.
    SetPlayerProperty(player.ActorNumber, PlayerProperty::IsConnected, false);
    Logger::LogRoom(fmt::format("Player {} ({}) left room.", player.NickName, player.ActorNumber));
}

// ---- private rooms ------------------------------------------------------------------------------

Tasks::Task<void> RoomDirector::JoinOrCreatePrivateRoom(std::string roomName, Systems::BattleMode battleMode,
                                                        std::string battleLocationCode, GameType gameType,
                                                        Guid battleRequestGuid) {
    CurrentBattleMode = battleMode;
    DesiredBattleLocationCode = battleLocationCode;
    CurrentGameType = gameType;
    CurrentBattleRequestGuid = battleRequestGuid;
    // Must be set before connecting, or OnConnectedToMaster would start a random search instead of
    // leaving the join to this coroutine.
    ConnectionToPrivateRoom = true;
    SetupLocalPlayerInfo();
    SetLocalPlayerProperty(PlayerProperty::SceneLoaded, false);
    (void)ConnectUsingSettings(connectionSettings_);
    co_await loop_.WaitUntil([this] { return IsConnectedAndReady(); });
    OpJoinOrCreateRoom(roomName, PrivateRoomOptions());
    // Room properties belong to a joined room, so the scene code has to wait until the join is
    // complete.
    co_await loop_.WaitUntil([this] { return InRoom(); });
    SetRoomProperty(RoomProperty::SceneCode, battleLocationCode);
    co_await loop_.WaitForEndOfFrame();
}

Tasks::Task<void> RoomDirector::JoinPrivateRoom(std::string roomName, Guid battleRequestGuid) {
    // Set before connecting for the same reason as in JoinOrCreatePrivateRoom. This one only
    // joins: it creates no room and sets no scene code, which is left to the player who opened it.
    ConnectionToPrivateRoom = true;
    CurrentBattleRequestGuid = battleRequestGuid;
    SetupLocalPlayerInfo();
    SetLocalPlayerProperty(PlayerProperty::SceneLoaded, false);
    (void)ConnectUsingSettings(connectionSettings_);
    co_await loop_.WaitUntil([this] { return IsConnectedAndReady(); });
    OpJoinRoom(roomName);
    Log::EngineLog::Info("Connected! joining room: " + roomName);
}

void RoomDirector::JoinRoomWithName(const std::string& roomName) {
    // Sends the join at once without connecting first, so the client must already be connected.
    isConnectingToRoom_ = true;
    OpJoinRoom(roomName);
}

void RoomDirector::Leave() {
    Logger::LogRoom("Leave room!");
    // Leaving on purpose gives up the battle. If the record stayed, the next connection would try
    // to rejoin this room.
    ClearReconnectData();
    isReconnected_ = false;
    OpLeaveRoom();
    Disconnect();
}

// ---- reconnection -------------------------------------------------------------------------------

void RoomDirector::SaveReconnectData() {
    ReconnectData d;
    const Room::RoomState* room = CurrentRoom();
    d.Room = room ? room->Name : std::string();
    d.Region = connectionSettings_.FixedRegion;
    d.AppVersion = connectionSettings_.AppVersion;
    d.UserId = profile_.UserId();
    d.MasterServerAddress = fmt::format("{}:{}", connectionSettings_.Server, connectionSettings_.Port);
    // Stored only when there is one; OnConnectedToMaster needs it after a restart, when the
    // client's own copy is gone.
    if (!SeatSecret().empty()) d.SeatSecret = SeatSecret();
    std::string scene;
    if (TryGetRoomProperty(RoomProperty::SceneCode, scene)) d.MapCode = scene;
    d.BattleGameMode = static_cast<int32_t>(CurrentBattleMode);
    d.GameType = static_cast<int32_t>(CurrentGameType);
    d.BattleRequestGuid = CurrentBattleRequestGuid;
    // The record lasts one full battle time from now: with 180 seconds, saved at 12:00:00, it is
    // valid up to and including 12:03:00.
    d.SetTimeout(loop_.LocalNow() + Wire::TimeSpan::FromSeconds(settings_.BattleTime(CurrentBattleMode)));
    const bool valid = d.IsValid(loop_.LocalNow());
    reconnectData = d;
    prefs_.SetString(ReconnectData::PrefsKey, d.ToJson(loop_.LocalNow()));
    // Written out right away, so that the record is there after a restart.
    prefs_.Save();
    Logger::LogRoom(fmt::format("Save reconnect data, is valid: {}", valid ? "True" : "False"));
}

void RoomDirector::ClearReconnectData() {
    reconnectData.reset();
    prefs_.DeleteKey(ReconnectData::PrefsKey);
    prefs_.Save();
}

bool RoomDirector::HaveActiveGame() {
    // The copy in memory wins, and the preferences are read only when there is none. The expiry is
    // checked anew on each call, so the answer can turn from true to false with no other change.
    if (reconnectData) return reconnectData->IsValid(loop_.LocalNow());
    if (!prefs_.HasKey(ReconnectData::PrefsKey)) return false;
    std::string error;
    auto read = ReconnectData::FromJson(prefs_.GetString(ReconnectData::PrefsKey), error);
    if (!read) {
        Log::EngineLog::Error("reconnection data do not read: " + error);
        // Nothing is kept in memory after a failed read, so the next call reads the text again.
        return false;
    }
    // An expired record is kept too; only the return value tells whether it still counts.
    reconnectData = std::move(read);
    return reconnectData->IsValid(loop_.LocalNow());
}

bool RoomDirector::TryHardReconnect() {
    // Drops the copy in memory so that HaveActiveGame goes by what is stored in the preferences.
    reconnectData.reset();
    if (!HaveActiveGame()) return false;
    TryHardRestore();
    return true;
}

void RoomDirector::TryHardRestore() {
    Logger::LogRoom("Trying hard restore");
    // Requires reconnectData to be set. Working on a copy keeps the values intact if the record is
    // cleared while connecting.
    const ReconnectData d = *reconnectData;
    const auto mode = static_cast<Systems::BattleMode>(d.BattleGameMode);
    // The saved user id goes in before the connection is made, so the client returns under the id
    // it had in the battle.
    if (d.UserId) SetAuthUserId(*d.UserId);
    // Connects as for a new battle; the actual rejoin is sent by OnConnectedToMaster when it finds
    // the record valid. A mode without matchmaking settings gets the defaults.
    ConnectToRoom(mode, d.MapCode.value_or(""), settings_.Matchmaking(mode).value_or(MatchmakingSettings{}),
                  static_cast<GameType>(d.GameType), d.BattleRequestGuid);
}

void RoomDirector::RestoreStateAfterFailedReconnection() {
    Logger::LogRoom("RestoreStateAfterFailedReconnection");
    // Cleared first, so that the next connection searches for a new room instead of trying the
    // lost one again.
    ClearReconnectData();
    isReconnected_ = false;
    Disconnect();
}

void RoomDirector::ProceedPlayerReconnect() {
    Logger::LogRoom("Player " + NickName() + " returned in game!");
    SetLocalPlayerProperty(PlayerProperty::IsConnected, true);
    // After a drop the battle scene may still be loaded, and the player counts as ready at once.
    // After a restart it is not, and ConfirmPlayerIsReady sets the property later.
    SetLocalPlayerProperty(PlayerProperty::SceneLoaded, scenes_.IsBattleSceneLoaded());
    isReconnected_ = true;
    OnReconnect.Raise();
}

// Tries three ways in turn, from going straight back into the room to a completely new connection,
// and stops at the first that returns true. A way that leads through OnConnectedToMaster rejoins
// there if the record is still valid.
bool RoomDirector::TrySoftRecover() {
    if (ReconnectAndRejoin()) return true;
    Logger::LogRoom("ReconnectAndRejoin failed, trying Reconnect");
    if (ReconnectToMaster()) return true;
    Logger::LogRoom("Reconnect failed, trying ConnectUsingSettings");
    if (ConnectUsingSettings(connectionSettings_)) return true;
    Logger::LogRoom("ConnectUsingSettings failed");
    return false;
}

void RoomDirector::OnDisconnected(Room::DisconnectCause cause) {
    using Room::DisconnectCause;
    // The client closed the connection itself, as Leave does, so no recovery is tried.
    if (cause == DisconnectCause::DisconnectByClientLogic) {
        OnDisconnectByClientLogic.Raise();
        return;
    }
    OnDisconnect.Raise();
    Logger::LogRoom(fmt::format("Disconnected : {}", Room::DisconnectCauseName(cause)));
    // Dropped connections and server-side closes get the soft recovery. Any other cause goes
    // straight to the hard restore below.
    const bool soft = cause == DisconnectCause::Exception || cause == DisconnectCause::ServerTimeout ||
                      cause == DisconnectCause::ClientTimeout || cause == DisconnectCause::DisconnectByServerLogic ||
                      cause == DisconnectCause::DisconnectByServerReasonUnknown;
    if (soft && TrySoftRecover()) {
        Logger::LogRoom("Soft recovered after disconnect!");
        return;
    }
    // TryHardRestore reads the record without checking that it exists, so this test has to stay.
    // With no record the client remains disconnected.
    if (reconnectData) TryHardRestore();
}

}  // namespace Halvrek::Client
