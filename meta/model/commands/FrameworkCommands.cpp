/*
 * Gives two framework commands their Execute bodies; each takes exactly one draw from its
 * generator, so the order of commands decides the value drawn.
 */
#include "meta/model/MetaModel.h"
#include "meta/model/commands/GenerateRandomCommand.h"
#include "meta/model/commands/RandomTestCommand.h"
#include "meta/model/random/MetaRandom.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

void GenerateRandomCommand::Execute() {
    const int32_t v = random().Next();
    SetRandom(MetaRandom(v));
}

void RandomTestCommand::Execute() { metaModel().gameResources->Gold->Value = random().Next(); }

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
