// The quests model, the planner and their nested records on the wire (the model holding every state kind
// is in QuestServerModelWireTest.cpp).
#include <gmock/gmock-matchers.h>

#include "meta/model/quests/QuestSquadType.h"
#include "meta/model/quests/QuestStates.h"
#include "tests/wire/quests/QuestModelFormatters.h"
#include "tests/wire/quests/QuestWireSupport.h"

using namespace Halvrek::QuestWireTesting;
using ::testing::HasSubstr;
namespace SL = Halvrek::SharedLogic;
namespace S = SL::Quests;
using Halvrek::Wire::DateTime;
using Halvrek::Wire::DateTimeKind;

namespace {
// A default DateTime as a 12-byte timestamp extension (C7 0C, type FF): four bytes of nanoseconds,
// then the seconds as a signed 64-bit number. FFFFFFF1886E0900 is -62135596800, which is midnight
// on 1 January of year 1.
const std::string kZeroDate = "C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00";
// The date slot of a default planner: its quest list is present but empty (90), not nil (C0).
const std::string kSlot = "83 A4 'Date' " + kZeroDate + " A9 'IsRelease' C2 AD 'PlannedQuests' 90";
}  // namespace

TEST(QuestPlannerWireTest, WorkedRecordsAreExactBytes) {
    S::QuestsModel quests;
    quests.questsEnabled = true;
    S::WinBattleQuestState win;
    win.Code = "q1";
    win.IsViewedQuest = true;
    win.Count = 3;
    quests.questStates->emplace_back(win);
    // The 71 bytes are 16 for the map header and the questsEnabled pair, 12 for the questStates
    // key, 1 for the array header, 6 for the envelope and 36 for the state.
    const Bytes questBytes = Write(quests);
    EXPECT_EQ(questBytes.size(), 71u);
    // The kind id 15 takes the full int32 form (D2 and four bytes) although it would fit in one.
    // The state after it is an array of 31 positions: code, three flags, 26 nils and the counter.
    EXPECT_EQ(ToHex(questBytes), ToHex(W("82 AD 'questsEnabled' C3 AB 'questStates' 91 92 D2 00 00 00 0F DC 00 1F A2 'q1'"
                                         " C2 C3 C2" + Nils(26) + " 03")));
    EXPECT_EQ(Read<S::QuestsModel>(questBytes), quests);

    const Bytes generated = Write(S::GeneratedQuest("q1", true));
    EXPECT_EQ(ToHex(generated), "82 A4 63 6F 64 65 A2 71 31 A9 69 73 57 61 72 70 61 73 73 C3");
    EXPECT_EQ(Decoded(generated), "{s:code=s:q1,s:isWarpass=true}");

    S::QuestPlannerModel::QuestPoolData pool(S::QuestPoolType::Daily, S::QuestType::Daily);
    // The map has to be emplaced before it is reached through the arrow; the same goes for
    // actualQuestPool below.
    pool.questPool.emplace();
    pool.questPool->InsertOrAssign(1, std::vector<SL::NullableString>{"a", "b"});
    pool.questPool->InsertOrAssign(3, std::vector<SL::NullableString>{"c"});
    pool.actualQuestPool.emplace();
    pool.actualQuestPool->InsertOrAssign(1, std::vector<SL::NullableString>{"a"});
    const Bytes poolBytes = Write(pool);
    EXPECT_EQ(poolBytes.size(), 69u);
    // Both enums go out as their numbers, and the pool maps have integer keys: 82 01 92 ... 03 91
    // ... holds two quests under 1 and one under 3.
    EXPECT_EQ(ToHex(poolBytes), ToHex(W("84 AD 'questPoolType' 00 A9 'questType' 00 A9 'questPool'"
                                        " 82 01 92 A1 61 A1 62 03 91 A1 63 AF 'actualQuestPool' 81 01 91 A1 61")));
    EXPECT_EQ(Read<S::QuestPlannerModel::QuestPoolData>(poolBytes), pool);

    // A default planner has its containers present and empty, so they are written as 90. One read
    // from an empty map has them null and writes C0, as ReadingRules shows.
    const Bytes planner = Write(S::QuestPlannerModel{});
    EXPECT_EQ(planner.size(), 355u);
    // The 33 characters of releasedPresetDailyQuestForSeason are over the 31 that a one-byte
    // string header can hold, hence D9 21 before that key alone.
    EXPECT_EQ(ToHex(planner),
              ToHex(W("8C B2 'questPoolContainer' 81 AA 'questPools' 90 D9 21 'releasedPresetDailyQuestForSeason' 90"
                      " B3 'seasonQuestCalendar' 90 B2 'plannedDailyQuests' " + kSlot + " B2 'plannedEventQuests' " +
                      kSlot + " B3 'dailyQuestStartDate' " + kZeroDate +
                      " B3 'generatedForNewUser' C2 AB 'dailyQuests' 90 AC 'seasonQuests' 90 AD 'specialQuests' 90"
                      " AB 'eventQuests' 90 B4 'usedDisposableQuests' 90")));
    EXPECT_EQ(Read<S::QuestPlannerModel>(planner), S::QuestPlannerModel{});
    // The dump shows an extension as its type and its payload, so the C7 0C FF header turns into
    // x-1 and only the 12 payload bytes follow.
    EXPECT_THAT(Decoded(planner), HasSubstr("s:dailyQuestStartDate=x-1:00000000FFFFFFF1886E0900"));
}

TEST(QuestPlannerWireTest, DateTimeForms) {
    // Writes a whole slot and cuts the date out of it. The 6 bytes in front are the map header and
    // the Date key (1 + 5); the 26 behind are the IsRelease pair (11) and the PlannedQuests pair
    // with its empty list (15). A renamed, added or moved key of the slot changes these offsets.
    const auto date = [](DateTime d) {
        S::QuestDate slot(d, false, std::vector<S::GeneratedQuestRef>{});
        const Bytes b = Write(slot);
        return ToHex(Bytes(b.begin() + 6, b.end() - 26));
    };
    EXPECT_EQ(date(DateTime()), kZeroDate);
    // Whole seconds from 0 to 2^32 - 1 take the 4-byte timestamp.
    EXPECT_EQ(date(DateTime(1970, 1, 1, DateTimeKind::Utc)), "D6 FF 00 00 00 00");
    EXPECT_EQ(date(DateTime(2024, 1, 1, DateTimeKind::Utc)), "D6 FF 65 92 00 80");
    // A fraction needs the 8-byte form: nanoseconds in the upper 30 bits, seconds in the lower 34.
    // 500 ms is 500000000 ns, or 1DCD6500, which shifted left by two bits gives 77359400.
    EXPECT_EQ(date(DateTime(2024, 1, 1, 0, 0, 0, 500, DateTimeKind::Utc)), "D7 FF 77 35 94 00 65 92 00 80");
    // The last second of the 4-byte form, 2^32 - 1. One second later the 8-byte form takes over,
    // even with no fraction.
    EXPECT_EQ(date(DateTime(2106, 2, 7, 6, 28, 15, DateTimeKind::Utc)), "D6 FF FF FF FF FF");
    EXPECT_EQ(date(DateTime(2106, 2, 7, 6, 28, 16, DateTimeKind::Utc)), "D7 FF 00 00 00 01 00 00 00 00");
    // Seconds before 1970 are negative, and only the 12-byte form has signed seconds: here -1.
    EXPECT_EQ(date(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc)), "C7 0C FF 00 00 00 00 FF FF FF FF FF FF FF FF");
    // 2^34 seconds, the first value too large for the 34 bits of the 8-byte form.
    EXPECT_EQ(date(DateTime(2514, 5, 30, 1, 53, 4, DateTimeKind::Utc)), "C7 0C FF 00 00 00 00 00 00 00 04 00 00 00 00");
    // An unspecified value is written as if UTC and reads back as UTC.
    const Bytes slot = Write(S::QuestDate(DateTime(2024, 1, 1), true, std::vector<S::GeneratedQuestRef>{}));
    const auto back = Read<S::QuestDate>(slot);
    // This holds although the two kinds differ, so equality does not look at the kind and the next
    // line has to check it by itself.
    EXPECT_EQ(back.Date, DateTime(2024, 1, 1));
    EXPECT_EQ(back.Date.Kind(), DateTimeKind::Utc);
}

TEST(QuestPlannerWireTest, ReadingRules) {
    const auto quests = Read<S::QuestsModel>(W("81 AD 'questsEnabled' C3"));
    // A key missing from the input leaves the list null; it does not fall back to the empty list
    // of a default model. Writing then puts the key back with nil.
    EXPECT_FALSE(quests.questStates.has_value());
    EXPECT_EQ(ToHex(Write(quests)), ToHex(W("82 AD 'questsEnabled' C3 AB 'questStates' C0")));

    const auto planner = Read<S::QuestPlannerModel>(Hex("80"));
    EXPECT_FALSE(planner.questPoolContainer.HasValue());
    EXPECT_FALSE(planner.dailyQuests.has_value());
    EXPECT_FALSE(planner.generatedForNewUser);
    EXPECT_EQ(planner.dailyQuestStartDate, DateTime());
    // Each of the twelve keys is written even when its value is null, so the map header stays 8C
    // whatever was read.
    EXPECT_EQ(ToHex(Write(planner)),
              ToHex(W("8C B2 'questPoolContainer' C0 D9 21 'releasedPresetDailyQuestForSeason' C0"
                      " B3 'seasonQuestCalendar' C0 B2 'plannedDailyQuests' C0 B2 'plannedEventQuests' C0"
                      " B3 'dailyQuestStartDate' " + kZeroDate + " B3 'generatedForNewUser' C2 AB 'dailyQuests' C0"
                      " AC 'seasonQuests' C0 AD 'specialQuests' C0 AB 'eventQuests' C0 B4 'usedDisposableQuests' C0")));
    // Other order, unknown keys, a lower-cased key, one trailing byte, a repeated key: the last wins.
    const auto odd = Read<S::QuestsModel>(
        W("85 AB 'questStates' 90 AD 'questsenabled' C3 AE 'questsEnabledX' C3 A1 'u' 81 A1 'n' 93 01 80 90"
          " AD 'questsEnabled' C2"));
    // The unknown key 'u' holds a map with an array inside. The reader has to step over that value
    // whole, or it would take its inner parts for keys and never reach the final questsEnabled.
    EXPECT_FALSE(odd.questsEnabled);
    EXPECT_TRUE(odd.questStates->empty());
    EXPECT_TRUE(Read<S::QuestsModel>(W("82 AD 'questsEnabled' C2 AD 'questsEnabled' C3")).questsEnabled);
    // A null state element stays null.
    const auto withNull = Read<S::QuestsModel>(W("82 AD 'questsEnabled' C2 AB 'questStates' 91 C0"));
    ASSERT_EQ(withNull.questStates->size(), 1u);
    EXPECT_FALSE((*withNull.questStates)[0].HasValue());
    EXPECT_EQ(Write(withNull), W("82 AD 'questsEnabled' C2 AB 'questStates' 91 C0"));
    // A boolean holding nil fails; a squad type outside the names is kept.
    EXPECT_NE(ReadError<S::QuestsModel>(W("81 AD 'questsEnabled' C0")), "no error");
    EXPECT_EQ(ToHex(Write(Read<S::QuestSquadType>(Hex("07")))), "07");
}

// Quest pools keep the order of insertion and do not sort by key, so a map that is read and
// written again gives the same bytes.
TEST(QuestPlannerWireTest, PoolMapsKeepInsertionOrder) {
    S::QuestPlannerModel::QuestPool pool;
    for (int32_t k : {5, 2, 9}) pool.InsertOrAssign(k, std::vector<SL::NullableString>{});
    EXPECT_EQ(ToHex(Write(pool)), "83 05 90 02 90 09 90");
    // Removing a middle key closes the gap and leaves the others in their order.
    pool.Remove(2);
    EXPECT_EQ(ToHex(Write(pool)), "82 05 90 09 90");
    EXPECT_EQ(ToHex(Write(Read<S::QuestPlannerModel::QuestPool>(Hex("83 09 90 05 90 02 90")))), "83 09 90 05 90 02 90");
}
