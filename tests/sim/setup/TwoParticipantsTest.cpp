// Two participants of one battle, each running its own session over the in-process transport.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/InProcessTransport.h"
#include "platform/simkit/SimLog.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/battle/commands/PlayerCommands.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventOnAllClientsReady.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/events/EventOnSendEmoji.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/setup/BattleSession.h"

namespace Halvrek::Systems::Test {
namespace {

using namespace Halvrek::Commands;
using SimKit::SimulationSession;

// Ties the two helpers below together: the config names this id and the asset database stores the
// battle settings under it.
constexpr SimKit::SimAssetId SettingsId{10};

// Both participants start from these same bytes, including the seed. Two sessions can only stay in
// step if their starting configs agree.
std::vector<uint8_t> ConfigBytes() {
    RuntimeConfig config;
    config.Seed = 1234;
    config.BattleSettings = SettingsId;
    return *RuntimeConfig::ToByteArray(config);
}

// Builds a fresh database on every call, so the participants share no asset object, only equal
// contents.
std::shared_ptr<const SimKit::AssetDatabase> Assets() {
    auto assets = std::make_shared<SimKit::AssetDatabase>();
    auto battle = std::make_unique<BattleSettings>();
    battle->Id = SettingsId;
    battle->BattleMode = BattleMode::WinPoints;
    battle->Container.Main.Countdown = 1;
    battle->Container.Main.Time = 60;
    battle->Container.WinPoints.TargetWinPoints = SimKit::FixedPoint::FromInt(100);  // a target no army starts at
    assets->Add(std::move(battle));
    return assets;
}

// The slots come back as deck text in the unreadable-data test: the first becomes "K,8,2,102", its
// last three numbers written together, and the second "A,7,1," with nothing after the last comma.
std::vector<uint8_t> PlayerBytes(int32_t player) {
    RuntimePlayer p;
    p.Name = "player " + std::to_string(player);
    p.DeckSlots = {{"K", 8, 2, {1, 0, 2}}, {"A", 7, 1, {}}};
    return *RuntimePlayer::ToByteArray(p);
}

// Member order matters. The session holds a plain pointer to the transport, and members are
// destroyed from last to first, so the session goes before the transport it uses.
struct Participant {
    std::unique_ptr<SimKit::InProcessTransport> transport;
    std::unique_ptr<SimulationSession> session;
    std::vector<std::pair<int32_t, int32_t>> events;  // (tick, id) as delivered
    std::vector<EventOnBattleEnded> ended;
    std::vector<std::optional<std::string>> emojis;
};

// Read while Run is working, not in the constructor, so a test may change these on a finished
// TwoParticipants as long as it does so before calling Run.
struct Options {
    int32_t concedeAt = 60;  // local tick at which player 0 concedes
    bool badPlayerData = false;
    bool hostilePeer = false;
};

class TwoParticipants {
public:
    explicit TwoParticipants(const Options& o) : options(o), hub(2, 1) {
        SimKit::SimulationConfig sim;
        sim.PlayerCount = 2;
        sim.DeltaTime = SimKit::FixedPoint::FromRaw(2048);
        // Every endpoint joins before any session starts: a session sends its first input at once.
        for (int32_t p = 0; p < 2; ++p) parts[static_cast<size_t>(p)].transport = hub.Connect(p);
        for (int32_t p = 0; p < 2; ++p) {
            Participant& part = parts[static_cast<size_t>(p)];
            SimKit::SessionSettings settings;
            settings.LocalPlayers = {p};
            settings.InputDelay = 1;
            // Not an owning pointer: the Participant keeps the transport alive for the session.
            settings.Transport = part.transport.get();
            part.session =
                SimulationSession::Start(BattleSession::CreateGame(ConfigBytes(), Assets(), sim), settings);
        }
    }

    // A session that failed to start is left null, and Run dereferences both without asking, so
    // this is to be checked first.
    bool Started() const { return parts[0].session != nullptr && parts[1].session != nullptr; }

    // Runs until both have delivered the end, or a step limit.
    void Run() {
        for (int32_t p = 0; p < 2; ++p) {
            // Each session speaks only for its own local player; the other side learns of the data
            // and commands through the transport.
            auto& s = *parts[static_cast<size_t>(p)].session;
            s.SetPlayerData(
                p, p == 1 && options.badPlayerData ? std::vector<uint8_t>{0x00, 0x01} : PlayerBytes(p));
            s.SendCommand(std::make_unique<ClientReadyCommand>());
        }
        // Goes on for a few steps after the end so that the verified ticks can move past it. The
        // step in which both have ended already counts as one, so five more follow before the
        // counter reaches six. The limit of 2000 keeps a battle that never ends from hanging the
        // test.
        for (int32_t step = 0; step < 2000 && !(Ended(0) && Ended(1) && steps_after_end_ > 5); ++step) {
            if (step == 10) {
                auto emoji = std::make_unique<SendEmojiCommand>();
                emoji->Code = "hi";
                parts[1].session->SendCommand(std::move(emoji));
            }
            if (step == options.concedeAt) parts[0].session->SendCommand(std::make_unique<ConcedeCommand>());
            // Steps 3, 10, 17 and so on, spreading the injected messages over the whole battle,
            // from before the concede to after it.
            if (options.hostilePeer && step % 7 == 3) {
                hub.Inject(1, {0xFF, 0xFF, 0xFF, 0x7F, 0x13, 0x37});  // a tick far ahead and garbage
                hub.Inject(1, {});
            }
            // Both sessions take one step before the hub advances, so neither gets ahead of the
            // other in steps per round.
            for (auto& part : parts) {
                part.session->Step();
                for (const SimKit::SessionEventPtr& e : part.session->TakeEvents()) {
                    part.events.push_back({e->Tick(), e->Id()});
                    if (const auto* end = e->As<EventOnBattleEnded>()) part.ended.push_back(*end);
                    // The code is copied out because the events are released at the end of this
                    // loop.
                    if (const auto* emoji = e->As<EventOnSendEmoji>()) part.emojis.push_back(emoji->Code);
                }
            }
            hub.Advance();
            if (Ended(0) && Ended(1)) ++steps_after_end_;
        }
    }

    bool Ended(int32_t p) const { return !parts[static_cast<size_t>(p)].ended.empty(); }

    // The checksum both have for their last common verified tick.
    std::pair<uint64_t, uint64_t> CommonChecksums(int32_t& tick) const {
        // One session may have verified further than the other. With 70 and 68 the comparison uses
        // 68, the latest tick both can vouch for.
        tick = std::min(parts[0].session->VerifiedTick(), parts[1].session->VerifiedTick());
        // The fallbacks differ on purpose of the comparison: if both checksums are missing, 0
        // against 1 fails instead of passing as equal.
        return {parts[0].session->VerifiedChecksum(tick).value_or(0),
                parts[1].session->VerifiedChecksum(tick).value_or(1)};
    }

    // Finds the first delivery of an event. A missing one gives -1, which the callers'
    // greater-than checks turn into a failure.
    int32_t TickOf(int32_t p, int32_t id) const {
        for (auto [t, i] : parts[static_cast<size_t>(p)].events) {
            if (i == id) return t;
        }
        return -1;
    }

    Options options;
    // Declared before the participants, so it outlives the transports that were connected to it.
    SimKit::InProcessHub hub;
    std::array<Participant, 2> parts;

private:
    int32_t steps_after_end_ = 0;
};

TEST(TwoParticipants, ReadyStartConcedeAndTheSameEnd) {
    SimKit::SimLog::SetEnabled(false);
    uint64_t firstRun = 0;
    // Plays the whole battle twice: within a run the participants must agree with each other, and
    // across runs with the earlier result.
    for (int32_t run = 0; run < 2; ++run) {
        TwoParticipants battle({});
        ASSERT_TRUE(battle.Started());
        battle.Run();
        for (int32_t p = 0; p < 2; ++p) {
            const Participant& part = battle.parts[static_cast<size_t>(p)];
            // Exactly one end per participant; an event delivered twice would fail here as well.
            ASSERT_EQ(part.ended.size(), 1u) << "participant " << p;
            EXPECT_EQ(part.ended[0].result.FinishType, BattleFinishType::Concede);
            // Player 0 concedes, so player 1 wins.
            EXPECT_EQ(part.ended[0].result.IdWinner, 1);
            EXPECT_FALSE(part.ended[0].result.BattleNotStartedCorrectly);
            EXPECT_GT(battle.TickOf(p, EventOnAllClientsReady::ID), 0);
            EXPECT_GT(battle.TickOf(p, EventOnBattleStarted::ID),
                      battle.TickOf(p, EventOnAllClientsReady::ID));
            EXPECT_GT(battle.TickOf(p, EventOnBattleEnded::ID), battle.TickOf(p, EventOnBattleStarted::ID));
            // Only player 1 sent the emoji, yet both participants must deliver it, and once.
            EXPECT_EQ(part.emojis, (std::vector<std::optional<std::string>>{"hi"}));
            EXPECT_EQ(Globals(part.session->VerifiedFrame()).BattleController.State, BattleState::Ended);
        }
        EXPECT_EQ(battle.parts[0].events, battle.parts[1].events) << "both clients see the same events";
        int32_t tick = 0;
        const auto [a, b] = battle.CommonChecksums(tick);
        // Makes sure the checksum compared next belongs to a frame after the end, so the closing
        // of the battle is covered too.
        EXPECT_GT(tick, battle.TickOf(0, EventOnBattleEnded::ID));
        EXPECT_EQ(a, b) << "tick " << tick;
        if (run == 0) {
            firstRun = a;
        } else {
            EXPECT_EQ(a, firstRun) << "a second run must give the same frame";
        }
    }
    SimKit::SimLog::SetEnabled(true);
}

TEST(TwoParticipants, UnreadablePlayerDataIsReportedAndTheBattleStillEnds) {
    std::vector<std::string> log;
    // The sink writes into the local log list, so it is removed again right after the run, before
    // that list goes away. Both sessions report to this one sink.
    SimKit::SimLog::SetSink(
        [&](SimKit::LogLevel, std::string_view, std::string_view text) { log.emplace_back(text); });
    TwoParticipants battle({});
    battle.options.badPlayerData = true;
    ASSERT_TRUE(battle.Started());
    battle.Run();
    SimKit::SimLog::SetSink(nullptr);
    bool reported = false;
    for (const auto& line : log)
        reported =
            reported || line.find("## RuntimePlayer Deserialization Threw Exception ##") != std::string::npos;
    EXPECT_TRUE(reported);
    for (const Participant& part : battle.parts) {
        ASSERT_EQ(part.ended.size(), 1u);
        EXPECT_EQ(part.ended[0].result.FinishType, BattleFinishType::Concede);
        // Player 1's bytes are dropped on both sides, also in the session that sent them, while
        // player 0's data still reads back in full.
        EXPECT_EQ(part.session->GetPlayerData<RuntimePlayer>(1), nullptr);
        ASSERT_NE(part.session->GetPlayerData<RuntimePlayer>(0), nullptr);
        EXPECT_EQ(part.session->GetPlayerData<RuntimePlayer>(0)->Deck, "K,8,2,102;A,7,1,");
    }
    int32_t tick = 0;
    const auto [a, b] = battle.CommonChecksums(tick);
    EXPECT_EQ(a, b);
}

TEST(TwoParticipants, HostilePeerBytesAreRefusedAndChangeNothing) {
    SimKit::SimLog::SetEnabled(false);
    // The undisturbed battle serves as the yardstick: apart from the injected messages, the second
    // one gets the same input.
    TwoParticipants calm({});
    calm.Run();
    TwoParticipants attacked({});
    attacked.options.hostilePeer = true;
    attacked.Run();
    SimKit::SimLog::SetEnabled(true);
    // Shows that the injected messages did reach player 0's session; without this, equal results
    // would prove nothing.
    EXPECT_GT(attacked.parts[0].session->Rejections().Messages, 0);
    ASSERT_EQ(attacked.parts[0].ended.size(), 1u);
    // Ticks are part of each entry, so even a delay of one tick caused by the extra messages would
    // show.
    EXPECT_EQ(attacked.parts[0].events, calm.parts[0].events);
    int32_t tick = 0;
    const auto [a, b] = attacked.CommonChecksums(tick);
    EXPECT_EQ(a, b);
    // Both checksums are taken at the calm battle's last verified tick, so the same moment is
    // compared even if the other battle has verified further.
    EXPECT_EQ(attacked.parts[0].session->VerifiedChecksum(calm.parts[0].session->VerifiedTick()),
              calm.parts[0].session->VerifiedChecksum(calm.parts[0].session->VerifiedTick()));
}

}  // namespace
}  // namespace Halvrek::Systems::Test
