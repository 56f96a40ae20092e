/*
 * Declares one object that is both the room client receiving the connection's callbacks and the
 * director the rest of the client calls. Requests such as ConnectToRoom or Leave go in through
 * public methods. Results come back through the protected overrides, driven by Tick, and reach the
 * outside through the RoomEvent and ServiceEvent members. The battle described by the public
 * Current and Desired fields, the connection flags and the held reconnect record are shared state,
 * so a change to one method has to be checked against the callbacks that may run later.
 */
#pragma once
// The client's battle-room client: matchmaking by trophies in a filtered lobby, private rooms by
// name, the local profile as player properties and the opponent's read back, the start handshake of a
// two-player battle through room and player properties, and the reconnection record of a running
// battle with the recovery from drops. Room callbacks arrive only inside Tick.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/room/Guid.h"
#include "client/room/ReconnectData.h"
#include "client/room/RoomServices.h"
#include "client/shell/startup/StartSceneServices.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/room/RoomClient.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client {

class RoomDirector : public Room::RoomClient, public IRoomDirector {
public:
    static constexpr const char* LobbyName = "SqlLobby";
    static constexpr const char* RelayPlugin = "LockstepRelay";
    // StartBattleAfterDelay takes nanoseconds. This value converts to them implicitly and without
    // loss, 5 s becoming 5,000,000,000 ns.
    static constexpr std::chrono::seconds delayBeforeBattleStartWithoutOpponent{5};

    RoomDirector(Tasks::FrameLoop& loop, Signals::SignalHub& signals, Prefs::PrefsStore& prefs,
                 IRoomPlayerProfile& profile, IBattleSettingsSource& settings, IBattleScenes& scenes,
                 Room::AppSettings connectionSettings);
    ~RoomDirector() override;

    void Initialize();
    void UpdateNickName();
    // Service is inherited. The overrides below wait for this call, so it has to keep being made
    // while connecting and while waiting for an opponent, not only during a battle.
    void Tick() { Service(); }

    void ConnectToRoom(Systems::BattleMode battleMode, std::string battleLocationCode,
                       MatchmakingSettings matchmakingSettings, GameType gameType, Guid battleRequestGuid);
    // The strings are taken by value because a task may suspend: a reference parameter could
    // outlive the caller's string by the time the task resumes. JoinRoomWithName is an ordinary
    // call and can take a reference.
    Tasks::Task<void> JoinOrCreatePrivateRoom(std::string roomName, Systems::BattleMode battleMode,
                                              std::string battleLocationCode, GameType gameType, Guid battleRequestGuid);
    Tasks::Task<void> JoinPrivateRoom(std::string roomName, Guid battleRequestGuid);
    void JoinRoomWithName(const std::string& roomName);
    void Leave();
    [[nodiscard]] bool CanDisconnect() const;
    void ConfirmPlayerIsReady();
    // Only stores the guid locally; no room or player property is written here.
    void UpdatePropertiesOnStartFakeBattle(Guid battleGuid) { CurrentBattleRequestGuid = battleGuid; }
    [[nodiscard]] std::string GetCurrentRoomNameUID() const;
    // Raises no event in this body; it only hands over to the inherited Disconnect.
    void DisconnectByClientLogic() { Disconnect(); }

    // The type of the result variable picks the overload, and since it binds by reference the
    // variable must be exactly bool, int32_t or std::string. Check the returned flag before using
    // the result.
    [[nodiscard]] bool TryGetRoomProperty(RoomProperty property, bool& result) const;
    [[nodiscard]] bool TryGetRoomProperty(RoomProperty property, int32_t& result) const;
    [[nodiscard]] bool TryGetRoomProperty(RoomProperty property, std::string& result) const;
    [[nodiscard]] bool TryGetEnemyPlayer(Room::RoomPlayer& enemyPlayer) const;

    // Reconnection.
    [[nodiscard]] bool HaveActiveGame() override;
    bool TryHardReconnect() override;
    void RestoreStateAfterFailedReconnection();
    // Shares its whole cleanup with the failed reconnection, so a change there also changes what a
    // game restart does.
    void RestoreStateAfterRestartGame() { RestoreStateAfterFailedReconnection(); }
    // Refers to the live member, not a snapshot, and is empty while no record is held. Copy it if
    // it must survive a later save or clear.
    [[nodiscard]] const std::optional<ReconnectData>& HeldReconnectData() const { return reconnectData; }
    ServiceEvent& OnJoinedRoomEvent() override { return onJoinedRoomEvent_; }
    ServiceEvent& OnJoinRoomFailedEvent() override { return onJoinRoomFailedEvent_; }

    [[nodiscard]] bool IsReconnected() const { return isReconnected_; }
    [[nodiscard]] bool IsConnectingToRoom() const { return isConnectingToRoom_; }

    Systems::BattleMode CurrentBattleMode = Systems::BattleMode::FlagCapture;
    std::string DesiredBattleLocationCode;
    // None is not a PvP type, so IsBattleWithBot answers true for this starting value.
    GameType CurrentGameType = GameType::None;
    Guid CurrentBattleRequestGuid;

    // The info is passed by reference and should be copied by a handler that keeps it. Raise walks
    // a copy of the handler list, so a handler removed during a raise still gets that call, and
    // one added during it waits for the next.
    RoomEvent<const PlayerRoomInfo&> OnEnemyPlayerInfoUpdate;
    RoomEvent<> OnStartGame;
    RoomEvent<> OnStartBattle;
    RoomEvent<> OnDisconnect;
    RoomEvent<> OnDisconnectByClientLogic;
    RoomEvent<> OnReconnect;

protected:
    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(Room::DisconnectCause cause) override;
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(int32_t code, const std::string& message) override;
    void OnJoinRandomFailed(int32_t code, const std::string& message) override;
    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const Room::RoomPlayer& player) override;
    void OnPlayerLeftRoom(const Room::RoomPlayer& player) override;
    void OnRoomPropertiesUpdate(const Room::Properties& changed) override;
    void OnPlayerPropertiesUpdate(const Room::RoomPlayer& player, const Room::Properties& changed) override;
    void OnMasterClientSwitched(const Room::RoomPlayer& master) override;

private:
    void SetupLocalPlayerInfo();
    void SetLocalPlayerProperty(PlayerProperty p, Room::PropertyValue v);
    void SetRoomProperty(RoomProperty p, Room::PropertyValue v);
    void SetPlayerProperty(int32_t actor, PlayerProperty p, Room::PropertyValue v);
    [[nodiscard]] bool RoomPropertyIsTrue(RoomProperty p) const;
    [[nodiscard]] bool RoomPropertyIsEmptyOrFalse(RoomProperty p) const;
    [[nodiscard]] bool PlayerPropertyIsTrue(int32_t actor, PlayerProperty p) const;
    void TryUpdateEnemyInfo();
    void TryStartGame();
    void StartBattle();
    Tasks::Task<void> StartBattleAfterDelay(std::chrono::nanoseconds delay);
    [[nodiscard]] std::string JoinFilter();
    [[nodiscard]] Room::RoomOptions MatchmakingRoomOptions();
    [[nodiscard]] Room::RoomOptions PrivateRoomOptions() const;
    void SaveReconnectData();
    void ClearReconnectData();
    void ProceedPlayerReconnect();
    void TryHardRestore();
    bool TrySoftRecover();

    // These references are borrowed: the objects behind them must outlive the director. The
    // connection settings below are held as its own copy.
    Tasks::FrameLoop& loop_;
    Signals::SignalHub& signals_;
    Prefs::PrefsStore& prefs_;
    IRoomPlayerProfile& profile_;
    IBattleSettingsSource& settings_;
    IBattleScenes& scenes_;
    Room::AppSettings connectionSettings_;
    Signals::SignalSubscription userIdSubscription_;

    bool isReconnected_ = false;
    bool isConnectingToRoom_ = false;
    bool ConnectionToPrivateRoom = false;
    MatchmakingSettings currentMatchmakingSettings;
    Wire::DateTime battleSceneLoadedTime;
    std::optional<ReconnectData> reconnectData;
    ServiceEvent onJoinedRoomEvent_;
    ServiceEvent onJoinRoomFailedEvent_;
    // Declared last and therefore destroyed first among the members. Being shared, the flag itself
    // can outlive the director for whoever holds a copy of the pointer.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client
