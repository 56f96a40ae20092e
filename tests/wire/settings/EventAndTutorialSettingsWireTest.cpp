// Special events with their date and time-span records; tutorials and application links.
#include <gmock/gmock-matchers.h>

#include "tests/wire/settings/SettingsWireSupport.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;

namespace {

// Checks events, dates, time spans, tutorials and application links against fixed bytes. The two
// strings here hold the same moment, 1 June 2024 12:30, for two date records whose keys differ
// only by a leading underscore, and BattleTutorialBytes does the same service for the tutorial
// tests. Derived records write their own members first and the base's after them; written as the
// base type, only the base's members appear. The reading tests cover look-alike keys, null against
// empty lists, and values of the wrong kind.
const char* kDateSettings =
    "85 A3 44 61 79 01 A5 4D 6F 6E 74 68 06 A4 59 65 61 72 CD 07 E8 A4 48 6F 75 72 0C A6 4D 69 6E 75 74 65 1E";
// Same values as above under keys one letter longer, so each string header is one higher: A3
// becomes A4, A5 becomes A6.
const char* kSerializableDate =
    "85 A4 5F 64 61 79 01 A6 5F 6D 6F 6E 74 68 06 A5 5F 79 65 61 72 CD 07 E8 A5 5F 68 6F 75 72 0C A7 5F 6D 69 6E 75 "
    "74 65 1E";

// StartType, the derived member, comes before the base's three. PressPlay is 1 and the priority -1
// is the single byte FF.
Bytes BattleTutorialBytes() {
    return Concat({Hex("84"), K("StartType"), Hex("01"), K("Code"), Hex("C0"), K("Index"), Hex("00"), K("Priority"),
                   Hex("FF")});
}

}  // namespace

TEST(SpecialEventWireTest, DatesAndTimeSpansWorkedBytes) {
    const Common::DateSettings date{1, 6, 2024, 12, 30};
    // 1 for the map header, 5 for Day, 7 for Month, 8 for Year with its three-byte 2024 (CD 07
    // E8), 6 for Hour and 8 for Minute.
    EXPECT_EQ(Write(date).size(), 35u);
    EXPECT_EQ(ToHex(Write(date)), kDateSettings);
    EXPECT_EQ(Read<Common::DateSettings>(Hex(kDateSettings)), date);

    const Common::SerializableDate serializable{1, 6, 2024, 12, 30};
    // Five more than the other date record, one for the underscore in each key.
    EXPECT_EQ(Write(serializable).size(), 40u);
    EXPECT_EQ(ToHex(Write(serializable)), kSerializableDate);
    EXPECT_EQ(Read<Common::SerializableDate>(Hex(kSerializableDate)), serializable);

    // Each reads none of the other's keys.
    EXPECT_EQ(Read<Common::SerializableDate>(Hex(kDateSettings)), Common::SerializableDate{});
    // None of the five keys matches, so every entry is skipped and the record equals a default
    // one.
    EXPECT_EQ(Read<Common::DateSettings>(Hex(kSerializableDate)), Common::DateSettings{});

    // The zero minutes are written as an entry of their own and not left out.
    EXPECT_EQ(ToHex(Write(Common::TimeSpanSettings{2, 12, 0})),
              "83 A3 44 61 79 02 A4 48 6F 75 72 0C A6 4D 69 6E 75 74 65 00");
    EXPECT_EQ(ToHex(Write(Common::SerializableTimeSpan{2, 12, 0})),
              ToHex(Concat({Hex("83"), K("_day"), Hex("02"), K("_hour"), Hex("0C"), K("_minute"), Hex("00")})));
}

TEST(SpecialEventWireTest, SameLengthAndLookAlikeKeys) {
    // "day" (9) and "_day" (8) come before the real "Day" (7), and only the last may land in the
    // member. Month and Minute are missing and stay 0.
    const auto date = Read<Common::DateSettings>(
        Concat({Hex("85"), K("Year"), Hex("CD 07 E8"), K("Hour"), Hex("05"), K("day"), Hex("09"), K("_day"), Hex("08"),
                K("Day"), Hex("07")}));
    EXPECT_EQ(date, (Common::DateSettings{7, 0, 2024, 5, 0}));
    const auto underscored =
        Read<Common::SerializableDate>(Concat({Hex("82"), K("_year"), Hex("01"), K("_hour"), Hex("02")}));
    // _year and _hour are both five letters long, so the text has to tell them apart.
    EXPECT_EQ(underscored, (Common::SerializableDate{0, 0, 1, 2, 0}));
    // Calendar values out of range are no wire error.
    const Common::DateSettings odd{40, 13, -1, 99, 75};
    // Nothing is carried over or clamped: day 40 of month 13 comes back as 40 and 13.
    EXPECT_EQ(Read<Common::DateSettings>(Write(odd)), odd);
}

TEST(SpecialEventWireTest, RepeatableEventWritesItsBaseCodeLast) {
    const Bytes allNull = Concat({Hex("84"), K("FirstStartDate"), Hex("C0"), K("AwaitTime"), Hex("C0"), K("Duration"),
                                  Hex("C0"), K("Code"), Hex("C0")});
    // 1 for the header, 16 for FirstStartDate, 11 for AwaitTime, 10 for Duration and 6 for Code,
    // each with its one-byte nil.
    EXPECT_EQ(allNull.size(), 44u);
    EXPECT_EQ(ToHex(Write(Events::RepeatableSpecialEventSettings{})), ToHex(allNull));

    Events::RepeatableSpecialEventSettings event;
    event.Code = "ev";
    event.FirstStartDate = Common::DateSettings{1, 6, 2024, 12, 30};
    event.Duration = Common::TimeSpanSettings{2, 12, 0};
    // The code is placed first here, against the writer's order, to show that reading does not
    // depend on it; the write below moves it back to the end.
    const Bytes codeFirst = Concat({Hex("84"), K("Code"), Hex("A2 65 76"), K("FirstStartDate"), Hex(kDateSettings),
                                    K("AwaitTime"), Hex("C0"), K("Duration"), Write(*event.Duration)});
    const auto read = Read<Events::RepeatableSpecialEventSettings>(codeFirst);
    EXPECT_EQ(read, event);
    EXPECT_EQ(ToHex(Write(read)), ToHex(Concat({Hex("84"), K("FirstStartDate"), Hex(kDateSettings), K("AwaitTime"),
                                                Hex("C0"), K("Duration"), Write(*event.Duration), K("Code"),
                                                Hex("A2 65 76")})));

    // As its base type, only the code travels.
    const Events::BaseSpecialEventSettings base = event;
    // The copy into the base type keeps only the base part of the event, so the dates are already
    // gone before writing starts.
    EXPECT_EQ(ToHex(Write(base)), ToHex(Concat({Hex("81"), K("Code"), Hex("A2 65 76")})));
}

TEST(SpecialEventWireTest, EmptyAndNullEventLists) {
    Events::SpecialEventsSettings empty;
    empty.Repeatable.emplace();
    EXPECT_EQ(ToHex(Write(empty)), ToHex(Concat({Hex("81 AA"), Ascii("Repeatable"), Hex("90")})));
    EXPECT_EQ(ToHex(Write(Events::SpecialEventsSettings{})), ToHex(Concat({Hex("81 AA"), Ascii("Repeatable"), Hex("C0")})));
    // The difference between an empty list and a null one has to survive the round trip.
    EXPECT_TRUE(Read<Events::SpecialEventsSettings>(Write(empty)).Repeatable.has_value());
    EXPECT_FALSE(Read<Events::SpecialEventsSettings>(Write(Events::SpecialEventsSettings{})).Repeatable.has_value());
    EXPECT_THAT(ReadError<Events::SpecialEventsSettings>(Concat({Hex("81"), K("Repeatable"), Hex("80")})),
                HasSubstr("Unexpected msgpack code 128"));
    // A1 31 is the string "1", which is refused for a day although it looks like a number.
    EXPECT_THAT(ReadError<Common::DateSettings>(Concat({Hex("81"), K("Day"), Hex("A1 31")})),
                HasSubstr("Unexpected msgpack code 161"));
}

TEST(TutorialWireTest, BattleTutorialWritesItsStartTypeFirst) {
    Tut::BattleTutorialSettings tutorial;
    tutorial.StartType = Tut::BattleTutorialStartType::PressPlay;
    tutorial.Priority = -1;
    // 1 for the header, 11 for StartType, 6 for Code, 7 for Index and 10 for Priority.
    EXPECT_EQ(Write(tutorial).size(), 35u);
    EXPECT_EQ(ToHex(Write(tutorial)), ToHex(BattleTutorialBytes()));
    EXPECT_EQ(Read<Tut::BattleTutorialSettings>(BattleTutorialBytes()), tutorial);

    // As its base type: the last three entries only; reading the four-entry map drops the start type.
    const Tut::BaseTutorialSettings& base = tutorial;
    const Bytes full = BattleTutorialBytes();
    // Skips the map header, the ten-byte StartType key and its one-byte value, 12 bytes in all,
    // leaving the 23 bytes from Code onwards. The cast keeps the iterator arithmetic signed.
    const Bytes baseTail(full.begin() + 1 + static_cast<std::ptrdiff_t>(K("StartType").size()) + 1, full.end());
    // The reference still points at a battle tutorial, but its declared type decides what is
    // written: a map of three without the start type.
    EXPECT_EQ(ToHex(Write(base)), ToHex(Concat({Hex("83"), baseTail})));
    EXPECT_EQ(Read<Tut::BaseTutorialSettings>(full), base);

    // A lobby tutorial is its base's three keys.
    Tut::LobbyTutorialSettings lobby;
    lobby.Code = "l";
    lobby.Index = 2;
    // Priority was never set and goes out as 0.
    EXPECT_EQ(ToHex(Write(lobby)), ToHex(Concat({Hex("83"), K("Code"), Hex("A1 6C"), K("Index"), Hex("02"),
                                                 K("Priority"), Hex("00")})));
}

TEST(TutorialWireTest, SettingsArraysAndTheEnabledFlag) {
    const auto none = Read<Tut::TutorialSettings>(Hex("80"));
    EXPECT_EQ(none, Tut::TutorialSettings{});
    // Giving one of the two lists does not create the other, which stays null.
    const auto emptyLobby = Read<Tut::TutorialSettings>(Concat({Hex("81"), K("LobbyTutorials"), Hex("90")}));
    ASSERT_TRUE(emptyLobby.LobbyTutorials.has_value());
    EXPECT_TRUE(emptyLobby.LobbyTutorials->empty());
    EXPECT_FALSE(emptyLobby.BattleTutorials.has_value());

    EXPECT_TRUE(Read<Tut::TutorialSettings>(Concat({Hex("81"), K("IsEnabled"), Hex("C3")})).IsEnabled);
    // The number 1 does not stand in for true; C3 does, as the line above shows.
    EXPECT_EQ(ReadError<Tut::TutorialSettings>(Concat({Hex("81"), K("IsEnabled"), Hex("01")})),
              "Unexpected msgpack code 1 (positive fixint) encountered.");

    // Battle tutorials are read as battle tutorials, without a type marker.
    const auto withBattle = Read<Tut::TutorialSettings>(
        Concat({Hex("82"), K("BattleTutorials"), Hex("92 C0"), BattleTutorialBytes(), K("RewardGemsForComplete"),
                Hex("CD 01 2C")}));
    EXPECT_EQ(withBattle.RewardGemsForComplete, 300);
    ASSERT_EQ(withBattle.BattleTutorials->size(), 2u);
    // The nil entry keeps its place, so the tutorial that follows it is found at index 1.
    EXPECT_FALSE((*withBattle.BattleTutorials)[0].HasValue());
    EXPECT_EQ((*withBattle.BattleTutorials)[1]->StartType, Tut::BattleTutorialStartType::PressPlay);
}

TEST(TutorialWireTest, ApplicationSettings) {
    // AB is the header of the 11-letter key, and a link that was not set is written as nil.
    EXPECT_EQ(ToHex(Write(GSM::ApplicationSettings{})), ToHex(Concat({Hex("81 AB"), Ascii("DiscordLink"), Hex("C0")})));
    // The only entry has an unknown key; it is skipped with its string and the link stays null.
    EXPECT_EQ(Read<GSM::ApplicationSettings>(Concat({Hex("81"), K("Other"), Hex("A1 78")})).DiscordLink, std::nullopt);
    const GSM::ApplicationSettings link{"https://example.invalid/x"};
    EXPECT_EQ(Read<GSM::ApplicationSettings>(Write(link)), link);
}
