// The quests' card types from the game settings' card catalogue: apart from the other quest adapters
// because the settings' headers are costly to compile.
#include "client/services/MetaServicePorts.h"
#include "client/app/composition/QuestAdapters.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client {

std::optional<Quests::CardType> CatalogueCardType(const Services::IGameSettingsSource& settings, const std::string& code) {
    const auto* current = settings.CurrentGameSettings();
    if (!current || !current->CardsSettings || !current->CardsSettings->Cards) return std::nullopt;
    for (const auto& card : *current->CardsSettings->Cards)
        if (card && card->Code == code) return card->Type;
    return std::nullopt;
}

} // namespace Halvrek::Client
