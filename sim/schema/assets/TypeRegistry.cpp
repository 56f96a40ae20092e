/*
 * Builds a flat list of named types with their kind and size in bytes. The constructor does all
 * the filling: it first has the battle components registered with the kit, then adds fixed groups
 * of types, reading the component rows back from the kit's ComponentRegistry instead of naming
 * them here. Every row goes through Register, which uses Find to turn away a name already in the
 * list, so the order of the groups decides which entry wins if a name comes twice. Both lookups
 * are linear scans, which suits a list built once and read by tools.
 */
#include "sim/schema/assets/TypeRegistry.h"

#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameRandom.h"
#include "platform/simkit/SimAssetId.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/AreaDamage.h"
#include "sim/schema/components/ArmySlot.h"
#include "sim/schema/components/Attack.h"
#include "sim/schema/components/Attacker.h"
#include "sim/schema/components/AuraEffectType.h"
#include "sim/schema/components/AuraTarget.h"
#include "sim/schema/components/BattleFinishType.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/components/BattleSpeed.h"
#include "sim/schema/components/BattleState.h"
#include "sim/schema/components/BotAction.h"
#include "sim/schema/components/BotActionType.h"
#include "sim/schema/components/BotAreaType.h"
#include "sim/schema/components/BotCommonConditionActivation.h"
#include "sim/schema/components/BotControlPointConditionActivation.h"
#include "sim/schema/components/BotControlPointLink.h"
#include "sim/schema/components/BotOrderType.h"
#include "sim/schema/components/BotPointSymmetryType.h"
#include "sim/schema/components/BotScoreOverTimeType.h"
#include "sim/schema/components/BotSquadDestructionConditionActivation.h"
#include "sim/schema/components/BuildingZone.h"
#include "sim/schema/components/CardEfficiency.h"
#include "sim/schema/components/CardType.h"
#include "sim/schema/components/Cassette.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/DamageImpulseType.h"
#include "sim/schema/components/DamageType.h"
#include "sim/schema/components/EmojiType.h"
#include "sim/schema/components/EmojiWithType.h"
#include "sim/schema/components/FlagPositionType.h"
#include "sim/schema/components/HandSystemType.h"
#include "sim/schema/components/InputButtons.h"
#include "sim/schema/components/LaneType.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/PlayerState.h"
#include "sim/schema/components/PointWithRotation.h"
#include "sim/schema/components/ProjectileType.h"
#include "sim/schema/components/Rarity.h"
#include "sim/schema/components/RoshamboModifier.h"
#include "sim/schema/components/Size.h"
#include "sim/schema/components/SquadSpawnType.h"
#include "sim/schema/components/TrapStatus.h"
#include "sim/schema/components/TroopType.h"
#include "sim/schema/components/TutorialCanStartStepSignalType.h"
#include "sim/schema/components/TutorialDescriptionConditionType.h"
#include "sim/schema/components/TutorialDescriptionType.h"
#include "sim/schema/components/TutorialPointInfoType.h"
#include "sim/schema/components/TutorialSquadInfoType.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/FrameGlobals.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {
namespace {

// Takes the size from the type itself, so a row follows any change to T's layout. The name is free
// text that nothing compares with T, so a renamed type needs its string changed by hand.
template <class T>
constexpr RegisteredType Of(std::string_view name, RegisteredTypeKind kind) {
    return RegisteredType{name, kind, static_cast<uint32_t>(sizeof(T))};
}


}  // namespace

TypeRegistry::TypeRegistry() {
    // Must run before the component loop below, which reads names and sizes out of
    // ComponentRegistry and stops at its Count().
    RegisterBattleComponents();
    // One variable carries the kind for a whole block of calls and is reassigned between blocks,
    // so moving a line to another block changes the kind it is listed under.
    RegisteredTypeKind kind = RegisteredTypeKind::KitValue;
    Register(Of<SimKit::FixedPoint>("FixedPoint", kind));
    Register(Of<SimKit::FixedVector2>("FixedVector2", kind));
    Register(Of<SimKit::FixedVector3>("FixedVector3", kind));
    Register(Of<SimKit::FixedQuaternion>("FixedQuaternion", kind));
    Register(Of<SimKit::EntityHandle>("EntityHandle", kind));
    Register(Of<SimKit::FrameBool>("FrameBool", kind));
    Register(Of<SimKit::SimAssetId>("SimAssetId", kind));
    Register(Of<SimKit::FrameRandom>("FrameRandom", kind));
    // Components in registration order: the kit's, then the battle's (ComponentOrder).
    const int32_t kitCount = static_cast<int32_t>(KitComponents::Size);
    // Component ids start at 1, so the last battle id equals the sum of both counts. With 3 kit
    // and 5 battle components, lastBattle is 8: ids 1 to 3 are the kit's and 4 to 8 the battle's.
    const int32_t lastBattle = kitCount + static_cast<int32_t>(ComponentOrder.size());
    // Two limits apply. lastBattle leaves out components registered after the battle's own, and
    // Count() keeps Get from being asked for an id past the end if fewer are registered than the
    // two lists promise.
    for (int32_t id = 1; id <= lastBattle && id <= SimKit::ComponentRegistry::Count(); ++id) {
        const SimKit::ComponentTypeInfo& info = SimKit::ComponentRegistry::Get(id);
        // The kind is judged by id alone, so it is right only while the kit's components are
        // registered ahead of the battle's. With a kitCount of 3, id 3 gives KitComponent and id 4
        // gives Component.
        Register({info.Name, id <= kitCount ? RegisteredTypeKind::KitComponent : RegisteredTypeKind::Component, info.Size});
    }
    // Records have no component id to be found by, so each is named by hand; a new record is
    // missing from the list until a line is added here.
    kind = RegisteredTypeKind::Record;
    Register(Of<AreaDamage>("AreaDamage", kind));
    Register(Of<ArmySlot>("ArmySlot", kind));
    Register(Of<Attack>("Attack", kind));
    Register(Of<Attacker>("Attacker", kind));
    Register(Of<BotAction>("BotAction", kind));
    Register(Of<BuildingZone>("BuildingZone", kind));
    Register(Of<CardEfficiency>("CardEfficiency", kind));
    Register(Of<Cassette>("Cassette", kind));
    Register(Of<Damage>("Damage", kind));
    Register(Of<EmojiWithType>("EmojiWithType", kind));
    Register(Of<PointWithRotation>("PointWithRotation", kind));
    Register(Of<RoshamboModifier>("RoshamboModifier", kind));
    // For an enumeration the size is that of its underlying type, since sizeof is applied to the
    // enum itself.
    kind = RegisteredTypeKind::Enumeration;
    Register(Of<AuraEffectType>("AuraEffectType", kind));
    Register(Of<AuraTarget>("AuraTarget", kind));
    Register(Of<BattleFinishType>("BattleFinishType", kind));
    Register(Of<BattleMode>("BattleMode", kind));
    Register(Of<BattleSpeed>("BattleSpeed", kind));
    Register(Of<BattleState>("BattleState", kind));
    Register(Of<BotActionType>("BotActionType", kind));
    Register(Of<BotAreaType>("BotAreaType", kind));
    Register(Of<BotCommonConditionActivation>("BotCommonConditionActivation", kind));
    Register(Of<BotControlPointConditionActivation>("BotControlPointConditionActivation", kind));
    Register(Of<BotControlPointLink>("BotControlPointLink", kind));
    Register(Of<BotOrderType>("BotOrderType", kind));
    Register(Of<BotPointSymmetryType>("BotPointSymmetryType", kind));
    Register(Of<BotScoreOverTimeType>("BotScoreOverTimeType", kind));
    Register(Of<BotSquadDestructionConditionActivation>("BotSquadDestructionConditionActivation", kind));
    Register(Of<CardType>("CardType", kind));
    Register(Of<DamageImpulseType>("DamageImpulseType", kind));
    Register(Of<DamageType>("DamageType", kind));
    Register(Of<EmojiType>("EmojiType", kind));
    Register(Of<FlagPositionType>("FlagPositionType", kind));
    Register(Of<HandSystemType>("HandSystemType", kind));
    Register(Of<InputButtons>("InputButtons", kind));
    Register(Of<LaneType>("LaneType", kind));
    // Nested in UnitAttack but listed under its bare name, so Find needs "MultiplierApplyType"
    // without the outer type. Another nested enum of the same name would be turned away as a
    // duplicate.
    Register(Of<UnitAttack::MultiplierApplyType>("MultiplierApplyType", kind));
    Register(Of<OrderType>("OrderType", kind));
    Register(Of<PlayerState>("PlayerState", kind));
    Register(Of<ProjectileType>("ProjectileType", kind));
    Register(Of<Rarity>("Rarity", kind));
    Register(Of<Size>("Size", kind));
    Register(Of<SquadSpawnType>("SquadSpawnType", kind));
    Register(Of<SystemId>("SystemId", kind));
    Register(Of<TrapStatus>("TrapStatus", kind));
    Register(Of<TroopType>("TroopType", kind));
    Register(Of<TutorialCanStartStepSignalType>("TutorialCanStartStepSignalType", kind));
    Register(Of<TutorialDescriptionConditionType>("TutorialDescriptionConditionType", kind));
    Register(Of<TutorialDescriptionType>("TutorialDescriptionType", kind));
    Register(Of<TutorialPointInfoType>("TutorialPointInfoType", kind));
    Register(Of<TutorialSquadInfoType>("TutorialSquadInfoType", kind));
    // Only names are kept for asset references. They all get the size of one SimAssetId, so a
    // reference type that held more than the id would be listed with the wrong size.
    for (std::string_view name : AssetRefSeeds::Names) {
        Register({name, RegisteredTypeKind::AssetRef, static_cast<uint32_t>(sizeof(SimKit::SimAssetId))});
    }
    Register(Of<FrameGlobals>("FrameGlobals", RegisteredTypeKind::Globals));
}

// The first entry of a name stays as it is, even if the second has another kind or size. The
// constructor ignores the result, so a repeated name there is dropped silently. Name is a view,
// not a copy: its characters must outlive the registry.
bool TypeRegistry::Register(RegisteredType type) {
    if (Find(type.Name) != nullptr) return false;
    // Growing the vector may move its entries, so pointers from Find and iterators over Types()
    // must not be kept across a successful Register.
    types_.push_back(type);
    return true;
}

// Compares whole names, case included. The result points into types_, so it lasts only as long as
// the registry and until the next entry is added.
const RegisteredType* TypeRegistry::Find(std::string_view name) const {
    for (const RegisteredType& t : types_) {
        if (t.Name == name) return &t;
    }
    return nullptr;
}

}  // namespace Halvrek::Systems
