// Quest progress states on the wire: positional arrays inside the polymorphic envelope.
#include <gmock/gmock-matchers.h>

#include <iterator>
#include <type_traits>

#include "meta/model/quests/QuestStates.h"
#include "platform/msgpack/PolymorphicEnvelope.h"
#include "tests/wire/quests/QuestWireSupport.h"

using namespace Halvrek::QuestWireTesting;
using ::testing::HasSubstr;
namespace S = Halvrek::SharedLogic::Quests;
using Ref = Halvrek::Wire::Polymorphic<S::BaseQuestState>;

// A state written by its own type is a bare array; written through Ref it gains the envelope of
// array header and id. The bare form is 36 bytes, the held one 6 more.
TEST(QuestStateWireTest, WorkedStatesAreExactBytes) {
    S::WinBattleQuestState win;
    win.Code = "q1";
    win.IsViewedQuest = true;
    win.Count = 3;
    const Bytes bare = Write(win);
    EXPECT_EQ(bare.size(), 36u);
    // Fields are known only by position: code at 0, complete, viewed and warpass at 1 to 3, the
    // counter at 30. The 26 nils fill positions 4 to 29 and keep the counter in its place.
    EXPECT_EQ(ToHex(bare), ToHex(Hex("DC 00 1F A2 71 31 C2 C3 C2" + Nils(26) + " 03")));
    const Bytes held = Write(Ref(win));
    EXPECT_EQ(held.size(), 42u);
    EXPECT_EQ(ToHex(held), ToHex(Concat({Hex("92 D2 00 00 00 0F"), bare})));
    std::string nils;
    for (int i = 0; i < 26; ++i) nils += ",nil";
    EXPECT_EQ(Decoded(held), "[15,[s:q1,false,true,false" + nils + ",3]]");
    EXPECT_TRUE(Read<Ref>(held)->Equals(win));

    S::WinBattleWithCardQuestState card;
    card.Code = "c7";
    card.IsComplete = true;
    card.IsWarpass = true;
    card.BattlesWonWithCardCount = 2;
    card.isCardHasBeenApplied = true;
    const Bytes cardBytes = Write(card);
    EXPECT_EQ(cardBytes.size(), 37u);
    // This kind has a 32nd position for the applied-card flag, so the header counts 20 instead of
    // 1F and the flag follows the counter.
    EXPECT_EQ(ToHex(cardBytes), ToHex(Hex("DC 00 20 A2 63 37 C3 C2 C3" + Nils(26) + " 02 C3")));
    const Bytes cardHeld = Write(Ref(card));
    EXPECT_EQ(ToHex(Bytes(cardHeld.begin(), cardHeld.begin() + 6)), "92 D2 00 00 00 10");
    EXPECT_TRUE(Read<Ref>(cardHeld)->Equals(card));

    // With no code, position 0 is a single nil byte, which makes this 34 bytes against the 36 of a
    // state with a two-letter code.
    const Bytes zero = Write(S::OpenChestQuestState{});
    EXPECT_EQ(zero.size(), 34u);
    EXPECT_EQ(ToHex(zero), ToHex(Hex("DC 00 1F C0 C2 C2 C2" + Nils(26) + " 00")));
}

TEST(QuestStateWireTest, CounterTakesTheShortestForm) {
    // The values sit on both sides of each size limit. Positive numbers move to the unsigned forms
    // (128 is CC 80) and negative ones to the signed forms (-33 is D0 DF), while -32 to 127 fit in
    // one byte.
    for (const auto& [value, hex] : std::vector<std::pair<int32_t, std::string>>{
             {127, "7F"}, {128, "CC 80"}, {255, "CC FF"}, {256, "CD 01 00"}, {65535, "CD FF FF"},
             {65536, "CE 00 01 00 00"}, {-1, "FF"}, {-32, "E0"}, {-33, "D0 DF"}, {-128, "D0 80"},
             {-129, "D1 FF 7F"}, {-32768, "D1 80 00"}, {-32769, "D2 FF FF 7F FF"}}) {
        S::SpendGoldQuestState s;
        s.Count = value;
        EXPECT_EQ(ToHex(Write(s)), ToHex(Hex("DC 00 1F C0 C2 C2 C2" + Nils(26) + " " + hex))) << value;
        EXPECT_EQ(Read<S::SpendGoldQuestState>(Write(s)).Count, value);
    }
    // String lengths change form between 31 and 32: 31 still fits in the header byte (A0 + 31 =
    // BF), 32 needs D9 and a length byte. Offset 3 is the first byte after the array header DC 00
    // 1F.
    S::PlaySquadQuestState code;
    code.Code = std::string(32, 'x');
    const Bytes longCode = Write(code);
    EXPECT_EQ(ToHex(Bytes(longCode.begin() + 3, longCode.begin() + 5)), "D9 20");
    code.Code = std::string(31, 'x');
    EXPECT_EQ(Write(code)[3], 0xBF);
}

TEST(QuestStateWireTest, ReadingRules) {
    // Short array: counter stays 0. Long array: extra positions skipped.
    const auto shortRead = Read<S::WinBattleQuestState>(Hex("94 A1 61 C3 C3 C3"));
    EXPECT_EQ(shortRead.Code, "a");
    EXPECT_TRUE(shortRead.IsWarpass);
    EXPECT_EQ(shortRead.Count, 0);
    // Positions 4 to 29 holding anything, a longer counter form, and 9 extra values.
    std::string filler;
    // Even turns add the map {1: [2, 3]} and odd ones the string "z". Each counts as one position
    // however many bytes it takes, so the reader must skip whole values to find the counter at 30.
    for (int i = 0; i < 26; ++i) filler += i % 2 ? " A1 7A" : " 81 01 92 02 03";
    // The header 28 is 40 elements: 4 leading fields, 26 fillers, the counter, the flag and 8 nils
    // that this kind has no use for.
    const auto longRead = Read<S::WinBattleWithCardQuestState>(
        Hex("DC 00 28 C0 C2 C2 C2" + filler + " D2 00 00 00 03 C3" + Nils(8)));
    EXPECT_EQ(longRead.BattlesWonWithCardCount, 3);
    EXPECT_TRUE(longRead.isCardHasBeenApplied);
    // What stood in the filler and extra positions is not kept: it is written back as 26 nils and
    // 32 elements, and the five-byte counter shrinks to 03.
    EXPECT_EQ(ToHex(Write(longRead)), ToHex(Hex("DC 00 20 C0 C2 C2 C2" + Nils(26) + " 03 C3")));
    // A 31-element array read as WinBattleWithCard leaves the flag false.
    EXPECT_FALSE(Read<S::WinBattleWithCardQuestState>(Hex("DC 00 1F C0 C2 C2 C2" + Nils(26) + " 01")).isCardHasBeenApplied);
    // Nil code is null; nil flag fails; a map fails.
    EXPECT_FALSE(Read<S::WinBattleQuestState>(Hex("91 C0")).Code.has_value());
    EXPECT_NE(ReadError<S::WinBattleQuestState>(Hex("92 C0 C0")), "no error");
    EXPECT_NE(ReadError<S::WinBattleQuestState>(Hex("80")), "no error");
    // CE 80 00 00 00 is 2147483648, one more than an int32 can hold. The read fails and does not
    // wrap to a negative count.
    EXPECT_NE(ReadError<S::WinBattleQuestState>(Hex("DC 00 1F C0 C2 C2 C2" + Nils(26) + " CE 80 00 00 00")), "no error");
}

TEST(QuestStateWireTest, EveryKindKeepsItsIdAndKind) {
    // Listed in id order, because the loop takes the index as the expected id.
    const std::vector<Ref> all{S::AddFriendQuestState{}, S::CaptureOpponentsFlagQuestState{}, S::DefeatAnyUnitsQuestState{},
                               S::DefeatSquadQuestState{}, S::DefeatUnitsWhitCardTypeQuestState{},
                               S::FlagCaptureQuestState{}, S::MakeCardUpgradeQuestState{}, S::OpenChestQuestState{},
                               S::PlayBattleQuestState{}, S::PlayCardWithCardTypeQuestState{},
                               S::PlayInBattleModeQuestState{}, S::PlaySquadQuestState{}, S::SpendGemsQuestState{},
                               S::SpendGoldQuestState{}, S::WatchAdsQuestState{}, S::WinBattleQuestState{},
                               S::WinBattleWithCardQuestState{}, S::WinBeforeTimeRunsOutQuestState{},
                               S::WinByCapturingAllFlagsQuestState{}, S::WinByDefeatingAllEnemySquadsQuestState{},
                               S::WinByEarningPointsQuestState{}, S::WinInBattleLocationQuestState{},
                               S::WinInBattleModeQuestState{}};
    for (size_t id = 0; id < all.size(); ++id) {
        const Bytes bytes = Write(all[id]);
        // The envelope starts 92 D2 and then the id in four bytes, high byte first, so for ids
        // below 256 the whole value is in byte 5.
        EXPECT_EQ(bytes[5], id) << id;
        const auto back = Read<Ref>(bytes);
        EXPECT_EQ(back.DynamicType(), all[id].DynamicType()) << id;
    }
    // A quest-kind id is no state.
    EXPECT_THAT(ReadError<Ref>(Hex("92 1B 80")), HasSubstr("AddFriendQuestSettings"));
}

namespace {

// One state of a kind with its code, the three base flags, its counter and (win with card) the
// applied-card flag; the flags follow `pattern`: exactly one base flag set, the applied-card flag
// set unless the viewed flag is, so that any two keys swapped change the bytes of some pattern.
template <class T, auto Counter>
Ref MadeState(const std::string& code, int pattern, int32_t counter) {
    T s;
    s.Code = code;
    s.IsComplete = pattern == 0;
    s.IsViewedQuest = pattern == 1;
    s.IsWarpass = pattern == 2;
    // The counter has another name in many kinds, so it comes in as a pointer to member. Being a
    // template argument, it leaves the function's signature the same for each kind, and KindCase
    // can hold them all in one pointer type.
    s.*Counter = counter;
    // Only this kind has the member, so the line must be dropped at compile time for the others.
    if constexpr (std::is_same_v<T, S::WinBattleWithCardQuestState>) s.isCardHasBeenApplied = pattern != 1;
    return Ref(s);
}

// One row of the table: the id expected in the envelope, the function that builds the state, and
// whether the array has the extra last flag.
struct KindCase {
    uint8_t id;
    Ref (*make)(const std::string& code, int pattern, int32_t counter);
    bool hasAppliedFlag = false;
};

}  // namespace

// Builds the expected bytes of each kind by hand and compares them under three flag patterns, so a
// key written at another's position shows up.
TEST(QuestStateWireTest, EveryKindWritesEachKeyAtItsOwnPosition) {
    const KindCase kinds[] = {
        {0, MadeState<S::AddFriendQuestState, &S::AddFriendQuestState::Count>},
        {1, MadeState<S::CaptureOpponentsFlagQuestState, &S::CaptureOpponentsFlagQuestState::CountOfCapturedFlags>},
        {2, MadeState<S::DefeatAnyUnitsQuestState, &S::DefeatAnyUnitsQuestState::DefeatCount>},
        {3, MadeState<S::DefeatSquadQuestState, &S::DefeatSquadQuestState::DefeatCount>},
        {4, MadeState<S::DefeatUnitsWhitCardTypeQuestState, &S::DefeatUnitsWhitCardTypeQuestState::DefeatCount>},
        {5, MadeState<S::FlagCaptureQuestState, &S::FlagCaptureQuestState::FlagsCaptured>},
        {6, MadeState<S::MakeCardUpgradeQuestState, &S::MakeCardUpgradeQuestState::CardsUpgraded>},
        {7, MadeState<S::OpenChestQuestState, &S::OpenChestQuestState::Count>},
        {8, MadeState<S::PlayBattleQuestState, &S::PlayBattleQuestState::Count>},
        {9, MadeState<S::PlayCardWithCardTypeQuestState, &S::PlayCardWithCardTypeQuestState::PlayCount>},
        {10, MadeState<S::PlayInBattleModeQuestState, &S::PlayInBattleModeQuestState::BattlesPlayedInGameMode>},
        {11, MadeState<S::PlaySquadQuestState, &S::PlaySquadQuestState::NumberOfUses>},
        {12, MadeState<S::SpendGemsQuestState, &S::SpendGemsQuestState::Count>},
        {13, MadeState<S::SpendGoldQuestState, &S::SpendGoldQuestState::Count>},
        {14, MadeState<S::WatchAdsQuestState, &S::WatchAdsQuestState::AdsViewed>},
        {15, MadeState<S::WinBattleQuestState, &S::WinBattleQuestState::Count>},
        {16, MadeState<S::WinBattleWithCardQuestState, &S::WinBattleWithCardQuestState::BattlesWonWithCardCount>, true},
        {17, MadeState<S::WinBeforeTimeRunsOutQuestState, &S::WinBeforeTimeRunsOutQuestState::BattlesWonCount>},
        {18, MadeState<S::WinByCapturingAllFlagsQuestState, &S::WinByCapturingAllFlagsQuestState::BattlesWonCount>},
        {19, MadeState<S::WinByDefeatingAllEnemySquadsQuestState, &S::WinByDefeatingAllEnemySquadsQuestState::BattlesWonCount>},
        {20, MadeState<S::WinByEarningPointsQuestState, &S::WinByEarningPointsQuestState::WinCount>},
        {21, MadeState<S::WinInBattleLocationQuestState, &S::WinInBattleLocationQuestState::BattlesWonCount>},
        {22, MadeState<S::WinInBattleModeQuestState, &S::WinInBattleModeQuestState::BattlesWonInGameMode>},
    };
    // The ids are typed into the table by hand; this catches a row dropped or added.
    ASSERT_EQ(std::size(kinds), 23u);
    const auto flag = [](bool on) { return std::string(on ? " C3" : " C2"); };
    // Gives one byte as a space and two hex digits, for instance 107 as " 6B". It keeps just the
    // low eight bits, so it fits only values below 256.
    const auto byte = [](int v) {
        const char* digits = "0123456789ABCDEF";
        return std::string{' ', digits[(v >> 4) & 15], digits[v & 15]};
    };
    for (const KindCase& k : kinds) {
        // A code and a counter of the kind's own: "k" and two digits, 100 + id.
        const std::string code = "k" + std::string(k.id < 10 ? "0" : "") + std::to_string(k.id);
        // With ids 0 to 22 the counter runs from 100 to 122. It stays below 128, where an integer
        // is a single byte, and the expected text relies on that.
        const int32_t counter = 100 + k.id;
        for (int pattern = 0; pattern < 3; ++pattern) {
            SCOPED_TRACE(testing::Message() << "kind " << int(k.id) << ", pattern " << pattern);
            const Ref state = k.make(code, pattern, counter);
            // A3 6B is the header of a three-letter string and its 'k'; the two digits follow as
            // characters. Kind 7 has the code k07, so A3 6B 30 37, and the counter 107, so 6B. The
            // code is padded to two digits to keep this length fixed.
            std::string body = std::string(k.hasAppliedFlag ? "DC 00 20" : "DC 00 1F") + " A3 6B" + byte(code[1]) +
                               byte(code[2]) + flag(pattern == 0) + flag(pattern == 1) + flag(pattern == 2) + Nils(26) +
                               byte(counter);
            // For kind 16 under pattern 1 the flags are C2 C3 C2, then come the nils, the counter
            // 74 (116) and this flag as C2.
            if (k.hasAppliedFlag) body += flag(pattern != 1);
            const Bytes bytes = Write(state);
            EXPECT_EQ(ToHex(bytes), ToHex(Hex("92 D2 00 00 00" + byte(k.id) + " " + body)));
            // Reading back as well shows that the reader uses the same positions as the writer.
            EXPECT_TRUE(Read<Ref>(bytes)->Equals(*state));
        }
    }
}
