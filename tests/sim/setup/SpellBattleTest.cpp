// The eight built-in spells and the five squad cards played in battles on the built-in content: every cast takes effect, a
// re-simulated stretch of 8 ticks gives the same frames, and a second run ends in the same frame.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/simkit/SimulationSession.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "tests/sim/setup/DefaultConfig.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventApplySpell.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/frame/events/EventOnApplyCard.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventOnSquadDead.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/events/EventTrapTriggered.h"
#include "sim/schema/frame/events/EventTroopChangeIdGrade.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/setup/BattleSession.h"
#include "tests/sim/rules/LoadedBattleContent.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

// What one battle leaves behind for comparison. The checksum and the tick belong to the same final
// frame, and the events are gathered along the way because a frame alone does not show which
// spells were cast.
struct Outcome {
    uint64_t checksum = 0;
    int32_t tick = 0;
    // True when the session's sync test has reported no mismatch.
    bool syncAgreed = false;
    std::set<int64_t> cast;           // card ids of the cast events
    std::map<int32_t, int32_t> seen;  // event id -> count
};

// Player 1 plays archers; player 0 casts the first card of its hand at them whenever it can pay.
Outcome CastEverySpell() {
    // The same fixed configuration in each call is what makes two runs comparable.
    RuntimeConfig config = DefaultContentConfig(4242);
    config.AiSettings = {};  // no state machines: the archers stand where they land, in every spell's reach
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 2;
    SimKit::SessionSettings settings;
    // One session acts for both players, so no transport is needed.
    settings.LocalPlayers = {0, 1};
    settings.SyncTestTicks = 8;
    auto session = SimKit::SimulationSession::Start(BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), LoadedBattleContent(), sim),
                                                    settings);
    EXPECT_NE(session, nullptr);
    // Entries are separated by semicolons: player 0 gets the eight spells, player 1 a single
    // archer entry.
    const char* decks[2] = {"lightning,8,1,;chain-lightning,8,1,;fear,8,1,;berserk,8,1,;fireball,8,1,;meteor-shower,8,1,;poison,8,1,;trap,8,1,",
                            "archer,1,4,"};
    for (int32_t p = 0; p < 2; ++p) {
        RuntimePlayer player;
        player.Name = "P" + std::to_string(p);
        player.LevelIndex = 1;
        player.DeckSlots = *DeckSlot::TryParseText(decks[p], false);
        // The player's data, with the deck, is handed over before the ready command.
        session->SetPlayerData(p, *RuntimePlayer::ToByteArray(player));
        session->SendCommand(p, std::make_unique<Commands::ClientReadyCommand>());
    }
    Outcome out;
    bool started = false;
    int32_t archers = 0;
    // Far enough in the past that the first cast need not wait: at step 0 the gap is already 100,
    // above the 30 asked for below.
    int32_t lastCast = -100;
    // An upper bound of 75 s at 32 ticks a second. The loop has no early end, so events go on
    // being counted after the last spell is cast.
    for (int32_t i = 0; i < 2400; ++i) {
        session->Step();
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) {
            const int32_t id = e->Id();
            started = started || id == EventOnBattleStarted::ID;
            ++out.seen[id];
            // A card counts as cast when its event arrives, not when the command is sent. A
            // command that came to nothing leaves the card missing here, and casting goes on. The
            // cast to the event type rests on the id just compared.
            if (id == EventApplySpell::ID) out.cast.insert(static_cast<const EventApplySpell&>(e->Event()).CardSettings->Id.Value);
        }
        // Nothing is sent before the battle has started or once eight different cards have been
        // cast; the battle itself keeps stepping.
        if (!started || out.cast.size() == 8) continue;
        Frame frame = session->VerifiedFrame();
        EntityHandle entity;
        Army army;
        // The archers come first, since the spells need a target. The counter goes up with each
        // command sent, at most four, whether or not a squad has appeared yet. The continue leaves
        // player 0 idle in such a step.
        if (archers < 4 && ArmyHelper::TryGetArmy(frame, 1, entity, army) && army.Mana >= FixedPoint::FromInt(3)) {
            auto command = std::make_unique<Commands::ApplyCardCommand>();
            command->SlotID = HandHelper::GetVisibleArmySlots(frame, army).Entries().front().first;
            session->SendCommand(1, std::move(command));
            ++archers;
            continue;
        }
        SimKit::FixedVector3 target;
        bool haveTarget = false;
        for (auto& f : frame.Filter<Squad, Team, Troop>()) {
            // Team ids are the same as player indices here, so 1 means the archers. The first
            // squad found will do as the target.
            if (f.Get<Team>()->ID != 1) continue;
            target = f.Get<Troop>()->Position;
            haveTarget = true;
            break;
        }
        // At least 30 steps lie between casts: after one at step 200 the next can go out at step
        // 230. This also gives the last command time to change hand and mana before they are read
        // again. TryGetArmy comes last and refills army, which may hold player 1's from above.
        if (!haveTarget || i - lastCast < 30 || !ArmyHelper::TryGetArmy(frame, 0, entity, army)) continue;
        const auto visible = HandHelper::GetVisibleArmySlots(frame, army).Entries();
        if (visible.empty()) continue;
        const auto* card = frame.FindAsset<CardSettings>(visible.front().second.Card.Id);
        // Without enough mana the step is passed over and lastCast stays as it is, so the same
        // card is tried again at the next step.
        if (card == nullptr || army.Mana < FixedPoint::FromInt(card->Mana)) continue;
        auto command = std::make_unique<Commands::ApplyCardCommand>();
        command->SlotID = visible.front().first;
        // The flag goes with the position; the squad cards in this file are played without either.
        command->HasTargetPosition = true;
        command->TargetPosition = target;
        session->SendCommand(0, std::move(command));
        lastCast = i;
    }
    // Lets the battle run on a little before the final frame is taken. Events of these steps are
    // not collected, so they do not add to the counts.
    for (int32_t i = 0; i < 60; ++i) session->Step();
    out.checksum = session->VerifiedFrame().CalculateChecksum();
    out.tick = session->VerifiedTick();
    out.syncAgreed = !session->SyncTestResult().has_value();
    return out;
}

// Compares two whole battles and then checks from the first one's events that the spells did
// something. Equal checksums alone would also hold if no spell had worked in either run.
TEST(SpellBattle, EachBuiltInSpellTakesEffectTheSameOnEveryRun) {
    const Outcome first = CastEverySpell();
    const Outcome second = CastEverySpell();
    EXPECT_TRUE(first.syncAgreed) << "every tick re-simulated over 8 ticks gives the same frame";
    // Checksums are comparable only for the same tick, so the ticks are compared first.
    EXPECT_EQ(first.tick, second.tick);
    EXPECT_EQ(first.checksum, second.checksum) << "a second run must give the same frame";
    EXPECT_EQ(first.cast, (std::set<int64_t>{1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308})) << "all eight spells cast";
    // An event that never came has no entry in the map, and at() would throw for it; the lambda
    // gives 0 instead, and the check fails with its message.
    auto seen = [&](int32_t id) { return first.seen.count(id) != 0 ? first.seen.at(id) : 0; };
    EXPECT_GE(seen(EventTroopChangeIdGrade::ID), 2) << "berserk on and off";
    EXPECT_GE(seen(EventTrapTriggered::ID), 1) << "the trap fired";
    EXPECT_GE(seen(EventTroopTakeDamage::ID), 4) << "lightning, chain, trap, poison and fear auras hurt";
}

// Every squad card of the built-in card list, played by both sides at their spawn points: each one
// spawns, and the squads meet and fight without orders.
struct SquadsOutcome {
    // Indexed by player. Sets are used because a card returns to the hand and is played many times
    // in a battle.
    std::set<std::string> played[2];
    std::set<std::string> dead;  // codes of squads that fell
    uint64_t checksum = 0;
};

// Both sides play the first visible card whenever they can pay for it, and the codes are collected
// from the events. Unlike in the spell battle, AI settings are given here, so the squads find and
// fight each other by themselves.
SquadsOutcome PlayEverySquadCard() {
    RuntimeConfig config = DefaultContentConfig(555);
    config.AiSettings = DefaultContent::AISettings;
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 2;
    SimKit::SessionSettings settings;
    settings.LocalPlayers = {0, 1};
    auto session = SimKit::SimulationSession::Start(BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), LoadedBattleContent(), sim),
                                                    settings);
    const char* deck = "knight,8,1,;spearman,8,1,;archer,8,1,;horseman,8,1,;ballista,8,1,";
    for (int32_t p = 0; p < 2; ++p) {
        RuntimePlayer player;
        player.Name = "P" + std::to_string(p);
        player.LevelIndex = 1;
        player.DeckSlots = *DeckSlot::TryParseText(deck, false);
        session->SetPlayerData(p, *RuntimePlayer::ToByteArray(player));
        session->SendCommand(p, std::make_unique<Commands::ClientReadyCommand>());
    }
    SquadsOutcome out;
    int32_t lastPlay[2] = {-100, -100};
    // 170 s at 32 ticks a second, which stays within the 180 s of a battle.
    for (int32_t i = 0; i < 32 * 170; ++i) {
        session->Step();
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) {
            if (const auto* applied = e->As<EventOnApplyCard>()) out.played[applied->PlayerIndex].insert(applied->Code);
            if (const auto* dead = e->As<EventOnSquadDead>()) out.dead.insert(dead->SquadCode);
        }
        Frame frame = session->VerifiedFrame();
        // Events are taken before this test, so those that come outside the running state are
        // still recorded; only the playing of cards is held back.
        if (Globals(frame).BattleController.State != BattleState::Running) continue;
        for (int32_t p = 0; p < 2; ++p) {
            EntityHandle entity;
            Army army;
            // Each player waits 48 steps, or 1.5 s, after its own last card; the two do not hold
            // each other up.
            if (i - lastPlay[p] < 48 || !ArmyHelper::TryGetArmy(frame, p, entity, army)) continue;
            const auto visible = HandHelper::GetVisibleArmySlots(frame, army).Entries();
            if (visible.empty()) continue;
            const auto* card = frame.FindAsset<CardSettings>(visible.front().second.Card.Id);
            if (card == nullptr || army.Mana < FixedPoint::FromInt(card->Mana)) continue;
            // No target position is set, so the squad appears at its side's spawn point.
            auto command = std::make_unique<Commands::ApplyCardCommand>();
            command->SlotID = visible.front().first;
            session->SendCommand(p, std::move(command));
            lastPlay[p] = i;
        }
    }
    out.checksum = session->VerifiedFrame().CalculateChecksum();
    return out;
}

// The expected codes are read from the content's card list, so a squad card that is in the list
// but not in the deck makes the test fail.
TEST(SquadBattle, EveryBuiltInSquadCardSpawnsAndFights) {
    const SquadsOutcome first = PlayEverySquadCard();
    const SquadsOutcome second = PlayEverySquadCard();
    EXPECT_EQ(first.checksum, second.checksum) << "a second run must give the same frame";
    std::set<std::string> squads;
    const auto* group = LoadedBattleContent()->Find<CardsGroupAsset>(DefaultContent::Cards);
    ASSERT_NE(group, nullptr);
    for (const auto& ref : group->Cards) {
        const auto* card = LoadedBattleContent()->Find<CardSettings>(ref.Id);
        // The troop cards, each with its own counter perk (the catalogue's cards play in CatalogueBattle).
        const auto* squad = dynamic_cast<const SquadCardSettings*>(card);
        if (squad != nullptr && squad->StaticEffectSlot == "roshambo_" + squad->Code) squads.insert(card->Code);
    }
    // Guards the comparisons below: a filter that matched nothing would otherwise only ask for two
    // empty sets.
    EXPECT_EQ(squads.size(), 5u);
    EXPECT_EQ(first.played[0], squads) << "every squad card of the list was played";
    EXPECT_EQ(first.played[1], squads);
    EXPECT_FALSE(first.dead.empty()) << "the squads met and fought";
}

// A deck of only unknown card codes: the army it gives can never play, so it stands defeated and the
// battle ends by the mode's wipe-out rule, long before its time is over.
BattleResultInfo PlayAgainstAnUnknownDeck(uint64_t& checksum, int32_t& endTick) {
    // No AI settings and no card commands are needed: the end must come from the state of the
    // armies alone.
    RuntimeConfig config = DefaultContentConfig(99);
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 2;
    SimKit::SessionSettings settings;
    settings.LocalPlayers = {0, 1};
    auto session = SimKit::SimulationSession::Start(BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), LoadedBattleContent(), sim),
                                                    settings);
    const char* decks[2] = {"knight,8,2,", "no-such-card,8,3,;nor-this,8,1,"};
    for (int32_t p = 0; p < 2; ++p) {
        RuntimePlayer player;
        player.Name = "P" + std::to_string(p);
        player.LevelIndex = 1;
        player.DeckSlots = *DeckSlot::TryParseText(decks[p], false);
        session->SetPlayerData(p, *RuntimePlayer::ToByteArray(player));
        session->SendCommand(p, std::make_unique<Commands::ClientReadyCommand>());
    }
    BattleResultInfo result = BattleResultInfo::Undecided();
    // -1 marks a battle that has not ended. It is also the loop's condition, so stepping stops
    // after the step that brings the end event.
    endTick = -1;
    for (int32_t i = 0; i < 32 * 60 && endTick < 0; ++i) {
        session->Step();
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) {
            if (const auto* ended = e->As<EventOnBattleEnded>()) {
                result = ended->result;
                // The tick comes from the event itself, not from the number of steps made.
                endTick = e->Tick();
            }
        }
    }
    checksum = session->VerifiedFrame().CalculateChecksum();
    return result;
}

TEST(UnknownDeck, AnArmyOfOnlyUnknownCardsIsDefeatedAndTheBattleEnds) {
    uint64_t first = 0;
    uint64_t second = 0;
    int32_t tick = 0;
    int32_t again = 0;
    const BattleResultInfo result = PlayAgainstAnUnknownDeck(first, tick);
    (void)PlayAgainstAnUnknownDeck(second, again);
    // Must hold before the result is read: without an end event it is still the undecided value.
    ASSERT_GE(tick, 0) << "the battle ended within a minute of its 180 s";
    EXPECT_EQ(result.FinishType, BattleFinishType::Extermination);
    // Player 0, the side whose deck holds a real card.
    EXPECT_EQ(result.IdWinner, 0);
    EXPECT_EQ(tick, again);
    EXPECT_EQ(first, second) << "a second run must give the same frame";
}

}  // namespace
}  // namespace Halvrek::Systems::Test
