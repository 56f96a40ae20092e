// Quest kinds of the catalogue and the catalogue container on the wire.
#include <gmock/gmock.h>

#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/quests/QuestsSettings.h"
#include "tests/wire/quests/QuestWireSupport.h"

using namespace Halvrek::QuestWireTesting;
using ::testing::HasSubstr;
namespace SL = Halvrek::SharedLogic;
namespace Q = SL::GameSettingsModels::Quest;
namespace QS = SL::Source::GameSettings::QuestsSettings;
using Ref = Q::QuestSettingsRef;

namespace {

const char* kFriendHex =
    "92 D2 00 00 00 1B 88 A5 'Count' 03 A4 'Code' A2 'Q7' A9 'QuestType' 00 AC 'CanBeWarpass' C3"
    " AA 'Guaranteed' C2 AA 'Disposable' C2 A8 'PoolType' 02 A6 'Tokens' CC 96";

Q::AddFriendQuestSettings Friend() {
    Q::AddFriendQuestSettings k;
    k.Count = 3;
    k.Code = "Q7";
    k.CanBeWarpass = true;
    k.PoolType = 2;
    k.Tokens = 150;
    return k;
}

// The 276-byte container of the worked example.
QS::QuestsSettings Container() {
    QS::QuestsSettings s;
    s.Quests.emplace().push_back(Ref(Friend()));
    s.PresetQuests.Emplace().FirstSeasonQuests.emplace();
    auto& daily = s.QuestsCountSettings.Emplace().dailyQuestsCount.Emplace();
    daily.freeQuestsPoolTypes = std::vector<int32_t>{1, 2};
    daily.warpassQuestsPoolTypes = std::vector<int32_t>{3};
    return s;
}

std::string Body(std::string_view countHex) {
    return "88 A5 'Count' " + std::string(countHex) +
           " A4 'Code' C0 A9 'QuestType' 00 AC 'CanBeWarpass' C2 AA 'Guaranteed' C2 AA 'Disposable' C2"
           " A8 'PoolType' 00 A6 'Tokens' 00";
}

}  // namespace

TEST(QuestSettingsWireTest, WorkedKindsAreExactBytes) {
    const Bytes friendBytes = Write(Ref(Friend()));
    EXPECT_EQ(friendBytes.size(), 90u);
    EXPECT_EQ(ToHex(friendBytes), ToHex(W(kFriendHex)));
    EXPECT_EQ(Decoded(friendBytes),
              "[27,{s:Count=3,s:Code=s:Q7,s:QuestType=0,s:CanBeWarpass=true,s:Guaranteed=false,"
              "s:Disposable=false,s:PoolType=2,s:Tokens=150}]");
    EXPECT_TRUE(Read<Ref>(friendBytes) == Ref(Friend()));

    Q::WinInBattleModeQuestSettings mode;
    mode.Count = 5;
    mode.BattleMode = SL::PlayerData::CardsData::BattleMode::KingOfTheHill;
    mode.Code = "W4";
    mode.QuestType = SL::Quests::QuestType::Season;
    mode.Guaranteed = true;
    mode.Tokens = 40;
    const Bytes modeBytes = Write(Ref(mode));
    EXPECT_EQ(modeBytes.size(), 101u);
    EXPECT_EQ(ToHex(modeBytes),
              ToHex(W("92 D2 00 00 00 31 89 A5 'Count' 05 AA 'BattleMode' 04 A4 'Code' A2 'W4' A9 'QuestType' 01"
                      " AC 'CanBeWarpass' C2 AA 'Guaranteed' C3 AA 'Disposable' C2 A8 'PoolType' 00 A6 'Tokens' 28")));
    const auto back = Read<Ref>(modeBytes);
    EXPECT_TRUE(back == Ref(mode));
    EXPECT_EQ(back->GetSpecialEventCode(), "KingOfTheHill");
}

TEST(QuestSettingsWireTest, WorkedContainerIs276Bytes) {
    const Bytes bytes = Write(Container());
    const Bytes expected = Concat(
        {W("83 A6 'Quests' 91"), W(kFriendHex),
         W("AC 'PresetQuests' 82 B1 'FirstSeasonQuests' 90 B0 'FirstDailyQuests' C0"
           " B3 'QuestsCountSettings' 83 B0 'dailyQuestsCount' 82 B3 'freeQuestsPoolTypes' 92 01 02"
           " B6 'warpassQuestsPoolTypes' 91 03 B2 'specialQuestsCount' C0 B1 'seasonQuestsCount' C0")});
    EXPECT_EQ(bytes.size(), 276u);
    EXPECT_EQ(ToHex(bytes), ToHex(expected));
    EXPECT_THAT(Decoded(bytes), HasSubstr("s:PresetQuests={s:FirstSeasonQuests=[],s:FirstDailyQuests=nil}"));
    EXPECT_EQ(Read<QS::QuestsSettings>(bytes), Container());
    EXPECT_EQ(Write(Read<QS::QuestsSettings>(bytes)), bytes);
}

TEST(QuestSettingsWireTest, ReadingRules) {
    // An empty body of kind 27: every member at zero, written back as the full map.
    const auto empty = Read<Ref>(Hex("92 1B 80"));
    ASSERT_NE(empty.As<Q::AddFriendQuestSettings>(), nullptr);
    EXPECT_TRUE(empty == Ref(Q::AddFriendQuestSettings{}));
    EXPECT_EQ(ToHex(Write(empty)), ToHex(Concat({Hex("92 D2 00 00 00 1B"), W(Body("00"))})));
    // Keys in another order, an unknown nested value, a wrongly cased key, a nil key and a repeated key.
    const auto odd = Read<Ref>(
        W("92 1B 8A A6 'Tokens' CC 96 A5 'extra' 82 A1 'a' 93 01 02 80 A1 'b' C0 A5 'count' 09 C0 07"
          " A4 'Code' A2 'Q7' A5 'Count' 01 A8 'PoolType' 02 AC 'CanBeWarpass' C3 A5 'Count' D2 00 00 00 03"
          " A9 'QuestType' 00"));
    EXPECT_TRUE(odd == Ref(Friend()));
    // Counts in every integer form.
    for (const auto& [value, hex] : std::vector<std::pair<int32_t, std::string>>{
             {127, "7F"}, {128, "CC 80"}, {300, "CD 01 2C"}, {70000, "CE 00 01 11 70"}, {-1, "FF"}, {-200, "D1 FF 38"}}) {
        Q::AddFriendQuestSettings k;
        k.Count = value;
        EXPECT_EQ(ToHex(Write(Ref(k))), ToHex(Concat({Hex("92 D2 00 00 00 1B"), W(Body(hex))}))) << value;
    }
    // Absent and empty code are different.
    Q::DefeatSquadQuestSettings squad;
    squad.Code = "";
    const auto squadBack = Read<Ref>(Write(Ref(squad)));
    EXPECT_EQ(squadBack->Code, std::optional<std::string>(""));
    EXPECT_FALSE(squadBack.As<Q::DefeatSquadQuestSettings>()->SquadCode.has_value());
    // A mode outside the named values keeps its number.
    Q::PlayInBattleModeQuestSettings mode;
    mode.BattleMode = static_cast<SL::PlayerData::CardsData::BattleMode>(9);
    EXPECT_EQ(Read<Ref>(Write(Ref(mode))).As<Q::PlayInBattleModeQuestSettings>()->BattleMode, mode.BattleMode);
    // A text where an integer belongs fails.
    EXPECT_NE(ReadError<Ref>(W("92 1B 81 A5 'Count' A1 'x'")), "no error");
}

TEST(QuestSettingsWireTest, ContainerEdges) {
    const auto none = Read<QS::QuestsSettings>(Hex("80"));
    EXPECT_FALSE(none.Quests.has_value());
    EXPECT_FALSE(none.PresetQuests.HasValue());
    const auto emptyList = Read<QS::QuestsSettings>(W("81 A6 'Quests' 90"));
    ASSERT_TRUE(emptyList.Quests.has_value());
    EXPECT_TRUE(emptyList.Quests->empty());
    // A nil element stays an empty slot.
    const auto slot = Read<QS::QuestsSettings>(W("81 A6 'Quests' 91 C0"));
    ASSERT_EQ(slot.Quests->size(), 1u);
    EXPECT_FALSE((*slot.Quests)[0].HasValue());
    // Sixteen quests take a 16-bit array header.
    QS::QuestsSettings many;
    many.Quests.emplace(16, Ref(Q::WinBattleQuestSettings{}));
    const Bytes manyBytes = Write(many);
    EXPECT_EQ(ToHex(Bytes(manyBytes.begin() + 8, manyBytes.begin() + 11)), "DC 00 10");
    // Keys in reverse order and an unknown key inside a nested record.
    const auto reversed = Read<QS::QuestsSettings>(
        W("83 B3 'QuestsCountSettings' 81 B0 'dailyQuestsCount' 83 A1 'z' 91 90 B3 'freeQuestsPoolTypes' 92 CC C8 FF"
          " B6 'warpassQuestsPoolTypes' 90 AC 'PresetQuests' C0 A6 'Quests' C0"));
    EXPECT_EQ(*reversed.QuestsCountSettings->dailyQuestsCount->freeQuestsPoolTypes, (std::vector<int32_t>{200, -1}));
    EXPECT_TRUE(reversed.QuestsCountSettings->dailyQuestsCount->warpassQuestsPoolTypes->empty());
    EXPECT_FALSE(reversed.QuestsCountSettings->specialQuestsCount.HasValue());
}

TEST(QuestSettingsWireTest, IdsOfAnotherBaseAreRefused) {
    // 15 is a quest state, 23 a chest kind: neither is a quest kind.
    EXPECT_THAT(ReadError<QS::QuestsSettings>(W("81 A6 'Quests' 91 92 0F 90")), HasSubstr("WinBattleQuestState"));
    EXPECT_THAT(ReadError<QS::QuestsSettings>(W("81 A6 'Quests' 91 92 17 80")), HasSubstr("WildChestSettings"));
    EXPECT_NE(ReadError<QS::QuestsSettings>(W("81 A6 'Quests' 91 92 32 80")), "no error");  // nobody's id
    EXPECT_NE(ReadError<QS::QuestsSettings>(W("81 A6 'Quests' 91 93 1B 80 C0")), "no error");
    // The bare base has no id.
    QS::QuestsSettings bare;
    bare.Quests.emplace().push_back(Ref::Make<Q::BaseQuestSettings>());
    EXPECT_ANY_THROW((void)Write(bare));
}
