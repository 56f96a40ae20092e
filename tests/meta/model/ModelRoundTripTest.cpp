/*
 * Checks a model filled with data in two ways. The first test writes it, reads it back and
 * compares the two by equality, bytes and hash. The second applies small changes, each to its own
 * copy, and expects the hash to differ every time. Both start from PopulatedModel, so a member
 * left at its default there is tested less strictly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "tests/meta/model/PopulatedModel.h"
#include "platform/msgpack/MessagePackSerializer.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels;
using Halvrek::SharedLogic::MetaModels::Testing::PopulatedModel;
using Halvrek::Wire::DateTime;
using Halvrek::Wire::DateTimeKind;
namespace Serializer = Halvrek::Wire::MessagePackSerializer;

TEST(ModelRoundTripTest, EveryStoredMemberSurvivesWriteAndRead) {
    const MetaModel m = PopulatedModel();
    const auto bytes = Serializer::Serialize(m);
    const auto back = Serializer::Deserialize<MetaModel>(bytes);
    EXPECT_TRUE(back == m);
    EXPECT_EQ(Serializer::Serialize(back), bytes);
    EXPECT_EQ(Hashing::GenerateHash(back), Hashing::GenerateHash(m));
}

// Hash comparison can only reveal that two models differ if a change in a member reaches the hash.
TEST(ModelRoundTripTest, EveryMemberChangesTheHash) {
    // A sample across the model: each change alone must move the hash.
    const MetaModel base = PopulatedModel();
    const std::string h = Hashing::GenerateHash(base);
    // The changes index into lists and follow pointers without checks, so PopulatedModel must
    // supply those elements. They must also differ from the stored value: setting IsObtained to
    // false moves the hash only if it was true.
    const std::vector<std::function<void(MetaModel&)>> changes = {
        [](MetaModel& m) { m.randomSeed += 1; },
        [](MetaModel& m) { m.loadTime = m.loadTime.AddTicks(1); },
        [](MetaModel& m) { (*m.gameResources->Books)[0]->Amount += 1; },
        [](MetaModel& m) { (*(*m.gameProgression->WarPassModel->Seasons)[0]->Levels)[0]->premiumRewardModel->IsObtained = false; },
        [](MetaModel& m) { (*m.collection->Cards)[0]->PerkSlots->push_back(0); },
        [](MetaModel& m) { (*m.gameStatistics->WarPassStatistics->WarPassSeasonStatisticses)[0]->WarpassLevelSkipCount += 1; },
        [](MetaModel& m) { m.shop->products->content->front()->ftpBonusMultiplier = 2.0f; },
        [](MetaModel& m) { m.shop->products->gold->front()->itemTemplateKey = std::nullopt; },
        [](MetaModel& m) { m.shop->supplyPackStates->front()->claimDays->InsertOrAssign(DateTime(2030, 1, 1), false); },
        [](MetaModel& m) { m.questPlannerModel->eventQuests->front() = std::make_shared<const Quests::GeneratedQuest>(); },
        [](MetaModel& m) { m.adsModel->VictoryChestState->ActiveReward.Reset(); },
        [](MetaModel& m) { (*m.dailyLogin->ActiveRewards)[0]->IsUnlocked = false; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        // A fresh copy each time keeps the changes from adding up, so a failure points to one
        // entry by its index.
        MetaModel m = base;
        changes[i](m);
        EXPECT_NE(Hashing::GenerateHash(m), h) << "change " << i;
        EXPECT_EQ(Hashing::GenerateHash(base), h) << "the copy's change reached the original, change " << i;
    }
}
