/*
 * Feeds the embedded tabs to the ordinary loader through an in-memory client, under the file names
 * that URLs() uses as addresses.
 */
#include "meta/rules/loader/BuiltInGameSettings.h"

#include "meta/rules/loader/SheetFilesClient.h"

namespace Halvrek::SharedLogic::Settings {

GameSettingsLoadResult BuiltInGameSettings::Load() {
    Utils::Sheets::SheetTextsClient client;
    for (const auto& [name, text] : EmbeddedTabs()) client.Set(name, text);
    return GameSettingsLoader(URLs(), client).LoadGameSettings();
}

}  // namespace Halvrek::SharedLogic::Settings
