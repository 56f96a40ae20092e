// The game-settings root: 22 keys in a fixed order under a 16-bit map header.
#include <gmock/gmock-matchers.h>

#include <optional>

#include "tests/wire/settings/GameSettingsRoot.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;
namespace Wire = Halvrek::Wire;

// The size is 3 header bytes plus, for the 22 keys, 359 letters, 22 length prefixes and 22 nils: 3
// + 359 + 22 + 22 = 406. Renaming, adding or dropping a key changes it.
TEST(GameSettingsRootWireTest, AllNullRootIs406Bytes) {
    const Bytes bytes = Write(GSM::GameSettings{});
    EXPECT_EQ(bytes.size(), 406u);
    EXPECT_EQ(ToHex(bytes), ToHex(Root({})));
    // 47 bytes cover the header and the first two entries: 3 + (1 + 18 + 1) + (1 + 22 + 1). The
    // prefixes B2 and B6 are A0 plus the key lengths 18 and 22. These literals do not use the
    // shared key table, so they also check its start.
    EXPECT_EQ(ToHex(Bytes(bytes.begin(), bytes.begin() + 47)),
              ToHex(Concat({Hex("DE 00 16 B2"), Ascii("CollectionSettings"), Hex("C0 B6"),
                            Ascii("CommandersMetaSettings"), Hex("C0")})));
    EXPECT_EQ(ToHex(Bytes(bytes.end() - 14, bytes.end())), ToHex(Concat({Hex("AC"), Ascii("shopProducts"), Hex("C0")})));
    EXPECT_EQ(Read<GSM::GameSettings>(bytes), GSM::GameSettings{});
    EXPECT_EQ(Write(Read<GSM::GameSettings>(bytes)), bytes);
}

// The list exists but has no elements, so its part is a one-key map ending in 90. Writing C0 there
// would lose the difference between empty and null.
TEST(GameSettingsRootWireTest, OnlyAnEmptyChestList) {
    GSM::GameSettings root;
    root.ChestSettings.Emplace().chestSettings.emplace();
    const Bytes expected = Root({{"ChestSettings", Concat({Hex("81 AD"), Ascii("chestSettings"), Hex("90")})}});
    EXPECT_EQ(ToHex(Write(root)), ToHex(expected));
    EXPECT_EQ(Read<GSM::GameSettings>(expected), root);
}

TEST(GameSettingsRootWireTest, NilAndEmptyMap) {
    // C3 is a marker behind the nil. ReadBool can return true here if the nil took its one byte
    // and no more.
    const Bytes input = Hex("C0 C3");
    Wire::MessagePackReader reader(input, Options().MaximumObjectGraphDepth);
    const auto none = Wire::MessagePackSerializer::Deserialize<Box<GSM::GameSettings>>(reader, Options());
    EXPECT_FALSE(none.HasValue());
    EXPECT_TRUE(reader.ReadBool());  // exactly one byte was consumed
    EXPECT_EQ(ToHex(Write(Box<GSM::GameSettings>{})), "C0");

    // An empty map is a root with all members at their defaults, whereas nil is no root at all.
    EXPECT_EQ(Read<GSM::GameSettings>(Hex("80")), GSM::GameSettings{});
}

TEST(GameSettingsRootWireTest, KeysInAnyOrderAndExactSpelling) {
    // As arrays these are [nil, 30, 20, 0, nil] for the battle rewards and [[], nil] for the
    // experience table.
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
    // Writing goes back to the fixed key order and fills the other 19 keys with nil, whatever the
    // input looked like.
    EXPECT_EQ(Write(forward), Root(values));

    // The same keys with a capital first letter match nothing.
    const auto capitals = Read<GSM::GameSettings>(Concat({Hex("83"), K("BattleRewardSettings"), battleRewards,
                                                          K("ExperienceSettings"), experience, K("ShopProducts"),
                                                          products}));
    EXPECT_EQ(capitals, GSM::GameSettings{});
}

TEST(GameSettingsRootWireTest, UnknownKeysAreSkippedWholeAndRepeatedKeysKeepTheLast) {
    // The two parts differ in one character, "1" against "2", which shows which of the repeated
    // keys won.
    const Bytes app1 = Concat({Hex("81"), K("DiscordLink"), Hex("A1 31")});
    const Bytes app2 = Concat({Hex("81"), K("DiscordLink"), Hex("A1 32")});
    // The header counts four entries, the repeated key included. The unknown value is {"a": {"b":
    // [{}, []]}, "c": true}. Its nested containers must be skipped to the last byte, or the keys
    // after it would be read from the wrong place.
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
    // The first part is valid and the second holds the text "x" for an int, so the failure comes
    // after some of the root has already been read.
    const Bytes bad = Concat({Hex("82"), K("ApplicationSettings"), Hex("80"), K("AutoBattleSettings"),
                              Concat({Hex("81"), K("TokenPrice"), Hex("A1 78")})});
    try {
        held = Read<GSM::GameSettings>(bad);
        FAIL() << "read a root with a text where an int belongs";
    } catch (const Wire::MessagePackSerializationException& e) {
        // The outer message names the root type, and the cause is kept in the inner message. 161
        // is A1, the code of a one-character text.
        EXPECT_STREQ(e.what(), "Failed to deserialize Halvrek.SharedLogic.GameSettingsModels.GameSettings value.");
        EXPECT_THAT(e.InnerMessage(), HasSubstr("Unexpected msgpack code 161"));
    }
    // Read throws before the assignment happens, so the earlier value stays whole.
    EXPECT_EQ(held.ApplicationSettings->DiscordLink, "kept");
    // Cut short.
    const Bytes full = Write(GSM::GameSettings{});
    // The byte cut off is the nil of the last key, shopProducts, so the header still promises a
    // value that is not there.
    EXPECT_NE(ReadError<GSM::GameSettings>(Bytes(full.begin(), full.end() - 1)), "no error");
}
