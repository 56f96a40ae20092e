// The game-settings root filled: every quest and chest kind, damaged bodies.
#include <gmock/gmock-matchers.h>

#include <random>

#include "tests/wire/settings/GameSettingsRoot.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;
namespace Wire = Halvrek::Wire;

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
