/*
 * Derives test settings from a base that stays untouched: each function copies it into a new
 * shared object, builds one section in local variables and assigns that section last, replacing
 * whatever the base held there. The functions share no state, so the result of one can be the base
 * of the other when a test needs both additions.
 */
#include "tests/client/app/composition/CardSettingsFixtures.h"

#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Testing {

std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> TutorialGameSettings(const SharedLogic::GameSettingsModels::GameSettings& base) {
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(base);
    SharedLogic::Tutorials::TutorialSettings tutorial;
    tutorial.IsEnabled = true;
    SharedLogic::Tutorials::BattleTutorialSettings battle;
    battle.Code = "battle-intro";
    battle.StartType = SharedLogic::Tutorials::BattleTutorialStartType::Fast;
    // The list has to exist before a tutorial can be appended through it.
    tutorial.BattleTutorials.emplace();
    tutorial.BattleTutorials->emplace_back(battle);
    settings->Tutorial = tutorial;
    return settings;
}

std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> StarterChestGameSettings(const SharedLogic::GameSettingsModels::GameSettings& base) {
    namespace Chests = SharedLogic::GameSettingsModels;
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(base);
    Chests::StaticChestSettings chest;
    chest.Code = "starter";
    chest._gold = 30;
    chest._staticCardsData.emplace();
    for (const auto& [code, amount] : {std::pair{"knight", 2}, std::pair{"fireball", 3}, std::pair{"horseman", 4}}) {
        Chests::StaticCardsData cards;
        cards._code = code;
        cards._amount = amount;
        chest._staticCardsData->emplace_back(cards);
    }
    Chests::ChestSettings chests;
    chests.chestSettings.emplace();
    // The chest is moved from here, so its fields have to be complete by now.
    chests.chestSettings->emplace_back(std::move(chest));
    settings->ChestSettings = std::move(chests);
    return settings;
}

} // namespace Halvrek::Client::Testing
