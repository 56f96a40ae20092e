/*
 * Checks the computer opponent's emojis on a bare frame: the deck it is dealt, its answers to the
 * player, its reactions to squad deaths and its timed entries. EmojiTable sets up both systems,
 * adds the army on side 1 and raises the signal that gives it a BotArmyEmoji. The tests then set
 * the battle time by hand, raise a signal or call one update step, and read the component back. An
 * emoji is first put in a single waiting place, marked by IsNeedSend, and UpdateSendPool sends it
 * once TimeSend is reached.
 */
#include <gtest/gtest.h>

#include <set>

#include "sim/ai/BotEmojiSystem.h"
#include "sim/ai/BotSystem.h"
#include "sim/rules/battle/FrameHelper.h"
#include "sim/rules/settings/BotEmojisSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/schema/frame/events/EventOnSendEmoji.h"
#include "tests/sim/ai/BotFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;

// BotConfig alone names no reactions, and without them the army gets no emoji component. The emoji
// set can be swapped while the reactions stay the test ones.
RuntimeConfig EmojiConfig(int64_t emojis = TestEmojis) {
    RuntimeConfig config = BotConfig();
    config.BotEmojisSettings = SimKit::SimAssetId{emojis};
    config.BotEmojiReactionSettings = SimKit::SimAssetId{TestEmojiReactions};
    return config;
}

// The computer opponent on side 1 with its emoji reactions set up.
struct EmojiTable {
    StartDataInput input;
    std::unique_ptr<SimKit::Frame> frame;
    EntityHandle army;
    // Not owned: taken before the system is moved into the list, and needed afterwards for its
    // runtime index.
    BotEmojiSystem* emojiSystem = nullptr;

    explicit EmojiTable(RuntimeConfig config = EmojiConfig()) {
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
        systems.push_back(std::make_unique<BotSystem>());
        auto emoji = std::make_unique<BotEmojiSystem>();
        emojiSystem = emoji.get();
        systems.push_back(std::move(emoji));
        frame = MakeBotFrame(config, 11, std::move(systems));
        frame->SetInput(&input);
        army = AddArmy(*frame, 1, "knight,1,1,");
        // The set-up switches the system on by its place in the battle's list, which this bare frame
        // does not have: switch it on here.
        frame->SystemEnable(emojiSystem->RuntimeIndex());
        // Comes last, since it needs the input attached, the army on side 1 and the emoji system
        // switched on.
        frame->Signals().Raise(&ISignalInitializeBotAgentAdjustPlayerLevel::InitializeBotAgentAdjustPlayerLevel, 1);
    }
    ~EmojiTable() { frame->SetInput(nullptr); }
    EmojiTable(const EmojiTable&) = delete;
    EmojiTable& operator=(const EmojiTable&) = delete;

    BotArmyEmoji Emoji() const { return frame->Get<BotArmyEmoji>(army); }
    // Copies the entries out of the frame's list, so a test can keep a deck and compare it later.
    std::vector<EmojiWithType> Deck() const {
        std::vector<EmojiWithType> deck;
        for (const EmojiWithType& e : frame->ResolveList(Emoji().Emojis())) deck.push_back(e);
        return deck;
    }
    // Sets the battle time, not a position as the free function At does in the tests. Seconds are
    // cut to raw fixed point: 10.5 becomes 688128.
    void At(double seconds) { Globals(*frame).BattleController.Time = FixedPoint::FromRaw(static_cast<int64_t>(seconds * 65536)); }
};

TEST(BotEmoji, TheDeckHoldsOneEmojiOfEachTypeUpToFive) {
    EmojiTable three;
    const std::vector<EmojiWithType> deck = three.Deck();
    ASSERT_EQ(deck.size(), 3u) << "the test emojis have three types";
    std::set<EmojiType> types;
    for (const EmojiWithType& e : deck) types.insert(e.Type);
    EXPECT_EQ(types.size(), 3u);
    // The start value stands for no recent death: even at time 0 it lies 10 s back, well outside
    // the two-second window.
    EXPECT_EQ(three.Emoji().TimeLastSquadDeadTeam0, FixedPoint::FromInt(-10));
    EXPECT_EQ(three.frame->ResolveList(three.Emoji().ByTimeTrySendStatuses()).Count(), 2);

    EmojiTable seven(EmojiConfig(DefaultContent::BotEmojis.Value));
    const auto* all = seven.frame->FindAsset<BotEmojisSettings>(DefaultContent::BotEmojis);
    const std::vector<EmojiWithType> five = seven.Deck();
    ASSERT_EQ(five.size(), 5u);
    types.clear();
    for (const EmojiWithType& e : five) {
        types.insert(e.Type);
        // Index refers to the settings' own emoji list, so the entry found there has to have the
        // type the deck stores beside it.
        EXPECT_EQ(all->Container.Emojis[static_cast<size_t>(e.Index)].Type, e.Type);
    }
    EXPECT_EQ(types.size(), 5u);
}

TEST(BotEmoji, AnAnswerWaitsForItsDelayAndASecondOneIsDropped) {
    EmojiTable t;
    t.At(10);
    t.frame->Signals().Raise(&ISignalOnPlayerSendEmojiSignal::OnPlayerSendEmojiSignal, std::optional<std::string>("grr"));
    BotArmyEmoji emoji = t.Emoji();
    ASSERT_TRUE(static_cast<bool>(emoji.IsNeedSend));
    EXPECT_EQ(emoji.SendIndex, 0) << "the laugh answers an angry emoji";
    // Asked at 10 s, the answer is due from 11 s up to but not including 12 s. The delay is
    // random, so the test checks the range and then reads the actual time.
    EXPECT_GE(emoji.TimeSend, FixedPoint::FromInt(11));
    EXPECT_LT(emoji.TimeSend, FixedPoint::FromInt(12));
    const FixedPoint sendAt = emoji.TimeSend;
    t.frame->Signals().Raise(&ISignalOnPlayerSendEmojiSignal::OnPlayerSendEmojiSignal, std::optional<std::string>("angry"));
    // A replaced answer would most likely show as a new time; the unchanged one means the second
    // request left the waiting emoji alone.
    EXPECT_EQ(t.Emoji().TimeSend, sendAt) << "one emoji waits at a time";
    // Unknown codes and types nobody answers change nothing.
    t.frame->Signals().Raise(&ISignalOnPlayerSendEmojiSignal::OnPlayerSendEmojiSignal, std::optional<std::string>("nope"));

    // Starts from an empty list, so that the count below covers just what UpdateSendPool adds.
    t.frame->EventList().Clear();
    t.At(10.5);
    BotEmojiSystem::UpdateSendPool(*t.frame, t.army);
    EXPECT_TRUE(t.frame->EventList().Events().empty());
    // The exact due time, not a moment later: an emoji is sent as soon as the clock equals
    // TimeSend.
    Globals(*t.frame).BattleController.Time = sendAt;
    BotEmojiSystem::UpdateSendPool(*t.frame, t.army);
    ASSERT_EQ(t.frame->EventList().Events().size(), 1u);
    // The cast is unchecked and relies on the assertion above that this is the single event in the
    // list.
    const auto* sent = static_cast<const EventOnSendEmoji*>(t.frame->EventList().Events()[0].get());
    EXPECT_EQ(sent->PlayerIndex, 1);
    EXPECT_EQ(sent->Code.value_or(""), "laugh");
    EXPECT_FALSE(static_cast<bool>(t.Emoji().IsNeedSend));
}

TEST(BotEmoji, ADeathWithinTwoSecondsOfAnotherIsAGroupDeath) {
    struct Case {
        double gap;
        bool group;  // the group entry always sends, the single entry never does
    };
    // The window is open at its end: a gap of 1.9 s makes a group, exactly 2 s does not. The first
    // death at 20 s is 30 s after the start value of -10, so it counts as single.
    for (const Case c : {Case{1.9, true}, Case{2.0, false}}) {
        EmojiTable t;
        const EntityHandle first = AddSquad(*t.frame, 0, KnightCard, At(0, 0));
        const EntityHandle second = AddSquad(*t.frame, 0, KnightCard, At(5, 0));
        t.At(20);
        t.frame->Signals().Raise(&ISignalOnSquadDead::OnSquadDead, first);
        EXPECT_FALSE(static_cast<bool>(t.Emoji().IsNeedSend));
        EXPECT_EQ(t.Emoji().TimeLastSquadDeadTeam0, FixedPoint::FromInt(20));
        t.At(20 + c.gap);
        t.frame->Signals().Raise(&ISignalOnSquadDead::OnSquadDead, second);
        EXPECT_EQ(static_cast<bool>(t.Emoji().IsNeedSend), c.group) << c.gap;
        // After an emoji the next death starts afresh.
        if (c.group) {
            // Back to the start value instead of 21.9, so a third death at 22.5 s would count as
            // single and not extend the group.
            EXPECT_EQ(t.Emoji().TimeLastSquadDeadTeam0, FixedPoint::FromInt(-10));
        }
    }
}

TEST(BotEmoji, TimedEntriesDueTogetherAreTriedOnConsecutiveTicks) {
    EmojiTable t;
    // Reads the flags anew at each call, one for each timed entry, true once it has been tried.
    const auto statuses = [&] {
        std::vector<bool> flags;
        for (const SimKit::FrameBool f : t.frame->ResolveList(t.Emoji().ByTimeTrySendStatuses())) flags.push_back(static_cast<bool>(f));
        return flags;
    };
    // One call handles one due entry, so two that are due together take two calls. An entry is
    // marked as tried even when no emoji comes of it.
    BotEmojiSystem::UpdateByTimeTrySend(*t.frame, t.army);
    EXPECT_EQ(statuses(), (std::vector<bool>{true, false}));
    BotEmojiSystem::UpdateByTimeTrySend(*t.frame, t.army);
    EXPECT_EQ(statuses(), (std::vector<bool>{true, true}));
    // Both asked for a type the deck lacks (love): nothing waits.
    EXPECT_FALSE(static_cast<bool>(t.Emoji().IsNeedSend));
}

TEST(BotEmoji, AutoBattleAndAComputerPlayingThePlayerSendNoEmojis) {
    EmojiTable t;
    EXPECT_TRUE(t.frame->Has<BotArmyEmoji>(t.army));
    const EntityHandle mine = AddArmy(*t.frame, 0, "knight,1,1,");
    // The auto-battle signal, raised for side 0. The same frame already holds a computer with
    // emojis on side 1, so the lack of them here is not due to the configuration.
    t.frame->Signals().Raise(&ISignalInitializeBotAgentWithMaxLevel::InitializeBotAgentWithMaxLevel, 0);
    EXPECT_TRUE(t.frame->Has<BotArmy>(mine));
    EXPECT_FALSE(t.frame->Has<BotArmyEmoji>(mine));
    RuntimeConfig config = EmojiConfig();
    // The signal is the one that gives emojis in the other tables; this setting alone makes the
    // difference.
    config.BotControlsPlayer = true;
    EmojiTable controls(config);
    EXPECT_TRUE(controls.frame->Has<BotArmy>(controls.army));
    EXPECT_FALSE(controls.frame->Has<BotArmyEmoji>(controls.army));
    // Removing the computer player removes its emojis too.
    t.frame->Signals().Raise(&ISignalRemoveBotAgent::RemoveBotAgent, 1);
    EXPECT_FALSE(t.frame->Has<BotArmyEmoji>(t.army));
}

}  // namespace
}  // namespace Halvrek::Systems::Test
