// The JSON readers of these settings records, compiled once.
#include "meta/rules/loader/ReadSettingsJson.h"
#include "meta/rules/settings/cards/CardsMetaSettings.h"
#include "meta/rules/settings/cards/CardsSettings.h"
#include "meta/rules/settings/cards/CollectionSettings.h"
#include "meta/rules/settings/cards/CommandersMetaSettings.h"
#include "meta/rules/settings/cards/PerksMetaSettings.h"
#include "meta/rules/settings/decks/DeckBuildingsSettings.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

// The explicit instantiation emits the reader here, so files that read cells need only the light
// declaration and not the binder. The body is the shared one: JSON null or an empty text gives no
// value, and JSON that does not fit the record throws Json::JsonBindError.
template std::optional<Source::GameSettings::CardsSettings::CollectionSettings> ReadSettingsJson<Source::GameSettings::CardsSettings::CollectionSettings>(std::string_view);
template std::optional<Source::GameSettings::CardsSettings::CommandersMetaSettings> ReadSettingsJson<Source::GameSettings::CardsSettings::CommandersMetaSettings>(std::string_view);
// The inner CardsSettings is the record and the outer one its namespace, so both parts of the name
// are needed. DeckBuildingsSettings below is doubled for the same reason.
template std::optional<Source::GameSettings::CardsSettings::CardsSettings> ReadSettingsJson<Source::GameSettings::CardsSettings::CardsSettings>(std::string_view);
template std::optional<Source::GameSettings::CardsSettings::CardsMetaSettings> ReadSettingsJson<Source::GameSettings::CardsSettings::CardsMetaSettings>(std::string_view);
template std::optional<Source::GameSettings::CardsSettings::PerksMetaSettings> ReadSettingsJson<Source::GameSettings::CardsSettings::PerksMetaSettings>(std::string_view);
template std::optional<Source::GameSettings::DeckBuildingsSettings::DeckBuildingsSettings> ReadSettingsJson<Source::GameSettings::DeckBuildingsSettings::DeckBuildingsSettings>(std::string_view);

}  // namespace Halvrek::SharedLogic::Utils::Sheets
