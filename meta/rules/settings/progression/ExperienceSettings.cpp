/*
 * Answers level and experience questions from two tables, using the shared threshold walks for
 * experience totals and clamped indexing for level and grade numbers. The relative and
 * between-levels figures are differences of the thresholds that GetLevel and GetNextLevel find.
 */
#include "meta/rules/settings/progression/ExperienceSettings.h"

#include "meta/rules/settings/TableLookup.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

const PlayerLevel* ExperienceSettings::GetLevel(int32_t exp) const {
    return SettingsLookup::WalkToThreshold(_levels, exp, &PlayerLevel::MinExperience);
}

const PlayerLevel* ExperienceSettings::GetNextLevel(int32_t exp) const {
    return SettingsLookup::FirstAbove(_levels, exp, &PlayerLevel::MinExperience);
}

int32_t ExperienceSettings::MaxExperience() const {
    const PlayerLevel* last = SettingsLookup::Last(_levels);
    return last ? last->MinExperience : 0;
}

const PlayerLevel* ExperienceSettings::TryGetLevelByIndex(int32_t levelIndex) const {
    // The sign is checked before the cast, since a negative index would turn into a huge size_t
    // and pick the last row.
    if (!_levels || _levels->empty() || levelIndex < 0) return nullptr;
    const auto index = static_cast<size_t>(levelIndex);
    return index < _levels->size() ? (*_levels)[index].Get() : _levels->back().Get();
}

int32_t ExperienceSettings::GetCurrentExpRelativeLevel(int32_t exp) const {
    const PlayerLevel* level = GetLevel(exp);
    return level ? SettingsLookup::WrappingSub(exp, level->MinExperience) : 0;
}

// With thresholds 0, 100 and 250, 120 experience gives 250 - 100 = 150. At 300 both lookups return
// the last row, so the difference is 0.
int32_t ExperienceSettings::GetTotalExpBetweenLevels(int32_t exp) const {
    const PlayerLevel* level = GetLevel(exp);
    const PlayerLevel* next = GetNextLevel(exp);
    return level && next ? SettingsLookup::WrappingSub(next->MinExperience, level->MinExperience) : 0;
}

int32_t ExperienceSettings::GetExperiencePerCardUpgradeLevel(int32_t cardLevel) const {
    // An empty table must leave here, because back() below needs at least one entry.
    if (cardLevel < 0 || !_experiencePerCardUpgradeLevel || _experiencePerCardUpgradeLevel->empty()) return 0;
    const auto& table = *_experiencePerCardUpgradeLevel;
    const auto index = static_cast<size_t>(cardLevel);
    return index < table.size() ? table[index] : table.back();
}

}  // namespace Halvrek::SharedLogic::GameSettingsModels
