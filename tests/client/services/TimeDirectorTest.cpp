// The client clock: based on the latest model's load time, moved by the engine's real time since
// that model arrived; the device clock only before the first model.
#include <gtest/gtest.h>

#include "client/services/TimeDirector.h"
#include "meta/model/MetaModel.h"
#include "tests/client/services/ScriptedMetaModelHolder.h"

namespace Halvrek::Testing {
namespace {

using Wire::DateTime;
using Wire::DateTimeKind;

std::unique_ptr<SharedLogic::MetaModels::MetaModel> ModelLoadedAt(DateTime loadTime) {
    auto model = std::make_unique<SharedLogic::MetaModels::MetaModel>();
    model->loadTime = loadTime;
    return model;
}

class TimeDirectorTest : public ::testing::Test {
protected:
    Client::TimeDirector Make() {
        return Client::TimeDirector(director, [this] { return realtime; }, [this] { return device; });
    }
    ScriptedMetaModelHolder director;
    double realtime = 0;
    DateTime device{2030, 1, 1, 8, 0, 0, DateTimeKind::Utc};
};

TEST_F(TimeDirectorTest, ModelLoadRebasesTheClockAndTheDayFollowsIt) {
    auto clock = Make();
    realtime = 100;
    director.Install(ModelLoadedAt(DateTime(2024, 3, 1, 23, 59, 50, DateTimeKind::Utc)));
    EXPECT_EQ(clock.GetNow(), DateTime(2024, 3, 1, 23, 59, 50, DateTimeKind::Utc));
    EXPECT_EQ(clock.Today(), DateTime(2024, 3, 1, DateTimeKind::Utc));
    realtime = 200;
    EXPECT_EQ(clock.GetNow(), DateTime(2024, 3, 2, 0, 1, 30, DateTimeKind::Utc));
    EXPECT_EQ(clock.Today(), DateTime(2024, 3, 2, DateTimeKind::Utc));

    // A later model with an earlier load time moves the clock back.
    realtime = 230;
    director.Install(ModelLoadedAt(DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc)));
    realtime = 240;
    EXPECT_EQ(clock.GetNow(), DateTime(2024, 3, 1, 12, 0, 10, DateTimeKind::Utc));
}

TEST_F(TimeDirectorTest, WithoutModelTheDeviceTimeAtConstructionRunsOn) {
    realtime = 5;
    auto clock = Make();
    device = DateTime(2031, 6, 6, DateTimeKind::Utc);  // read once, at construction
    realtime = 65;
    EXPECT_EQ(clock.GetNow(), DateTime(2030, 1, 1, 8, 1, 0, DateTimeKind::Utc));
}

TEST_F(TimeDirectorTest, ModelHeldAtConstructionIsTheBase) {
    director.Hold(ModelLoadedAt(DateTime(2024, 5, 5, 10, 0, 0, DateTimeKind::Utc)));
    realtime = 40;
    auto clock = Make();
    realtime = 41.2345;  // rounded to the millisecond
    EXPECT_EQ(clock.GetNow(), DateTime(2024, 5, 5, 10, 0, 1, 235, DateTimeKind::Utc));
}

}  // namespace
}  // namespace Halvrek::Testing
