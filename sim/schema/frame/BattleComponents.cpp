#include "sim/schema/frame/BattleComponents.h"

#include "platform/simkit/RegisterComponents.h"

namespace Halvrek::Systems {

void RegisterBattleComponents() {
    SimKit::RegisterComponents<KitComponents, BattleComponents>();
}

}  // namespace Halvrek::Systems
