// Registration of the component types at places 1 to 23 of the battle's list.
#include "platform/simkit/RegisterComponents.h"
#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/BehaviourTreeAgent.h"
#include "sim/schema/components/AcceleratedRetreatPerk.h"
#include "sim/schema/components/AccelerationAfterTakeDamagePerk.h"
#include "sim/schema/components/AccelerationAtStartPerk.h"
#include "sim/schema/components/ArmorBoostWhenAuraActivePerk.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/ArrowProof.h"
#include "sim/schema/components/ArrowProofDefenseMode.h"
#include "sim/schema/components/AttackSpeedAfterDeathAllyPerk.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/AuraSpawnPerk.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/BotArmy.h"
#include "sim/schema/components/BotArmyEmoji.h"
#include "sim/schema/components/ChainLightningSpellHolder.h"
#include "sim/schema/components/ChargeFirstStrikePerk.h"
#include "sim/schema/components/ChargeFirstStrikePerkDamageMultiplier.h"
#include "sim/schema/components/ChargePerk.h"
#include "sim/schema/components/CollisionPerk.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/components/CriticalHitAura.h"
#include "sim/schema/components/DamageGrowthPerk.h"
#include "sim/schema/frame/BattleComponentTypes.h"
#include "sim/schema/frame/BattleComponents.h"

namespace Halvrek::Systems {

// The second argument is the zero-based offset of the first place: place 1 sits at offset 0, so
// these 23 types cover offsets 0 to 22 of ComponentOrder. A type that is swapped, missing or
// repeated stops the build here, before any battle can run with a wrong order.
static_assert(ComponentOrderDetail::IsPlaceRange(BattleComponents1To23{}, 0),
              "places 1 to 23 must hold their types of ComponentOrder, in order, each once");

// The function names no component itself: what it registers is decided by BattleComponents1To23,
// so a change of that list needs no edit in the body.
void RegisterBattleComponents1To23() {
    // The list travels as a template argument, so the registration code for these types is
    // generated in this source file.
    SimKit::RegisterComponents<BattleComponents1To23>();
}

}  // namespace Halvrek::Systems
