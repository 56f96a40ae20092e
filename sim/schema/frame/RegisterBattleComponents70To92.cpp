// Registration of the component types at places 70 to 92 of the battle's list.
#include "platform/simkit/RegisterComponents.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadFearEffect.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/StraightProjectile.h"
#include "sim/schema/components/StraightProjectileMotor.h"
#include "sim/schema/components/StunEffect.h"
#include "sim/schema/components/StunFirstStrikePerk.h"
#include "sim/schema/components/StunPerk.h"
#include "sim/schema/components/TagForCollisionEffect.h"
#include "sim/schema/components/TagForCollisionPerk.h"
#include "sim/schema/components/TagForCollisionProjectile.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Trap.h"
#include "sim/schema/components/TrapDamage.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopBerserk.h"
#include "sim/schema/components/TroopHiding.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/Tutorial.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/BattleComponentTypes.h"
#include "sim/schema/frame/BattleComponents.h"

namespace Halvrek::Systems {

// Place 70 is offset 69, so the 23 types here run to offset 91, which is place 92. Inserting a
// component at an earlier place shifts each later one, and this check then fails until the slice
// lists and offsets agree with ComponentOrder again.
static_assert(ComponentOrderDetail::IsPlaceRange(BattleComponents70To92{}, 69),
              "places 70 to 92 must hold their types of ComponentOrder, in order, each once");

// Takes no arguments and returns no result, so a caller gets no count or status back from it.
void RegisterBattleComponents70To92() {
    // The pack holds this slice only, which keeps the templates generated for these 23 types apart
    // from those of the other slices.
    SimKit::RegisterComponents<BattleComponents70To92>();
}

}  // namespace Halvrek::Systems
