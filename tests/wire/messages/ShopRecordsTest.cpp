// Shop products, purchase records and the random state: the bytes the hashed meta model nests.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/model/random/RandomState.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "meta/model/shop/PurchasedProduct.h"
#include "tests/wire/messages/MessageTestSupport.h"

namespace Halvrek::SharedLogic::Shop {
namespace {

using namespace Wire::Testing;
using Wire::MessagePackErrorKind;

// A product with every member at its zero value, except the entries given (in table order).
std::vector<uint8_t> ProductBytes(std::initializer_list<std::pair<std::string_view, std::vector<uint8_t>>> overrides = {}) {
    // The table is in written order, since the loop at the end appends the entries as they stand.
    // Adding or moving a product member means changing the same place here.
    std::vector<std::pair<std::string_view, std::vector<uint8_t>>> entries = {
        {"productId", Hex("C0")},       {"isActive", Hex("C2")},
        {"price", Hex("C0")},           {"previousPrice", Hex("CA 00 00 00 00")},
        {"reward", Hex("C0")},          {"currency", Hex("00")},
        {"realCurrency", Hex("00")},    {"offerType", Hex("00")},
        {"discountPercent", Hex("00")}, {"ftpBonusMultiplier", Hex("CA 00 00 00 00")},
        {"iapProductType", Hex("00")},  {"category", Hex("00")},
        {"label", Hex("C0")},           {"itemPrefabKey", Hex("C0")},
        {"activationTrigger", Hex("C0")}, {"duration", Hex("C0")},
        {"startSaleDay", ZeroTimestamp()}, {"endSaleTime", ZeroTimestamp()},
        {"daysInterval", Hex("C0")},    {"isBought", Hex("C2")},
        {"endSale", ZeroTimestamp()},
    };
    // An override replaces the value of the entry with the same key, so the position and the
    // number of entries do not depend on the order in which overrides are given.
    for (const auto& [key, value] : overrides)
        for (auto& e : entries)
            if (e.first == key) e.second = value;
    // The 16-bit map header, with 00 15 for 21 entries. It is a fixed text and not computed from
    // the table, so it must change together with the number of entries.
    std::vector<uint8_t> out = Hex("DE 00 15");
    for (const auto& [key, value] : entries) {
        const auto k = Str(key);
        out.insert(out.end(), k.begin(), k.end());
        out.insert(out.end(), value.begin(), value.end());
    }
    return out;
}

// Checks the zero product against the full table, then its first three bytes by themselves: a
// product has too many entries for the one-byte map header.
TEST(PurchasableProduct, ZeroProductIsTheSixteenBitMapOfTwentyOneEntries) {
    const auto bytes = Bytes(PurchasableProduct{});
    EXPECT_EQ(ToHex(bytes), ToHex(ProductBytes()));
    EXPECT_EQ(ToHex(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 3)), "DE 00 15");
    // The member itemTemplateKey travels under the key "itemPrefabKey".
    PurchasableProduct p;
    p.itemTemplateKey = "shop/gems";
    EXPECT_EQ(ToHex(Bytes(p)), ToHex(ProductBytes({{"itemPrefabKey", Concat({Hex("A9"), Ascii("shop/gems")})}})));
}

// Sets members of different kinds and leaves the others out of the overrides, so the test also
// shows that setting one member does not affect its neighbours. The number 200 takes an extra
// header byte (CC C8), and OTHER is 9999, which is 27 0F behind a 16-bit header. A present reward
// replaces the nil with its own map.
TEST(PurchasableProduct, MembersTakeTheirNotationBytes) {
    PurchasableProduct p;
    p.productId = "p";
    p.isActive = true;
    p.price = "0.99";
    p.previousPrice = 1.5f;
    p.reward = Box<Source::RewardData::BaseReward>(Source::RewardData::BaseReward{});
    p.realCurrency = RealCurrencyType::OTHER;
    p.discountPercent = 200;
    p.startSaleDay = Wire::DateTime(2021, 1, 1, Wire::DateTimeKind::Utc);
    p.isBought = true;
    // The reward's bytes come from writing it separately, so this test depends only on where the
    // reward goes and not on its layout.
    const auto reward = Bytes(Source::RewardData::BaseReward{});
    EXPECT_EQ(ToHex(Bytes(p)), ToHex(ProductBytes({{"productId", Hex("A1 70")},
                                                   {"isActive", Hex("C3")},
                                                   {"price", Concat({Hex("A4"), Ascii("0.99")})},
                                                   {"previousPrice", Hex("CA 3F C0 00 00")},
                                                   {"reward", reward},
                                                   {"realCurrency", Hex("CD 27 0F")},
                                                   {"discountPercent", Hex("CC C8")},
                                                   {"startSaleDay", Hex("D6 FF 5F EE 66 00")},
                                                   {"isBought", Hex("C3")}})));
}

// The days are written as one binary block, not as a list of integers: C4, the length 1F for 31,
// then one raw byte per day. An empty block (C4 00) and a null one (C0) differ in the bytes, yet
// HaveDaysOfMonth is false for the empty block, so it does not merely test for presence.
TEST(PurchasableProduct, DaysIntervalIsBin) {
    std::vector<uint8_t> days;
    for (uint8_t d = 1; d <= 31; ++d) days.push_back(d);
    PurchasableProduct p;
    p.daysInterval = days;
    EXPECT_EQ(ToHex(Bytes(p)), ToHex(ProductBytes({{"daysInterval", Concat({Hex("C4 1F"), days})}})));
    p.daysInterval = std::vector<uint8_t>{};
    EXPECT_EQ(ToHex(Bytes(p)), ToHex(ProductBytes({{"daysInterval", Hex("C4 00")}})));
    EXPECT_FALSE(p.HaveDaysOfMonth());
    p.daysInterval.reset();
    EXPECT_EQ(ToHex(Bytes(p)), ToHex(ProductBytes()));
}

TEST(PurchasableProduct, AbsentAndNilMembersReadAsZero) {
    // Only the id: the reward and every other member stay at their zero values.
    const auto p = Read<PurchasableProduct>(MapOf({{"productId", Hex("A1 70")}}));
    EXPECT_EQ(p.productId, "p");
    EXPECT_FALSE(p.reward.HasValue());
    EXPECT_EQ(p.startSaleDay, Wire::DateTime::MinValue);
    // The minimum date counts as no start day, so a product without the key reports none.
    EXPECT_FALSE(p.HaveStartSaleDay());
    // nil is accepted under a string, bin or record key.
    const auto q = Read<PurchasableProduct>(
        MapOf({{"reward", Hex("C0")}, {"price", Hex("C0")}, {"daysInterval", Hex("C0")}, {"label", Hex("C0")}}));
    EXPECT_TRUE(q == PurchasableProduct{});
}

// Nil is accepted for strings, binary data and records, but not for dates or booleans, so
// startSaleDay and isBought fail on C0. Binary data and text are separate kinds as well: D9 01 41
// is a one-byte string and is refused under daysInterval. Numbers are not parsed from text, so "1"
// fails for discountPercent.
TEST(PurchasableProduct, ValuesOfAnotherKindFailTheRead) {
    struct Case {
        const char* key;
        const char* value;
    };
    for (const Case& c : {Case{"startSaleDay", "C0"}, Case{"endSaleTime", "A1 78"}, Case{"endSale", "00"},
                          Case{"price", "05"}, Case{"daysInterval", "D9 01 41"}, Case{"isActive", "01"},
                          Case{"isBought", "C0"}, Case{"discountPercent", "A1 31"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(ReadFails<PurchasableProduct>(MapOf({{c.key, Hex(c.value)}}), MessagePackErrorKind::UnexpectedCode));
    }
}

// Both dates are written in full even when zero. On reading they must be timestamps if their keys
// are present; nil or a string is refused.
TEST(PurchasedProduct, ZeroRecordBytes) {
    const auto expected = Concat({Hex("85"), Str("productId"), Hex("C0"), Str("status"), Hex("00"), Str("created"),
                                  ZeroTimestamp(), Str("confirmed"), ZeroTimestamp(), Str("boughtCount"), Hex("00")});
    EXPECT_EQ(ToHex(Bytes(PurchasedProduct{})), ToHex(expected));
    EXPECT_TRUE(ReadFails<PurchasedProduct>(MapOf({{"created", Hex("C0")}}), MessagePackErrorKind::UnexpectedCode));
    EXPECT_TRUE(ReadFails<PurchasedProduct>(MapOf({{"confirmed", Hex("A0")}}), MessagePackErrorKind::UnexpectedCode));
}

// The state is either nil or a binary block, where C4 03 announces three raw bytes. A missing key
// gives null, the same as nil would, but a string is refused even though its content is also
// bytes.
TEST(RandomState, StateIsBinOrNil) {
    EXPECT_EQ(ToHex(Bytes(RandomState{})), "81 A5 53 74 61 74 65 C0");
    EXPECT_EQ(ToHex(Bytes(RandomState(std::vector<uint8_t>{1, 2, 3}))), "81 A5 53 74 61 74 65 C4 03 01 02 03");
    EXPECT_EQ(Read<RandomState>(Hex("81 A5 53 74 61 74 65 C4 03 01 02 03")).State, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(Read<RandomState>(Hex("80")).State.has_value());
    EXPECT_TRUE(ReadFails<RandomState>(Hex("81 A5 53 74 61 74 65 D9 01 41"), MessagePackErrorKind::UnexpectedCode));
}

// Each enumeration value travels as int: one byte, except OTHER (9999).
TEST(ShopEnumerations, WrittenAsTheirIntegerAndReadUnchecked) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* expected;
    };
    // The numbers behind the enumerators are part of the format, so renumbering one breaks these
    // cases. The last case casts -1, which is written as the one-byte negative form FF without a
    // check against the named values.
    const Case cases[] = {
        {Bytes(CurrencyType::Money), "00"},        {Bytes(CurrencyType::Ads), "05"},
        {Bytes(RealCurrencyType::EUR), "02"},      {Bytes(RealCurrencyType::OTHER), "CD 27 0F"},
        {Bytes(OfferType::WithDiscount), "03"},    {Bytes(IAPProductType::Subscription), "02"},
        {Bytes(ShopItemCategory::Content), "07"},  {Bytes(PurchaseStatus::Error), "02"},
        {Bytes(static_cast<ShopItemCategory>(-1)), "FF"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToHex(c.bytes), c.expected);
    EXPECT_EQ(Read<RealCurrencyType>(Hex("CD 27 0F")), RealCurrencyType::OTHER);
    // D2 is the 32-bit signed form, longer than 9 needs; the reader accepts it and passes the
    // number on unchanged, so code that uses the status must handle values without a name.
    EXPECT_EQ(static_cast<int32_t>(Read<PurchaseStatus>(Hex("D2 00 00 00 09"))), 9);
}

} // namespace
} // namespace Halvrek::SharedLogic::Shop
