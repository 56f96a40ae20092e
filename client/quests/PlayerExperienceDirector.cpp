/*
 * Follows the chain of pointers from the current model or settings to the experience data and
 * returns null as soon as one link is absent.
 */
#include "client/quests/PlayerExperienceDirector.h"

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Quests {

const PlayerExperienceDirector::ExperienceModel* PlayerExperienceDirector::Experience() const {
    const auto* model = models_->CurrentMetaModel();
    // The links are tested from the outside in, so a missing progression record is never
    // dereferenced.
    if (!model || !model->gameProgression || !model->gameProgression->ExperienceModel) return nullptr;
    return model->gameProgression->ExperienceModel.Get();
}

const PlayerExperienceDirector::LevelTable* PlayerExperienceDirector::ExperienceSettings() const {
    const auto* settings = settings_->CurrentGameSettings();
    return settings && settings->experienceSettings ? settings->experienceSettings.Get() : nullptr;
}

} // namespace Halvrek::Client::Quests
