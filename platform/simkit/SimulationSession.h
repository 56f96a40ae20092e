#pragma once
// The running simulation of one participant: lockstep over player commands, with a verified frame
// (every tick whose input from every player is known) and a predicted frame that runs ahead on
// predicted input (no command) up to the local clock. Late input for a predicted tick rolls the
// prediction back to the verified frame and re-simulates. A session whose players are all local
// has every frame verified. See the "Session" section of KIT.md.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/simkit/CommandRegistry.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/PlayerData.h"
#include "platform/simkit/SessionEvent.h"
#include "platform/simkit/SessionSettings.h"
#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::SimKit {

// What the game gives every participant alike.
struct SessionGame {
    // The runtime configuration as bytes (the game's start data).
    std::vector<uint8_t> RuntimeConfig;
    // Builds the battle's context (systems, globals, assets, decoded runtime configuration) from the
    // bytes; nullptr when they do not read, and the session does not start.
    std::function<std::shared_ptr<SimulationContext>(const std::vector<uint8_t>& runtimeConfig)>
        CreateContext;
    // The command types in their fixed order.
    CommandRegistry Commands;
    // Reads a participant's runtime-player bytes (optional).
    PlayerDataReader PlayerData;
    // Called on the frame, inside the tick the data arrived with and before the systems run, for
    // every player whose data was read (player order); the game raises its signal here.
    std::function<void(Frame& frame, int32_t player)> OnPlayerDataSet;
};

struct SyncTestMismatch {
    int32_t Tick = 0;
    uint64_t Expected = 0;  // checksum of the tick as first simulated
    uint64_t Actual = 0;    // checksum after rolling back and re-simulating it
    // The first line of the two frames' dumps (Frame::Dump) that differs, "first run | re-run".
    std::string FirstDifference;
};

// A verified tick whose checksum differs between this participant and a peer.
struct PeerDesync {
    int32_t Tick = 0;
    int32_t Player = 0;  // the peer's slot
    uint64_t Local = 0;
    uint64_t Remote = 0;
};

// Counts of peer input the session refused.
struct SessionRejections {
    int32_t Messages = 0;  // whole messages dropped
    int32_t Commands = 0;  // commands dropped from otherwise good input
};

class SimulationSession {
public:
    // Log channel of the session.
    static constexpr std::string_view LogChannel = "Session";
    // Logged when a participant's runtime-player bytes do not read.
    static constexpr std::string_view PlayerDataErrorText =
        "## RuntimePlayer Deserialization Threw Exception ##";

    // A started session (frame created, systems' on-init run, input of the delay ticks sent), or
    // nullptr with a logged error when the configuration does not read or the settings are unusable.
    [[nodiscard]] static std::unique_ptr<SimulationSession> Start(SessionGame game, SessionSettings settings);
    ~SimulationSession();
    SimulationSession(const SimulationSession&) = delete;
    SimulationSession& operator=(const SimulationSession&) = delete;

    // One step of the local clock: takes what arrived, makes this participant's input for the tick
    // InputDelay ahead, advances the verified frame as far as complete input allows and brings the
    // predicted frame to the local tick.
    void Step();

    // Queues a command of a local player; each tick carries at most one per player, so further
    // commands go with the following ticks. False (nothing queued) for a slot that is not local.
    bool SendCommand(int32_t player, std::unique_ptr<SimulationCommand> command);
    bool SendCommand(std::unique_ptr<SimulationCommand> command) {
        return SendCommand(settings_.LocalPlayers.front(), std::move(command));
    }
    // Takes up input that a local player sent in an earlier session of the same battle (a rejoin):
    // it is applied as that player's input of its tick, and the local clock moves on past it so no
    // new input is made for that tick. False when the slot is not local or the bytes are refused.
    bool ResumeLocalInput(int32_t player, const std::vector<uint8_t>& bytes);
    // Queues the runtime-player bytes of a local player for its next input.
    bool SetPlayerData(int32_t player, std::vector<uint8_t> bytes);

    // The events to hand to the client, each once, in tick and raise order (see KIT.md).
    [[nodiscard]] std::vector<SessionEventPtr> TakeEvents();

    [[nodiscard]] const Frame& VerifiedFrame() const { return *verified_; }
    // The frame at the local tick; the verified frame when nothing is predicted.
    [[nodiscard]] const Frame& PredictedFrame() const { return predictedValid_ ? *predicted_ : *verified_; }
    [[nodiscard]] int32_t VerifiedTick() const { return verified_->Number(); }
    [[nodiscard]] int32_t LocalTick() const { return localTick_; }
    [[nodiscard]] int32_t PlayerCount() const { return playerCount_; }
    [[nodiscard]] const std::vector<int32_t>& LocalPlayers() const { return settings_.LocalPlayers; }
    [[nodiscard]] bool IsLocalPlayer(int32_t player) const;
    // True when the last Step could not advance the local clock (prediction limit reached).
    [[nodiscard]] bool IsStalled() const { return stalled_; }
    [[nodiscard]] const CommandRegistry& Commands() const { return game_.Commands; }
    [[nodiscard]] const SessionSettings& Settings() const { return settings_; }

    // Checksum of a verified tick still in the history.
    [[nodiscard]] std::optional<uint64_t> VerifiedChecksum(int32_t tick) const;
    // Called with every verified checksum as it is made.
    void SetChecksumCallback(std::function<void(int32_t tick, uint64_t checksum)> callback) {
        onChecksum_ = std::move(callback);
    }
    // The first tick whose re-simulation differed in the sync test.
    [[nodiscard]] const std::optional<SyncTestMismatch>& SyncTestResult() const { return syncMismatch_; }
    [[nodiscard]] const SessionRejections& Rejections() const { return rejections_; }
    // Peers send their latest verified checksum with their input; the first that differs from
    // this participant's checksum of the same tick (also logged as "desync: ...").
    [[nodiscard]] const std::optional<PeerDesync>& DesyncResult() const { return desync_; }
    [[nodiscard]] int32_t PeerChecksumsCompared() const { return peerChecksumsCompared_; }

    // The latest verified runtime-player data of a player.
    template <class T>
    [[nodiscard]] const T* GetPlayerData(int32_t player) const {
        return static_cast<const T*>(PlayerDataAt(player, VerifiedTick(), &Detail::TypeTag<T>::Tag));
    }

private:
    struct SlotInput {
        bool Received = false;
        uint32_t Flags = 0;
        std::unique_ptr<SimulationCommand> Command;
        bool HasPlayerData = false;
        bool PlayerDataRead = false;
        std::string PlayerDataError;
    };
    struct TickInput {
        std::vector<SlotInput> Players;
        int32_t ReceivedCount = 0;
    };
    struct DeliveryKey {
        SimEventKey Key;
        int32_t Ordinal = 0;  // n-th event with this key in the tick: repeats inside one tick are real
        auto operator<=>(const DeliveryKey&) const = default;
    };
    struct PendingEvent {
        DeliveryKey Key;
        SessionEventPtr Event;
    };
    class TickView;

    SimulationSession(SessionGame game, SessionSettings settings);
    bool Init(std::string& error);
    void Receive();
    void Accept(int32_t sender, const std::vector<uint8_t>& bytes, bool local);
    void MakeLocalInput(int32_t tick);
    void AdvanceVerified();
    void UpdatePredicted();
    void SimulateTick(Frame& frame, int32_t tick, bool verified, bool primary);
    void CollectEvents(int32_t tick, const std::shared_ptr<const Frame>& frame,
                       std::vector<PendingEvent>& into);
    void DiscardEvents();
    void RecordChecksum(int32_t tick, uint64_t checksum);
    void ComparePeerChecksum(int32_t tick, int32_t player, uint64_t local, uint64_t remote);
    void RunSyncTest(int32_t tick);
    [[nodiscard]] const void* PlayerDataAt(int32_t player, int32_t tick, const void* tag) const;

    SessionGame game_;
    SessionSettings settings_;
    std::shared_ptr<SimulationContext> context_;
    int32_t playerCount_ = 0;
    int32_t entityCapacity_ = 0;
    std::shared_ptr<Frame> verified_;
    // The verified frame last left to events the client held; once they are gone it takes the next
    // copy, so a client that keeps a step's events copies into memory it already has.
    std::shared_ptr<Frame> released_;
    std::unique_ptr<Frame> predicted_;
    bool predictedValid_ = false;
    bool predictedDirty_ = true;
    int32_t predictedTick_ = 0;
    int32_t localTick_ = 0;
    bool stalled_ = false;

    std::map<int32_t, TickInput> inputs_;
    // Per player: (tick, decoded data), ascending by tick.
    std::vector<std::vector<std::pair<int32_t, std::shared_ptr<const void>>>> playerData_;
    std::vector<std::deque<std::unique_ptr<SimulationCommand>>> commandQueue_;
    std::vector<std::optional<std::vector<uint8_t>>> pendingPlayerData_;
    std::vector<TransportMessage> received_;

    std::shared_ptr<SimEventList> events_;
    std::vector<PendingEvent> pendingVerified_;
    std::vector<PendingEvent> pendingPredicted_;
    std::map<DeliveryKey, bool> delivered_;  // predicted events already handed out, by key

    std::deque<std::pair<int32_t, uint64_t>> checksums_;
    std::function<void(int32_t, uint64_t)> onChecksum_;
    std::deque<std::pair<int32_t, Frame>> syncFrames_;
    // The frame the last sync test re-simulated on: the next tick's copy goes into its buffers.
    std::optional<Frame> syncSpare_;
    std::optional<SyncTestMismatch> syncMismatch_;
    int32_t lastSentChecksumTick_ = 0;
    std::map<int32_t, std::vector<std::pair<int32_t, uint64_t>>>
        peerChecksums_;  // tick -> (player, checksum)
    std::optional<PeerDesync> desync_;
    int32_t peerChecksumsCompared_ = 0;
    SessionRejections rejections_;
};

}  // namespace Halvrek::SimKit
