#pragma once
// The components the client's template files may name: the UI kit's widgets and the screens' views and
// their own parts, each with the links and named objects its view looks up.
#include <memory>
#include <string>
#include <vector>

#include "client/ui/templates/JsonTemplateReader.h"
#include "client/ui/templates/TemplateComponents.h"
#include "platform/engine/Resources.h"

namespace Halvrek::Client {

[[nodiscard]] std::shared_ptr<const UI::TemplateComponents> ProductionTemplateComponents();
// The template files of the embedded content (their texts live as long as the program).
[[nodiscard]] const std::vector<UI::TemplateFile>& EmbeddedTemplateFiles();
// The UI atlas's index and the font table of the embedded content, into the resources; false with the reason.
bool RegisterEmbeddedUIArt(Engine::Resources& resources, std::string& error);

// The views of the top layer and the dialogs; of the lobby's frame (loading, main, popup panels).
void AddTopTemplateComponents(UI::TemplateComponents& components);
void AddLobbyTemplateComponents(UI::TemplateComponents& components);
// The screens on the way from the lobby into a battle and back.
void AddBattleTemplateComponents(UI::TemplateComponents& components);

} // namespace Halvrek::Client
