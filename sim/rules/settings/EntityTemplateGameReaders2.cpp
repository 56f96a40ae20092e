/*
 * Adds the squad, team and tower prototype readers to the same name-to-reader map as the other two
 * parts.
 */
#include "sim/rules/settings/EntityTemplateReaders.h"

#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"

namespace Halvrek::Systems::EntityTemplateReaders {

// Fills the caller's map in place and runs while Readers() builds its table, so the entries exist
// before the first lookup.
void AddGameComponentReaders2(ReaderMap& readers) {
    readers.emplace("Squad", Prototype<Squad_Prototype>());
    readers.emplace("SquadAttack", Prototype<SquadAttack_Prototype>());
    readers.emplace("SquadMotor", Prototype<SquadMotor_Prototype>());
    readers.emplace("Team", Prototype<Team_Prototype>());
    readers.emplace("Tower", Prototype<Tower_Prototype>());
}

}  // namespace Halvrek::Systems::EntityTemplateReaders
