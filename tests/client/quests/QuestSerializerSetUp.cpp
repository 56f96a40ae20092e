// The start-up serializer set-up with the quest and chest kinds, as the client makes it: the quest
// services run commands on models that hold quest states, and the executor hashes them.
#include <gtest/gtest.h>

#include "meta/model/quests/QuestStateTypes.h"
#include "meta/model/serialization/MessagePackInit.h"
#include "meta/rules/quests/QuestSettingsTypes.h"
#include "meta/rules/settings/chests/ChestSettingsTypes.h"

namespace {
class SerializerSetUp final : public ::testing::Environment {
public:
    void SetUp() override {
        Halvrek::SharedLogic::Quests::QuestStateTypes::AddToSerializerSetUp();
        Halvrek::SharedLogic::GameSettingsModels::ChestSettingsTypes::AddToSerializerSetUp();
        Halvrek::SharedLogic::GameSettingsModels::Quest::QuestSettingsTypes::AddToSerializerSetUp();
        Halvrek::SharedLogic::MessagePackInit::Initialize();
    }
};
[[maybe_unused]] ::testing::Environment* const kSetUp = ::testing::AddGlobalTestEnvironment(new SerializerSetUp);
}  // namespace
