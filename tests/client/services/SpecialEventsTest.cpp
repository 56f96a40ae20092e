// Special-event windows at the client clock, and the user-action marks.
#include <gtest/gtest.h>

#include "client/services/SpecialEventsManager.h"
#include "client/services/UserActionsCollector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/ScriptedMetaModelHolder.h"

namespace Halvrek::Testing {
namespace {

using Wire::DateTime;
using Wire::DateTimeKind;

// All events first start on 1 January 2024. One repetition is the wait followed by the run, so a
// wait of 2 days and a duration of 1 repeat every 3 days, active on the third.
SharedLogic::SpecialEvents::RepeatableSpecialEventSettings Event(std::string code, int32_t awaitDays,
                                                                 int32_t durationDays) {
    SharedLogic::SpecialEvents::RepeatableSpecialEventSettings e;
    e.Code = std::move(code);
    SharedLogic::Common::DateSettings start;
    start.Year = 2024;
    start.Month = 1;
    start.Day = 1;
    e.FirstStartDate = start;
    SharedLogic::Common::TimeSpanSettings wait, run;
    wait.Day = awaitDays;
    run.Day = durationDays;
    e.AwaitTime = wait;
    e.Duration = run;
    return e;
}

SharedLogic::GameSettingsModels::GameSettings WithEvents(
    std::vector<SharedLogic::SpecialEvents::RepeatableSpecialEventSettings> events) {
    SharedLogic::GameSettingsModels::GameSettings settings;
    SharedLogic::SpecialEvents::SpecialEventsSettings special;
    // The list has to be created before events can be appended to it.
    special.Repeatable.emplace();
    for (auto& e : events) special.Repeatable->emplace_back(std::move(e));
    settings.SpecialEvents = special;
    return settings;
}

// Events read the clock, and the clock reads the model holder, so the members are declared in that
// order. A test moves time only by installing a model.
class SpecialEventsTest : public ::testing::Test {
protected:
    // Sets the client clock to t. The engine time below stays at 0, so nothing is added to the
    // load time and the clock stands still at t until the next call.
    void At(DateTime t) {
        auto model = std::make_unique<SharedLogic::MetaModels::MetaModel>();
        model->loadTime = t;
        director.Install(std::move(model));
    }
    ScriptedMetaModelHolder director;
    Client::TimeDirector clock{director, [] { return 0.0; }, [] { return DateTime(2020, 1, 1, DateTimeKind::Utc); }};
    Client::SpecialEventsManager events{clock};
};

TEST_F(SpecialEventsTest, TheWindowIsTheLastPartOfEachRepetition) {
    events.OnGameSettingsUpdated(WithEvents({Event("feast", 2, 1)}));
    // The pointer is fetched once and asked again after each change of time, so its answers must
    // follow the clock.
    const auto* feast = events.TryGetSpecialEventInfo("feast");
    ASSERT_NE(feast, nullptr);

    // 1 January plus the 2-day wait gives the start on the 3rd, one day of running gives the end
    // on the 4th, and 3 days after the start the next window opens on the 6th.
    At(DateTime(2024, 1, 3, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(feast->IsActive());
    EXPECT_EQ(feast->GetStartDate(), DateTime(2024, 1, 3, DateTimeKind::Utc));
    EXPECT_EQ(feast->GetEndDate(), DateTime(2024, 1, 4, DateTimeKind::Utc));
    EXPECT_EQ(feast->GetNextStartDate(), DateTime(2024, 1, 6, DateTimeKind::Utc));
    EXPECT_EQ(feast->GetCurrentRepetitionId(), 0);

    // Once the window has closed, the start date already means the coming one. 3.25 days since the
    // first start fall into the second 3-day repetition, whose id is 1.
    At(DateTime(2024, 1, 4, 6, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(feast->IsActive());
    EXPECT_EQ(feast->GetStartDate(), DateTime(2024, 1, 6, DateTimeKind::Utc));
    EXPECT_EQ(feast->GetCurrentRepetitionId(), 1);

    At(DateTime(2023, 12, 31, DateTimeKind::Utc));
    EXPECT_FALSE(feast->IsActive()) << "before the first start";
}

TEST_F(SpecialEventsTest, AProxyKeepsItsFirstSettingsAndNewCodesAreAppended) {
    events.OnGameSettingsUpdated(WithEvents({Event("feast", 2, 1)}));
    const auto* feast = events.TryGetSpecialEventInfo("feast");
    // Were the new settings taken over, no wait and 5 days of running would put the end on 6
    // January instead of the 4th.
    events.OnGameSettingsUpdated(WithEvents({Event("feast", 0, 5), Event("raid", 1, 1)}));
    // The same pointer comes back, so a caller that kept it from the first update still holds the
    // current object.
    EXPECT_EQ(events.TryGetSpecialEventInfo("feast"), feast);
    At(DateTime(2024, 1, 3, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(feast->GetEndDate(), DateTime(2024, 1, 4, DateTimeKind::Utc)) << "old settings kept";
    EXPECT_NE(events.TryGetSpecialEventInfo("raid"), nullptr);
    // Codes are compared with regard to case.
    EXPECT_EQ(events.TryGetSpecialEventInfo("Feast"), nullptr);
}

TEST(UserActionsCollectorTest, ANewLocationIsPlayedOnceButStaysToBeShown) {
    Tasks::FrameLoop loop;
    Signals::SignalHub hub(loop, "app");
    // The signals are declared before Initialize, from where on the collector reacts to them.
    hub.DeclareSignal<Client::OnAddCardCopiesSignal>().OptionalSubscriber();
    hub.DeclareSignal<Client::QuestsUnlockedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Client::LocationUnlockedSignal>().OptionalSubscriber();
    Client::UserActionsCollector actions(hub);
    actions.Initialize();

    hub.Fire(Client::LocationUnlockedSignal{"desert"});
    std::string code;
    // A reset for another location changes nothing; only the code of the new location clears the
    // mark.
    actions.TryResetNeedPlayOnNewLocation("forest");
    EXPECT_TRUE(actions.TryGetNeedPlayOnNewLocation(code));
    actions.TryResetNeedPlayOnNewLocation("desert");
    EXPECT_FALSE(actions.TryGetNeedPlayOnNewLocation(code));
    // Playing and displaying are separate marks: the reset above cleared the first, the second
    // still reports "desert".
    EXPECT_TRUE(actions.TryGetNeedDisplayNewLocation(code));
    EXPECT_EQ(code, "desert");

    hub.Fire(Client::QuestsUnlockedSignal{});
    EXPECT_TRUE(actions.QuestsUnlocked());
    actions.ResetQuestsUnlocked();
    EXPECT_FALSE(actions.QuestsUnlocked());

    hub.Fire(Client::OnAddCardCopiesSignal{"archer"});
    EXPECT_TRUE(actions.IsRecentlyReceivedCardCopies("archer"));
    // The quest mark was reset above, so it stays false here only if the collector no longer hears
    // the signal after Dispose.
    actions.Dispose();
    hub.Fire(Client::QuestsUnlockedSignal{});
    EXPECT_FALSE(actions.QuestsUnlocked());
}

}  // namespace
}  // namespace Halvrek::Testing
