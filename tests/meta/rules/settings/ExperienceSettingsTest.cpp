/*
 * Checks how an experience total is turned into level rows, progress within a level and random
 * draws. Most tests build a table from a list of thresholds, where a row's index is its position,
 * and compare rows by number, threshold or address. The later tests cover tables that are missing
 * or empty and rows that are null, which the threshold walks skip but the index lookup returns as
 * they are.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "meta/rules/settings/progression/ExperienceSettings.h"

using namespace Halvrek::SharedLogic;
using GameSettingsModels::ExperienceSettings;
using GameSettingsModels::PlayerLevel;

namespace {

ExperienceSettings Levels(std::vector<int32_t> thresholds) {
    ExperienceSettings settings;
    // Creates the array even for an empty list, so Levels({}) gives a table that is present but
    // has no rows, unlike an unset one.
    settings._levels.emplace();
    for (size_t i = 0; i < thresholds.size(); ++i) {
        PlayerLevel level;
        // The index is 0-based, while Level() in the cases below counts from 1.
        level.levelIndex = static_cast<int32_t>(i);
        level.MinExperience = thresholds[i];
        settings._levels->emplace_back(level);
    }
    return settings;
}

// Records every draw; answers with the lower bound.
struct RecordingRandom {
    std::vector<std::pair<int32_t, int32_t>> calls;
    int32_t Next(int32_t minValue, int32_t maxValue) {
        calls.emplace_back(minValue, maxValue);
        // A fixed answer makes the result predictable; the recorded pairs show the upper bound,
        // which the result cannot.
        return minValue;
    }
};

}  // namespace

TEST(ExperienceSettingsTest, GetLevelAndGetNextLevelWalkTheThresholds) {
    const ExperienceSettings settings = Levels({0, 100, 300});
    struct Case {
        int32_t exp;
        int32_t level;  // 1-based level number of GetLevel
        int32_t next;   // of GetNextLevel
    };
    // A threshold belongs to the level it opens: 99 is level 1 and 100 is level 2. Below the first
    // threshold, -5 still gets the first row, which is also its next level because 0 is above -5.
    // From 300 on, the last row is its own next level.
    const Case cases[] = {
        {-5, 1, 1}, {0, 1, 2}, {99, 1, 2}, {100, 2, 3}, {299, 2, 3}, {300, 3, 3}, {350, 3, 3}, {10'000, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        ASSERT_NE(settings.GetLevel(c.exp), nullptr);
        EXPECT_EQ(settings.GetLevel(c.exp)->Level(), c.level);
        ASSERT_NE(settings.GetNextLevel(c.exp), nullptr);
        EXPECT_EQ(settings.GetNextLevel(c.exp)->Level(), c.next);
    }
    // The same row object for every experience of one level (level-ups compare rows).
    EXPECT_EQ(settings.GetLevel(100), settings.GetLevel(299));
    // The maximum is the threshold of the last row.
    EXPECT_EQ(settings.MaxExperience(), 300);
}

TEST(ExperienceSettingsTest, RelativeAndBetweenLevels) {
    const ExperienceSettings settings = Levels({0, 100, 300});
    // 150 lies in the level that starts at 100, so 50 is earned within it.
    EXPECT_EQ(settings.GetCurrentExpRelativeLevel(150), 50);
    // Below the first threshold the result is negative, -5 - 0, and is not raised to zero.
    EXPECT_EQ(settings.GetCurrentExpRelativeLevel(-5), -5);
    // The level of 150 runs from 100 to 300, a span of 200.
    EXPECT_EQ(settings.GetTotalExpBetweenLevels(150), 200);
    EXPECT_EQ(settings.GetTotalExpBetweenLevels(0), 100);
    // At the last level the current and next rows are the same, 300 - 300. Code that divides by
    // this span must handle zero.
    EXPECT_EQ(settings.GetTotalExpBetweenLevels(350), 0);
}

TEST(ExperienceSettingsTest, OneLevelTableAlwaysGivesThatLevel) {
    const ExperienceSettings settings = Levels({50});
    for (int32_t exp : {-100, 0, 49, 50, 1'000'000}) {
        // Compares addresses, so the lookup must return the stored row itself. Even -100, far
        // below the threshold of 50, gets it.
        EXPECT_EQ(settings.GetLevel(exp), &*(*settings._levels)[0]);
        EXPECT_EQ(settings.GetNextLevel(exp), &*(*settings._levels)[0]);
    }
}

TEST(ExperienceSettingsTest, TryGetLevelByIndexClampsToTheLastRow) {
    const ExperienceSettings settings = Levels({0, 100, 300});
    EXPECT_EQ(settings.TryGetLevelByIndex(0)->MinExperience, 0);
    EXPECT_EQ(settings.TryGetLevelByIndex(1)->MinExperience, 100);
    EXPECT_EQ(settings.TryGetLevelByIndex(2)->MinExperience, 300);
    // Indexes past the end give the last row, but a negative index gives null, so the clamp works
    // on one side.
    EXPECT_EQ(settings.TryGetLevelByIndex(3)->MinExperience, 300);
    EXPECT_EQ(settings.TryGetLevelByIndex(2'000'000'000)->MinExperience, 300);
    EXPECT_EQ(settings.TryGetLevelByIndex(-1), nullptr);
}

TEST(ExperienceSettingsTest, ExperiencePerCardUpgradeLevel) {
    ExperienceSettings settings;
    settings._experiencePerCardUpgradeLevel = std::vector<int32_t>{5, 10, 20};
    // A negative level earns 0, not the first entry.
    EXPECT_EQ(settings.GetExperiencePerCardUpgradeLevel(-1), 0);
    EXPECT_EQ(settings.GetExperiencePerCardUpgradeLevel(0), 5);
    EXPECT_EQ(settings.GetExperiencePerCardUpgradeLevel(2), 20);
    // Levels past the table keep earning its last value.
    EXPECT_EQ(settings.GetExperiencePerCardUpgradeLevel(3), 20);
    EXPECT_EQ(settings.GetExperiencePerCardUpgradeLevel(100), 20);
}

TEST(ExperienceSettingsTest, RandomExperienceDrawsOnceBetweenTheLevelThresholds) {
    const ExperienceSettings settings = Levels({0, 100, 300});
    RecordingRandom random;
    EXPECT_EQ(settings.GetRandomExperienceByLevelIndex(1, random), 100);
    // The range is 300 to 300, yet a draw is still made. Skipping it would change how many numbers
    // are taken from the generator, which the recorded calls would show.
    EXPECT_EQ(settings.GetRandomExperienceByLevelIndex(2, random), 300);  // last level: a == b
    const std::vector<std::pair<int32_t, int32_t>> expected{{100, 300}, {300, 300}};
    EXPECT_EQ(random.calls, expected);
}

TEST(ExperienceSettingsTest, MissingOrEmptyTablesGiveTheNotFoundValues) {
    ExperienceSettings missing;  // both arrays null
    ExperienceSettings empty = Levels({});
    empty._experiencePerCardUpgradeLevel = std::vector<int32_t>{};
    // An unset array and an empty one must give the same answers.
    for (const ExperienceSettings* settings : {&missing, &empty}) {
        EXPECT_EQ(settings->GetLevel(10), nullptr);
        EXPECT_EQ(settings->GetNextLevel(10), nullptr);
        EXPECT_EQ(settings->TryGetLevelByIndex(0), nullptr);
        EXPECT_EQ(settings->MaxExperience(), 0);
        EXPECT_EQ(settings->GetCurrentExpRelativeLevel(10), 0);
        EXPECT_EQ(settings->GetTotalExpBetweenLevels(10), 0);
        EXPECT_EQ(settings->GetExperiencePerCardUpgradeLevel(1), 0);
        RecordingRandom random;
        EXPECT_EQ(settings->GetRandomExperienceByLevelIndex(0, random), 0);
        // With no row to take bounds from, 0 is returned and the generator is left untouched.
        EXPECT_TRUE(random.calls.empty());
    }
}

TEST(ExperienceSettingsTest, NullRowsArePassedOverByTheWalks) {
    ExperienceSettings settings = Levels({10, 100, 300});
    (*settings._levels)[1] = nullptr;
    // With the row of 100 gone, 150 falls back to the row of 10.
    EXPECT_EQ(settings.GetLevel(150)->MinExperience, 10);
    // The next threshold above 50 is now 300, since the null row is passed over.
    EXPECT_EQ(settings.GetNextLevel(50)->MinExperience, 300);
    // The index lookup does not skip: index 1 gives the null row, not a neighbour.
    EXPECT_EQ(settings.TryGetLevelByIndex(1), nullptr);
    (*settings._levels)[2] = nullptr;
    // With the last two rows null, the maximum comes from the last row that is left.
    EXPECT_EQ(settings.MaxExperience(), 10);
}
