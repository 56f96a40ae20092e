#pragma once
// The start-up serializer set-up with the quest and chest kinds, as the client makes it, for test
// binaries whose models hold quest states. Include it from one file of the binary.
#include <gtest/gtest.h>

#include "meta/model/quests/QuestStateTypes.h"
#include "meta/model/serialization/MessagePackInit.h"
#include "meta/rules/quests/QuestSettingsTypes.h"
#include "meta/rules/settings/chests/ChestSettingsTypes.h"

namespace Halvrek::Testing {

class QuestSerializerSetUp final : public ::testing::Environment {
public:
    void SetUp() override {
        SharedLogic::Quests::QuestStateTypes::AddToSerializerSetUp();
        SharedLogic::GameSettingsModels::ChestSettingsTypes::AddToSerializerSetUp();
        SharedLogic::GameSettingsModels::Quest::QuestSettingsTypes::AddToSerializerSetUp();
        SharedLogic::MessagePackInit::Initialize();
    }
};

inline ::testing::Environment* const RegisteredQuestSerializerSetUp =
    ::testing::AddGlobalTestEnvironment(new QuestSerializerSetUp);

}  // namespace Halvrek::Testing
