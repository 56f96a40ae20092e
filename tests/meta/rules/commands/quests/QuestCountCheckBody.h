#pragma once
// The body of ExpectCounts, for the files that instantiate it.
#include <gtest/gtest.h>

#include <string>

#include "tests/meta/rules/commands/quests/QuestCommandKit.h"
#include "tests/meta/rules/commands/quests/QuestCountChecks.h"

namespace Halvrek::SharedLogic::QuestCommandTesting {

template <class Command, class State>
void ExpectCounts(int32_t State::*counter) {
    QuestPlayer p;
    State& s = Holding<State>(p);
    s.IsComplete = true;  // counting goes on after completion
    p.Run<Command>(std::string("q"));
    p.Run<Command>(std::string("q"));
    EXPECT_EQ(s.*counter, 2) << Command::CommandTypeName;
    p.Run<Command>(std::string("missing"));
    p.Run<Command>(std::string("other"));  // a state of another kind
    EXPECT_EQ(s.*counter, 2) << Command::CommandTypeName;
    EXPECT_EQ(p.States()[1].As<Quests::PlayBattleQuestState>()->Count, 0) << Command::CommandTypeName;
}

}  // namespace Halvrek::SharedLogic::QuestCommandTesting
