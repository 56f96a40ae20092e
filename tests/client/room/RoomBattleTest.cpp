// Two clients matched through a real room server: the same battle on both, the fall-back to the
// computer opponent, and a dropped client that rejoins and restores its battle.
#include <chrono>
#include <functional>
#include <thread>

#include "BattleScript.h"
#include "RoomTestKit.h"
#include "platform/log/EngineLog.h"
#include "platform/room/RoomServer.h"
#include "platform/simkit/BitBuffer.h"
#include "server/MetaServer.h"
#include "sim/setup/BattleSession.h"

namespace Halvrek::Client::Testing {
namespace {

using namespace std::chrono_literals;

void SendCopy(SimKit::SimulationSession& session, int32_t player, const SimKit::SimulationCommand& command) {
    SimKit::BitBuffer bytes = SimKit::BitBuffer::ForWriting();
    const_cast<SimKit::SimulationCommand&>(command).Serialize(bytes);
    auto copy = session.Commands().Create(session.Commands().IdOf(command));
    SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(bytes.ToArray());
    copy->Serialize(in);
    session.SendCommand(player, std::move(copy));
}

std::vector<uint8_t> PlayerBytes(int32_t slot) {
    Systems::RuntimePlayer player = App::DefaultBattle::Player(slot);
    return *Systems::RuntimePlayer::ToByteArray(player);
}

class RoomBattle : public ::testing::Test {
protected:
    World world;
    Room::RoomServer server;
    std::string scriptError;
    App::Script script = *App::BattleScript::Parse(App::BattleScript::DefaultText, scriptError);

    // One frame: room traffic, then every running session one step with its player's script input.
    void Pump(std::vector<ClientStack*> clients, double dt = 0.1) {
        for (ClientStack* c : clients) c->room->Tick();
        for (ClientStack* c : clients) {
            SimKit::SimulationSession* s = c->runner->Session();
            if (s == nullptr) continue;
            const int32_t slot = s->LocalPlayers().front();
            if (c->runner->StartCount() == 1 && c->dataSentForStart == 0) {
                c->dataSentForStart = 1;
                s->SetPlayerData(slot, PlayerBytes(slot));
            }
            const int32_t next = s->LocalTick() + 1;
            for (const App::ScriptLine& line : script.Lines)
                if (line.Player == slot && line.Command && line.Tick == next) SendCopy(*s, slot, *line.Command);
            c->runner->Step();
        }
        world.Frame(dt);
        std::this_thread::sleep_for(200us);
    }

    bool PumpUntil(std::vector<ClientStack*> clients, const std::function<bool()>& done, double dt = 0.1,
                   std::chrono::seconds limit = 20s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            Pump(clients, dt);
        }
        return done();
    }

    // The name of the room a client is in; a client in none fails the test with a message instead of
    // crashing the test program.
    static std::string RoomName(const ClientStack& c) {
        const auto* room = c.room->CurrentRoom();
        if (room == nullptr) {
            ADD_FAILURE() << "the client is in no room";
            return "(no room)";
        }
        return room->Name;
    }
    static int32_t PlayerCount(const ClientStack& c) {
        const auto* room = c.room->CurrentRoom();
        return room == nullptr ? -1 : room->PlayerCount();
    }

    // Both clients search, meet, load the scene and start their sessions.
    void StartMatchedBattle(ClientStack& a, ClientStack& b) {
        a.game->FindPVPFromCached();
        ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.room->InRoom(); }, 0.01));
        b.profile.trophies = 120;
        b.game->FindPVPFromCached();
        ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.scenes.battleLoaded && b.scenes.battleLoaded; }, 0.1));
        EXPECT_EQ(RoomName(a), RoomName(b));
        a.game->ConfirmPlayerIsReady();
        b.game->ConfirmPlayerIsReady();
        ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.runner->IsRunning() && b.runner->IsRunning(); }, 0.01));
    }

    // The same battle played in one process with both players local: what the room battle must equal.
    std::optional<uint64_t> ReferenceChecksum(const Systems::RuntimeConfig& config, int32_t tick) {
        SimKit::SessionSettings settings;
        settings.LocalPlayers = {0, 1};
        settings.InputDelay = 2;
        SimKit::SimulationConfig sim;
        sim.PlayerCount = 2;
        std::string error;
        auto s = SimKit::SimulationSession::Start(
            Systems::BattleSession::CreateGame(*Systems::RuntimeConfig::ToByteArray(config), App::DefaultBattle::Assets(error), sim),
            settings);
        if (!s) return std::nullopt;
        s->SetPlayerData(0, PlayerBytes(0));
        s->SetPlayerData(1, PlayerBytes(1));
        while (s->VerifiedTick() < tick) {
            const int32_t next = s->LocalTick() + 1;
            for (const App::ScriptLine& line : script.Lines)
                if (line.Command && line.Tick == next) SendCopy(*s, line.Player, *line.Command);
            s->Step();
        }
        return s->VerifiedChecksum(tick);
    }
};

TEST_F(RoomBattle, MatchedClientsPlayTheSameBattleAsOneProcessWould) {
    ClientStack a(world, server.Port(), "user-a", "a.db");
    ClientStack b(world, server.Port(), "user-b", "b.db");
    std::vector<PlayerRoomInfo> shownToA;
    a.game->OnEnemyPlayerInfoUpdated.Add([&](const PlayerRoomInfo& info) { shownToA.push_back(info); });
    Log::ScopedLogCapture log;
    StartMatchedBattle(a, b);
    ASSERT_FALSE(HasFailure());
    // Each client started once, and the room was marked started once: both clients saw that one change.
    size_t marks = 0;
    for (const auto& entry : log.Entries())
        marks += entry.text.find("Update room property GameStarted") != std::string::npos ? 1 : 0;
    EXPECT_EQ(marks, 2u);
    EXPECT_EQ(a.scenes.loads.size(), 1u);
    EXPECT_EQ(b.scenes.loads.size(), 1u);

    // Both started from the room's one seed; the opponent's profile came from its player properties.
    const Systems::RuntimeConfig config = a.game->GenerateRuntimeConfig();
    EXPECT_EQ(config.Seed, b.game->GenerateRuntimeConfig().Seed);
    ASSERT_FALSE(shownToA.empty());
    EXPECT_EQ(shownToA.back().UserId, "user-b");
    EXPECT_EQ(shownToA.back().Rating, 120);
    EXPECT_FLOAT_EQ(shownToA.back().ArmyCostAvg, 3.75f);
    EXPECT_EQ(a.game->CurrentGameType, GameType::Multiplayer);
    EXPECT_FALSE(a.room->CanDisconnect());
    EXPECT_EQ(a.runner->Session()->LocalPlayers().front(), 0);
    EXPECT_EQ(b.runner->Session()->LocalPlayers().front(), 1);

    constexpr int32_t target = 240;
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
        return a.runner->Session()->VerifiedTick() >= target && b.runner->Session()->VerifiedTick() >= target;
    }, 0.01));
    const auto sumA = a.runner->Session()->VerifiedChecksum(target);
    const auto sumB = b.runner->Session()->VerifiedChecksum(target);
    ASSERT_TRUE(sumA && sumB);
    EXPECT_EQ(*sumA, *sumB);
    EXPECT_FALSE(a.runner->Session()->DesyncResult().has_value());
    EXPECT_GT(a.runner->Session()->PeerChecksumsCompared(), 0);
    EXPECT_EQ(ReferenceChecksum(config, target), sumA);
    // The 9-11 s fall-back woke during the battle and found the game started.
    EXPECT_EQ(a.game->CurrentGameType, GameType::Multiplayer);
    EXPECT_EQ(a.runner->StartCount(), 1);
}

TEST_F(RoomBattle, DroppedClientRejoinsAndRestoresItsBattle) {
    ClientStack a(world, server.Port(), "user-a", "a.db");
    ClientStack b(world, server.Port(), "user-b", "b.db");
    int reconnects = 0;
    b.room->OnReconnect.Add([&] { ++reconnects; });
    std::vector<bool> links;  // the battle's link as the HUD and the analytics hear of it
    auto sub = world.signals.Subscribe<ChangeConnectionStateSignal>(
        std::function<void(const ChangeConnectionStateSignal&)>([&](const ChangeConnectionStateSignal& s) { links.push_back(s.Connected); }));
    StartMatchedBattle(a, b);
    ASSERT_FALSE(HasFailure());
    const Systems::RuntimeConfig config = a.game->GenerateRuntimeConfig();
    ASSERT_TRUE(b.room->HeldReconnectData().has_value());
    EXPECT_EQ(b.room->HeldReconnectData()->Room, RoomName(b));

    // Past the commands of tick 50, the link drops as a time-out would.
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.runner->Session()->VerifiedTick() >= 100; }, 0.01));
    b.room->DropConnection(Room::DisconnectCause::ClientTimeout);
    EXPECT_TRUE(b.runner->IsRunning());  // the drop is reported inside the next tick
    b.room->Tick();
    EXPECT_FALSE(b.runner->IsRunning());  // shut down on the drop
    EXPECT_EQ(links, std::vector<bool>{false});

    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return reconnects == 1 && b.runner->IsRunning(); }, 0.01));
    EXPECT_TRUE(b.room->IsReconnected());
    EXPECT_EQ(b.runner->StartCount(), 2);
    EXPECT_EQ(links, (std::vector<bool>{false, true}));

    constexpr int32_t target = 240;
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
        return a.runner->Session()->VerifiedTick() >= target && b.runner->Session()->VerifiedTick() >= target;
    }, 0.01));
    const auto sumA = a.runner->Session()->VerifiedChecksum(target);
    const auto sumB = b.runner->Session()->VerifiedChecksum(target);
    ASSERT_TRUE(sumA && sumB);
    EXPECT_EQ(*sumA, *sumB);
    EXPECT_EQ(ReferenceChecksum(config, target), sumA);
    EXPECT_FALSE(b.runner->Session()->DesyncResult().has_value());

    // The normal end of the battle drops the record.
    b.game->FinishGame();
    EXPECT_FALSE(b.room->HaveActiveGame());
    EXPECT_FALSE(b.prefs->HasKey(ReconnectData::PrefsKey));
}

TEST_F(RoomBattle, ARestartedClientRejoinsWithItsSavedSeatSecretWhileAnImpostorIsRefused) {
    ClientStack a(world, server.Port(), "user-a", "a.db");
    auto b = std::make_unique<ClientStack>(world, server.Port(), "user-b", "b.db");
    StartMatchedBattle(a, *b);
    ASSERT_FALSE(HasFailure());
    const Systems::RuntimeConfig config = a.game->GenerateRuntimeConfig();
    ASSERT_TRUE(PumpUntil({&a, b.get()}, [&] {
        return a.runner->Session()->VerifiedTick() >= 60 && b->runner->Session()->VerifiedTick() >= 60;
    }, 0.01));
    EXPECT_EQ(a.runner->Session()->VerifiedChecksum(60), b->runner->Session()->VerifiedChecksum(60));
    EXPECT_EQ(ReferenceChecksum(config, 60), a.runner->Session()->VerifiedChecksum(60));
    const std::string roomName = RoomName(a);
    const int32_t seat = b->room->LocalActorNumber();
    const auto seatIsActive = [&] {
        const auto* room = a.room->CurrentRoom();
        const Room::RoomPlayer* p = room == nullptr ? nullptr : room->GetPlayer(seat);
        return p != nullptr && !p->IsInactive;
    };
    ASSERT_TRUE(b->room->HeldReconnectData().has_value());
    ASSERT_TRUE(b->room->HeldReconnectData()->SeatSecret.has_value());
    EXPECT_EQ(b->room->HeldReconnectData()->SeatSecret, b->room->SeatSecret());

    // Another device saying it is "user-b", with the saved record but a wrong secret or none.
    for (const std::optional<std::string>& forged : {std::optional<std::string>{}, std::optional<std::string>{"0123abcd"}}) {
        ClientStack impostor(world, server.Port(), "user-b", "impostor.db");
        ReconnectData d = *b->room->HeldReconnectData();
        d.SeatSecret = forged;
        impostor.prefs->SetString(ReconnectData::PrefsKey, d.ToJson(world.loop.LocalNow()));
        int failed = 0;
        impostor.room->OnJoinRoomFailedEvent().Add([&] { ++failed; });
        ASSERT_TRUE(impostor.room->TryHardReconnect());
        ASSERT_TRUE(PumpUntil({&a, b.get(), &impostor}, [&] { return failed >= 1 && !impostor.room->IsConnected(); }, 0.01));
        EXPECT_FALSE(impostor.room->InRoom());
        EXPECT_TRUE(b->room->InRoom());
        EXPECT_EQ(PlayerCount(a), 2);
        EXPECT_TRUE(seatIsActive()) << "the seat's player was not dropped";
    }

    // The player's own application restarts: only its saved preferences are left, and they carry the secret.
    b.reset();
    ASSERT_TRUE(PumpUntil({&a}, [&] { return !seatIsActive(); }, 0.01));
    ClientStack back(world, server.Port(), "user-b", "b.db");
    back.scenes.battleLoaded = true;
    ASSERT_TRUE(back.room->TryHardReconnect());
    ASSERT_TRUE(PumpUntil({&a, &back}, [&] { return back.room->InRoom(); }, 0.01));
    EXPECT_EQ(RoomName(back), roomName);
    EXPECT_EQ(back.room->LocalActorNumber(), seat);
    ASSERT_TRUE(PumpUntil({&a, &back}, seatIsActive, 0.01));
}

// The room service of the local server (the one `halvrek server` runs): matched by trophies through the
// room director, both clients play one battle to the checksum of the same battle played in one process.
TEST_F(RoomBattle, TwoClientsMatchedThroughTheLocalServerPlayOneBattle) {
    Halvrek::Server::MetaServerOptions options;
    options.dataFile = world.dir / "server.db";
    Halvrek::Server::MetaServer local(options);
    ASSERT_NE(local.RoomPort(), 0);
    ClientStack a(world, local.RoomPort(), "user-a", "local-a.db");
    ClientStack b(world, local.RoomPort(), "user-b", "local-b.db");
    StartMatchedBattle(a, b);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(a.game->CurrentGameType, GameType::Multiplayer);
    const Systems::RuntimeConfig config = a.game->GenerateRuntimeConfig();
    EXPECT_EQ(config.Seed, b.game->GenerateRuntimeConfig().Seed);

    constexpr int32_t target = 240;
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
        return a.runner->Session()->VerifiedTick() >= target && b.runner->Session()->VerifiedTick() >= target;
    }, 0.01));
    const auto sumA = a.runner->Session()->VerifiedChecksum(target);
    ASSERT_TRUE(sumA.has_value());
    EXPECT_EQ(b.runner->Session()->VerifiedChecksum(target), sumA);
    EXPECT_GT(a.runner->Session()->PeerChecksumsCompared(), 0);
    EXPECT_FALSE(a.runner->Session()->DesyncResult().has_value());
    const auto reference = ReferenceChecksum(config, target);
    EXPECT_EQ(reference, sumA);
    EXPECT_EQ(ReferenceChecksum(config, target), reference);  // a rerun gives the same
}

TEST_F(RoomBattle, UnfilledSearchFallsBackToTheComputerAfterTheDrawnWholeSeconds) {
    for (const int32_t drawn : {9, 10, 11}) {
        SCOPED_TRACE(drawn);
        ClientStack a(world, server.Port(), "user-a" + std::to_string(drawn), "fallback" + std::to_string(drawn) + ".db");
        a.random.ranges = {drawn};
        std::vector<PlayerRoomInfo> shown;
        a.game->OnEnemyPlayerInfoUpdated.Add([&](const PlayerRoomInfo& info) { shown.push_back(info); });
        a.game->FindPVPFromCached();
        ASSERT_TRUE(PumpUntil({&a}, [&] { return a.room->InRoom(); }, 0.0));
        ASSERT_EQ(a.random.asked.front(), std::make_pair(9, 12));

        // Frames of 1/8 s: just before the drawn time the search still runs, at it the fall-back is taken.
        for (int i = 0; i < drawn * 8 - 1; ++i) Pump({&a}, 0.125);
        EXPECT_EQ(a.game->CurrentGameType, GameType::Multiplayer);
        EXPECT_TRUE(a.game->IsSearchMatch());
        EXPECT_TRUE(a.room->InRoom());
        Pump({&a}, 0.125);
        EXPECT_EQ(a.game->CurrentGameType, GameType::FakeMultiplayer);
        EXPECT_FALSE(a.game->IsSearchMatch());
        EXPECT_FALSE(a.game->CanCancelGame());
        EXPECT_FALSE(a.room->InRoom());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].NickName == "Brannoc" || shown[0].NickName == "Ilse");
        EXPECT_FALSE(shown[0].UserId.has_value());

        // The scene loads 4.5 s later and the one-player session starts.
        for (int i = 0; i < 35; ++i) Pump({&a}, 0.125);
        EXPECT_TRUE(a.scenes.loads.empty());
        Pump({&a}, 0.125);
        ASSERT_EQ(a.scenes.loads.size(), 1u);
        EXPECT_EQ(a.scenes.loads[0], "forest");
        ASSERT_TRUE(a.runner->IsRunning());
        EXPECT_EQ(a.runner->Session()->PlayerCount(), 1);
        EXPECT_EQ(a.game->CurrentBattleId(), "FakeMultiplayer");
    }
}

}  // namespace
}  // namespace Halvrek::Client::Testing
