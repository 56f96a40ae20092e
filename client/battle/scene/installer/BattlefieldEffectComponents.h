#pragma once
// The template components of the battlefield's pooled effects (hits, puffs, lasting unit effects) and of
// the trap's view and model.
#include "client/ui/templates/TemplateComponents.h"

namespace Halvrek::Client {

void AddBattlefieldEffectComponents(UI::TemplateComponents& components);

}  // namespace Halvrek::Client
