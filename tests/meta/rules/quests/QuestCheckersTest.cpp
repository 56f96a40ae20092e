// The fixed-mode kinds' availability and the checker list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/quests/QuestAvailabilityHelper.h"
#include "tests/meta/rules/quests/QuestAvailabilityWorld.h"
#include "tests/meta/rules/quests/QuestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;
using Quests::QuestAvailabilityHelper;

namespace {

template <class K>
Q::QuestSettingsRef Plain() {
    return Q::QuestSettingsRef(K{});
}

}  // namespace

// The entries are made with default fields, so a changed answer can come only from the model. The
// indexes 0 and 2 used below follow the order of the OpenMode calls in World(): FlagCapture,
// KingOfTheHill, WinPoints.
TEST(QuestAvailabilityTest, FixedModeKindsFollowTheirModeWhateverTheEntry) {
    QuestWorld w = World();
    const auto capture = Plain<Q::WinByCapturingAllFlagsQuestSettings>();
    const auto points = Plain<Q::WinByEarningPointsQuestSettings>();
    EXPECT_TRUE(QuestAvailabilityHelper::CheckQuestAvailable(*capture, w.model, w.settings, kKothRuns));
    (*w.model.battleVariants->Variants)[0]->IsUnlocked = false;  // FlagCapture closes
    // Same entry and same time as the check above, so the answer must be worked out from the model
    // on each call and not remembered.
    EXPECT_FALSE(QuestAvailabilityHelper::CheckQuestAvailable(*capture, w.model, w.settings, kKothRuns));
    EXPECT_FALSE(QuestAvailabilityHelper::CheckQuestAvailable(*points, w.model, w.settings, kKothRuns));
    (*w.model.battleVariants->Variants)[2]->IsRewardReceived = true;  // WinPoints opens
    EXPECT_TRUE(QuestAvailabilityHelper::CheckQuestAvailable(*points, w.model, w.settings, kKothRuns));
}

// Pins positions 0, 8, 14, 17 and 22 of the list. Adding, removing or moving a checker needs a
// matching change here.
TEST(QuestAvailabilityTest, OneCheckerPerKindInTheFixedOrder) {
    const auto& list = QuestAvailabilityHelper::checkers();
    ASSERT_EQ(list.size(), 23u);
    EXPECT_EQ(list[0]->GetSettingsType(), typeid(Q::CaptureOpponentsFlagQuestSettings));
    EXPECT_EQ(list[8]->GetSettingsType(), typeid(Q::PlayCardWithCardTypeQuestSettings));
    EXPECT_EQ(list[17]->GetSettingsType(), typeid(Q::AddFriendQuestSettings));
    EXPECT_EQ(list[22]->GetSettingsType(), typeid(Q::OpenChestQuestSettings));
    // Compares addresses: GetChecker has to hand out the very object the list owns, not another of
    // the same type.
    EXPECT_EQ(&QuestAvailabilityHelper::GetChecker(typeid(Q::WinInBattleLocationQuestSettings)), list[14].get());
}

TEST(QuestAvailabilityTest, AClassWithoutCheckerIsNotImplemented) {
    QuestWorld w = World();
    try {
        (void)QuestAvailabilityHelper::CheckQuestAvailable(Q::BaseQuestSettings{}, w.model, w.settings, kKothRuns);
        // Reached only if nothing was thrown. FAIL records the failure and returns from the test.
        FAIL() << "the plain base was checked";
    } catch (const Quests::QuestCheckerNotImplementedError& e) {
        // The whole text is compared, and the class name in it is written with dots, not with the
        // C++ `::`.
        EXPECT_STREQ(e.what(),
                     "Checker not implemented for settings type: "
                     "Halvrek.SharedLogic.GameSettingsModels.Quest.BaseQuestSettings");
    }
}
