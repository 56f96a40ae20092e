// Rewarded ads, the emoji catalogue and the daily-login calendar; the byte-backed enums.
#include <gmock/gmock-matchers.h>

#include <type_traits>

#include "tests/wire/settings/SettingsWireSupport.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;

// Compares the bytes written for ad, emoji and daily-login settings with bytes spelled out by
// hand, and checks what reading makes of unusual input. Each record is a MessagePack map from
// member name to value; K supplies a key, Hex the raw bytes around it. The assertions below hold
// three enumerations to one byte, which the overflow cases further down depend on. The daily-login
// test covers a record whose constructor values differ from what an empty map reads as.
static_assert(std::is_same_v<std::underlying_type_t<Ads::AdsType>, uint8_t>);
static_assert(std::is_same_v<std::underlying_type_t<Emoji::EmojiGroup>, uint8_t>);
static_assert(std::is_same_v<std::underlying_type_t<Emoji::EmojiType>, uint8_t>);

TEST(EmojiWireTest, DeckLayoutWorkedBytes) {
    const Emoji::EmojiDeckSettings deck{3, 6};
    // 82 opens a map of two; each A9 is a string header for nine letters (DeckCount, SlotCount),
    // followed by the one-byte values 3 and 6.
    EXPECT_EQ(ToHex(Write(deck)), "82 A9 44 65 63 6B 43 6F 75 6E 74 03 A9 53 6C 6F 74 43 6F 75 6E 74 06");
    EXPECT_EQ(Read<Emoji::EmojiDeckSettings>(Write(deck)), deck);
}

TEST(EmojiWireTest, ByteEnumsTravelAsBytes) {
    Emoji::EmojiSettings emoji;
    emoji.Code = "r";
    emoji.isAvailableOnStart = true;
    emoji.emojiGroup = Emoji::EmojiGroup::Image;
    emoji.rarity = Cards::Rarity::Legendary;
    emoji.type = Emoji::EmojiType::Rage;
    // Entries stand in the order the writer uses. The enumerations appear as plain numbers: Image
    // is 1, Legendary 3 and Rage 10 (0A).
    const Bytes expected = Concat({Hex("85"), K("Code"), Hex("A1 72"), K("isAvailableOnStart"), Hex("C3"),
                                   K("emojiGroup"), Hex("01"), K("rarity"), Hex("03"), K("type"), Hex("0A")});
    EXPECT_EQ(ToHex(Write(emoji)), ToHex(expected));
    EXPECT_EQ(Read<Emoji::EmojiSettings>(expected), emoji);

    // 128 to 255 take CC and the byte; more does not fit a byte.
    emoji.type = static_cast<Emoji::EmojiType>(200);
    const Bytes wide = Write(emoji);
    // The type is the last entry written, so the final two bytes of the record are its value: 200
    // is C8.
    EXPECT_EQ(ToHex(Bytes(wide.end() - 2, wide.end())), "CC C8");
    EXPECT_EQ(static_cast<int>(Read<Emoji::EmojiSettings>(wide).type), 200);
    // CD 01 00 is 256, one past the largest byte. The read has to fail here, since cutting the
    // number down would silently give 0.
    EXPECT_EQ(ReadError<Emoji::EmojiSettings>(Concat({Hex("81"), K("type"), Hex("CD 01 00")})),
              "Arithmetic operation resulted in an overflow.");
    EXPECT_EQ(ReadError<Ads::BaseSettingsForAdsReward>(Concat({Hex("81"), K("AdsType"), Hex("CD 01 00")})),
              "Arithmetic operation resulted in an overflow.");
}

TEST(EmojiWireTest, CapitalisedKeysAreOtherKeys) {
    const auto emoji = Read<Emoji::EmojiSettings>(
        Concat({Hex("83"), K("IsAvailableOnStart"), Hex("C3"), K("EmojiGroup"), Hex("01"), K("Rarity"), Hex("02")}));
    // Keys are compared with their case, so all three entries are skipped together with their
    // values and the record stays at its defaults.
    EXPECT_EQ(emoji, Emoji::EmojiSettings{});

    const auto system = Read<Emoji::EmojiSystemSettings>(
        Concat({Hex("82"), K("Emojis"), Hex("90"), K("EmojiPreset"), Hex("92 A1 61 C0")}));
    EXPECT_FALSE(system.Emojies.has_value());  // the key is spelled "Emojies"
    // In 92 A1 61 C0 the second element is nil, which stays in the list as a null string and is
    // not dropped.
    EXPECT_EQ(system.EmojiPreset, (std::vector<Halvrek::SharedLogic::NullableString>{"a", std::nullopt}));
}

TEST(AdsWireTest, LongKeysTakeTheStr8Header) {
    // A one-byte string header reaches 31 letters. The 30-letter key still fits (BE), while those
    // of 34, 41 and 33 letters need D9 and a length byte: 22, 29 and 21.
    const Bytes expected = Concat({Hex("85 BE"), Ascii("NumberOfRepeatsAvailablePerDay"), Hex("00 D9 22"),
                                   Ascii("NumberOfRepeatsToClaimRewardPerDay"), Hex("00 D9 29"),
                                   Ascii("AverageTimeBetweenAdsViewsPerDayInSeconds"), Hex("00 D9 21"),
                                   Ascii("QuantitativeMeasureOfRemuneration"), Hex("CA 00 00 00 00 A7"),
                                   Ascii("AdsType"), Hex("00")});
    EXPECT_EQ(ToHex(Write(Ads::BaseSettingsForAdsReward{})), ToHex(expected));
    EXPECT_EQ(Read<Ads::BaseSettingsForAdsReward>(Hex("80")), Ads::BaseSettingsForAdsReward{});

    // The long key read under another string header still matches.
    const auto viaStr16 = Read<Ads::BaseSettingsForAdsReward>(
        Concat({Hex("81 DA 00 29"), Ascii("AverageTimeBetweenAdsViewsPerDayInSeconds"), Hex("CD 0E 10")}));
    // DA 00 29 gives the length 41 in two bytes, and CD 0E 10 is 3600. Matching goes by the key's
    // text, not by its header.
    EXPECT_EQ(viaStr16.AverageTimeBetweenAdsViewsPerDayInSeconds, 3600);
}

TEST(AdsWireTest, VictoryChestPool) {
    Ads::AdsRewardSettings ads;
    ads.VictoryChestSettings = Ads::BaseSettingsForAdsReward{2, 3, 60, 1.5f, Ads::AdsType::Rewarded};
    Ads::ConstBaseSettingsForAdsReward offer;
    offer.Reward = Rewards::BaseReward(Rewards::RewardType::Chest, std::string("vc"), 1);
    offer.DropPercentage = 100;
    offer.SelfDestroyTimeInSeconds = 3600;
    offer.AdditionalViews = 1;
    // emplace() puts an empty list into the optional member and returns it, so the offer can be
    // appended in the same statement.
    ads.VictoryChestConstSettings.emplace().emplace_back(offer);
    const Bytes bytes = Write(ads);
    // 0x87 is a map of seven entries: members left unset here are written too.
    EXPECT_EQ(bytes[0], 0x87);
    EXPECT_EQ(Read<Ads::AdsRewardSettings>(bytes), ads);
    // The reward sits in the offer as its own complete bytes, with nothing added around them.
    EXPECT_EQ(ToHex(Write(offer)), ToHex(Concat({Hex("84"), K("Reward"), Write(*offer.Reward), K("DropPercentage"),
                                                 Hex("64"), K("SelfDestroyTimeInSeconds"), Hex("CD 0E 10"),
                                                 K("AdditionalViews"), Hex("01")})));
}

TEST(DailyLoginWireTest, ReadingOverwritesTheConstructorDefaults) {
    // Made in memory: an empty first cycle and no later cycles.
    const Daily::DailyLoginSettings made;
    EXPECT_EQ(ToHex(Write(made)), ToHex(Concat({Hex("82"), K("FirstDailyRewards"), Hex("81"), K("Rewards"), Hex("90"),
                                                K("DailyRewards"), Hex("90")})));

    // An empty map leaves both members null, not at the empty lists the constructor makes, so a
    // record read from 80 differs from one made in memory.
    const auto none = Read<Daily::DailyLoginSettings>(Hex("80"));
    EXPECT_FALSE(none.FirstDailyRewards.HasValue());
    EXPECT_FALSE(none.DailyRewards.has_value());

    // Giving one key does not bring back the constructor's value for the other.
    const auto onlyLater = Read<Daily::DailyLoginSettings>(Concat({Hex("81"), K("DailyRewards"), Hex("90")}));
    EXPECT_FALSE(onlyLater.FirstDailyRewards.HasValue());
    ASSERT_TRUE(onlyLater.DailyRewards.has_value());
    EXPECT_TRUE(onlyLater.DailyRewards->empty());

    EXPECT_FALSE(Read<Daily::DailyLoginRewardSettings>(Hex("80")).Rewards.has_value());
    // A1 78 is the string "x" where a list belongs; 161 is its header A1 in decimal.
    EXPECT_THAT(ReadError<Daily::DailyLoginRewardSettings>(Concat({Hex("81"), K("Rewards"), Hex("A1 78")})),
                HasSubstr("Unexpected msgpack code 161"));
}
