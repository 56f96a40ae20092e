// Registration of the component types of part 2 of the battle's list.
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

static_assert(ComponentOrderDetail::IsPlaceRange(BattleComponentsPart2{}, 23),
              "part 2 must hold its types of ComponentOrder, in order, each once");

void RegisterBattleComponentsPart2() {
    SimKit::RegisterComponents<BattleComponentsPart2>();
}

}  // namespace Halvrek::Systems
