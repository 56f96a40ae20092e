// The server's model holding a state of every quest kind on the wire, apart from the quests' own
// records: it needs the whole model.
#include <gmock/gmock-matchers.h>

#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "meta/model/quests/QuestStates.h"
#include "tests/wire/quests/QuestWireSupport.h"

using namespace Halvrek::QuestWireTesting;
using ::testing::HasSubstr;
namespace SL = Halvrek::SharedLogic;
namespace S = SL::Quests;
using Halvrek::Wire::DateTime;
using Halvrek::Wire::DateTimeKind;

namespace {
// Generated quests are held through shared pointers to const, so a quest cannot be changed through
// the list that refers to it.
S::GeneratedQuestRef Gq(std::string code, bool warpass) {
    return std::make_shared<const S::GeneratedQuest>(std::move(code), warpass);
}
}  // namespace

// The server's model with a state of every kind (ids 0 to 22) and a filled planner: read, hashed and
// written back unchanged.
TEST(QuestPlannerWireTest, ServerModelWithEveryStateKindRoundTrips) {
    SL::MetaModels::MetaModel m;
    m.questsModel.Emplace().questsEnabled = true;
    // The order matters: each state stands at the index equal to its envelope id. The loop builds
    // the codes from that index, and the last check pairs the two again.
    const std::vector<S::QuestsModel::QuestStateRef> kinds{
        S::AddFriendQuestState{}, S::CaptureOpponentsFlagQuestState{}, S::DefeatAnyUnitsQuestState{},
        S::DefeatSquadQuestState{}, S::DefeatUnitsWhitCardTypeQuestState{}, S::FlagCaptureQuestState{},
        S::MakeCardUpgradeQuestState{}, S::OpenChestQuestState{}, S::PlayBattleQuestState{},
        S::PlayCardWithCardTypeQuestState{}, S::PlayInBattleModeQuestState{}, S::PlaySquadQuestState{},
        S::SpendGemsQuestState{}, S::SpendGoldQuestState{}, S::WatchAdsQuestState{}, S::WinBattleQuestState{},
        S::WinBattleWithCardQuestState{}, S::WinBeforeTimeRunsOutQuestState{}, S::WinByCapturingAllFlagsQuestState{},
        S::WinByDefeatingAllEnemySquadsQuestState{}, S::WinByEarningPointsQuestState{},
        S::WinInBattleLocationQuestState{}, S::WinInBattleModeQuestState{}};
    for (size_t i = 0; i < kinds.size(); ++i) {
        // The list is const, so a copy is taken, filled in and moved into the model.
        auto s = kinds[i];
        s->Code = "k" + std::to_string(i);
        // Even ids get the flag and odd ones do not, so both values travel within one model.
        s->IsWarpass = i % 2 == 0;
        m.questsModel->questStates->push_back(std::move(s));
    }
    auto& planner = m.questPlannerModel.Emplace();
    planner.dailyQuests->push_back(Gq("k1", true));
    // A dated slot with a quest of its own puts a real timestamp and a nested generated quest into
    // the planner's bytes.
    planner.seasonQuestCalendar->emplace_back(
        S::QuestDate(DateTime(2024, 3, 1, DateTimeKind::Utc), false, std::vector<S::GeneratedQuestRef>{Gq("k2", false)}));
    S::QuestPlannerModel::QuestPoolData pool(S::QuestPoolType::Season, S::QuestType::Season);
    pool.questPool.emplace().InsertOrAssign(4, std::vector<SL::NullableString>{"k3"});
    planner.questPoolContainer->questPools->emplace_back(std::move(pool));

    const Bytes bytes = Write(m);
    const auto back = Read<SL::MetaModels::MetaModel>(bytes);
    // Three separate checks: the values are equal, the read model hashes like the original, and
    // writing it again gives the same bytes.
    EXPECT_EQ(back, m);
    EXPECT_EQ(SL::Hashing::GenerateHash(back), SL::Hashing::GenerateHash(m));
    EXPECT_EQ(Write(back), bytes);
    const std::string decoded = Decoded(bytes);
    // Looks for an id directly followed by its own code, such as [11,[s:k11, so a state written
    // under another kind's id would be noticed.
    for (int id : {0, 11, 16, 22}) EXPECT_THAT(decoded, HasSubstr("[" + std::to_string(id) + ",[s:k" + std::to_string(id)));
}
