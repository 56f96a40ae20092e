#pragma once
// The body of ExpectStateOf, for the files that instantiate it.
#include <gtest/gtest.h>

#include <string>

#include "tests/meta/rules/quests/QuestFixture.h"
#include "tests/meta/rules/quests/QuestStateChecks.h"

namespace Halvrek::SharedLogic::QuestTesting {

template <class Kind>
void ExpectStateOf(std::string_view stateName) {
    Kind k;
    const auto* type = k.GetQuestStateType();
    ASSERT_NE(type, nullptr) << Kind::Kind;
    EXPECT_EQ(type->Name, stateName);
    auto state = type->Create();
    ASSERT_TRUE(state.HasValue());
    EXPECT_EQ(Halvrek::Wire::DottedTypeName(state.DynamicType()),
              "Halvrek.SharedLogic.Quests." + std::string(stateName));
    EXPECT_FALSE(state->Code.has_value());
    EXPECT_FALSE(state->IsComplete || state->IsViewedQuest || state->IsWarpass);
    // A zero state of its class equals a default-made one.
    EXPECT_TRUE(state->Equals(typename Kind::StateType{}));
    if (Kind::Kind != std::string_view("PlayInBattleModeQuestSettings") &&
        Kind::Kind != std::string_view("WinInBattleModeQuestSettings")) {
        k.QuestType = QuestType::Event;
        EXPECT_EQ(k.GetSpecialEventCode(), "") << Kind::Kind;
    }
}

}  // namespace Halvrek::SharedLogic::QuestTesting
