/*
 * Keeps a unit's attacks, the state of its current attack cycle and the factors that scale damage,
 * range and speed. Damage and range factors have one list per unit, while speed factors sit in a
 * list inside each Attack, so changing speed means walking the attacks. Lists are changed through
 * MultiplierList and read back as a product. The length test combines these parts: it takes the
 * current attack, its settings asset and its speed product, and compares the result with the
 * battle time since TimeStartAttack.
 */
#pragma once
// The attacks of a unit (also of commanders and towers) and its damage and range factors.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/Attack.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/MultiplierList.h"
#include "sim/schema/components/RecordHash.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

namespace UnitAttackDetail {
// The settings container of an attack asset, whether GetSettings hands out a pointer or a reference.
template <class TSettings>
decltype(auto) ContainerOf(const TSettings& settings) {
    // Decided at compile time, so the branch that does not fit the asset class is dropped and need
    // not compile. With decltype(auto) a reference stays a reference and the container is not
    // copied. A pointer is dereferenced at once and must not be null.
    if constexpr (std::is_pointer_v<decltype(settings.GetSettings())>) {
        return *settings.GetSettings();
    } else {
        return settings.GetSettings();
    }
}
}  // namespace UnitAttackDetail

struct UnitAttack {
    // Chooses whose speed lists change: those of all attacks, or those of attacks whose settings
    // have IsMain set.
    enum class MultiplierApplyType : int32_t { AllAttacks = 0, OnlyMainAttack = 1 };

    int32_t AttackAnimationId = 0;
    int32_t AttackId = 0;  // index into Attacks of the current attack; -1 before the first choice
    SimKit::FrameBool IsAttack;
    SimKit::FrameBool IsAwaitReload;
    SimKit::FrameBool IsHit;
    SimKit::FrameBool IsHitProceed;
    SimKit::FrameBool IsInAttackState;
    // The three list members are handles. The elements live in the frame and are reached through
    // Frame::ResolveList, so the record alone is not enough to read them.
    SimKit::FrameListPtr<Attack> AttacksPtr;
    SimKit::FrameListPtr<SimKit::FixedPoint> DamageMultipliersPtr;
    SimKit::FrameListPtr<SimKit::FixedPoint> RangeMaxDistanceMultipliersPtr;
    SimKit::FixedPoint AttackProgress;
    SimKit::FixedPoint CriticalHitChance;
    SimKit::FixedPoint DotTimer;
    // Storing the start and not the elapsed time lets AttackTime grow with the battle clock,
    // without an update each tick.
    SimKit::FixedPoint TimeStartAttack;

    static constexpr std::string_view TypeName = "UnitAttack";

    [[nodiscard]] SimKit::FrameListPtr<Attack> Attacks() const { return AttacksPtr; }
    void Attacks(SimKit::FrameListPtr<Attack> list) { AttacksPtr = list; }
    [[nodiscard]] SimKit::FrameListPtr<SimKit::FixedPoint> DamageMultipliers() const {
        return DamageMultipliersPtr;
    }
    void DamageMultipliers(SimKit::FrameListPtr<SimKit::FixedPoint> list) { DamageMultipliersPtr = list; }
    [[nodiscard]] SimKit::FrameListPtr<SimKit::FixedPoint> RangeMaxDistanceMultipliers() const {
        return RangeMaxDistanceMultipliersPtr;
    }
    void RangeMaxDistanceMultipliers(SimKit::FrameListPtr<SimKit::FixedPoint> list) {
        RangeMaxDistanceMultipliersPtr = list;
    }

    // Battle time since the current attack cycle started.
    [[nodiscard]] SimKit::FixedPoint AttackTime(const SimKit::Frame& frame) const {
        // At battle time 12.5 with a start of 11.7 the result is 0.8.
        return Globals(frame).BattleController.Time - TimeStartAttack;
    }
    // Product of the attack's own speed factors.
    [[nodiscard]] static SimKit::FixedPoint GetSpeedMultiplier(SimKit::Frame& frame, const Attack& attack) {
        // Static because the list belongs to the attack passed in, which need not be the current
        // one. Factors 1.5 and 0.8 give 1.2.
        return MultiplierList::Product(frame, attack.SpeedMultipliersPtr);
    }
    // AttackTime >= the current attack's length / its speed factor (threshold 0 when the factor is 0).
    // The attack settings asset is defined above the schema, so this (like the speed-factor
    // operations below) is a template that is compiled where the asset class is complete.
    template <class TAttackSettings = Systems::AttackSettings>
    [[nodiscard]] bool IsAttackLengthExceeded(SimKit::Frame& frame) const;

    template <class TAttackSettings = Systems::AttackSettings>
    void AddSpeedMultiplier(SimKit::Frame& frame, MultiplierApplyType applyType, SimKit::FixedPoint factor) {
        ModifySpeedMultiplier<TAttackSettings>(frame, applyType, factor, MultiplierModifyType::Add);
    }
    // Use the applyType and factor of the earlier add: a factor added to AllAttacks and removed
    // with OnlyMainAttack would stay in the lists of the other attacks.
    template <class TAttackSettings = Systems::AttackSettings>
    void RemoveSpeedMultiplier(SimKit::Frame& frame, MultiplierApplyType applyType,
                               SimKit::FixedPoint factor) {
        ModifySpeedMultiplier<TAttackSettings>(frame, applyType, factor, MultiplierModifyType::Remove);
    }

    [[nodiscard]] SimKit::FixedPoint GetDamageMultiplier(SimKit::Frame& frame) const {
        // Worked out from the list on each call and not cached, so a factor counts as soon as it
        // is added.
        return MultiplierList::Product(frame, DamageMultipliersPtr);
    }
    // Adding may move frame heap storage, so no pointer to a list element may be kept across this
    // call. Troop::SetBerserk exchanges factors through this method and its counterpart below.
    void AddDamageMultiplier(SimKit::Frame& frame, SimKit::FixedPoint factor) {
        MultiplierList::Add(frame, DamageMultipliersPtr, factor);
    }
    void RemoveDamageMultiplier(SimKit::Frame& frame, SimKit::FixedPoint factor) {
        MultiplierList::Remove(frame, DamageMultipliersPtr, factor);
    }
    [[nodiscard]] SimKit::FixedPoint GetRangeMaxDistanceMultiplier(SimKit::Frame& frame) const {
        return MultiplierList::Product(frame, RangeMaxDistanceMultipliersPtr);
    }
    void AddRangeMaxDistanceMultiplier(SimKit::Frame& frame, SimKit::FixedPoint factor) {
        MultiplierList::Add(frame, RangeMaxDistanceMultipliersPtr, factor);
    }
    void RemoveRangeMaxDistanceMultiplier(SimKit::Frame& frame, SimKit::FixedPoint factor) {
        MultiplierList::Remove(frame, RangeMaxDistanceMultipliersPtr, factor);
    }

    // The parameters stay unnamed because the handles are cleared from the record alone.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, UnitAttack* attack) {
        attack->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1429); }

    // The list entries are named without the Ptr suffix, like the vectors of the template, so both
    // tables have the same names in the same order.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AttackAnimationId", &UnitAttack::AttackAnimationId},
        SimKit::Field{"AttackId", &UnitAttack::AttackId},
        SimKit::Field{"IsAttack", &UnitAttack::IsAttack},
        SimKit::Field{"IsAwaitReload", &UnitAttack::IsAwaitReload},
        SimKit::Field{"IsHit", &UnitAttack::IsHit},
        SimKit::Field{"IsHitProceed", &UnitAttack::IsHitProceed},
        SimKit::Field{"IsInAttackState", &UnitAttack::IsInAttackState},
        SimKit::Field{"Attacks", &UnitAttack::AttacksPtr},
        SimKit::Field{"DamageMultipliers", &UnitAttack::DamageMultipliersPtr},
        SimKit::Field{"RangeMaxDistanceMultipliers", &UnitAttack::RangeMaxDistanceMultipliersPtr},
        SimKit::Field{"AttackProgress", &UnitAttack::AttackProgress},
        SimKit::Field{"CriticalHitChance", &UnitAttack::CriticalHitChance},
        SimKit::Field{"DotTimer", &UnitAttack::DotTimer},
        SimKit::Field{"TimeStartAttack", &UnitAttack::TimeStartAttack},
    };

private:
    // Lets add and remove share one walk over the attacks. The public methods above can name it
    // although it is declared later, because member bodies are compiled as if the class were
    // complete.
    enum class MultiplierModifyType : int32_t { Add = 0, Remove = 1 };

    // Every attack (or only the main ones) gets the factor added or removed; every element is
    // written back, changed or not. An applyType outside the two values changes no list.
    template <class TAttackSettings>
    void ModifySpeedMultiplier(SimKit::Frame& frame, MultiplierApplyType applyType, SimKit::FixedPoint factor,
                               MultiplierModifyType modifyType);
};

template <class TAttackSettings>
bool UnitAttack::IsAttackLengthExceeded(SimKit::Frame& frame) const {
    // AttackId must be a valid index here, so the test may run only after an attack has been
    // chosen; -1 is not handled.
    const Attack attack = frame.ResolveList(AttacksPtr).Get(AttackId);
    const TAttackSettings* settings = frame.FindAsset<TAttackSettings>(attack.AttackSettings.Id);
    // A missing asset counts as length 0, so the threshold is 0 and the attack is over at once.
    const SimKit::FixedPoint length =
        settings != nullptr ? UnitAttackDetail::ContainerOf(*settings).AttackLength : SimKit::FixedPoint{};
    // A length of 1.2 with a speed product of 1.5 gives 0.8: faster attacks end sooner.
    const SimKit::FixedPoint threshold =
        length / GetSpeedMultiplier(frame, attack);  // 0 when the factor is 0
    // Reaching the threshold exactly already counts as exceeded.
    return AttackTime(frame) >= threshold;
}

template <class TAttackSettings>
void UnitAttack::ModifySpeedMultiplier(SimKit::Frame& frame, MultiplierApplyType applyType,
                                       SimKit::FixedPoint factor, MultiplierModifyType modifyType) {
    SimKit::FrameList<Attack> attacks = frame.ResolveList(AttacksPtr);
    const int32_t count = attacks.Count();
    if (count == 0) return;
    for (int32_t i = 0; i < count; ++i) {
        // Works on a local copy; the list element changes only through the Set at the end of the
        // pass.
        Attack attack = attacks.Get(i);
        bool applies = applyType == MultiplierApplyType::AllAttacks;
        if (applyType == MultiplierApplyType::OnlyMainAttack) {
            // The asset is looked up only for OnlyMainAttack. If it is missing, the attack does
            // not count as main and its list stays as it is; AllAttacks does not depend on the
            // asset.
            const TAttackSettings* settings = frame.FindAsset<TAttackSettings>(attack.AttackSettings.Id);
            applies = settings != nullptr && UnitAttackDetail::ContainerOf(*settings).IsMain;
        }
        if (applies) {
            if (modifyType == MultiplierModifyType::Add) {
                MultiplierList::Add(frame, attack.SpeedMultipliersPtr, factor);
            } else {
                MultiplierList::Remove(frame, attack.SpeedMultipliersPtr, factor);
            }
        }
        // Without this, a change the list operation makes to the handle in the copy would be lost.
        // Going by index also holds up if adding a factor moves the heap storage.
        attacks.Set(i, attack);
    }
    // Stores the handle of the list just worked on; with no attacks the early return leaves the
    // member untouched.
    AttacksPtr = attacks.Ptr();
}

class UnitAttack_Prototype : public ComponentPrototype<UnitAttack_Prototype, UnitAttack> {
public:
    int32_t AttackAnimationId = 0;
    // Starts at 0, the first attack, and not at the -1 that stands for no choice yet.
    int32_t AttackId = 0;
    SimKit::FrameBool IsAttack;
    SimKit::FrameBool IsAwaitReload;
    SimKit::FrameBool IsHit;
    SimKit::FrameBool IsHitProceed;
    SimKit::FrameBool IsInAttackState;
    // The template owns its elements in vectors, while the record has only handles, so filling a
    // record means creating the three lists in the frame and not copying members.
    std::vector<Attack_Prototype> Attacks;
    std::vector<SimKit::FixedPoint> DamageMultipliers;
    std::vector<SimKit::FixedPoint> RangeMaxDistanceMultipliers;
    SimKit::FixedPoint AttackProgress;
    SimKit::FixedPoint CriticalHitChance;
    SimKit::FixedPoint DotTimer;
    SimKit::FixedPoint TimeStartAttack;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AttackAnimationId", &UnitAttack_Prototype::AttackAnimationId},
        SimKit::Field{"AttackId", &UnitAttack_Prototype::AttackId},
        SimKit::Field{"IsAttack", &UnitAttack_Prototype::IsAttack},
        SimKit::Field{"IsAwaitReload", &UnitAttack_Prototype::IsAwaitReload},
        SimKit::Field{"IsHit", &UnitAttack_Prototype::IsHit},
        SimKit::Field{"IsHitProceed", &UnitAttack_Prototype::IsHitProceed},
        SimKit::Field{"IsInAttackState", &UnitAttack_Prototype::IsInAttackState},
        SimKit::Field{"Attacks", &UnitAttack_Prototype::Attacks},
        SimKit::Field{"DamageMultipliers", &UnitAttack_Prototype::DamageMultipliers},
        SimKit::Field{"RangeMaxDistanceMultipliers", &UnitAttack_Prototype::RangeMaxDistanceMultipliers},
        SimKit::Field{"AttackProgress", &UnitAttack_Prototype::AttackProgress},
        SimKit::Field{"CriticalHitChance", &UnitAttack_Prototype::CriticalHitChance},
        SimKit::Field{"DotTimer", &UnitAttack_Prototype::DotTimer},
        SimKit::Field{"TimeStartAttack", &UnitAttack_Prototype::TimeStartAttack},
    };
};

// Like the other components, needs one explicit instantiation of this base in a source file.
extern template class ComponentPrototype<UnitAttack_Prototype, UnitAttack>;

}  // namespace Halvrek::Systems
