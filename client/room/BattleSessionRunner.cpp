/*
 * Owns at most one simulation session and starts it in one of two shapes: two players with a
 * transport made for the room, or one player without a transport. A start first tears down
 * whatever ran before, and the start count rises only on success. A checksum callback set at that
 * point records the battle's end, which stays readable after the session is gone.
 */
#include "client/room/BattleSessionRunner.h"

#include "client/shell/util/Logger.h"
#include "platform/room/RoomClient.h"
#include "platform/room/RoomCommandTransport.h"
#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/SimulationConfig.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/setup/BattleSession.h"

namespace Halvrek::Client {

BattleSessionRunner::BattleSessionRunner(std::shared_ptr<const SimKit::AssetDatabase> assets,
                                         SimKit::SessionSettings pvpSettings)
    : assets_(std::move(assets)), pvpSettings_(std::move(pvpSettings)) {}

BattleSessionRunner::~BattleSessionRunner() = default;

bool BattleSessionRunner::StartMultiplayer(const std::vector<uint8_t>& runtimeConfig, Room::RoomClient& room) {
    Shutdown();
    // The simulation has two player slots, so a client that is actor 3 in the room is refused
    // before a transport is made.
    if (!room.InRoom() || room.LocalActorNumber() < 1 || room.LocalActorNumber() > 2) return false;
    transport_ = std::make_unique<Room::RoomCommandTransport>(room);
    SimKit::SessionSettings settings = pvpSettings_;
    settings.LocalPlayers = {transport_->LocalSlot()};
    settings.Transport = transport_.get();
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 2;
    session_ = SimKit::SimulationSession::Start(Systems::BattleSession::CreateGame(runtimeConfig, assets_, sim), settings);
    if (session_ == nullptr) {
        transport_.reset();
        return false;
    }
    ++starts_;
    WatchBattleEnd();
    return true;
}

bool BattleSessionRunner::StartAgainstComputer(const std::vector<uint8_t>& runtimeConfig) {
    Shutdown();
    SimKit::SessionSettings settings = pvpSettings_;
    settings.LocalPlayers = {0};
    settings.Transport = nullptr;
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 1;
    session_ = SimKit::SimulationSession::Start(Systems::BattleSession::CreateGame(runtimeConfig, assets_, sim), settings);
    if (session_ == nullptr) return false;
    ++starts_;
    WatchBattleEnd();
    return true;
}

void BattleSessionRunner::Step() {
    if (session_ == nullptr) return;
    if (transport_ != nullptr) {
        const int32_t slot = transport_->LocalSlot();
        for (const auto& bytes : transport_->TakeOwnHistory()) session_->ResumeLocalInput(slot, bytes);
    }
    session_->Step();
}

void BattleSessionRunner::WatchBattleEnd() {
    // A checksum is made right after its tick is verified, so the session's verified frame is that tick's.
    SimKit::SimulationSession* session = session_.get();
    const int32_t start = starts_;
    session->SetChecksumCallback([this, session, start](int32_t tick, uint64_t checksum) {
        // Keeps the first ended tick of a session: in session 2 an end recorded by session 1 is
        // replaced, while one recorded by session 2 makes later checksums return here.
        if (lastEnd_ && lastEnd_->session == start) return;
        if (Systems::Globals(session->VerifiedFrame()).BattleController.State == Systems::BattleState::Ended)
            lastEnd_ = BattleEnd{tick, checksum, start};
    });
}

void BattleSessionRunner::Shutdown() {
    // The session was given a raw pointer to the transport, so it has to go first. The member
    // order in the class gives the destructor the same sequence.
    session_.reset();
    transport_.reset();
}

}  // namespace Halvrek::Client
