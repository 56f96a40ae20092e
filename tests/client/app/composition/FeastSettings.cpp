/*
 * Builds the game settings for the special event tests by adding one repeating event and one
 * battle variant to the rig's new-account settings. The two are tied only by the event code
 * "feast".
 */
#include "tests/client/app/composition/FeastSettings.h"

#include <string>
#include <utility>

#include "meta/rules/settings/GameSettings.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client::Testing {

using CardsMode = SharedLogic::PlayerData::CardsData::BattleMode;

// The new account's settings with a special event that runs all day, every day, and its variant.
std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> FeastSettings() {
    auto settings = CompositionRig::NewGameSettings();
    SharedLogic::SpecialEvents::RepeatableSpecialEventSettings feast;
    feast.Code = std::string("feast");
    SharedLogic::Common::DateSettings start;
    start.Year = 2025;
    start.Month = 12;
    start.Day = 1;
    feast.FirstStartDate = start;
    // The wait gets no value and the run lasts one day, so from 1 December 2025 each run is
    // followed directly by the next.
    SharedLogic::Common::TimeSpanSettings wait, run;
    run.Day = 1;
    feast.AwaitTime = wait;
    feast.Duration = run;
    SharedLogic::SpecialEvents::SpecialEventsSettings special;
    // The list is optional and must be created before anything is appended to it.
    special.Repeatable.emplace();
    special.Repeatable->emplace_back(std::move(feast));
    settings->SpecialEvents = special;
    SharedLogic::GameSettingsModels::BattleVariantSettings variant;
    variant.BattleMode = CardsMode::KingOfTheHill;
    variant.BattleVariantType = SharedLogic::GameSettingsModels::BattleVariantType::SpecialEvent;
    // Must equal the event's Code above, or the variant would point to no event.
    variant.SpecialEventCode = std::string("feast");
    variant.RewardType = SharedLogic::GameSettingsModels::BattleVariantRewardType::Default;
    variant.AvailableOnStart = true;
    // Appends to the variants the base settings already hold, so both BattleVariants and its list
    // must be present there.
    settings->BattleVariants->Variants->emplace_back(variant);
    return settings;
}

} // namespace Halvrek::Client::Testing
