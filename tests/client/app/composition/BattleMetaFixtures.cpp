/*
 * Builds game settings with fixed card experience tables on top of a given base, so tests can
 * expect exact gains.
 */
#include "tests/client/app/composition/BattleMetaFixtures.h"

#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Testing {

std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> CardExperienceGameSettings(
    const SharedLogic::GameSettingsModels::GameSettings& base) {
    // A copy, so the caller's base settings stay unchanged.
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(base);
    SharedLogic::Source::GameSettings::CardsSettings::CardsMetaSettings meta;
    // Keeps the base's other card settings when it has them.
    if (base.CardsMetaSettings) meta = *base.CardsMetaSettings;
    // A full-share win gives 100 x 20'000 / 10'000 = 200.
    meta.BaseCardExperience = std::vector<int32_t>{100, 100, 100, 100};
    // Win, lose, draw; the command divides by 10'000.
    meta.BattleResultExperienceMultipliers = std::vector<int32_t>{20'000, 10'000, 10'000};
    settings->CardsMetaSettings = meta;
    return settings;
}

} // namespace Halvrek::Client::Testing
