// Quest kinds of the catalogue and the catalogue container on the wire: the worked examples (the
// reading rules and edges in QuestSettingsWireTest2.cpp).
#include <gmock/gmock-matchers.h>

#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/quests/QuestsSettings.h"
#include "tests/wire/quests/QuestSettingsWireSupport.h"
#include "tests/wire/quests/QuestWireSupport.h"

using namespace Halvrek::QuestWireTesting;
using ::testing::HasSubstr;
namespace SL = Halvrek::SharedLogic;
namespace Q = SL::GameSettingsModels::Quest;
namespace QS = SL::Source::GameSettings::QuestsSettings;
using Ref = Q::QuestSettingsRef;

// Checks two kinds against literal bytes: one with just the common keys and one with a key of its
// own.
TEST(QuestSettingsWireTest, WorkedKindsAreExactBytes) {
    const Bytes friendBytes = Write(Ref(Friend()));
    EXPECT_EQ(friendBytes.size(), 90u);
    EXPECT_EQ(ToHex(friendBytes), ToHex(W(kFriendHex)));
    EXPECT_EQ(Decoded(friendBytes),
              "[27,{s:Count=3,s:Code=s:Q7,s:QuestType=0,s:CanBeWarpass=true,s:Guaranteed=false,"
              "s:Disposable=false,s:PoolType=2,s:Tokens=150}]");
    // Reading goes through the polymorphic reference, so the id in the envelope picks the concrete
    // type.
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
    // The kind's own key BattleMode comes between Count and Code and raises the map header from 88
    // to 89. The id 31 is 49 in decimal, KingOfTheHill is written as 4, and Tokens 40 fits in one
    // byte (28).
    EXPECT_EQ(ToHex(modeBytes),
              ToHex(W("92 D2 00 00 00 31 89 A5 'Count' 05 AA 'BattleMode' 04 A4 'Code' A2 'W4' A9 'QuestType' 01"
                      " AC 'CanBeWarpass' C2 AA 'Guaranteed' C3 AA 'Disposable' C2 A8 'PoolType' 00 A6 'Tokens' 28")));
    const auto back = Read<Ref>(modeBytes);
    EXPECT_TRUE(back == Ref(mode));
    // Called through the base, this gives the name of the battle mode, so it also shows that the
    // mode survived the reading.
    EXPECT_EQ(back->GetSpecialEventCode(), "KingOfTheHill");
}

TEST(QuestSettingsWireTest, WorkedContainerIs276Bytes) {
    const Bytes bytes = Write(Container());
    // The 276 bytes are 9 up to the quest array's header, 90 for the friend quest, 51 for
    // PresetQuests and 126 for QuestsCountSettings. Members the container leaves unset still
    // appear, with nil.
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
