/*
 * Plays the built-in tutorial from start to end in a local session and checks its steps, armies,
 * damage scaling and repeatability. TutorialBattle is the driver: each Tick steps the session and
 * turns tutorial events into a stored prompt and answer, and Run sends that answer as a command
 * between two ticks, so it can only act from the next step on. The tests then read the recorded
 * prompts, completed steps and frames. Several tests play the same script twice and compare
 * checksums, which holds only while the script depends on nothing but the session's own events and
 * the loop count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/SimulationSession.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "sim/rules/battle/commands/SetSquadOrderCommand.h"
#include "sim/rules/battle/commands/TapTutorialStepCommand.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/TutorialSettings.h"
#include "sim/combat/damage/DamageSystem.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/Tutorial.h"
#include "sim/schema/frame/events/EventApplyCardTutorial.h"
#include "sim/schema/frame/events/EventCompleteStepTutorial.h"
#include "sim/schema/frame/events/EventSetSquadCancelOrderTutorial.h"
#include "sim/schema/frame/events/EventSetSquadOrderAttackTutorial.h"
#include "sim/schema/frame/events/EventSetSquadOrderMovementTutorial.h"
#include "sim/schema/frame/events/EventShowDescriptionTutorial.h"
#include "sim/schema/frame/events/EventShowSquadInfoTutorial.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/setup/BattleSession.h"
#include "tests/sim/rules/LoadedBattleContent.h"

namespace Halvrek::Systems {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;

// The built-in tutorial against the computer, played by a script that answers each prompt; with
// wrongFirst it first tries a wrong action (another card, another order, a tap before the prompt).
class TutorialBattle {
public:
    explicit TutorialBattle(bool wrongFirst) : wrongFirst_(wrongFirst) {
        RuntimeConfig config;
        // A fixed seed, so two battles with the same script can be compared by checksum.
        config.Seed = 99;
        config.BattleSettings = DefaultContent::BattleSettingsFor(BattleMode::WinPoints);
        config.MapSettings = DefaultContent::MapSettings;
        config.Cards = DefaultContent::Cards;
        config.Meta = DefaultContent::Meta;
        config.PrototypeAssetRefs = DefaultContent::Prototypes;
        config.IsTutorial = true;
        config.Tutorial = DefaultContent::Tutorial;
        SimKit::SimulationConfig sim;
        // Only the human is a session player. The opponent still has an army, which the tests read
        // as player 1.
        sim.PlayerCount = 1;
        // One is 65536 in raw units, so this is 1/32 per tick.
        sim.DeltaTime = FixedPoint::FromRaw(2048);
        SimKit::SessionSettings settings;
        settings.LocalPlayers = {0};
        settings.SyncTestTicks = 8;
        session = SimKit::SimulationSession::Start(BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), Test::LoadedBattleContent(), sim),
                                                   settings);
        RuntimePlayer player;
        player.Name = "P0";
        player.LevelIndex = 1;
        player.DeckSlots = *DeckSlot::TryParseText("spearman,1,1,", false);  // the lobby deck: not played here
        // The player data goes in before the ready command, so the player is described by the time
        // it reports ready.
        session->SetPlayerData(0, *RuntimePlayer::ToByteArray(player));
        session->SendCommand(0, std::make_unique<Commands::ClientReadyCommand>());
    }

    // Gives -1 when the frame has no Tutorial singleton, which the tests use as the sign that the
    // tutorial is over.
    int32_t StepId() {
        SimKit::Frame frame = session->VerifiedFrame();
        const Tutorial* t = frame.TryGetSingletonPointer<Tutorial>();
        return t != nullptr ? t->StepId : -1;
    }

    void Tick() {
        session->Step();
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) {
            // The answer runs after this event has been released, so the values it needs are
            // copied into the lambda. The lambda also keeps the driver's own address: a
            // TutorialBattle must not be moved while an answer is pending.
            if (const auto* a = e->As<EventApplyCardTutorial>()) prompt(a->Code, [&, slot = a->SlotID] { PlayCard(slot); });
            if (const auto* d = e->As<EventShowDescriptionTutorial>()) prompt(d->Code, [&] { Tap(); });
            if (const auto* s = e->As<EventShowSquadInfoTutorial>()) prompt(s->Code, [&] { Tap(); });
            if (const auto* m = e->As<EventSetSquadOrderMovementTutorial>())
                prompt(m->Code, [&, sq = m->CardEntity, p = m->TargetPosition] { Order(sq, OrderType::Movement, p, {}); });
            if (const auto* k = e->As<EventSetSquadOrderAttackTutorial>())
                prompt(k->Code, [&, sq = k->CardEntity, t = k->TargetCardEntity] { Order(sq, OrderType::Attack, {}, t); });
            if (const auto* c = e->As<EventSetSquadCancelOrderTutorial>())
                prompt(c->Code, [&, sq = c->CardEntity] { Order(sq, OrderType::Cancel, {}, {}); });
            // Completion is recorded apart from the prompts, so a step that was shown but never
            // finished leaves the two lists different.
            if (const auto* done = e->As<EventCompleteStepTutorial>()) completed.push_back(done->Code);
        }
    }

    void PlayCard(int32_t slot) {
        auto command = std::make_unique<Commands::ApplyCardCommand>();
        command->SlotID = slot;
        command->HasTargetPosition = true;
        command->TargetPosition = SimKit::FixedVector3{FixedPoint::Zero, FixedPoint::Zero, FixedPoint::FromInt(-10)};
        session->SendCommand(0, std::move(command));
    }
    void Tap() { session->SendCommand(0, std::make_unique<Commands::TapTutorialStepCommand>()); }
    void Order(EntityHandle squad, OrderType order, SimKit::FixedVector3 position, EntityHandle target) {
        auto command = std::make_unique<Commands::SetSquadOrderCommand>();
        command->SquadEntity = squad;
        // The command carries the order as a plain integer, hence the cast from the enum.
        command->IdOrder = static_cast<int32_t>(order);
        command->TargetPosition = position;
        command->TargetSquadEntity = target;
        session->SendCommand(0, std::move(command));
    }

    // Remembers the prompt and answers it on a later tick (after a wrong try when asked). A step's
    // description panel comes with its own prompt and the session may hand an event over twice: one
    // answer per step.
    template <class F>
    void prompt(const std::string& code, F answer) {
        // Only the latest code is compared, and the first event to bring it decides the answer.
        // For play_knight the card event has to come before a description panel with the same
        // code; otherwise a tap would be stored in place of the card.
        if (!prompts.empty() && prompts.back() == code) return;
        prompts.push_back(code);
        pending_ = answer;
        pendingWrong_ = wrongFirst_;
    }

    // Counts loop passes, not session ticks: each wrong try adds three ticks that i does not see.
    // With seven prompts, 1200 passes can therefore step the session up to 1221 times.
    void Run(int32_t ticks) {
        for (int32_t i = 0; i < ticks; ++i) {
            Tick();
            // A tap while the first step still waits for its delay.
            if (wrongFirst_ && i == 110) Tap();
            // Eight ticks after the early tap, time enough for the command to have been applied.
            if (wrongFirst_ && i == 118) stepAfterEarlyTap = StepId();
            // The two frames lie ten ticks apart, and the army test measures mana growth between
            // them. A run must exceed 120 passes to collect both.
            if (i == 110 || i == 120) running.push_back(session->VerifiedFrame());
            if (!pending_) continue;
            if (pendingWrong_) {
                // Cleared before the extra ticks below, because a new prompt arriving during them
                // sets the flag again for its own wrong try.
                pendingWrong_ = false;
                // Read before the wrong command is sent; a different id three ticks later means
                // the wrong action moved the tutorial on.
                const int32_t before = StepId();
                WrongAction();
                for (int32_t k = 0; k < 3; ++k) Tick();
                if (StepId() != before) wrongCompleted.push_back(prompts.back());
                if (!pending_) continue;
            }
            auto answer = std::move(pending_);
            // A moved-from std::function is not guaranteed to be empty, so it is cleared
            // explicitly. Otherwise the next pass could take it for an unanswered prompt.
            pending_ = nullptr;
            answer();
        }
    }

    // A wrong answer for the current prompt: another order or a tap (other cards and squads: the step table).
    void WrongAction() {
        // The welcome prompt has no branch here; its wrong try is the early tap in Run. A code
        // without a branch sends nothing and just lets the three ticks pass.
        const std::string& code = prompts.back();
        const SimKit::FixedVector3 somewhere{FixedPoint::FromInt(3), FixedPoint::Zero, FixedPoint::FromInt(-6)};
        // The mana stands still while paused: another card here would leave too little for the knight.
        if (code == "play_knight") Tap();
        if (code == "enemy_banner") Order(Squad("knight"), OrderType::Defense, {}, {});
        if (code == "move_knight") Order(Squad("knight"), OrderType::Defense, {}, {});
        if (code == "keep_fighting") Order(Squad("knight"), OrderType::Movement, somewhere, {});
        if (code == "attack_knight") Order(Squad("knight"), OrderType::Movement, somewhere, {});
        if (code == "cancel_knight") Tap();
    }

    // A squad that cannot be found fails the test but does not stop it: the caller then sends its
    // order with a default handle.
    EntityHandle Squad(const char* code) {
        SimKit::Frame frame = session->VerifiedFrame();
        EntityHandle squad;
        EXPECT_TRUE(TroopHelper::TryGetSquadEntity(frame, 0, code, 0, squad)) << code;
        return squad;
    }

    std::unique_ptr<SimKit::SimulationSession> session;
    std::vector<std::string> prompts;
    std::vector<std::string> completed;
    std::vector<std::string> wrongCompleted;
    // Starts at a value StepId() does not use for a missing tutorial (-1) or the first step (0),
    // so a run that never got this far cannot pass by chance.
    int32_t stepAfterEarlyTap = -2;
    std::vector<SimKit::Frame> running;  // two verified frames after the start, before the first prompt

private:
    bool wrongFirst_ = false;
    std::function<void()> pending_;
    bool pendingWrong_ = false;
};

TEST(TutorialBattle, ScriptedTutorialRunsEveryPlayerStepInOrderAndHandsTheOpponentToItsAi) {
    TutorialBattle first(false);
    TutorialBattle second(false);
    // Enough passes for all seven steps; the checks below fail if the last one has not completed
    // by then.
    first.Run(900);
    second.Run(900);
    const std::vector<std::string> expected{"welcome", "play_knight", "enemy_banner", "move_knight",
                                            "keep_fighting", "attack_knight", "cancel_knight"};
    EXPECT_EQ(first.prompts, expected);
    EXPECT_EQ(first.completed, expected);
    EXPECT_EQ(first.StepId(), -1) << "the tutorial entity is gone once the last step completed";
    EXPECT_EQ(first.session->VerifiedFrame().CalculateChecksum(), second.session->VerifiedFrame().CalculateChecksum());
}

// Returns a copy of the army component. Its slot list must still be resolved through the same
// frame, as the callers do. If there is no army, the check fails and an empty one comes back.
Army ArmyOf(SimKit::Frame& frame, int32_t player) {
    EntityHandle entity;
    Army army;
    EXPECT_TRUE(ArmyHelper::TryGetArmy(frame, player, entity, army));
    return army;
}

TEST(TutorialBattle, TutorialArmiesKeepTheirDealtOrderAndTheOpponentRefillsAtItsRate) {
    TutorialBattle battle(false);
    TutorialBattle again(false);
    battle.Run(125);
    again.Run(125);
    EXPECT_EQ(battle.session->VerifiedFrame().CalculateChecksum(), again.session->VerifiedFrame().CalculateChecksum());
    // Guards the two indexed reads below.
    ASSERT_EQ(battle.running.size(), 2u);
    SimKit::Frame& early = battle.running[0];
    SimKit::Frame& late = battle.running[1];
    ASSERT_EQ(Globals(late).BattleController.State, BattleState::Running);
    // Mana stands still during a pause, so the growth measured below means something only in a
    // frame that is running.
    ASSERT_FALSE(Globals(late).IsPaused);
    std::vector<std::string> codes;
    for (const ArmySlot& slot : late.ResolveList(ArmyOf(late, 0).Slots())) {
        const CardSettings* card = late.FindAsset<CardSettings>(slot.Card.Id);
        // A card without settings becomes "?", so it appears in the comparison below instead of
        // ending the test on a null pointer.
        codes.push_back(card != nullptr ? card->Code : "?");
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"knight", "knight", "archer"})) << "the tutorial's player set-up, unshuffled";
    EXPECT_EQ(late.ResolveList(ArmyOf(late, 1).Slots()).Count(), 2) << "the tutorial's bot set-up";
    const int64_t human = (ArmyOf(late, 0).Mana - ArmyOf(early, 0).Mana).RawValue;
    const int64_t bot = (ArmyOf(late, 1).Mana - ArmyOf(early, 1).Mana).RawValue;
    // Without this, two armies that gained nothing would satisfy the half-rate check.
    EXPECT_GT(human, 0);
    // The tolerance is in raw units: if the human gained 6400, the opponent may have gained 3190
    // to 3210.
    EXPECT_NEAR(static_cast<double>(bot), static_cast<double>(human) / 2, 10.0) << "the opponent refills at half rate";
}

// The same hit on a body of the player's side, once as the computer's and once as the player's.
std::pair<FixedPoint, FixedPoint> HealthTakenByHitsOfBothTeams(SimKit::Frame frame) {
    // The frame was passed by value, so the target and its wounds exist only in this copy and the
    // session's battle is untouched.
    const EntityHandle target = frame.Create();
    Body body;
    // Far more health than both hits together take, so neither result is cut short by the body
    // running out.
    body.MaxHealth = FixedPoint::FromInt(1000);
    body.CurrentHealth = body.MaxHealth;
    (void)frame.Add(target, body);
    Team side;
    side.ID = 0;
    (void)frame.Add(target, side);
    std::pair<FixedPoint, FixedPoint> taken;
    // Both hits land on the same body, one after the other, so each is measured from the health
    // just before it. With the built-in factor it goes from 1000 to 980 to 940, giving 20 and 40.
    for (const int32_t team : {1, 0}) {
        Damage hit;
        hit.Value = FixedPoint::FromInt(40);
        hit.ValueModifier = FixedPoint::One;
        hit.IdTeamOwner = team;
        const FixedPoint before = frame.Get<Body>(target).CurrentHealth;
        DamageSystem::Apply(frame, target, hit);
        (team == 1 ? taken.first : taken.second) = before - frame.Get<Body>(target).CurrentHealth;
    }
    return taken;
}

TEST(TutorialBattle, TheComputersHitsAreScaledByTheTutorialsFactorThePlayersAreNot) {
    TutorialBattle battle(false);
    battle.Run(125);
    const auto [bot, player] = HealthTakenByHitsOfBothTeams(battle.session->VerifiedFrame());
    // The player's unscaled hit is the base for the last check, so it is settled first: 40 times
    // one half must give the computer's 20.
    ASSERT_EQ(player, FixedPoint::FromInt(40)) << "the player's hit lands in full";
    const TutorialSettings* settings = Systems::Test::LoadedBattleContent()->Find<TutorialSettings>(DefaultContent::Tutorial);
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->BotDamageMultiplier, FixedPoint::FromRaw(32768)) << "the built-in tutorial halves the computer's hits";
    EXPECT_EQ(bot, player * settings->BotDamageMultiplier);
}

TEST(TutorialBattle, WrongActionsDoNotCompleteAStep) {
    TutorialBattle battle(true);
    TutorialBattle again(true);
    battle.Run(1200);
    again.Run(1200);
    EXPECT_EQ(battle.session->VerifiedFrame().CalculateChecksum(), again.session->VerifiedFrame().CalculateChecksum());
    EXPECT_EQ(battle.stepAfterEarlyTap, 0) << "a tap before the first step is shown does not complete it";
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(battle.wrongCompleted.empty()) << battle.wrongCompleted.front();
    const std::vector<std::string> expected{"welcome", "play_knight", "enemy_banner", "move_knight",
                                            "keep_fighting", "attack_knight", "cancel_knight"};
    EXPECT_EQ(battle.prompts, expected);
    EXPECT_EQ(battle.completed, expected) << "after each wrong try the right action still completes the step";
}

}  // namespace
}  // namespace Halvrek::Systems
