// Registration of the component types at places 24 to 46 of the battle's list.
#include "platform/simkit/RegisterComponents.h"
#include "platform/botai/GoalPlannerAgent.h"
#include "platform/botai/StateMachineAgent.h"
#include "sim/schema/components/DamageIncreaseAfterDeathUnitPerk.h"
#include "sim/schema/components/DamageIncreaseAfterDestructionEnemyPerk.h"
#include "sim/schema/components/DodgingArrowsPerk.h"
#include "sim/schema/components/DoubleShotPerk.h"
#include "sim/schema/components/FirstHitKillAfterChargePerk.h"
#include "sim/schema/components/FirstHitKillUnit.h"
#include "sim/schema/components/FirstStrike.h"
#include "sim/schema/components/FirstStrikeAfterChargeMultiplier.h"
#include "sim/schema/components/FirstStrikeAfterChargePerk.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/FlagSpeed.h"
#include "sim/schema/components/HawkEyeAura.h"
#include "sim/schema/components/HealAura.h"
#include "sim/schema/components/HeightControl.h"
#include "sim/schema/components/HidingAura.h"
#include "sim/schema/components/HitSpeedAfterBreakingShieldPerk.h"
#include "sim/schema/components/IgnoreMagicDamagePerk.h"
#include "sim/schema/components/IgnoreSlowdownPerk.h"
#include "sim/schema/components/ImmunityToMagic.h"
#include "sim/schema/components/IncreasedDamageEachNextAttackPerk.h"
#include "sim/schema/components/InstantRechargePerk.h"
#include "sim/schema/frame/BattleComponentTypes.h"
#include "sim/schema/frame/BattleComponents.h"

namespace Halvrek::Systems {

// The offset is one less than the first place, because places count from 1 and offsets from 0:
// place 24 is offset 23, and the 23 types end at offset 45, which is place 46. Moving the boundary
// of this range means changing the list, this offset and the neighbouring range together.
static_assert(ComponentOrderDetail::IsPlaceRange(BattleComponents24To46{}, 23),
              "places 24 to 46 must hold their types of ComponentOrder, in order, each once");

// Handles one slice of the full order. It registers nothing from places 1 to 23 or from 47 on, so
// a caller that needs the whole list has to run the other slices too.
void RegisterBattleComponents24To46() {
    // The types arrive in list order, which the check above has already tied to ComponentOrder.
    SimKit::RegisterComponents<BattleComponents24To46>();
}

}  // namespace Halvrek::Systems
