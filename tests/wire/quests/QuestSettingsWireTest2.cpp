// Quest kinds of the catalogue and the catalogue container on the wire: reading rules and edges.
#include <gmock/gmock-matchers.h>

#include "meta/model/quests/QuestStates.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/quests/QuestsSettings.h"
#include "meta/rules/settings/chests/BaseChestSettings.h"
#include "tests/wire/quests/QuestSettingsWireSupport.h"
#include "tests/wire/quests/QuestWireSupport.h"

using namespace Halvrek::QuestWireTesting;
using ::testing::HasSubstr;
namespace SL = Halvrek::SharedLogic;
namespace Q = SL::GameSettingsModels::Quest;
namespace QS = SL::Source::GameSettings::QuestsSettings;
using Ref = Q::QuestSettingsRef;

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

TEST(QuestSettingsWireTest, ANilBodyInAValidEnvelopeIsAnEmptySlot) {
    using StateRef = Halvrek::Wire::Polymorphic<SL::Quests::BaseQuestState>;
    using ChestRef = Halvrek::Wire::Polymorphic<SL::GameSettingsModels::BaseChestSettings>;
    // A quest kind (27), a quest state (15) and a chest kind (23), each with a nil body.
    EXPECT_FALSE(Read<Ref>(Hex("92 D2 00 00 00 1B C0")).HasValue());
    EXPECT_FALSE(Read<StateRef>(Hex("92 D2 00 00 00 0F C0")).HasValue());
    EXPECT_FALSE(Read<ChestRef>(Hex("92 D2 00 00 00 17 C0")).HasValue());
    EXPECT_FALSE(Read<ChestRef>(Hex("92 1A C0")).HasValue());  // the short id form too
    // In the catalogue it is an empty slot between the quests, and is written back as nil.
    const auto slot = Read<QS::QuestsSettings>(W("81 A6 'Quests' 93 92 1C 80 92 D2 00 00 00 1B C0 92 1B 80"));
    ASSERT_EQ(slot.Quests->size(), 3u);
    EXPECT_TRUE((*slot.Quests)[0].HasValue());
    EXPECT_FALSE((*slot.Quests)[1].HasValue());
    ASSERT_NE((*slot.Quests)[2].As<Q::AddFriendQuestSettings>(), nullptr);
    QS::QuestsSettings made;
    made.Quests.emplace();
    made.Quests->push_back(Ref(Q::CaptureOpponentsFlagQuestSettings{}));
    made.Quests->push_back(Ref());
    made.Quests->push_back(Ref(Q::AddFriendQuestSettings{}));
    EXPECT_EQ(ToHex(Write(slot)), ToHex(Write(made)));
    // The id is still checked: nobody's id, or another base's, fails even with a nil body.
    EXPECT_THAT(ReadError<Ref>(Hex("92 D2 00 00 00 32 C0")), HasSubstr("50"));
    EXPECT_THAT(ReadError<StateRef>(Hex("92 D2 00 00 00 1B C0")), HasSubstr("AddFriendQuestSettings"));
    EXPECT_THAT(ReadError<ChestRef>(Hex("92 D2 00 00 00 0F C0")), HasSubstr("WinBattleQuestState"));
}
