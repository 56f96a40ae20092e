/*
 * Adds the readers of five game component prototypes to the map in which EntityTemplateReader
 * looks up component names.
 */
#include "sim/rules/settings/EntityTemplateReaders.h"

#include "sim/schema/components/Army.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/HeightControl.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/SpawnHolder.h"

namespace Halvrek::Systems::EntityTemplateReaders {

void AddGameComponentReaders1(ReaderMap& readers) {
    // The string is the name a template's JSON uses; renaming it makes templates with the old name
    // fail as unknown.
    readers.emplace("Army", Prototype<Army_Prototype>());
    readers.emplace("Body", Prototype<Body_Prototype>());
    readers.emplace("HeightControl", Prototype<HeightControl_Prototype>());
    readers.emplace("Portal", Prototype<Portal_Prototype>());
    readers.emplace("SpawnHolder", Prototype<SpawnHolder_Prototype>());
}

}  // namespace Halvrek::Systems::EntityTemplateReaders
