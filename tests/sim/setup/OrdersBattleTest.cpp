// A battle on the built-in content with the test AI settings: both players play a card, order their
// squads (and one order for the other player's squad), then player 0 concedes. The session re-simulates
// 8 ticks after every verified tick; a rerun and a second participant must reach the same frame and
// the same end-of-battle card events.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/InProcessTransport.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "sim/rules/battle/commands/ConcedeCommand.h"
#include "sim/rules/battle/commands/SetSquadOrderCommand.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/schema/frame/events/EventLogDecksSetup.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/events/EventOnSetOrder.h"
#include "sim/schema/frame/events/EventSetCardsExperience.h"
#include "sim/schema/frame/events/EventSetMostEffectiveCards.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/setup/BattleSession.h"
#include "tests/sim/rules/squads/SquadFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

// Plays scripted two-player battles and compares what comes out of them. Config and Player build
// the serialised inputs, and the session turns commands into verified frames and events. Collect
// folds those events, in the order TakeEvents hands them out, into one CardEvents value per run or
// participant. The first test drives two LocalBattle runs with both players on one session; the
// second links two sessions, one player each, through an in-process hub. Events have to be drained
// after a step for the start and end flags, which the waiting loops depend on, to change.
constexpr const char* Deck = "knight,8,2,;archer,9,2,;spearman,8,1,";

// The function-local static loads the content on the first call, and later calls hand out the same
// const database, so the sessions of both tests share it.
std::shared_ptr<const SimKit::AssetDatabase> ContentWithAi() {
    static std::shared_ptr<const SimKit::AssetDatabase> db = LoadContentWithTestAi();
    return db;
}

// The defaulted comparison covers the order of the vectors as well as their contents. The start
// tick is kept outside this struct, so it takes no part in the comparison.
struct CardEvents {
    std::string best0;
    std::string best1;
    // Raw fixed-point integers (65536 is 1.0) make the comparison between runs exact.
    std::map<int32_t, std::vector<std::pair<std::string, int64_t>>> experience;  // (code, raw value) per player
    std::vector<std::pair<int32_t, int32_t>> orders;                           // (player, order) of EventOnSetOrder
    std::string deckLog;
    bool ended = false;
    bool operator==(const CardEvents&) const = default;
};

// 2048 raw is 2048 / 65536 = 1/32 s, so 32 steps make one simulated second.
SimKit::SimulationConfig Sim(int32_t players) {
    SimKit::SimulationConfig sim;
    sim.PlayerCount = players;
    sim.DeltaTime = FixedPoint::FromRaw(2048);
    return sim;
}

// Seed and assets are constants, so each call describes the same battle. That is what lets a
// rerun, or a second participant, be expected to reach the same frame.
std::vector<uint8_t> Config() {
    RuntimeConfig config;
    config.Seed = 777;
    config.BattleSettings = DefaultContent::BattleSettingsFor(BattleMode::WinPoints);
    config.MapSettings = DefaultContent::MapSettings;
    config.Cards = DefaultContent::Cards;
    config.Meta = DefaultContent::Meta;
    config.PrototypeAssetRefs = DefaultContent::Prototypes;
    config.AiSettings = SimKit::SimAssetId{TestAiSettingsId};
    return *RuntimeConfig::ToByteArray(config);
}

// The players differ only in their name. Both use the same Deck, which is why the deck log
// expected below shows two equal halves.
std::vector<uint8_t> Player(int32_t p) {
    RuntimePlayer player;
    player.Name = "P" + std::to_string(p);
    player.LevelIndex = 1;
    player.DeckSlots = *DeckSlot::TryParseText(Deck, false);
    return *RuntimePlayer::ToByteArray(player);
}

// The two Id checks serve events whose payload is not needed here; As gives null for an event of
// another type. startedTick is left alone until the start event arrives, so the caller's -1 means
// "not started yet".
void Collect(const SimKit::SessionEventPtr& e, CardEvents& out, int32_t& startedTick) {
    if (e->Id() == EventOnBattleStarted::ID) startedTick = e->Tick();
    if (e->Id() == EventOnBattleEnded::ID) out.ended = true;
    if (const auto* log = e->As<EventLogDecksSetup>()) out.deckLog = log->Log;
    if (const auto* set = e->As<EventOnSetOrder>()) out.orders.emplace_back(set->PlayerIndex, set->IdOrder);
    if (const auto* best = e->As<EventSetMostEffectiveCards>()) {
        out.best0 = best->MostEffectiveCardTeam0;
        out.best1 = best->MostEffectiveCardTeam1;
    }
    if (const auto* exp = e->As<EventSetCardsExperience>()) {
        // operator[] creates the player's entry even for an empty card list, so the map's size
        // tells how many players got the event. A second event for the same player would append to
        // the list and raise its count.
        auto& list = out.experience[exp->PlayerIndex];
        for (const CardExperience& c : e->ReadList(exp->Cards)) {
            // The card id is resolved on the frame that raised the event. An unresolved card is
            // kept as "?", so the number of entries still matches the event.
            const CardSettings* card = e->RaisedFrame()->FindAsset<CardSettings>(c.Card.Id);
            list.emplace_back(card != nullptr ? card->Code : "?", c.Value.RawValue);
        }
    }
}

// The first squad of the player on the frame.
EntityHandle SquadOf(Frame& frame, int32_t player) {
    for (auto& f : frame.Filter<Squad, Team>()) {
        if (f.Get<Team>()->ID == player) return f.Entity;
    }
    // A default handle stands for "no squad"; callers test it with IsNone before they put it into
    // a command.
    return {};
}

// The command carries no player: whose order it is comes from the player index given to
// SendCommand. That is how Run can send player 0's order for the other player's squad.
std::unique_ptr<Commands::SetSquadOrderCommand> OrderCommand(EntityHandle squad, OrderType order, int64_t x, int64_t z,
                                                             EntityHandle target = {}) {
    auto c = std::make_unique<Commands::SetSquadOrderCommand>();
    c->SquadEntity = squad;
    c->IdOrder = static_cast<int32_t>(order);
    c->TargetPosition = V(x, z);
    c->TargetSquadEntity = target;
    return c;
}

// Both players on one session.
struct LocalBattle {
    std::unique_ptr<SimKit::SimulationSession> session;
    CardEvents events;
    int32_t startedTick = -1;

    LocalBattle() {
        SimKit::SessionSettings settings;
        settings.LocalPlayers = {0, 1};
        settings.SyncTestTicks = 8;
        session = SimKit::SimulationSession::Start(BattleSession::CreateGame(Config(), ContentWithAi(), Sim(2)), settings);
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_NE(session, nullptr);
        for (int32_t p = 0; p < 2; ++p) {
            session->SetPlayerData(p, Player(p));
            session->SendCommand(p, std::make_unique<Commands::ClientReadyCommand>());
        }
    }
    // Events are drained after each single step, not after the whole batch, so the waiting loops
    // in Run see a start or end event in the step that delivered it.
    void Step(int32_t n = 1) {
        for (int32_t i = 0; i < n; ++i) {
            session->Step();
            for (const SimKit::SessionEventPtr& e : session->TakeEvents()) Collect(e, events, startedTick);
        }
    }
    void Run() {
        // The limit of 400 steps is 12.5 simulated seconds; it keeps a battle that does not start
        // from hanging the test.
        for (int32_t i = 0; i < 400 && startedTick < 0; ++i) Step();
        Step(3);
        Frame frame = session->VerifiedFrame();
        for (int32_t p = 0; p < 2; ++p) {
            EntityHandle armyEntity;
            Army army;
            ASSERT_TRUE(ArmyHelper::TryGetArmy(frame, p, armyEntity, army));
            auto card = std::make_unique<Commands::ApplyCardCommand>();
            // The slot is looked up in the player's current hand instead of being fixed. The test
            // therefore does not know which card is played, and later compares card codes with the
            // reported best card.
            card->SlotID = HandHelper::GetVisibleArmySlots(frame, army).Entries().front().first;
            session->SendCommand(p, std::move(card));
        }
        // The squads exist only once the card commands have been carried out, so these steps must
        // come before the handles are looked up.
        Step(4);
        Frame now = session->VerifiedFrame();
        const EntityHandle mine = SquadOf(now, 0);
        const EntityHandle theirs = SquadOf(now, 1);
        ASSERT_FALSE(mine.IsNone());
        ASSERT_FALSE(theirs.IsNone());
        session->SendCommand(0, OrderCommand(mine, OrderType::Movement, 3, -10));
        session->SendCommand(1, OrderCommand(theirs, OrderType::Attack, 0, -10, mine));
        Step(2);
        // Sent in the same step as player 1's Cancel for that squad. If it were accepted, it would
        // leave its own EventOnSetOrder entry, which the expected order list does not contain.
        session->SendCommand(0, OrderCommand(theirs, OrderType::Movement, 9, 9));  // not player 0's squad
        session->SendCommand(1, OrderCommand(theirs, OrderType::Cancel, 1, 1));
        Step(6);
        // The orders are read before the concession, while the battle is still running.
        Frame ordered = session->VerifiedFrame();
        mineOrder = SquadBlackboardSetterSystem::GetOrderType(ordered, mine);
        theirOrder = SquadBlackboardSetterSystem::GetOrderType(ordered, theirs);
        session->SendCommand(0, std::make_unique<Commands::ConcedeCommand>());
        for (int32_t i = 0; i < 60 && !events.ended; ++i) Step();
        // The loop stops in the step that delivers the end event; two more steps also gather
        // events raised shortly after it.
        Step(2);
    }
    // Empty differs from both expected orders, so a Run that returned early cannot satisfy the
    // checks on these fields.
    OrderType mineOrder = OrderType::Empty;
    OrderType theirOrder = OrderType::Empty;
};

TEST(OrdersBattle, OrdersTakeEffectForTheOwnSquadOnlyAndTheEndReportsCardEfficiencyIdentically) {
    LocalBattle first;
    first.Run();
    LocalBattle second;
    second.Run();
    // The result holds a value only after a mismatch. The message is evaluated only when the
    // expectation fails, so the arrow in it is reached with a value present.
    EXPECT_FALSE(first.session->SyncTestResult().has_value())
        << "sync test mismatch at tick " << first.session->SyncTestResult()->Tick;
    // The waiting loops stop on events, so the step count is a result in itself. It is asserted
    // first because checksums of different ticks would say nothing.
    ASSERT_EQ(first.session->VerifiedTick(), second.session->VerifiedTick());
    EXPECT_EQ(first.session->VerifiedFrame().CalculateChecksum(), second.session->VerifiedFrame().CalculateChecksum());
    EXPECT_EQ(first.events, second.events);

    EXPECT_EQ(first.mineOrder, OrderType::Movement);
    EXPECT_EQ(first.theirOrder, OrderType::Cancel) << "player 0's order for it changed nothing";
    // Read as (player, order): Movement is 3, Attack is 4 and Cancel is 1. Player 0's order for
    // the foreign squad would show up as a second {0, 3}.
    EXPECT_EQ(first.events.orders, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {1, 4}, {1, 1}}));
    EXPECT_EQ(first.events.deckLog, "-|kn2,ar2,sp1|kn2,ar2,sp1");
    ASSERT_TRUE(first.events.ended);
    EXPECT_FALSE(first.events.best0.empty());
    EXPECT_FALSE(first.events.best1.empty());
    ASSERT_EQ(first.events.experience.size(), 2u);
    for (int32_t p = 0; p < 2; ++p) {
        const auto& list = first.events.experience.at(p);
        ASSERT_EQ(list.size(), 3u) << "one entry per card of the deck";
        int32_t earned = 0;
        for (const auto& [code, raw] : list) {
            // One card per player was played, so exactly one of the three entries should carry the
            // best card's code. A best card from outside the deck would leave earned at 0.
            if (code == (p == 0 ? first.events.best0 : first.events.best1)) {
                EXPECT_GT(raw, 0) << "the played card earned experience for its play";
                ++earned;
            }
        }
        EXPECT_EQ(earned, 1);
    }
}

TEST(OrdersBattle, TwoParticipantsReachTheSameEndOfBattleCardEvents) {
    SimKit::InProcessHub hub(2, 1);
    std::array<std::unique_ptr<SimKit::InProcessTransport>, 2> transports;
    for (int32_t p = 0; p < 2; ++p) transports[static_cast<size_t>(p)] = hub.Connect(p);
    // The sessions hold raw pointers to the transports. Locals are destroyed in reverse order, so
    // declaring hub, transports and sessions in this order makes the sessions go first.
    std::array<std::unique_ptr<SimKit::SimulationSession>, 2> sessions;
    for (int32_t p = 0; p < 2; ++p) {
        SimKit::SessionSettings settings;
        settings.LocalPlayers = {p};
        settings.InputDelay = 1;
        settings.Transport = transports[static_cast<size_t>(p)].get();
        sessions[static_cast<size_t>(p)] =
            SimKit::SimulationSession::Start(BattleSession::CreateGame(Config(), ContentWithAi(), Sim(2)), settings);
        ASSERT_NE(sessions[static_cast<size_t>(p)], nullptr);
        sessions[static_cast<size_t>(p)]->SetPlayerData(p, Player(p));
        sessions[static_cast<size_t>(p)]->SendCommand(p, std::make_unique<Commands::ClientReadyCommand>());
    }
    std::array<CardEvents, 2> events;
    std::array<int32_t, 2> started{-1, -1};
    // Both sessions step before the hub advances once, which keeps the participants on the same
    // number of steps.
    auto stepBoth = [&](int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            for (size_t p = 0; p < 2; ++p) {
                sessions[p]->Step();
                for (const SimKit::SessionEventPtr& e : sessions[p]->TakeEvents()) Collect(e, events[p], started[p]);
            }
            hub.Advance();
        }
    };
    for (int32_t i = 0; i < 400 && (started[0] < 0 || started[1] < 0); ++i) stepBoth(1);
    stepBoth(3);
    for (int32_t p = 0; p < 2; ++p) {
        Frame frame = sessions[static_cast<size_t>(p)]->VerifiedFrame();
        EntityHandle armyEntity;
        Army army;
        ASSERT_TRUE(ArmyHelper::TryGetArmy(frame, p, armyEntity, army));
        auto card = std::make_unique<Commands::ApplyCardCommand>();
        card->SlotID = HandHelper::GetVisibleArmySlots(frame, army).Entries().front().first;
        sessions[static_cast<size_t>(p)]->SendCommand(p, std::move(card));
    }
    stepBoth(12);
    // The handle is taken from session 0's frame but travels to session 1 inside the command, so
    // it works only if both frames gave the squad the same handle.
    Frame frame = sessions[0]->VerifiedFrame();
    const EntityHandle mine = SquadOf(frame, 0);
    ASSERT_FALSE(mine.IsNone());
    sessions[0]->SendCommand(0, OrderCommand(mine, OrderType::Movement, 2, -12));
    stepBoth(6);
    sessions[0]->SendCommand(0, std::make_unique<Commands::ConcedeCommand>());
    for (int32_t i = 0; i < 80 && !(events[0].ended && events[1].ended); ++i) stepBoth(1);
    stepBoth(2);
    ASSERT_TRUE(events[0].ended);
    // ended is part of the comparison, so asserting it for participant 0 alone also covers
    // participant 1.
    EXPECT_EQ(events[0], events[1]);
    EXPECT_FALSE(sessions[0]->DesyncResult().has_value());
    EXPECT_EQ(events[0].orders, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}}));
    EXPECT_EQ(events[0].experience.size(), 2u);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
