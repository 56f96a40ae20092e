/*
 * Maps serializer names to functions that pass one list element, given as an untyped pointer, to
 * the snapshot serializer. Each row of the table is made from an element type, which fixes both
 * the row's size and the function instantiated for it, so the two cannot disagree. Find scans the
 * same constant table that Init returns, so neither has to be called first and the pointers handed
 * out stay valid for the whole run.
 */
#include "sim/schema/assets/StaticDelegates.h"

#include "platform/botai/BTDataValue.h"
#include "platform/botai/BlackboardEntry.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/components/ArmySlot.h"
#include "sim/schema/components/Attack.h"
#include "sim/schema/components/Attacker.h"
#include "sim/schema/components/BotAction.h"
#include "sim/schema/components/BuildingZone.h"
#include "sim/schema/components/CardEfficiency.h"
#include "sim/schema/components/CardType.h"
#include "sim/schema/components/EmojiWithType.h"
#include "sim/schema/components/PlayerState.h"
#include "sim/schema/components/PointWithRotation.h"
#include "sim/schema/components/RoshamboModifier.h"
#include "sim/schema/frame/Input.h"

namespace Halvrek::Systems {
namespace {

// The cast is unchecked: element must point to a live E, since the type is known only from the row
// this function was taken from.
template <class E>
void SerializeElement(void* element, SimKit::SnapshotSerializer& serializer) {
    serializer.Serialize(*static_cast<E*>(element));
}

template <class E>
constexpr ElementSerializer Entry(std::string_view name) {
    return ElementSerializer{name, static_cast<uint32_t>(sizeof(E)), &SerializeElement<E>};
}

// Behaviour-tree and planner references are bare asset ids in the lists that hold them.
using AssetId = SimKit::SimAssetId;

// Count fixes the length: a 25th row fails to compile, while a dropped row leaves a blank one at
// the end, with an empty name and a null Serialize. The four AssetId rows share one function and
// size and differ only in name.
constexpr StaticDelegates::Table Delegates{
    Entry<BotAI::BlackboardEntry>("SerializeBlackboardEntry"),
    Entry<CardType>("SerializeCardType"),
    Entry<RoshamboModifier>("SerializeRoshamboModifier"),
    Entry<CardEfficiency>("SerializeCardEfficiency"),
    Entry<ArmySlot>("SerializeArmySlot"),
    Entry<int32_t>("SerializeInt32"),
    Entry<SimKit::FixedPoint>("SerializeFP"),
    Entry<AssetId>("SerializeAssetRefBTService"),
    Entry<BotAI::BTDataValue>("SerializeBTDataValue"),
    Entry<AssetId>("SerializeAssetRefBTComposite"),
    Entry<uint8_t>("SerializeByte"),
    Entry<SimKit::FrameBool>("SerializeQBoolean"),
    Entry<PlayerState>("SerializePlayerState"),
    Entry<AssetId>("SerializeAssetRefBTDecorator"),
    Entry<SimKit::EntityHandle>("SerializeEntityRef"),
    Entry<BotAction>("SerializeBotAction"),
    Entry<EmojiWithType>("SerializeEmojiWithType"),
    Entry<AssetId>("SerializeAssetRefGOAPTask"),
    Entry<PointWithRotation>("SerializePointWithRotation"),
    Entry<BuildingZone>("SerializeBuildingZone"),
    Entry<SimKit::FixedVector2>("SerializeFPVector2"),
    Entry<Attacker>("SerializeAttacker"),
    Entry<Attack>("SerializeAttack"),
    Entry<Input>("SerializeInput"),
};

}  // namespace

const StaticDelegates::Table& StaticDelegates::Init() { return Delegates; }

// The match is exact and case-sensitive. Names in the table are unique, so the first hit is the
// only one.
const ElementSerializer* StaticDelegates::Find(std::string_view name) {
    for (const ElementSerializer& e : Delegates) {
        if (e.Name == name) return &e;
    }
    return nullptr;
}

}  // namespace Halvrek::Systems
