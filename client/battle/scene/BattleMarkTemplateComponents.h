#pragma once
// The template components of the battle's floating marks ("Views/Marks/..." templates: the text
// popup, the health number and the win points that fly to the HUD) and of the troops' banners
// ("Views/Banners/...").
#include "client/ui/templates/TemplateComponents.h"

namespace Halvrek::Client {

void AddBattleMarkTemplateComponents(UI::TemplateComponents& components);

} // namespace Halvrek::Client
