/*
 * Plays whole battles through a real simulation session and checks what playing a card does to the
 * army, the hand, the mana and the field. ScriptedBattle starts the session and gives each player
 * its deck and ready command; its steps then copy events, frames and mana into maps keyed by
 * player or tick. Run has to finish before the first test reads these maps, because it fills them
 * in two phases: the choice of card before sending, the outcome while stepping. The second test
 * steps by hand, since it looks only at how the armies come into being.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/SimulationSession.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/events/EventOnApplyCard.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/setup/BattleSession.h"
#include "tests/sim/rules/LoadedBattleContent.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

constexpr const char* Deck = "knight,8,2,;archer,9,2,;spearman,8,1,";

struct Army0 {
    EntityHandle entity;
    Army army;
};

// A failed lookup is reported but does not stop the test, so the caller goes on with the fields as
// TryGetArmy left them. The player number in the message tells which side had no army.
Army0 ArmyOf(Frame& frame, int32_t player) {
    Army0 a;
    EXPECT_TRUE(ArmyHelper::TryGetArmy(frame, player, a.entity, a.army)) << "player " << player;
    return a;
}

// Keeps the helper's order, so front() of the result is the first visible card. The ids are those
// of the hand slots: Run sends one back as the SlotID to play.
std::vector<int32_t> VisibleIds(Frame& frame, const Army& army) {
    std::vector<int32_t> ids;
    const VisibleArmySlots visible = HandHelper::GetVisibleArmySlots(frame, army);
    for (const auto& e : visible.Entries()) ids.push_back(e.first);
    return ids;
}

// Filled from two sides: Run writes slotId and cardId before the command is sent, Step writes tick
// and code when the event comes back. A tick still at -1 means that no card event was seen for
// this player.
struct PlayedCard {
    int32_t tick = -1;
    int32_t slotId = -1;
    int64_t cardId = 0;  // the card of that slot, as dealt
    std::string code;
};

// A local battle on the built-in content (both players on this participant, every frame verified,
// the session's sync test re-simulating 4 ticks after each): start data, both ready, the countdown,
// then each player plays the first card of its hand. players = 1: against the computer.
class ScriptedBattle {
public:
    explicit ScriptedBattle(int32_t players) {
        RuntimeConfig config;
        config.Seed = 4242;
        config.BattleSettings = DefaultContent::BattleSettingsFor(BattleMode::WinPoints);
        config.MapSettings = DefaultContent::MapSettings;
        config.Cards = DefaultContent::Cards;
        config.Meta = DefaultContent::Meta;
        config.PrototypeAssetRefs = DefaultContent::Prototypes;
        SimKit::SimulationConfig sim;
        sim.PlayerCount = players;
        // 65536 raw is 1, so 2048 raw is 1/32 s and 32 ticks make a second.
        sim.DeltaTime = FixedPoint::FromRaw(2048);
        SimKit::SessionSettings settings;
        // Whatever the settings list by default has to go first, so that exactly the players 0 to
        // players - 1 are local.
        settings.LocalPlayers.clear();
        for (int32_t p = 0; p < players; ++p) settings.LocalPlayers.push_back(p);
        settings.SyncTestTicks = 4;
        session = SimKit::SimulationSession::Start(
            BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), LoadedBattleContent(), sim), settings);
        EXPECT_NE(session, nullptr);
        for (int32_t p = 0; p < players; ++p) {
            RuntimePlayer player;
            player.Name = "P" + std::to_string(p);
            player.LevelIndex = 1;
            player.DeckSlots = *DeckSlot::TryParseText(Deck, false);
            session->SetPlayerData(p, *RuntimePlayer::ToByteArray(player));
            session->SendCommand(p, std::make_unique<Commands::ClientReadyCommand>());
        }
    }

    // Events are taken in the same step that produced them, then player 0's mana is read from the
    // verified frame. It is stored under that frame's own number rather than a step count, so it
    // can be matched with the tick of an event.
    void Step() {
        session->Step();
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) {
            if (e->Id() == EventOnBattleStarted::ID) startedTick = e->Tick();
            if (const auto* applied = e->As<EventOnApplyCard>()) {
                // The entry usually exists already, with the slotId and cardId that Run chose;
                // only the other two fields are written here.
                PlayedCard& c = played[applied->PlayerIndex];
                c.tick = e->Tick();
                c.code = applied->Code;
                // A copy, because the session moves on: the test looks at the squad and hand as
                // they stood at the card's tick, not up to ten ticks later.
                raised[applied->PlayerIndex] = std::make_unique<Frame>(*e->RaisedFrame());
            }
        }
        Frame frame = session->VerifiedFrame();
        EntityHandle entity;
        Army army;
        // No entry is written while player 0 has no army, so count() on this map tells whether a
        // tick was really measured.
        if (ArmyHelper::TryGetArmy(frame, 0, entity, army)) mana0[frame.Number()] = army.Mana;
    }

    // Until the battle runs, then a few ticks; then each player plays its first visible card.
    void Run(int32_t players) {
        // The start is recognised by its event. The limit of 400 steps, 12.5 s of battle time,
        // keeps a battle that never starts from hanging the test; startedTick then stays at -1.
        for (int32_t i = 0; i < 400 && startedTick < 0; ++i) Step();
        for (int32_t i = 0; i < 5; ++i) Step();
        // One copy of the frame serves both players, and no step lies between their commands, so
        // both choose their card from the same state.
        Frame frame = session->VerifiedFrame();
        for (int32_t p = 0; p < players; ++p) {
            const Army0 a = ArmyOf(frame, p);
            before[p] = a.army;
            visibleBefore[p] = VisibleIds(frame, a.army);
            auto command = std::make_unique<Commands::ApplyCardCommand>();
            // Needs at least one visible card, since front() of an empty vector is undefined.
            command->SlotID = visibleBefore[p].front();
            played[p].slotId = command->SlotID;
            // The card id has to be read before the command is sent, because the slot leaves the
            // list when its card is played.
            for (const ArmySlot& s : frame.ResolveList(a.army.Slots())) {
                if (s.ID == command->SlotID) played[p].cardId = s.Card.Id.Value;
            }
            session->SendCommand(p, std::move(command));
        }
        for (int32_t i = 0; i < 10; ++i) Step();
    }

    std::unique_ptr<SimKit::SimulationSession> session;
    int32_t startedTick = -1;
    std::map<int32_t, PlayedCard> played;
    std::map<int32_t, std::unique_ptr<Frame>> raised;  // the verified frame after the card's tick
    std::map<int32_t, Army> before;
    std::map<int32_t, std::vector<int32_t>> visibleBefore;
    std::map<int32_t, FixedPoint> mana0;  // player 0's mana by verified tick
};

// Both battles have the same seed and script, so they must reach the same frame. The rest is
// checked on the first battle alone.
TEST(ArmyBattle, PlayedCardsPayManaSpawnSquadsAtTheSpawnPointAndRefillTheHand) {
    ScriptedBattle first(2);
    first.Run(2);
    ScriptedBattle second(2);
    second.Run(2);
    // Checksums can only be compared at the same tick, so a difference here ends the test.
    ASSERT_EQ(first.session->VerifiedTick(), second.session->VerifiedTick());
    EXPECT_EQ(first.session->VerifiedFrame().CalculateChecksum(), second.session->VerifiedFrame().CalculateChecksum());
    EXPECT_FALSE(first.session->SyncTestResult().has_value()) << "a re-simulated tick gives the same frame";
    ASSERT_GE(first.startedTick, 0);

    const auto* map = LoadedBattleContent()->Find<MapSettings>(DefaultContent::MapSettings);
    ASSERT_NE(map, nullptr);
    for (int32_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const PlayedCard& card = first.played[p];
        // Also guards the dereference below: raised is filled in the same branch as tick, so a
        // tick after the start means that the frame copy exists.
        ASSERT_GT(card.tick, first.startedTick) << "the card was played";
        Frame& frame = *first.raised[p];
        const Army0 after = ArmyOf(frame, p);
        EXPECT_EQ(after.army.StartAmountCards, 5);
        EXPECT_EQ(frame.ResolveList(after.army.Slots()).Count(), 4) << "a limited hand drops the card";
        ASSERT_EQ(first.visibleBefore[p].size(), 4u);
        const std::vector<int32_t> visible = VisibleIds(frame, after.army);
        // Five slots with four in view: the played card leaves four slots, and the one that was
        // hidden moves up, so the view still holds 4 cards but no longer the played one.
        EXPECT_EQ(visible.size(), 4u);
        for (int32_t id : visible) EXPECT_NE(id, card.slotId);

        // The squad of the card, with one unit per formation slot, at the side's first spawn point.
        const CardSettings* played = frame.FindAsset<CardSettings>(SimKit::SimAssetId{card.cardId});
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(played->Code, card.code);
        // The same id is looked up again as a squad card to reach its formation, so the first card
        // dealt has to be one that spawns a squad.
        const auto* squadCard = frame.FindAsset<SquadCardSettings>(played->Id);
        ASSERT_NE(squadCard, nullptr);
        int32_t squads = 0;
        for (auto& f : frame.Filter<Squad, Team>()) {
            if (f.Get<Team>()->ID != p) continue;
            ++squads;
            SimKit::FrameList<EntityHandle> units = frame.ResolveList(f.Get<Squad>()->Units());
            EXPECT_EQ(units.Count(), static_cast<int32_t>(squadCard->FormationPositions.size()));
            for (const EntityHandle u : units) {
                // The link has to hold both ways: the squad lists the unit, and the unit names
                // that squad as its owner.
                EXPECT_EQ(frame.Get<Unit>(u).SquadOwner, f.Entity);
                EXPECT_EQ(frame.Get<Body>(u).Radius, FixedPoint::FromRaw(32768)) << "from the unit template";
            }
            EXPECT_EQ(frame.Get<Troop>(f.Entity).Priority, 1) << "from the squad template";
            EXPECT_EQ(frame.Get<Troop>(f.Entity).Type, TroopType::Group);
            EXPECT_EQ(frame.Get<SimKit::EntityTransform>(f.Entity).Position,
                      map->GetTeamData(p).StaticSpawnPoints.at(0)._position);
        }
        EXPECT_EQ(squads, 1);
    }

    // Mana: the tick's refill, less the card's cost, in the tick the card was played.
    const int32_t t = first.played[0].tick;
    // operator[] on a missing tick would insert a default value and the sums below would compare
    // made-up mana, so all three ticks must have been measured.
    ASSERT_TRUE(first.mana0.count(t) && first.mana0.count(t - 1) && first.mana0.count(t - 2));
    // The refill is measured over the two ticks before the card, when nothing was paid. If mana
    // went from 5.0 to 5.1 and the card costs 3, tick t must show 5.1 + 0.1 - 3 = 2.2. This holds
    // only while the mana stays below any upper limit.
    const FixedPoint refill = first.mana0[t - 1] - first.mana0[t - 2];
    EXPECT_GT(refill, FixedPoint::Zero);
    const CardSettings* card0 = first.raised[0]->FindAsset<CardSettings>(SimKit::SimAssetId{first.played[0].cardId});
    ASSERT_NE(card0, nullptr);
    EXPECT_EQ(first.mana0[t], first.mana0[t - 1] + refill - FixedPoint::FromInt(card0->Mana));
}

// Only player 0 sends data and a ready command here, so the army of player 1 has to come from the
// rules.
TEST(ArmyBattle, ComputerOpponentGetsItsArmyOnTheFirstWaitingTick) {
    ScriptedBattle battle(1);
    battle.Step();
    battle.Step();
    Frame frame = battle.session->VerifiedFrame();
    const Army0 human = ArmyOf(frame, 0);
    const Army0 bot = ArmyOf(frame, 1);
    EXPECT_EQ(human.army.StartAmountCards, 5);
    EXPECT_EQ(bot.army.StartAmountCards, 5) << "until the deck generators exist, the computer mirrors the deck";
    EXPECT_EQ(frame.Get<Team>(bot.entity).ID, 1);
    // The first count takes team 1 alone, the later one takes both teams. Getting 1 and then 2
    // shows that 20 more ticks gave neither side a second army.
    int32_t armies = 0;
    for (auto& f : frame.Filter<Army, Team>()) armies += f.Get<Team>()->ID == 1 ? 1 : 0;
    for (int32_t i = 0; i < 20; ++i) battle.Step();
    Frame later = battle.session->VerifiedFrame();
    int32_t armiesLater = 0;
    for (auto& f : later.Filter<Army, Team>()) armiesLater += f.Get<Team>()->ID >= 0 ? 1 : 0;
    EXPECT_EQ(armies, 1);
    EXPECT_EQ(armiesLater, 2) << "one army per side, spawned once";
}

}  // namespace
}  // namespace Halvrek::Systems::Test
