// The game-settings root filled: the quest part's bytes, every quest and chest kind, damaged bodies.
#include <gmock/gmock.h>

#include <optional>
#include <random>

#include "meta/rules/quests/QuestSettingsKinds.h"
#include "tests/wire/settings/GameSettingsRoot.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;
namespace Wire = Halvrek::Wire;

// The quest catalogue part: one quest, presets with an empty season list, a daily count rule.
TEST(GameSettingsRootWireTest, QuestPartRoundTripsToTheSameBytes) {
    namespace Q = Halvrek::SharedLogic::GameSettingsModels::Quest;
    namespace QS = Halvrek::SharedLogic::Source::GameSettings::QuestsSettings;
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
    ASSERT_EQ(part.size(), 276u);
    const Bytes expected = Root({{"QuestsSettings", part}});
    EXPECT_EQ(ToHex(Write(root)), ToHex(expected));
    const auto back = Read<GSM::GameSettings>(expected);
    EXPECT_EQ(back, root);
    EXPECT_EQ(Write(back), expected);
    const auto* read = (*back.QuestsSettings->Quests)[0].As<Q::AddFriendQuestSettings>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Tokens, 150);
    EXPECT_FALSE(back.QuestsSettings->PresetQuests->FirstDailyQuests.has_value());
    EXPECT_FALSE(back.QuestsSettings->QuestsCountSettings->seasonQuestsCount.HasValue());
}

// Every quest kind, filled, keeps its kind and its members through the root.
TEST(GameSettingsRootWireTest, FilledRootKeepsEveryQuestKind) {
    Filler filler;
    const auto root = filler.Make<GSM::GameSettings>();
    EXPECT_TRUE(RoundTrips(root));
    const auto back = Read<GSM::GameSettings>(Write(root));
    const auto& quests = *back.QuestsSettings->Quests;
    ASSERT_EQ(quests.size(), 24u);
    EXPECT_EQ(quests[0]->KindName(), "AddFriendQuestSettings");
    EXPECT_EQ(quests[22]->KindName(), "WinInBattleModeQuestSettings");
    EXPECT_FALSE(quests[23].HasValue());
    EXPECT_EQ(back.QuestsSettings->PresetQuests->FirstSeasonQuests->size(), 2u);
}

TEST(GameSettingsRootWireTest, FilledRootKeepsEveryChestKind) {
    Filler filler;
    const auto root = filler.Make<GSM::GameSettings>();
    const auto back = Read<GSM::GameSettings>(Write(root));
    ASSERT_TRUE(back.ChestSettings.HasValue());
    const auto& chests = *back.ChestSettings->chestSettings;
    ASSERT_EQ(chests.size(), 5u);
    EXPECT_EQ(chests[0]->KindName(), "WildChestSettings");
    EXPECT_EQ(chests[1]->KindName(), "StaticChestSettings");
    EXPECT_EQ(chests[2]->KindName(), "StaticCardSettings");
    EXPECT_EQ(chests[3]->KindName(), "RandomChestSettings");
    EXPECT_FALSE(chests[4].HasValue());
    EXPECT_EQ(back, root);
}

// Hostile bodies: every strict prefix of a full root fails cleanly, and so may a body with bytes
// changed, but neither may crash or hand out a partly read root.
TEST(GameSettingsRootWireTest, CutAndDamagedBodiesFailCleanly) {
    Filler filler;
    const Bytes full = Write(filler.Make<GSM::GameSettings>());
    for (size_t n = 0; n < full.size(); n += 1 + n / 64) {
        EXPECT_THROW((void)Read<GSM::GameSettings>(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n))),
                     Wire::MessagePackSerializationException)
            << n;
    }
    std::mt19937 random(20240601);
    for (int round = 0; round < 400; ++round) {
        Bytes damaged = full;
        for (int k = 0; k < 3; ++k) damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
        try {
            const auto read = Read<GSM::GameSettings>(damaged);
            (void)Write(read);  // whatever was read can be written again
        } catch (const Wire::MessagePackSerializationException&) {
        }
    }
}
