#pragma once
// The template components of the battlefield's entity views ("Views/..." templates): the scene
// renderers their shapes draw with, the frame-coloured shape and the army and squad views.
#include "client/ui/templates/TemplateComponents.h"

namespace Halvrek::Client {

void AddBattlefieldTemplateComponents(UI::TemplateComponents& components);

} // namespace Halvrek::Client
