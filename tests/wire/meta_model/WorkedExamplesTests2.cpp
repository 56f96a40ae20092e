// The byte examples of the meta-model layouts, continued: signed integer forms, array headers, the
// order of claim days and local times.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "tests/platform/msgpack/Hex.h"
#include "tests/wire/meta_model/WireBytes.h"
#include "tests/wire/meta_model/Wire.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

namespace Serializer = Wire::MessagePackSerializer;
using Wire::DateTime;
using Wire::DateTimeKind;
using Wire::Testing::ToHex;
using Wire::Testing::W;
namespace WP = GameProgressionModel::WarPassModel;

// Checks the bytes chosen for particular values: integers in their shortest form, array headers by
// element count, map entries in insertion order, and local dates turned into UTC. Where the record
// is long, a test compares a slice found by a known prefix, a tail or a search for the key; short
// records are compared whole. The supply-pack and local-time tests also read the bytes back, and
// the latter run under a fixture that fixes the time zone.
TEST(MetaModelWorkedExamples, IntegerFormsOfSignedMembers) {
    struct Seed {
        int32_t value;
        const char* bytes;
    };
    // The values sit around the limits of the forms. 127 is the last one-byte positive, and 128
    // takes the unsigned form CC 80 although the member is signed. -33 is the first negative past
    // the one-byte range, which ends at -32, and gives D0 DF. -32769 no longer fits 16 bits and
    // takes D2 with four bytes, while 65535 still fits CD.
    const Seed seeds[] = {{-1, "FF"},     {-100, "D0 9C"}, {-200, "D1 FF 38"}, {70000, "CE 00 01 11 70"},
                          {127, "7F"},    {128, "CC 80"},  {-33, "D0 DF"},     {-32769, "D2 FF FF 7F FF"},
                          {65535, "CD FF FF"}};
    // randomSeed is the first key, so its value starts right after these 14 bytes: 3 for the map
    // header, 1 for the text header and 10 letters.
    const auto prefix = W("DE 00 18 AA 'randomSeed'");
    for (const auto& s : seeds) {
        MetaModel m;
        m.randomSeed = s.value;
        const auto bytes = Serializer::Serialize(m);
        const auto want = W(s.bytes);
        // Guards the slice below: ASSERT leaves the test before an iterator could run past the end
        // of the bytes.
        ASSERT_GE(bytes.size(), prefix.size() + want.size());
        EXPECT_EQ(ToHex({bytes.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                         bytes.begin() + static_cast<std::ptrdiff_t>(prefix.size() + want.size())}),
                  ToHex(want))
            << s.value;
    }
    struct Member {
        std::function<std::vector<uint8_t>()> written;
        const char* expected;
    };
    // Whole records this time, so a longer integer must leave the keys after it intact. The first
    // auto-battle entry replaces the 1970 default with DateTime(), which switches the date to the
    // 12-byte form, and the card entry leaves its code unset, which gives C0.
    const Member members[] = {
        {[] { Chests::Fine f(0); f.Value = -1; return Serializer::Serialize(f); }, "82 A6 'TypeId' 00 A5 'Value' FF"},
        {[] { Chests::Fine f(0); f.Value = -33; return Serializer::Serialize(f); }, "82 A6 'TypeId' 00 A5 'Value' D0 DF"},
        {[] { Chests::Fine f(0); f.Value = -200; return Serializer::Serialize(f); }, "82 A6 'TypeId' 00 A5 'Value' D1 FF 38"},
        {[] { Battle::BattleVariantStatisticsModel s; s.TotalBattles = 1000; s.BotStrength = 7; return Serializer::Serialize(s); },
         "84 AC 'TotalBattles' CD 03 E8 AE 'TotalVictories' 00 A9 'TotalDraw' 00 AB 'BotStrength' 07"},
        {[] { AutoBattle::AutoBattleModel a; a.Tokens = 300; a.DateLastUpdateDailyTokens = DateTime(); return Serializer::Serialize(a); },
         "83 A6 'Tokens' CD 01 2C B9 'DateLastUpdateDailyTokens' C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00 B0 'ActiveBattleGuid' A0"},
        {[] { AutoBattle::AutoBattleModel a; a.Tokens = -1; a.ActiveBattleGuid = std::nullopt; return Serializer::Serialize(a); },
         "83 A6 'Tokens' FF B9 'DateLastUpdateDailyTokens' D6 FF 00 00 00 00 B0 'ActiveBattleGuid' C0"},
        {[] { CardsModel::CollectionModel::CardModel c; c.Copies = 300; c.PerkSlots = std::vector<int32_t>{1, 0};
              return Serializer::Serialize(c); },
         "89 A4 'Code' C0 A6 'Copies' CD 01 2C A5 'Grade' 00 A5 'IsNew' C2 B0 'RecentlyReceived' C2 AA 'Experience' 00 "
         "A5 'Glory' 00 A9 'PerkSlots' 92 01 00 A4 'Rank' 00"},
    };
    for (const auto& m : members) EXPECT_EQ(ToHex(m.written()), Expected(m.expected));
    for (const auto& [offset, bytes] : std::vector<std::pair<int32_t, const char*>>{{200, "CC C8"}, {-1, "FF"}, {300, "CD 01 2C"}}) {
        MetaModels::Shop::ShopModel s;
        s.currentRandomOffset = offset;
        const auto all = Serializer::Serialize(s);
        // currentRandomOffset is the last key of the shop, so the value is checked from the end:
        // for 300, 20 bytes of key and the 3 bytes CD 01 2C. The first literal is made a
        // std::string because two char pointers cannot be added.
        const auto tail = W(std::string("B3 'currentRandomOffset' ") + bytes);
        ASSERT_GE(all.size(), tail.size());
        EXPECT_EQ(ToHex({all.end() - static_cast<std::ptrdiff_t>(tail.size()), all.end()}), ToHex(tail)) << offset;
    }
}

TEST(MetaModelWorkedExamples, ArrayHeadersFollowTheElementCount) {
    auto levelsHeader = [](int count) {
        WP::SeasonModel s;
        s.Levels = std::vector<Box<WP::WarPassLevel>>(static_cast<size_t>(count), Box<WP::WarPassLevel>(WP::WarPassLevel{}));
        const auto bytes = Serializer::Serialize(s);
        const auto key = W("A6 'Levels'");
        auto at = std::search(bytes.begin(), bytes.end(), key.begin(), key.end()) + static_cast<std::ptrdiff_t>(key.size());
        // Up to 15 elements the count sits in a single byte, 90 plus the count; above that the
        // header is DC and a 16-bit count, three bytes in all.
        return ToHex({at, at + (count > 15 ? 3 : 1)});
    };
    EXPECT_EQ(levelsHeader(30), "DC 00 1E");
    // 15 is the last count with the one-byte header, and the 16 triggers below are the first with
    // the long one.
    EXPECT_EQ(levelsHeader(15), "9F");
    Common::MetaGameTriggers sixteen;
    sixteen.values = std::vector<Box<Common::GameTrigger>>(16, Box<Common::GameTrigger>(Common::GameTrigger{}));
    // Compares just the first 11 bytes, since the sixteen triggers follow them. The cut is made in
    // characters, so it relies on ToHex using the same spacing as the literal.
    EXPECT_EQ(ToHex(Serializer::Serialize(sixteen)).substr(0, std::string("81 A6 76 61 6C 75 65 73 DC 00 10").size()),
              "81 A6 76 61 6C 75 65 73 DC 00 10");
}

// The seven days of a supply pack in the order they were added, with their flags.
TEST(MetaModelWorkedExamples, ClaimDaysKeepTheirOrderOfInsertion) {
    MetaModels::Shop::SupplyPackState pack;
    pack.productId = "p";
    pack.boughtDate = DateTime(2023, 5, 3, 0, 0, 0, DateTimeKind::Utc);
    pack.claimDays.emplace();
    const int days[] = {3, 4, 5, 6, 7, 1, 2};  // not calendar order, to see that none is imposed
    // Only 3 May is marked as claimed, so a flag that moved to another day would show.
    for (int d : days) pack.claimDays->InsertOrAssign(DateTime(2023, 5, d, 0, 0, 0, DateTimeKind::Utc), d == 3);
    std::string expected = "83 A9 'productId' A1 'p' AA 'boughtDate' D6 FF 64 51 A4 00 A9 'claimDays' 87";
    // In the order of days[], not of the calendar: 1 May, 64 4F 01 00, comes sixth. Consecutive
    // days differ by 86,400 seconds, 01 51 80 in hex.
    const char* dayBytes[] = {"64 51 A4 00", "64 52 F5 80", "64 54 47 00", "64 55 98 80", "64 56 EA 00", "64 4F 01 00", "64 50 52 80"};
    for (int i = 0; i < 7; ++i) expected += std::string(" D6 FF ") + dayBytes[i] + (i == 0 ? " C3" : " C2");
    const auto bytes = Serializer::Serialize(pack);
    EXPECT_EQ(ToHex(bytes), Expected(expected));
    const auto back = Serializer::Deserialize<MetaModels::Shop::SupplyPackState>(bytes);
    ASSERT_TRUE(back.claimDays.has_value());
    int i = 0;
    for (const auto& [day, claimed] : *back.claimDays) {
        EXPECT_EQ(day, DateTime(2023, 5, days[i], 0, 0, 0, DateTimeKind::Utc)) << i;
        EXPECT_EQ(claimed, days[i] == 3) << i;
        // The index is the position in insertion order, so 1 May must give 5 and not 0.
        EXPECT_EQ(back.GetCurrentDayIndex(day), i);
        ++i;
    }
    // Without this count, a map that came back with fewer days would pass the loop.
    EXPECT_EQ(i, 7);
}

// Local times go on the wire as their UTC instant and come back as UTC.
class FixedTimeZone : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadTz_ = old != nullptr;
        // The text is copied because the setenv below may invalidate the pointer from getenv.
        if (hadTz_) oldTz_ = old;
        // The sign in a POSIX TZ value is reversed: -3 means local time is UTC plus 3. tzset then
        // makes the C library take up the new value.
        setenv("TZ", "XST-3", 1);  // three hours east of UTC, no daylight saving
        tzset();
    }
    void TearDown() override {
        // Restores the earlier zone for later tests in the process; a variable that was not set
        // before is removed, not left empty.
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool hadTz_ = false;
    std::string oldTz_;
};

TEST_F(FixedTimeZone, LocalDatesAreWrittenAsTheirUtcInstant) {
    const DateTime local(2021, 1, 1, 3, 0, 0, DateTimeKind::Local);  // 2021-01-01 00:00:00 UTC: 5F EE 66 00
    MetaModel m;
    m.loadTime = local;
    const auto bytes = Serializer::Serialize(m);
    // 03:00 local less three hours is midnight UTC, 1,609,459,200 seconds after 1970.
    const auto loadTime = W("A8 'loadTime' D6 FF 5F EE 66 00");
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), loadTime.begin(), loadTime.end()), bytes.end());
    const auto back = Serializer::Deserialize<MetaModel>(bytes);
    EXPECT_EQ(back.loadTime.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.loadTime, DateTime(2021, 1, 1, 0, 0, 0, DateTimeKind::Utc));

    WP::TokenPoolModel pool;
    pool.nextPoolRecoveryTime = local;
    EXPECT_EQ(Written(pool), Expected("82 A6 'Tokens' 00 B4 'nextPoolRecoveryTime' D6 FF 5F EE 66 00"));
    const auto poolBack = Serializer::Deserialize<WP::TokenPoolModel>(Serializer::Serialize(pool));
    EXPECT_EQ(poolBack.nextPoolRecoveryTime.Kind(), DateTimeKind::Utc);
    // Compares raw ticks, so the instant is checked apart from the kind tested above.
    EXPECT_EQ(poolBack.nextPoolRecoveryTime.Ticks(), DateTime(2021, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks());
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
