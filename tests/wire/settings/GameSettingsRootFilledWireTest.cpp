// The game-settings root: the quest part's bytes (the filled root in GameSettingsRootFilledWireTest2.cpp).
#include <gmock/gmock-matchers.h>

#include <optional>

#include "meta/rules/quests/QuestSettingsKinds.h"
#include "tests/wire/settings/GameSettingsRoot.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;
namespace Wire = Halvrek::Wire;

// The quest catalogue part: one quest, presets with an empty season list, a daily count rule.
TEST(GameSettingsRootWireTest, QuestPartRoundTripsToTheSameBytes) {
    namespace Q = Halvrek::SharedLogic::GameSettingsModels::Quest;
    namespace QS = Halvrek::SharedLogic::Source::GameSettings::QuestsSettings;
    // Three of the quest's eight members, QuestType, Guaranteed and Disposable, are left at their
    // defaults. They still appear below as 00, C2 and C2, because a member is written whether or
    // not it was set.
    Q::AddFriendQuestSettings friendQuest;
    friendQuest.Count = 3;
    friendQuest.Code = "Q7";
    friendQuest.CanBeWarpass = true;
    friendQuest.PoolType = 2;
    friendQuest.Tokens = 150;
    GSM::GameSettings root;
    auto& quests = root.QuestsSettings.Emplace();
    quests.Quests.emplace().push_back(Q::QuestSettingsRef(friendQuest));
    quests.PresetQuests.Emplace().FirstSeasonQuests.emplace();
    auto& daily = quests.QuestsCountSettings.Emplace().dailyQuestsCount.Emplace();
    daily.freeQuestsPoolTypes = std::vector<int32_t>{1, 2};
    daily.warpassQuestsPoolTypes = std::vector<int32_t>{3};

    // A quest in the list is a pair: the number 27 in the five-byte D2 form, then the quest's own
    // map of eight members. A one-byte 1B would hold the same number but would fail the byte
    // comparison. 150 is above 127, so Tokens takes the two bytes CC 96.
    const Bytes element = Concat({Hex("92 D2 00 00 00 1B 88"), K("Count"), Hex("03"), K("Code"), Hex("A2 51 37"),
                                  K("QuestType"), Hex("00"), K("CanBeWarpass"), Hex("C3"), K("Guaranteed"),
                                  Hex("C2"), K("Disposable"), Hex("C2"), K("PoolType"), Hex("02"), K("Tokens"),
                                  Hex("CC 96")});
    ASSERT_EQ(element.size(), 90u);
    const Bytes part = Concat({Hex("83"), K("Quests"), Hex("91"), element, K("PresetQuests"), Hex("82"),
                               K("FirstSeasonQuests"), Hex("90"), K("FirstDailyQuests"), Hex("C0"),
                               K("QuestsCountSettings"), Hex("83"), K("dailyQuestsCount"), Hex("82"),
                               K("freeQuestsPoolTypes"), Hex("92 01 02"), K("warpassQuestsPoolTypes"), Hex("91 03"),
                               K("specialQuestsCount"), Hex("C0"), K("seasonQuestsCount"), Hex("C0")});
    // The two size checks guard the hand-built bytes themselves. The part is 9 bytes up to the
    // quest, 90 for the quest and 177 for the two records after it.
    ASSERT_EQ(part.size(), 276u);
    const Bytes expected = Root({{"QuestsSettings", part}});
    EXPECT_EQ(ToHex(Write(root)), ToHex(expected));
    const auto back = Read<GSM::GameSettings>(expected);
    EXPECT_EQ(back, root);
    EXPECT_EQ(Write(back), expected);
    // As gives null when the entry holds another kind, so the assertion has to come before the
    // member is read.
    const auto* read = (*back.QuestsSettings->Quests)[0].As<Q::AddFriendQuestSettings>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Tokens, 150);
    // FirstDailyQuests was written as C0 and must come back null, unlike its neighbour
    // FirstSeasonQuests, whose 90 is a list that exists and is empty.
    EXPECT_FALSE(back.QuestsSettings->PresetQuests->FirstDailyQuests.has_value());
    EXPECT_FALSE(back.QuestsSettings->QuestsCountSettings->seasonQuestsCount.HasValue());
}
