/*
 * Adds the troop and unit prototype readers, the last of the three parts that complete the
 * component table.
 */
#include "sim/rules/settings/EntityTemplateReaders.h"

#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"

namespace Halvrek::Systems::EntityTemplateReaders {

// A reader added here is found without a change to EntityTemplateReader::Read, which picks readers
// purely by name; the prototype's header must be included above.
void AddGameComponentReaders3(ReaderMap& readers) {
    readers.emplace("Troop", Prototype<Troop_Prototype>());
    readers.emplace("TroopMemory", Prototype<TroopMemory_Prototype>());
    readers.emplace("Unit", Prototype<Unit_Prototype>());
    readers.emplace("UnitAttack", Prototype<UnitAttack_Prototype>());
    readers.emplace("UnitMotor", Prototype<UnitMotor_Prototype>());
}

}  // namespace Halvrek::Systems::EntityTemplateReaders
