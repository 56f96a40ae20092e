#include "sim/schema/frame/BattleComponents.h"

#include "platform/simkit/RegisterComponents.h"
#include "sim/schema/frame/BattleComponentTypes.h"

namespace Halvrek::Systems {

void RegisterBattleComponents() {
    SimKit::RegisterComponents<KitComponents>();
    RegisterBattleComponentsPart1();
    RegisterBattleComponentsPart2();
    RegisterBattleComponentsPart3();
    RegisterBattleComponentsPart4();
}

}  // namespace Halvrek::Systems
