/*
 * Runs the computer opponent's card choice and card play one step at a time on a bare frame,
 * without a battle session. BotTable puts the computer's army on side 1, and a recorder notes the
 * cards it asks to play. Select and Play share the BotArmy component: the first stores a slot
 * number there, the second acts on it and puts back -1 after a play. Take or an initialize signal
 * has to add that component before either runs. Random choices are predicted by copying the
 * frame's generator beforehand and repeating the expected draws on the copy.
 */
#include <gtest/gtest.h>

#include "platform/simkit/SignalOnlySystem.h"
#include "sim/ai/BotArmyApplyCard.h"
#include "sim/ai/BotArmySelectCard.h"
#include "sim/ai/BotSystem.h"
#include "sim/schema/components/BotArmyEmoji.h"
#include "sim/schema/frame/signals/ISignalApplyCard.h"
#include "tests/sim/ai/BotFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;

struct PlayedCard {
    int32_t player = 0;
    int32_t slot = 0;
};

// Notes the player and slot of a play request and drops its other arguments, so a test can see
// what was asked for without the card being carried out here.
class ApplyCardRecorder : public SimKit::SignalOnlySystem, public ISignalApplyCard {
public:
    // Not owned, and dereferenced without a check: it has to be set before the first signal
    // arrives.
    std::vector<PlayedCard>* played = nullptr;
    void ApplyCard(SimKit::Frame&, int32_t playerIndex, int32_t slotID, SimKit::FrameBool, SimKit::FixedVector3, EntityHandle) override {
        played->push_back({playerIndex, slotID});
    }
};

// The computer on side 1 of a bare frame: its signals reach a BotSystem and a recorder.
struct BotTable {
    // The recorder points at played and the frame at input. Both are declared before the frame, so
    // they are destroyed after it.
    std::vector<PlayedCard> played;
    StartDataInput input;
    std::unique_ptr<SimKit::Frame> frame;
    EntityHandle army;

    explicit BotTable(const std::string& deck, int32_t mana = 10, RuntimeConfig config = BotConfig()) {
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
        systems.push_back(std::make_unique<BotSystem>());
        auto recorder = std::make_unique<ApplyCardRecorder>();
        recorder->played = &played;
        systems.push_back(std::move(recorder));
        frame = MakeBotFrame(config, 11, std::move(systems));
        // The frame gets the address, not the values, so a level that Take writes into input later
        // still reaches the BotSystem.
        frame->SetInput(&input);
        army = AddArmy(*frame, 1, deck, mana);
    }
    // Detaches the input before the members go. Copying is deleted because a copy's recorder and
    // frame would still point into the source.
    ~BotTable() { frame->SetInput(nullptr); }
    BotTable(const BotTable&) = delete;
    BotTable& operator=(const BotTable&) = delete;

    BotArmy Bot() const { return frame->Get<BotArmy>(army); }
    // The requested level travels in player 0's start input although the computer sits on side 1;
    // the signal's argument names the side that is taken over.
    void Take(int32_t level) {
        input.player0.BotLevel = level;
        frame->Signals().Raise(&ISignalInitializeBotAgentAdjustPlayerLevel::InitializeBotAgentAdjustPlayerLevel, 1);
    }
    // Update works on a local copy of the component, so the choice reaches the frame only through
    // the Set that follows.
    void Select() {
        BotArmy bot = Bot();
        BotArmySelectCard::Update(*frame, army, frame->Get<Army>(army), bot);
        frame->Set(army, bot);
    }
    // Unlike in Select, nothing is written back after Update: the slot number and cancellation
    // count that the tests read through Bot() are stored by Update itself.
    void Play() {
        BotArmy bot = Bot();
        frame->Set(army, bot);
        BotArmyApplyCard::Update(*frame, army, frame->Get<Army>(army), bot);
    }
};

// Level and difficulty are separate steps. A request of 9 becomes level 7 and -5 becomes -2;
// neither has an entry in the table, so both get the level-0 values, probability 0 and target 4.
// Level 3 has its own entry, where raw 65536 is probability 1.
TEST(BotPlayer, TheRequestedLevelIsClampedAndPicksItsDifficulty) {
    struct Case {
        int32_t requested;
        int32_t level;
        int64_t probabilityRaw;  // from the difficulty the level finds
        int32_t target;
    };
    // The test table has levels 0, 3 and 5; a missing level falls back to the level-0 entry.
    for (const Case c : {Case{9, 7, 0, 4}, Case{-5, -2, 0, 4}, Case{3, 3, 65536, 8}, Case{5, 5, 0, 4}}) {
        BotTable t("knight,1,1,");
        // Set before Take, which stamps the time: 4 s now gives 5 s in TimeLastUpdateCardApply.
        Globals(*t.frame).BattleController.Time = FixedPoint::FromInt(4);
        t.Take(c.requested);
        const BotArmy bot = t.Bot();
        EXPECT_EQ(bot.Level, c.level) << c.requested;
        EXPECT_EQ(bot.ProbabilityAccumulateMana.RawValue, c.probabilityRaw) << c.requested;
        EXPECT_EQ(bot.TargetAccumulationMana, FixedPoint::FromInt(c.target)) << c.requested;
        EXPECT_EQ(bot.NextApplyCardSlotNumber, -1);
        EXPECT_EQ(bot.TimeLastUpdateCardApply, FixedPoint::FromInt(5)) << "first card step 1 to 2 s later";
        // The configuration names no emoji reactions: no emoji component.
        EXPECT_FALSE(t.frame->Has<BotArmyEmoji>(t.army));
    }
    // An army that already plays by the computer keeps its level.
    BotTable t("knight,1,1,");
    t.Take(3);
    t.Take(0);
    EXPECT_EQ(t.Bot().Level, 3);
}

TEST(BotPlayer, TheAutoBattleLevelIsDrawnOncePerArmy) {
    BotTable t("knight,1,1,");
    // A copy taken before the signal. Equality with the frame's generator afterwards shows that
    // exactly this one draw was made, not just that the level matches.
    SimKit::FrameRandom next = Globals(*t.frame).RngSession;
    const int32_t drawn = next.Next(0, 8);
    t.frame->Signals().Raise(&ISignalInitializeBotAgentWithMaxLevel::InitializeBotAgentWithMaxLevel, 1);
    EXPECT_EQ(t.Bot().Level, drawn);
    EXPECT_EQ(Globals(*t.frame).RngSession, next);
    t.frame->Signals().Raise(&ISignalRemoveBotAgent::RemoveBotAgent, 1);
    EXPECT_FALSE(t.frame->Has<BotArmy>(t.army));
    t.frame->Signals().Raise(&ISignalInitializeBotAgentWithMaxLevel::InitializeBotAgentWithMaxLevel, 1);
    // BotArmy was removed in between, so the level has to survive outside that component.
    EXPECT_EQ(t.Bot().Level, drawn) << "switching off and on keeps the level";
    EXPECT_EQ(Globals(*t.frame).RngSession, next) << "and draws nothing";
}

TEST(BotPlayer, ACardThatCountersAnOpponentSquadIsChosen) {
    // Visible: knight 0, archer 1, spearman 2. The archer counters horsemen on levels 0 to 3, the
    // knight spearmen on level 0 only.
    BotTable t("knight,1,1,;archer,1,1,;spearman,1,1,");
    t.Take(0);
    AddSquad(*t.frame, 0, HorsemanCard, At(0, 0));
    SimKit::FrameRandom next = Globals(*t.frame).RngSession;
    // This draw happens on level 0 too, where the probability of saving is 0; leaving it out would
    // shift the later predictions.
    next.NextFixed();  // the saving decision
    t.Select();
    EXPECT_EQ(t.Bot().NextApplyCardSlotNumber, 1);
    EXPECT_EQ(Globals(*t.frame).RngSession, next) << "a single counter card needs no draw";
    EXPECT_FALSE(static_cast<bool>(t.Bot().IsAccumulationRandomized));

    // Two counter cards: one of their positions is drawn.
    AddSquad(*t.frame, 0, SpearmanCard, At(5, 0));
    BotArmy bot = t.Bot();
    bot.NextApplyCardSlotNumber = -1;
    t.frame->Set(t.army, bot);
    next = Globals(*t.frame).RngSession;
    next.NextFixed();
    // The horseman is still on the field, so the knight at 0 and the archer at 1 both counter
    // something. The draw picks a place in that list of two, which here equals the slot number.
    const int32_t pick = next.Next(0, 2);
    t.Select();
    EXPECT_EQ(t.Bot().NextApplyCardSlotNumber, pick == 0 ? 0 : 1);

    // On level 3 only the archer's counter is visible.
    BotTable high("knight,1,1,;archer,1,1,;spearman,1,1,");
    high.Take(3);
    AddSquad(*high.frame, 0, SpearmanCard, At(5, 0));
    SimKit::FrameRandom draws = Globals(*high.frame).RngSession;
    draws.NextFixed();
    const int32_t random = draws.Next(0, 3);
    high.Select();
    EXPECT_EQ(high.Bot().NextApplyCardSlotNumber, random) << "no counter: a random visible card";
}

TEST(BotPlayer, SavingDrawsOnceAndWaitsForTheTargetMana) {
    BotTable t("knight,1,1,", 5);
    t.Take(3);  // always saves, up to 8 mana
    SimKit::FrameRandom next = Globals(*t.frame).RngSession;
    next.NextFixed();
    t.Select();
    EXPECT_EQ(t.Bot().NextApplyCardSlotNumber, -1);
    EXPECT_TRUE(static_cast<bool>(t.Bot().IsAccumulateMana));
    // The second call finds the decision already made and still has 5 of 8 mana, so the generator
    // stays where the first call left it.
    t.Select();
    EXPECT_EQ(Globals(*t.frame).RngSession, next) << "the decision is drawn once per cycle";
    Army army = t.frame->Get<Army>(t.army);
    army.Mana = FixedPoint::FromInt(8);
    t.frame->Set(t.army, army);
    t.Select();
    EXPECT_EQ(t.Bot().NextApplyCardSlotNumber, 0);
    EXPECT_FALSE(static_cast<bool>(t.Bot().IsAccumulationRandomized)) << "the next cycle draws anew";
}

TEST(BotPlayer, AChosenCardWaitsForItsManaThenPlaysTheFirstSlotOfItsCode) {
    BotTable t("horseman,1,1,;knight,1,1,", 3);
    t.Take(0);
    BotArmy bot = t.Bot();
    // Sets the choice directly, so that Play is tested without Select and its draws.
    bot.NextApplyCardSlotNumber = 0;  // the horseman, 5 mana
    t.frame->Set(t.army, bot);
    t.Play();
    EXPECT_TRUE(t.played.empty());
    EXPECT_EQ(t.Bot().NextApplyCardSlotNumber, 0) << "waits without a new choice";
    EXPECT_EQ(t.Bot().NumberOfApplyCardCancellation, 0);
    Army army = t.frame->Get<Army>(t.army);
    army.Mana = FixedPoint::FromInt(5);
    t.frame->Set(t.army, army);
    t.Play();
    ASSERT_EQ(t.played.size(), 1u);
    EXPECT_EQ(t.played[0].player, 1);
    EXPECT_EQ(t.played[0].slot, 0);
    EXPECT_EQ(t.Bot().NextApplyCardSlotNumber, -1);
}

TEST(BotPlayer, SpellsWithoutAnAimCountAsCancellationsUntilTheyAreForced) {
    BotTable t("poison,1,1,;knight,1,1,");
    t.Take(0);
    // Chooses the poison again before each try, so the returned count follows repeated failures of
    // the same card.
    const auto attempt = [&] {
        BotArmy bot = t.Bot();
        bot.NextApplyCardSlotNumber = 0;
        t.frame->Set(t.army, bot);
        t.Play();
        return t.Bot().NumberOfApplyCardCancellation;
    };
    EXPECT_EQ(attempt(), 1);
    EXPECT_EQ(attempt(), 2);
    EXPECT_EQ(attempt(), 2) << "kept within 0 to 2";
    EXPECT_TRUE(t.played.empty());
    // Forced now: the poison falls back to a random opponent troop.
    AddSquad(*t.frame, 0, SpearmanCard, At(0, 0));
    // The count has reached the limit, so the spell goes out without a proper aim, and a
    // successful play takes the count from 2 down to 1.
    EXPECT_EQ(attempt(), 1);
    EXPECT_EQ(t.played.size(), 1u);
}

TEST(BotPlayer, ForcingFollowsTheClampedCancellationLimit) {
    struct Case {
        int32_t level;  // limits 2, 5 (as 2) and 0
        int32_t cancellations;
        bool forced;
    };
    BotTable t("knight,1,1,");
    // The pair for level 3 shows the clamp: with its limit of 5 taken literally, two cancellations
    // would not force the card. Level 5 with limit 0 forces at once.
    for (const Case c : {Case{0, 1, false}, Case{0, 2, true}, Case{3, 1, false}, Case{3, 2, true}, Case{5, 0, true}}) {
        BotArmy bot;
        bot.NumberOfApplyCardCancellation = c.cancellations;
        EXPECT_EQ(BotArmyApplyCard::IsForceApply(*t.frame, bot, c.level), c.forced) << c.level << " " << c.cancellations;
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
