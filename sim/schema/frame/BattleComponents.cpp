/*
 * Sets the overall registration sequence, with the kit's types ahead of the four battle parts.
 */
#include "sim/schema/frame/BattleComponents.h"

#include "platform/simkit/RegisterComponents.h"
#include "sim/schema/frame/BattleComponentTypes.h"

namespace Halvrek::Systems {

void RegisterBattleComponents() {
    SimKit::RegisterComponents<KitComponents>();
    // The four calls follow ascending places; swapping any two would change the serialised
    // component order.
    RegisterBattleComponents1To23();
    RegisterBattleComponents24To46();
    RegisterBattleComponents47To69();
    RegisterBattleComponents70To92();
}

}  // namespace Halvrek::Systems
