// The quest calendar, and a model without presets or counts, through the production table, each
// replayed the way the server approves it (same hash). The first quests are in
// QuestInitCommandsTest.cpp, the later planning commands in QuestUpdateCommandsTest.cpp.
#include <gtest/gtest.h>

#include <functional>

#include "tests/meta/rules/commands/quests/QuestCommandKit.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestCommandTesting;

// The count is about half the days left: 26.5 days give 13 slots and 27.5 give 14. It does not
// drop below 1, even when the end lies three days before the start.
TEST(QuestCalendarTest, SlotsEveryTwoDaysRoundedHalfToEven) {
    const DateTime f = Utc(2024, 3, 1, 6);
    EXPECT_EQ(QC::QuestCalendar::SlotCount(f, f.AddDays(28)), 14);
    EXPECT_EQ(QC::QuestCalendar::SlotCount(f, f.AddDays(26.5)), 13);
    EXPECT_EQ(QC::QuestCalendar::SlotCount(f, f.AddDays(27.5)), 14);
    EXPECT_EQ(QC::QuestCalendar::SlotCount(f, f.AddDays(-3)), 1);  // ended season
    EXPECT_EQ(QC::QuestCalendar::SlotCount(f, f.AddDays(1.5)), 1);
    EXPECT_EQ(QC::QuestCalendar::SlotCount(f, f.AddDays(2.5)), 1);
    EXPECT_EQ(QC::QuestCalendar::SlotCount(f, f.AddDays(3.5)), 2);
}

TEST(QuestPlanningCommandsTest, WithoutPresetsOrCountsTheModelStaysAsItWas) {
    using Settings = GameSettingsModels::GameSettings;
    // Each entry removes one part and leaves the rest in place, so every missing piece is tested
    // alone.
    const std::vector<std::pair<const char*, std::function<void(Settings&)>>> gaps{
        {"no preset quests", [](Settings& s) { s.QuestsSettings->PresetQuests.Reset(); }},
        {"no first daily quests", [](Settings& s) { s.QuestsSettings->PresetQuests->FirstDailyQuests.reset(); }},
        {"no counts", [](Settings& s) { s.QuestsSettings->QuestsCountSettings.Reset(); }},
        {"no daily count", [](Settings& s) { s.QuestsSettings->QuestsCountSettings->dailyQuestsCount.Reset(); }},
        {"no special war-pass slots",
         [](Settings& s) { s.QuestsSettings->QuestsCountSettings->specialQuestsCount->warpassQuestsPoolTypes.reset(); }},
        {"no season count", [](Settings& s) { s.QuestsSettings->QuestsCountSettings->seasonQuestsCount.Reset(); }},
    };
    for (const auto& [gap, apply] : gaps) {
        SCOPED_TRACE(gap);
        QuestPlayer p;
        // The gap must be in the settings before the first command runs; a fresh player per gap
        // keeps the cases apart.
        apply(p.settings);
        const std::string before = p.Hash();
        // The later commands run on the model that init left unfilled, so they must cope with an
        // empty planner too. A throw is reported under the gap's name and the remaining gaps still
        // run.
        EXPECT_NO_THROW(p.Run<QC::InitQuestsCommand>(Utc(2024, 3, 1, 10)));
        EXPECT_NO_THROW(p.Run<QC::UpdateActiveQuestsCommand>(Utc(2024, 3, 4, 8)));
        EXPECT_NO_THROW(p.Run<QC::GenerateDailyQuestsCommand>(Utc(2024, 3, 5), false));
        EXPECT_EQ(p.Hash(), before);
        // The pools stay empty even when only a count or preset is missing, so init leaves no
        // half-built planner behind.
        EXPECT_TRUE(p.Planner().questPoolContainer->questPools->empty());
    }
}
