/*
 * Keeps an army's battle state in one flat frame record whose three lists are held as handles into
 * the frame heap. Win points change through AddWinPoints, which updates the caller's copy and then
 * stores all of it, so anything written to the stored Army since that copy was taken is
 * overwritten. IsTargetWinPointsReached then answers from the copy. On removal, OnRemoved passes
 * the record on to ClearPointers. The prototype mirrors the record but owns its lists as vectors,
 * since it has no frame heap to point into.
 */
#pragma once
// One player's army: mana, cards, win points and the defeat flags. Lives on the army entity, which
// is created from the army template at battle start and also carries Team and SpawnHolder.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/ArmySlot.h"
#include "sim/schema/components/CardEfficiency.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Army {
    // The plain integers need the explicit zero: without it a default-made Army would hold
    // indeterminate values.
    int32_t AutoBattleBotLevel = 0;
    int32_t MaxMana = 0;
    int32_t StartAmountCards = 0;
    SimKit::FrameBool AutoBattleBotLevelSeted;
    SimKit::FrameBool IsDefeated;
    SimKit::FrameBool IsDefeatedConfirm;
    SimKit::FrameBool IsLastAppliedCardSpell;
    SimKit::FrameBool IsManaBoost;
    // The Ptr suffix keeps the member apart from the accessor functions of the same base name,
    // since a class cannot have a data member and a function with one name.
    SimKit::FrameListPtr<CardEfficiency> CardEfficienciesPtr;
    SimKit::FrameListPtr<ArmySlot> SlotsPtr;       // remaining cards in order; the hand shows the first
    SimKit::FrameListPtr<ArmySlot> StartSlotsPtr;  // the deck as the battle began
    AssetRefBotActionsPreset AutoBattleBotActionsPreset;
    SimKit::FixedPoint CardWinPointsCoefficient;
    SimKit::FixedPoint DelayDefeatedConfirm;
    SimKit::FixedPoint Mana;
    SimKit::FixedPoint MultiplierAccumulationMana;
    // Upper limit for WinPoints in AddWinPoints. It must be set before points are added: at zero
    // every sum is clamped to zero.
    SimKit::FixedPoint TargetWinPoints;
    SimKit::FixedPoint TimeCombatUseSpell;
    SimKit::FixedPoint WinPoints;

    static constexpr std::string_view TypeName = "Army";

    // Gives a copy of the handle, not of the list, so list contents reached through it are shared
    // with this record.
    [[nodiscard]] SimKit::FrameListPtr<CardEfficiency> CardEfficiencies() const {
        return CardEfficienciesPtr;
    }
    // Only replaces the handle in this copy of the record; the stored component changes once the
    // record is set on the entity again. The list held before is not released here.
    void CardEfficiencies(SimKit::FrameListPtr<CardEfficiency> list) { CardEfficienciesPtr = list; }
    [[nodiscard]] SimKit::FrameListPtr<ArmySlot> Slots() const { return SlotsPtr; }
    void Slots(SimKit::FrameListPtr<ArmySlot> list) { SlotsPtr = list; }
    [[nodiscard]] SimKit::FrameListPtr<ArmySlot> StartSlots() const { return StartSlotsPtr; }
    void StartSlots(SimKit::FrameListPtr<ArmySlot> list) { StartSlotsPtr = list; }

    // WinPoints + value clamped to [0, TargetWinPoints]; then this whole record is stored as the
    // Army of entity (callers work on a copy from a filter or a lookup).
    void AddWinPoints(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::FixedPoint value);
    // AddWinPoints stops exactly at the target, so the usual hit is equality: 100 against 100
    // gives true, 99 gives false. A target of zero counts as reached from the start, as 0 >= 0.
    [[nodiscard]] bool IsTargetWinPointsReached() const { return WinPoints >= TargetWinPoints; }

    // Frame and entity are unused but stay in the signature, so OnRemoved can pass its own
    // arguments straight through.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // Static with the record passed in, so it can be used as a plain function pointer. army must
    // not be null and is changed in place.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, Army* army) {
        army->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1321); }

    // The lists appear without the Ptr suffix, so "Slots" here refers to SlotsPtr. That gives them
    // the names used in the prototype's table, although the types differ: a frame handle on one
    // side, a vector on the other. Keep the two sets of names equal.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AutoBattleBotLevel", &Army::AutoBattleBotLevel},
        SimKit::Field{"MaxMana", &Army::MaxMana},
        SimKit::Field{"StartAmountCards", &Army::StartAmountCards},
        SimKit::Field{"AutoBattleBotLevelSeted", &Army::AutoBattleBotLevelSeted},
        SimKit::Field{"IsDefeated", &Army::IsDefeated},
        SimKit::Field{"IsDefeatedConfirm", &Army::IsDefeatedConfirm},
        SimKit::Field{"IsLastAppliedCardSpell", &Army::IsLastAppliedCardSpell},
        SimKit::Field{"IsManaBoost", &Army::IsManaBoost},
        SimKit::Field{"CardEfficiencies", &Army::CardEfficienciesPtr},
        SimKit::Field{"Slots", &Army::SlotsPtr},
        SimKit::Field{"StartSlots", &Army::StartSlotsPtr},
        SimKit::Field{"AutoBattleBotActionsPreset", &Army::AutoBattleBotActionsPreset},
        SimKit::Field{"CardWinPointsCoefficient", &Army::CardWinPointsCoefficient},
        SimKit::Field{"DelayDefeatedConfirm", &Army::DelayDefeatedConfirm},
        SimKit::Field{"Mana", &Army::Mana},
        SimKit::Field{"MultiplierAccumulationMana", &Army::MultiplierAccumulationMana},
        SimKit::Field{"TargetWinPoints", &Army::TargetWinPoints},
        SimKit::Field{"TimeCombatUseSpell", &Army::TimeCombatUseSpell},
        SimKit::Field{"WinPoints", &Army::WinPoints},
    };
};

// A new field has to be added in four places: the record, its table, this class and the table
// below. The compiler does not notice if one is left out.
class Army_Prototype : public ComponentPrototype<Army_Prototype, Army> {
public:
    int32_t AutoBattleBotLevel = 0;
    int32_t MaxMana = 0;
    int32_t StartAmountCards = 0;
    SimKit::FrameBool AutoBattleBotLevelSeted;
    SimKit::FrameBool IsDefeated;
    SimKit::FrameBool IsDefeatedConfirm;
    SimKit::FrameBool IsLastAppliedCardSpell;
    SimKit::FrameBool IsManaBoost;
    // Holds prototypes of the elements rather than the elements themselves, so each entry, like
    // the army, has to be turned into its frame form. An empty vector is the default.
    std::vector<CardEfficiency_Prototype> CardEfficiencies;
    std::vector<ArmySlot_Prototype> Slots;
    std::vector<ArmySlot_Prototype> StartSlots;
    AssetRefBotActionsPreset AutoBattleBotActionsPreset;
    SimKit::FixedPoint CardWinPointsCoefficient;
    SimKit::FixedPoint DelayDefeatedConfirm;
    SimKit::FixedPoint Mana;
    SimKit::FixedPoint MultiplierAccumulationMana;
    SimKit::FixedPoint TargetWinPoints;
    SimKit::FixedPoint TimeCombatUseSpell;
    SimKit::FixedPoint WinPoints;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AutoBattleBotLevel", &Army_Prototype::AutoBattleBotLevel},
        SimKit::Field{"MaxMana", &Army_Prototype::MaxMana},
        SimKit::Field{"StartAmountCards", &Army_Prototype::StartAmountCards},
        SimKit::Field{"AutoBattleBotLevelSeted", &Army_Prototype::AutoBattleBotLevelSeted},
        SimKit::Field{"IsDefeated", &Army_Prototype::IsDefeated},
        SimKit::Field{"IsDefeatedConfirm", &Army_Prototype::IsDefeatedConfirm},
        SimKit::Field{"IsLastAppliedCardSpell", &Army_Prototype::IsLastAppliedCardSpell},
        SimKit::Field{"IsManaBoost", &Army_Prototype::IsManaBoost},
        SimKit::Field{"CardEfficiencies", &Army_Prototype::CardEfficiencies},
        SimKit::Field{"Slots", &Army_Prototype::Slots},
        SimKit::Field{"StartSlots", &Army_Prototype::StartSlots},
        SimKit::Field{"AutoBattleBotActionsPreset", &Army_Prototype::AutoBattleBotActionsPreset},
        SimKit::Field{"CardWinPointsCoefficient", &Army_Prototype::CardWinPointsCoefficient},
        SimKit::Field{"DelayDefeatedConfirm", &Army_Prototype::DelayDefeatedConfirm},
        SimKit::Field{"Mana", &Army_Prototype::Mana},
        SimKit::Field{"MultiplierAccumulationMana", &Army_Prototype::MultiplierAccumulationMana},
        SimKit::Field{"TargetWinPoints", &Army_Prototype::TargetWinPoints},
        SimKit::Field{"TimeCombatUseSpell", &Army_Prototype::TimeCombatUseSpell},
        SimKit::Field{"WinPoints", &Army_Prototype::WinPoints},
    };
};

// The one explicit instantiation has to be compiled where the element prototypes are complete, as
// the vectors above hold them by value.
extern template class ComponentPrototype<Army_Prototype, Army>;

}  // namespace Halvrek::Systems
