/*
 * Pins down the numeric side of the battle enums: the number behind each listed enumerator, the
 * 32-bit signed storage, the serialised form of a negative value, and the conversion from the
 * template wrappers. Numbers matter here because a value is written as its number and read back as
 * such, so renumbering an enumerator changes the meaning of bytes already written. The tests share
 * only the small cast helper and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/components/BattleEnums.h"

namespace Halvrek::Systems {
namespace {

// One row of the table below. Both numbers are plain int32_t, so that enumerators of different
// enum types fit in one vector; the name serves only to label a failure.
struct EnumCase {
    const char* name;
    int32_t actual;
    int32_t expected;
};

// Scoped enums do not convert to integers on their own, so this does the cast for whichever enum
// is passed. The result is int32_t, the width and sign that the tests below expect of the storage.
template <class E>
constexpr int32_t V(E e) {
    return static_cast<int32_t>(e);
}

// The stored numbers, listed in declaration order; gaps, the negative value and the declaration
// orders that differ from value order included.
TEST(BattleEnums, StoredValuesAreFixed) {
    // The expected numbers are written out by hand and not derived from the enums, otherwise a
    // renumbering would change both sides and go unnoticed. For BotControlPointConditionActivation
    // the rows run 2, 6, 3, 4, 5, so the position of a row says nothing about its value. An
    // enumerator is pinned only if it has a row, so a new one needs its own.
    const std::vector<EnumCase> cases{
        {"AuraEffectType.Heal", V(AuraEffectType::Heal), 3},
        {"AuraTarget.Enemy", V(AuraTarget::Enemy), 2},
        {"BattleFinishType.Error", V(BattleFinishType::Error), 0},
        {"BattleFinishType.Time", V(BattleFinishType::Time), 1},
        {"BattleFinishType.Extermination", V(BattleFinishType::Extermination), 2},
        {"BattleFinishType.Flags", V(BattleFinishType::Flags), 3},
        {"BattleFinishType.Points", V(BattleFinishType::Points), 4},
        {"BattleFinishType.Commander", V(BattleFinishType::Commander), 5},
        {"BattleFinishType.Portal", V(BattleFinishType::Portal), 6},
        {"BattleFinishType.Concede", V(BattleFinishType::Concede), 7},
        {"BattleMode.FlagCapture", V(BattleMode::FlagCapture), 0},
        {"BattleMode.KingOfTheHill", V(BattleMode::KingOfTheHill), 4},
        {"BattleMode.AutoBattle", V(BattleMode::AutoBattle), 5},
        {"BattleSpeed.Normal", V(BattleSpeed::Normal), 1},
        {"BattleSpeed.X3", V(BattleSpeed::X3), 3},
        {"BattleState.Ended", V(BattleState::Ended), 2},
        {"BotActionType.ControlPoint", V(BotActionType::ControlPoint), 1},
        {"BotAreaType.Rectangle", V(BotAreaType::Rectangle), 1},
        {"BotCommonConditionActivation.AllOpponentTowersAlive", V(BotCommonConditionActivation::AllOpponentTowersAlive), 5},
        {"BotControlPointConditionActivation.NearFlagCaptured", V(BotControlPointConditionActivation::NearFlagCaptured), 2},
        {"BotControlPointConditionActivation.MidFlagCaptured", V(BotControlPointConditionActivation::MidFlagCaptured), 6},
        {"BotControlPointConditionActivation.FarFlagCaptured", V(BotControlPointConditionActivation::FarFlagCaptured), 3},
        {"BotControlPointConditionActivation.AnyFlagCaptured", V(BotControlPointConditionActivation::AnyFlagCaptured), 4},
        {"BotControlPointConditionActivation.AllFlagsCaptured", V(BotControlPointConditionActivation::AllFlagsCaptured), 5},
        {"BotControlPointConditionActivation.NoEnemySquads", V(BotControlPointConditionActivation::NoEnemySquads), 7},
        {"BotControlPointConditionActivation.NoEnemySquadsAtArea", V(BotControlPointConditionActivation::NoEnemySquadsAtArea), 8},
        {"BotControlPointLink.NearFlag", V(BotControlPointLink::NearFlag), 1},
        {"BotControlPointLink.MidFlag", V(BotControlPointLink::MidFlag), 3},
        {"BotControlPointLink.FarFlag", V(BotControlPointLink::FarFlag), 2},
        {"BotOrderType.Hard", V(BotOrderType::Hard), 1},
        {"BotPointSymmetryType.Transverse", V(BotPointSymmetryType::Transverse), 1},
        {"BotScoreOverTimeType.Loop", V(BotScoreOverTimeType::Loop), 2},
        {"BotSquadDestructionConditionActivation.AtArea", V(BotSquadDestructionConditionActivation::AtArea), 1},
        {"BotSquadDestructionConditionActivation.TargetPointOrPositionAtArea",
         V(BotSquadDestructionConditionActivation::TargetPointOrPositionAtArea), 3},
        {"BotSquadDestructionConditionActivation.Attacks", V(BotSquadDestructionConditionActivation::Attacks), 2},
        {"CardType.WarMachine", V(CardType::WarMachine), 6},
        {"CardType.Spell", V(CardType::Spell), 8},
        {"CardType.Tower", V(CardType::Tower), 11},
        {"DamageImpulseType.Collision", V(DamageImpulseType::Collision), 4},
        {"DamageType.Magic", V(DamageType::Magic), 4},
        {"EmojiType.Love", V(EmojiType::Love), 6},
        {"FlagPositionType.Far", V(FlagPositionType::Far), 2},
        {"HandSystemType.Endless", V(HandSystemType::Endless), 1},
        {"LaneType.None", V(LaneType::None), -1},
        {"LaneType.Left", V(LaneType::Left), 0},
        {"LaneType.Right", V(LaneType::Right), 2},
        {"OrderType.Attack", V(OrderType::Attack), 4},
        {"PlayerState.Bot", V(PlayerState::Bot), 3},
        {"ProjectileType.ShellOnGround", V(ProjectileType::ShellOnGround), 1},
        {"Rarity.Hero", V(Rarity::Hero), 4},
        {"Size.Large", V(Size::Large), 2},
        {"SquadSpawnType.AtPointBuildingZone", V(SquadSpawnType::AtPointBuildingZone), 2},
        {"TrapStatus.Reloading", V(TrapStatus::Reloading), 1},
        {"TroopType.Group", V(TroopType::Group), 1},
        {"TutorialCanStartStepSignalType.OpponentSquadDeath", V(TutorialCanStartStepSignalType::OpponentSquadDeath), 1},
        {"TutorialDescriptionConditionType.SquadAtTargetPoint", V(TutorialDescriptionConditionType::SquadAtTargetPoint), 1},
        {"TutorialDescriptionType.Empty", V(TutorialDescriptionType::Empty), 2},
        {"TutorialDescriptionType.TowersAndPortal", V(TutorialDescriptionType::TowersAndPortal), 6},
        {"TutorialPointInfoType.OpponentSquadDeath", V(TutorialPointInfoType::OpponentSquadDeath), 1},
        {"TutorialSquadInfoType.BannerAndViewRadius", V(TutorialSquadInfoType::BannerAndViewRadius), 3},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports each wrong row by name.
    for (const EnumCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// The size and type checks are static assertions, so a change of the underlying type stops the
// build before a test can run.
TEST(BattleEnums, AreThirtyTwoBitSigned) {
    static_assert(sizeof(LaneType) == 4 && sizeof(BattleSpeed) == 4 && sizeof(InputButtons) == 4);
    // Comparing the exact type also settles the sign: uint32_t has four bytes as well and would
    // pass a check of the size alone.
    static_assert(std::is_same_v<std::underlying_type_t<BotControlPointLink>, int32_t>);
    // Normal is 1, so a BattleSpeed that was merely zero-initialised does not equal Normal and has
    // to be set explicitly.
    EXPECT_NE(V(BattleSpeed::Normal), 0) << "no battle speed has the value 0";
}

// Writes the lane once and reads the same bytes twice, first as a plain integer to check the
// stored form, then as the enum to check the round trip.
TEST(BattleEnums, NegativeLaneIsSerialisedAsThirtyTwoBitMinusOne) {
    LaneType lane = LaneType::None;
    SimKit::BitBuffer out = SimKit::BitBuffer::ForWriting(16);
    auto writer = SimKit::SnapshotSerializer::ForWriting(out, nullptr);
    writer.Serialize(lane);
    // The bytes are kept in a local variable because both readers below are built from them.
    std::vector<uint8_t> bytes = out.ToArray();
    SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(bytes);
    int32_t raw = 0;
    in.Serialize(raw);
    // In 32 bits, -1 has every bit set, 0xFFFFFFFF, and reads back as -1. Had the value been
    // stored in 8 bits and widened without its sign, the result would be 255.
    EXPECT_EQ(raw, -1);

    // A second buffer starts again at the first byte, since the one above has already been read
    // from.
    SimKit::BitBuffer again = SimKit::BitBuffer::ForReading(bytes);
    // The variable starts at a different lane, so the check below cannot pass unless the read
    // really overwrites it.
    LaneType back = LaneType::Mid;
    auto reader = SimKit::SnapshotSerializer::ForReading(again, nullptr);
    reader.Serialize(back);
    EXPECT_EQ(back, LaneType::None);
}

// Takes one positive and one negative number through the wrappers: 11 must arrive as Tower and -1
// as None, with no offset, clamping or loss of sign on the way.
TEST(BattleEnums, TemplateWrapperConvertsUnchanged) {
    const CardType_Prototype card{11};
    EXPECT_EQ(static_cast<CardType>(card), CardType::Tower);
    const LaneType_Prototype lane{-1};
    EXPECT_EQ(static_cast<LaneType>(lane), LaneType::None);
}

}  // namespace
}  // namespace Halvrek::Systems
