// Quest states and quest kinds in the polymorphic envelope, under their fixed ids.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "meta/model/quests/QuestStateTypes.h"
#include "meta/model/quests/QuestStates.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/quests/QuestSettingsTypes.h"
#include "meta/rules/settings/chests/ChestSettingsTypes.h"
#include "tests/platform/msgpack/Hex.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/PolymorphicEnvelope.h"

using namespace Halvrek::SharedLogic;
using Halvrek::Wire::Polymorphic;
using Halvrek::Wire::Testing::Hex;
using Halvrek::Wire::Testing::ToHex;
using ::testing::HasSubstr;
namespace Wire = Halvrek::Wire;
namespace Q = GameSettingsModels::Quest;
using EnvelopeBytes = std::vector<uint8_t>;

namespace {

// Both statics are built on the first call and reused after it. The options hold only a pointer to
// the registry, so the registry must be static too. States, chests and quest kinds share one
// registry, which is why an id of the wrong family can still be resolved to a type and named in
// the error.
const Wire::SerializerOptions& Options() {
    static const Wire::PolymorphicTypeRegistry registry = [] {
        Wire::PolymorphicTypeRegistry r;
        Quests::QuestStateTypes::Register(r);
        GameSettingsModels::ChestSettingsTypes::Register(r);
        Q::QuestSettingsTypes::Register(r);
        return r;
    }();
    static const Wire::SerializerOptions options = [] {
        Wire::SerializerOptions o;
        o.Polymorphic = &registry;
        return o;
    }();
    return options;
}

using StateRef = Polymorphic<Quests::BaseQuestState>;

// Each nil starts with a space so that the result can be appended straight to other hex text:
// Nils(2) gives " C0 C0".
std::string Nils(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " C0";
    return s;
}

}  // namespace

TEST(QuestEnvelopeTest, StatesCarryTheirIdsZeroToTwentyTwo) {
    const EnvelopeBytes friendBytes =
        Wire::MessagePackSerializer::Serialize(StateRef(Quests::AddFriendQuestState{}), Options());
    // 92 opens the pair of id and body, D2 marks a four-byte id, here 0, and DC 00 1F opens an
    // array of 31 elements. They add up as one nil, three false, 26 nils and a final 0. A new
    // state field changes this count and both literals in the test.
    EXPECT_EQ(ToHex(friendBytes), ToHex(Hex("92 D2 00 00 00 00 DC 00 1F C0 C2 C2 C2" + Nils(26) + " 00")));
    const EnvelopeBytes last =
        Wire::MessagePackSerializer::Serialize(StateRef(Quests::WinInBattleModeQuestState{}), Options());
    // 16 in hex is 22, the last state id. Six bytes cover the pair marker and the whole id.
    EXPECT_EQ(ToHex(EnvelopeBytes(last.begin(), last.begin() + 6)), "92 D2 00 00 00 16");

    // A one-byte id 05 is FlagCaptureQuestState.
    const auto read = Wire::MessagePackSerializer::Deserialize<StateRef>(
        Hex("92 05 DC 00 1F A1 66 C3 C2 C2" + Nils(26) + " 07"), Options());
    // The writer uses the four-byte form of the id, but the reader must accept the short one as
    // well. As gives null for another type, so the assert has to come before the fields are read.
    const auto* flags = read.As<Quests::FlagCaptureQuestState>();
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->Code, "f");
    EXPECT_TRUE(flags->IsComplete);
    EXPECT_EQ(flags->FlagsCaptured, 7);
}

TEST(QuestEnvelopeTest, KindsCarryTheirIdsTwentySevenToFortyNine) {
    using KindRef = Q::QuestSettingsRef;
    const EnvelopeBytes first =
        Wire::MessagePackSerializer::Serialize(KindRef(Q::AddFriendQuestSettings{}), Options());
    // 1B is 27. The seventh byte, 88, opens a map of eight entries: quest kinds are written as
    // maps, while the states above are arrays.
    EXPECT_EQ(ToHex(EnvelopeBytes(first.begin(), first.begin() + 7)), "92 D2 00 00 00 1B 88");
    const EnvelopeBytes last =
        Wire::MessagePackSerializer::Serialize(KindRef(Q::WinInBattleModeQuestSettings{}), Options());
    // 31 in hex is 49, and 89 opens a map of nine entries.
    EXPECT_EQ(ToHex(EnvelopeBytes(last.begin(), last.begin() + 7)), "92 D2 00 00 00 31 89");
    // The bare base has no id.
    EXPECT_THROW((void)Wire::MessagePackSerializer::Serialize(KindRef::Make<Q::BaseQuestSettings>(), Options()),
                 std::exception);
}

// The bodies are an empty map and an empty array, the shapes that kinds and states are written in,
// so each id comes with a body of its own family's shape.
TEST(QuestEnvelopeTest, AnIdOfAnotherBaseIsRefused) {
    // 27 is a quest kind, not a state; 15 is a state, not a quest kind.
    try {
        (void)Wire::MessagePackSerializer::Deserialize<StateRef>(Hex("92 1B 80"), Options());
        FAIL() << "read a quest kind as a state";
    } catch (const Wire::MessagePackSerializationException& e) {
        // The inner message names the type found under the id, which shows that the id was known
        // and refused for its base.
        EXPECT_THAT(e.InnerMessage(), HasSubstr("AddFriendQuestSettings"));
    }
    EXPECT_THROW((void)Wire::MessagePackSerializer::Deserialize<Q::QuestSettingsRef>(Hex("92 0F 90"), Options()),
                 Wire::MessagePackSerializationException);
}
