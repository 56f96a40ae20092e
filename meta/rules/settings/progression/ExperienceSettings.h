#pragma once
// The player level table and the experience paid for card upgrades.
//
// The level lookups give the row itself (rows are compared by identity to detect a level-up) and
// null when the table is null or empty; null rows are skipped by the walks. The numeric lookups give
// 0 on a missing table.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/progression/PlayerLevel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class ExperienceSettings {
public:
    // Wire members, in order.
    RecordArray<PlayerLevel> _levels;                                    // ascending MinExperience
    std::optional<std::vector<int32_t>> _experiencePerCardUpgradeLevel;  // by the grade before the upgrade

    // The level of `exp` experience: the last row whose MinExperience is not above it, the first
    // row for anything below the second threshold.
    [[nodiscard]] const PlayerLevel* GetLevel(int32_t exp) const;
    // The first row whose MinExperience is greater than `exp`; the last row when none is.
    [[nodiscard]] const PlayerLevel* GetNextLevel(int32_t exp) const;
    // The last row's MinExperience.
    [[nodiscard]] int32_t MaxExperience() const;
    // Row `levelIndex`, or the last row when the index is past the end; null for a negative index.
    [[nodiscard]] const PlayerLevel* TryGetLevelByIndex(int32_t levelIndex) const;
    [[nodiscard]] int32_t GetCurrentExpRelativeLevel(int32_t exp) const;
    // Experience from the current level to the next; 0 at the last level.
    [[nodiscard]] int32_t GetTotalExpBetweenLevels(int32_t exp) const;
    // 0 for a negative level; the entry at `cardLevel`; the last entry past the end.
    [[nodiscard]] int32_t GetExperiencePerCardUpgradeLevel(int32_t cardLevel) const;

    // A plausible experience total for a computer opponent of that level: one draw
    // random.Next(a, b) from this level's MinExperience (inclusive) to the next one's (exclusive);
    // at the last level a == b and the draw gives a. No draw and 0 on an empty table.
    template <class Random>
    [[nodiscard]] int32_t GetRandomExperienceByLevelIndex(int32_t levelIndex, Random& random) const {
        const PlayerLevel* from = TryGetLevelByIndex(levelIndex);
        const int32_t next = levelIndex < std::numeric_limits<int32_t>::max() ? levelIndex + 1 : levelIndex;
        const PlayerLevel* to = TryGetLevelByIndex(next);
        if (!from || !to) return 0;
        return random.Next(from->MinExperience, to->MinExperience);
    }

    // Array form: the members by position.
    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return ArrayRecord(Index<0>(&ExperienceSettings::_levels),
                           Index<1>(&ExperienceSettings::_experiencePerCardUpgradeLevel));
    }

    friend bool operator==(const ExperienceSettings&, const ExperienceSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
