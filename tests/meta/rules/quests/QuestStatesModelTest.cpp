// Quest states and the quests model lookups.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "tests/meta/rules/quests/QuestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;

TEST(QuestStateTest, CloneIsIndependentAndEqual) {
    Quests::WinBattleWithCardQuestState s;
    s.Code = "c";
    s.IsWarpass = true;
    s.BattlesWonWithCardCount = 4;
    s.isCardHasBeenApplied = true;
    auto copy = s.Clone();
    EXPECT_TRUE(copy->Equals(s));
    // The cast to a reference throws if the clone lost its derived class.
    auto& typed = dynamic_cast<Quests::WinBattleWithCardQuestState&>(*copy);
    typed.BattlesWonWithCardCount = 5;
    EXPECT_EQ(s.BattlesWonWithCardCount, 4);
    EXPECT_FALSE(copy->Equals(s));
    // The count is put back first, so the flag is the one field that differs in the next
    // comparison.
    typed.BattlesWonWithCardCount = 4;
    typed.isCardHasBeenApplied = false;
    EXPECT_FALSE(copy->Equals(s));
    // Same fields, other kind.
    Quests::WinBattleQuestState a;
    Quests::PlayBattleQuestState b;
    EXPECT_FALSE(a.Equals(b));
}

// Two states share the code "x", with the play state first. The lookup settles on that one and
// then tests its class, so asking for the win state gives null although one follows with Count 9.
TEST(QuestsModelTest, LookupsStopAtTheFirstStateOfACode) {
    Quests::QuestsModel m;
    Quests::PlayBattleQuestState play;
    play.Code = "x";
    Quests::WinBattleQuestState win;
    win.Code = "x";
    win.Count = 9;
    m.questStates->emplace_back(play);
    m.questStates->emplace_back(win);
    EXPECT_EQ(m.GetQuestState<Quests::WinBattleQuestState>("x"), nullptr);
    EXPECT_NE(m.GetQuestState<Quests::PlayBattleQuestState>("x"), nullptr);
    EXPECT_EQ(m.GetQuestState<Quests::PlayBattleQuestState>("y"), nullptr);
    EXPECT_TRUE(m.ContainsQuestState("x"));
    EXPECT_FALSE(m.ContainsQuestState("y"));

    // Starts non-null, so the null below shows that the call cleared it.
    Quests::WinBattleQuestState* state = &win;
    // True means that the code has a state, even one of another class; callers must still test the
    // pointer.
    EXPECT_TRUE(m.TryGetQuestState("x", state));
    EXPECT_EQ(state, nullptr);
    // An unknown code throws here, whereas GetQuestState answers it with null.
    try {
        (void)m.TryGetQuestState("nope", state);
        FAIL() << "a code without a state was found";
    } catch (const Quests::QuestStateMissingError& e) {
        EXPECT_STREQ(e.what(), "Haven't state for quest: nope");
    }
}

TEST(QuestsModelTest, UnlockNotificationReachesSubscribersOnly) {
    Quests::QuestsModel m;
    m.InvokeOnQuestsUnlocked();  // nobody listens: nothing happens
    int calls = 0;
    // The token is what ends the subscription later; the count staying at 1 after that proves the
    // handler is gone.
    const auto token = m.OnQuestsUnlocked.Subscribe([&] { ++calls; });
    m.InvokeOnQuestsUnlocked();
    EXPECT_EQ(calls, 1);
    m.OnQuestsUnlocked.Unsubscribe(token);
    m.InvokeOnQuestsUnlocked();
    EXPECT_EQ(calls, 1);
}
