// The game-settings root: 22 keys in a fixed order under a 16-bit map header.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <random>

#include "tests/wire/settings/SettingsWireSupport.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;
namespace Wire = Halvrek::Wire;

namespace {

const char* kKeys[22] = {"CollectionSettings", "CommandersMetaSettings", "CardsSettings", "CardsMetaSettings",
                         "PerksMetaSettings", "DeckBuildingsSettings", "BattleLocations", "BattleVariants",
                         "SpecialEvents", "AutoBattleSettings", "Tutorial", "ApplicationSettings",
                         "WarPassSettings", "TrophyRoadSettings", "battleRewardSettings", "experienceSettings",
                         "QuestsSettings", "ChestSettings", "emojiSystemSettings", "adsRewardSettings",
                         "dailyLoginSettings", "shopProducts"};

// The root with the given value bytes per key (nil where none is given), in the given key order.
Bytes Root(const std::vector<std::pair<std::string, Bytes>>& values, bool reversed = false) {
    std::vector<Bytes> entries;
    for (const char* key : kKeys) {
        Bytes value = Hex("C0");
        for (const auto& [k, v] : values)
            if (k == key) value = v;
        entries.push_back(Concat({K(key), value}));
    }
    if (reversed) std::reverse(entries.begin(), entries.end());
    Bytes out = Hex("DE 00 16");
    for (const auto& e : entries) out.insert(out.end(), e.begin(), e.end());
    return out;
}

}  // namespace

TEST(GameSettingsRootWireTest, AllNullRootIs406Bytes) {
    const Bytes bytes = Write(GSM::GameSettings{});
    EXPECT_EQ(bytes.size(), 406u);
    EXPECT_EQ(ToHex(bytes), ToHex(Root({})));
    EXPECT_EQ(ToHex(Bytes(bytes.begin(), bytes.begin() + 47)),
              ToHex(Concat({Hex("DE 00 16 B2"), Ascii("CollectionSettings"), Hex("C0 B6"),
                            Ascii("CommandersMetaSettings"), Hex("C0")})));
    EXPECT_EQ(ToHex(Bytes(bytes.end() - 14, bytes.end())), ToHex(Concat({Hex("AC"), Ascii("shopProducts"), Hex("C0")})));
    EXPECT_EQ(Read<GSM::GameSettings>(bytes), GSM::GameSettings{});
    EXPECT_EQ(Write(Read<GSM::GameSettings>(bytes)), bytes);
}

TEST(GameSettingsRootWireTest, OnlyAnEmptyChestList) {
    GSM::GameSettings root;
    root.ChestSettings.Emplace().chestSettings.emplace();
    const Bytes expected = Root({{"ChestSettings", Concat({Hex("81 AD"), Ascii("chestSettings"), Hex("90")})}});
    EXPECT_EQ(ToHex(Write(root)), ToHex(expected));
    EXPECT_EQ(Read<GSM::GameSettings>(expected), root);
}

TEST(GameSettingsRootWireTest, NilAndEmptyMap) {
    const Bytes input = Hex("C0 C3");
    Wire::MessagePackReader reader(input, Options().MaximumObjectGraphDepth);
    const auto none = Wire::MessagePackSerializer::Deserialize<Box<GSM::GameSettings>>(reader, Options());
    EXPECT_FALSE(none.HasValue());
    EXPECT_TRUE(reader.ReadBool());  // exactly one byte was consumed
    EXPECT_EQ(ToHex(Write(Box<GSM::GameSettings>{})), "C0");

    EXPECT_EQ(Read<GSM::GameSettings>(Hex("80")), GSM::GameSettings{});
}

TEST(GameSettingsRootWireTest, KeysInAnyOrderAndExactSpelling) {
    const Bytes battleRewards = Hex("95 C0 1E 14 00 C0");
    const Bytes experience = Hex("92 90 C0");
    const Bytes products = Hex("90");
    const std::vector<std::pair<std::string, Bytes>> values = {
        {"battleRewardSettings", battleRewards}, {"experienceSettings", experience}, {"shopProducts", products}};
    const auto forward = Read<GSM::GameSettings>(Root(values));
    EXPECT_EQ(Read<GSM::GameSettings>(Root(values, true)), forward);
    ASSERT_TRUE(forward.battleRewardSettings.HasValue());
    EXPECT_EQ(forward.battleRewardSettings->_ratingLoseFactor, 20);
    ASSERT_TRUE(forward.shopProducts.has_value());  // 90 is an empty list, not null
    EXPECT_TRUE(forward.shopProducts->empty());
    EXPECT_EQ(Write(forward), Root(values));

    // The same keys with a capital first letter match nothing.
    const auto capitals = Read<GSM::GameSettings>(Concat({Hex("83"), K("BattleRewardSettings"), battleRewards,
                                                          K("ExperienceSettings"), experience, K("ShopProducts"),
                                                          products}));
    EXPECT_EQ(capitals, GSM::GameSettings{});
}

TEST(GameSettingsRootWireTest, UnknownKeysAreSkippedWholeAndRepeatedKeysKeepTheLast) {
    const Bytes app1 = Concat({Hex("81"), K("DiscordLink"), Hex("A1 31")});
    const Bytes app2 = Concat({Hex("81"), K("DiscordLink"), Hex("A1 32")});
    const auto root = Read<GSM::GameSettings>(
        Concat({Hex("84"), K("ApplicationSettings"), app1, K("NewPart"), Hex("82 A1 61 81 A1 62 92 80 90 A1 63 C3"),
                K("ApplicationSettings"), app2, K("AutoBattleSettings"), Write(GSM::AutoBattleSettings{1, 2, 3})}));
    ASSERT_TRUE(root.ApplicationSettings.HasValue());
    EXPECT_EQ(root.ApplicationSettings->DiscordLink, "2");
    EXPECT_EQ(*root.AutoBattleSettings, (GSM::AutoBattleSettings{1, 2, 3}));
}

TEST(GameSettingsRootWireTest, AReadErrorYieldsNoSettings) {
    GSM::GameSettings held;
    held.ApplicationSettings.Emplace().DiscordLink = "kept";
    const Bytes bad = Concat({Hex("82"), K("ApplicationSettings"), Hex("80"), K("AutoBattleSettings"),
                              Concat({Hex("81"), K("TokenPrice"), Hex("A1 78")})});
    try {
        held = Read<GSM::GameSettings>(bad);
        FAIL() << "read a root with a text where an int belongs";
    } catch (const Wire::MessagePackSerializationException& e) {
        EXPECT_STREQ(e.what(), "Failed to deserialize Halvrek.SharedLogic.GameSettingsModels.GameSettings value.");
        EXPECT_THAT(e.InnerMessage(), HasSubstr("Unexpected msgpack code 161"));
    }
    EXPECT_EQ(held.ApplicationSettings->DiscordLink, "kept");
    // Cut short.
    const Bytes full = Write(GSM::GameSettings{});
    EXPECT_NE(ReadError<GSM::GameSettings>(Bytes(full.begin(), full.end() - 1)), "no error");
}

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
