#pragma once
// Reading the client's settings assets from their authored JSON.
//
// Built-in resources (content/client/*.json):
//   {"resources": [{"path": "Settings/ClientSettings", "class": "ClientSettingsSO", "data": {...}}, ...]}
// "data" holds the asset's members by name; a missing member keeps its default, an unknown one is
// ignored. A file is read whole or not at all: an unknown class, a repeated path or a member of the
// wrong form refuses it, naming the file, the entry and the member.
//
// The client settings database (downloadable content, key "ClientSettingsDatabase"):
//   {"database": {"chests": [...], "uiAudio": {...}, ..., "debugColorsSo": {...}}}
// with the members of ClientSettingsDatabase; a sound is an object of the Sound members.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/settings/ClientSettingsAssets.h"
#include "platform/engine/Resources.h"
#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::Client {

// False with the reason; nothing is registered then.
bool RegisterClientResources(Engine::Resources& resources, const Systems::ContentFile& file, std::string& error);

// Throws std::runtime_error naming the member that does not read.
[[nodiscard]] std::shared_ptr<const ClientSettingsDatabase> ReadClientSettingsDatabase(std::string_view text);

// The battle's content database of the embedded content, loaded as the battle loads it; none with
// the reason.
[[nodiscard]] std::shared_ptr<const SimKit::AssetDatabase> LoadDefaultBattleContent(std::string& error);
// The built-in content: the battle's settings in their holders and the client's assets (the files
// under client/); false with the reason, nothing registered then.
bool RegisterBuiltInResources(Engine::Resources& resources, const std::shared_ptr<const SimKit::AssetDatabase>& battle,
                              const std::vector<Systems::ContentFile>& files, std::string& error);
bool RegisterDefaultBuiltInResources(Engine::Resources& resources, std::string& error);

} // namespace Halvrek::Client
