/*
 * Checks how MigrationsDirector picks and runs data migrations between the last recorded client
 * version and the running one, and how ClientDataMigrationStep reacts to failures. The fakes bound
 * in the container write calls into one shared journal, so a test can compare their order across
 * services. Time comes from manual clocks moved by Step, and the recorded version lives in a
 * preferences store in a temporary folder. Most tests record a version, finish a run and then look
 * at the journal and the record. UserInfoFix is tested apart, on stored JSON values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include <nlohmann/json.hpp>

#include "client/shell/settings/MigrationsDirector.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "platform/log/EngineLog.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/tasks/Clocks.h"

namespace Halvrek::Client {
namespace {

using Journal = std::vector<std::string>;

struct FakeAuth final : IAuthDirector {
    Journal* journal;
    bool fail = false;
    explicit FakeAuth(Journal* j) : journal(j) {}
    std::string GetGuestId() override { return "guest-7"; }
    Tasks::Task<void> LoginProcess() override {
        journal->push_back("LoginProcess");
        co_return;
    }
    Tasks::Task<bool> TryLoginWithLastAuthService() override {
        journal->push_back("TryLoginWithLastAuthService");
        // Thrown inside a coroutine, so it reaches the promise of the returned task instead of
        // leaving the call directly.
        if (fail) throw std::runtime_error("sign-in refused");
        co_return false; // not looked at
    }
    Tasks::Task<void> GetGuestAuthenticationAccessToken() override {
        journal->push_back("GetGuestAuthenticationAccessToken");
        co_return;
    }
};
// Writes path and headers into one line, so a changed header name, value or order shows up in the
// journal check.
struct FakeWeb final : IWebRequestLayer {
    Journal* journal;
    explicit FakeWeb(Journal* j) : journal(j) {}
    Tasks::Task<void> Get(std::string path, Headers headers) override {
        std::string line = "GET " + path;
        for (const auto& [k, v] : headers) line += " " + k + "=" + v;
        journal->push_back(line);
        co_return;
    }
};
struct FakePlayerData final : IPlayerData {
    Journal* journal;
    explicit FakePlayerData(Journal* j) : journal(j) {}
    void UploadPlayerDataSnapshot() override { journal->push_back("UploadPlayerDataSnapshot"); }
    std::string GetUserId() override { return "user-7"; }
    Tasks::Task<void> RequestPlayerDataUpdate() override { co_return; }
};
struct FakeReward final : IRewardForDataWipeController {
    Journal* journal;
    explicit FakeReward(Journal* j) : journal(j) {}
    void SetNeedIssueReward() override { journal->push_back("SetNeedIssueReward"); }
    void SetTrophies(int32_t t) override { journal->push_back("SetTrophies " + std::to_string(t)); }
};
struct FakeUserInfo final : IUserInfoDirector {
    std::string old;
    std::string OldVersion() const override { return old; }
};
struct FakeFlow final : IMigrationSceneFlow {
    int reloads = 0;
    std::vector<std::string> errors;
    void LoadStartScene() override { ++reloads; }
    void ShowMigrationError(const std::string& message) override { errors.push_back(message); }
};

// The order of the members matters: the loop refers to both clocks, the container to the loop, and
// auth takes the address of the journal.
class MigrationsTest : public ::testing::Test {
protected:
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    std::filesystem::path dir;
    std::unique_ptr<Prefs::PrefsStore> store;
    DI::DiContainer container{loop, "StartScene"};
    Journal journal;
    std::shared_ptr<FakeAuth> auth = std::make_shared<FakeAuth>(&journal);
    Log::ScopedLogCapture log;

    void SetUp() override {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("halvrek-migrations-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        store = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
        PlayerPrefsHelper::SetStore(store.get());
        container.BindInstance<IAuthDirector>(std::shared_ptr<IAuthDirector>(auth));
        container.BindInstance<IWebRequestLayer>(std::shared_ptr<IWebRequestLayer>(std::make_shared<FakeWeb>(&journal)));
        container.BindInstance<IPlayerData>(std::shared_ptr<IPlayerData>(std::make_shared<FakePlayerData>(&journal)));
        container.BindInstance<IRewardForDataWipeController>(
            std::shared_ptr<IRewardForDataWipeController>(std::make_shared<FakeReward>(&journal)));
    }
    void TearDown() override {
        // The helper must let go of the store before reset destroys it, and the store goes before
        // its folder is deleted.
        PlayerPrefsHelper::SetStore(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
    }
    void Record(const char* version) { store->SetString(MigrationsDirector::LastVersionPrefsKey, version); }
    std::string Recorded() const { return store->GetString(MigrationsDirector::LastVersionPrefsKey, "<none>"); }
    void Step(double seconds) {
        // The clock moves first, so that the frame already sees the new time.
        realtime.AdvanceSeconds(seconds);
        loop.RunFrame(seconds);
    }
    // Gives up after 30 steps, 3 s in total, which is more than the director's 2 s wait. It
    // reports nothing itself, so callers check the task.
    template <class T>
    void Finish(Tasks::Task<T>& task) {
        for (int i = 0; i < 30 && !task.IsCompleted(); ++i) Step(0.1);
    }
};

TEST_F(MigrationsTest, SelectionFollowsTheVersionRanges) {
    struct Case {
        const char* recorded;
        const char* running;
        std::vector<std::string> expected;
    };
    // Recorded and running version both have to fit. With 0.7.0 recorded, 0.8.24 still selects the
    // first migration and 0.8.25 does not; running 0.10.0, a recorded 0.9.3 selects the second and
    // 0.9.2 does not.
    const std::vector<Case> cases{
        {"0.7.3", "0.8.10", {"FirstMigration"}},
        {"0.10.5", "0.11.2", {"ThirdMigration", "FifthMigration"}},
        {"0.11.3", "0.12.100", {"FourthMigration", "FifthMigration"}},
        {"0.12.0", "0.11.0", {"ThirdMigration", "FourthMigration", "FifthMigration"}}, // a downgrade
        {"0.9.3", "0.10.0", {"SecondMigration"}}, // both bounds are inclusive
        {"0.9.2", "0.10.0", {}},
        {"0.12.5", "0.14.0", {}},
        {"0.7.0", "0.8.24", {"FirstMigration"}},
        {"0.7.0", "0.8.25", {}},
        {"0.10.0", "0.13.0", {"FifthMigration"}},
    };
    MigrationsDirector director(container, "0.1.0");
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const auto& m : director.SelectMigrations(VersionFormatter(c.recorded), VersionFormatter(c.running)))
            names.emplace_back(m->Name());
        EXPECT_EQ(names, c.expected) << c.recorded << " -> " << c.running;
    }
    // 0.10.0 is above 0.9.3: the numbers compare as numbers, not as text.
    EXPECT_TRUE(VersionsRange("0.9.3", "0.9.3").IsGreaterThanStart(VersionFormatter("0.10.0")));
    EXPECT_FALSE(VersionsRange("0.9.3", "0.9.3").IsLowerThanEnd(VersionFormatter("0.10.0")));
}

TEST_F(MigrationsTest, EqualVersionsRunNothingAtOnce) {
    // The second pair differs in the fourth number, which the comparison leaves out, so it counts
    // as equal.
    for (auto [recorded, running] : {std::pair{"0.12.5", "0.12.5"}, {"0.12.5.1", "0.12.5.2"}}) {
        Record(recorded);
        MigrationsDirector director(container, running);
        EXPECT_FALSE(director.migrationsAllowed());
        auto run = director.Run();
        EXPECT_TRUE(run.IsCompletedSuccessfully()); // no 2-second wait
        EXPECT_EQ(Recorded(), recorded);
    }
    EXPECT_TRUE(journal.empty());
}

TEST_F(MigrationsTest, TheFirstMigrationRefreshesTheTokenSignsInAndRecordsTheVersion) {
    Record("0.7.3");
    MigrationsDirector director(container, "0.8.10");
    auto run = director.Run();
    Step(1.9);
    EXPECT_FALSE(run.IsCompleted()); // waits 2 s of real time first
    EXPECT_TRUE(journal.empty());
    Finish(run);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The token request carries the guest id from FakeAuth. The sign-in returns false, and the
    // calls after it still follow.
    EXPECT_EQ(journal, (Journal{"GET RefreshClientToken/ accessToken=guest-7 authServiceType=Guest", "TryLoginWithLastAuthService",
                                "GetGuestAuthenticationAccessToken", "UploadPlayerDataSnapshot"}));
    EXPECT_EQ(Recorded(), "0.8.10");
    EXPECT_TRUE(store->HasUnsavedChanges()); // left for the store's next flush
}

TEST_F(MigrationsTest, TheFourthMigrationPassesTheOldTrophiesToTheCompensation) {
    // A missing key has to be passed on as 0, so the first round expects SetTrophies 0 and the
    // second SetTrophies 480.
    for (std::optional<int32_t> points : {std::optional<int32_t>{}, std::optional<int32_t>{480}}) {
        journal.clear();
        store->DeleteKey(FourthMigration::TrophyRoadPointsKey);
        if (points) store->SetInt(FourthMigration::TrophyRoadPointsKey, *points);
        // Run directly and not through the director, so there is no wait and the task is complete
        // without a step.
        FourthMigration migration;
        auto run = migration.Run(container);
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(journal, (Journal{"TryLoginWithLastAuthService", "GetGuestAuthenticationAccessToken", "SetNeedIssueReward",
                                    "SetTrophies " + std::to_string(points.value_or(0))}));
    }
}

TEST_F(MigrationsTest, NoMatchingMigrationStillWaitsAndRecords) {
    Record("0.12.5");
    MigrationsDirector director(container, "0.14.0");
    auto run = director.Run();
    EXPECT_FALSE(run.IsCompleted());
    Finish(run);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Recorded(), "0.14.0");
}

TEST_F(MigrationsTest, WithoutARecordedVersionTheUserInfoVersionCounts) {
    {
        MigrationsDirector director(container, "0.8.10"); // no key, no user info: the running version
        EXPECT_FALSE(director.migrationsAllowed());
    }
    auto userInfo = std::make_shared<FakeUserInfo>();
    userInfo->old = "0.7.3";
    container.BindInstance<IUserInfoDirector>(std::shared_ptr<IUserInfoDirector>(userInfo));
    MigrationsDirector director(container, "0.8.10");
    EXPECT_TRUE(director.migrationsAllowed());
    EXPECT_EQ(director.lastVersion().ToString(), "0.7.3");
}

TEST_F(MigrationsTest, AFailingMigrationFailsTheRunAndKeepsTheRecordedVersion) {
    Record("0.11.3");
    auth->fail = true;
    // This pair selects the fourth and fifth migrations. The fourth fails at its sign-in, so
    // neither its later calls nor the fifth reach the journal.
    MigrationsDirector director(container, "0.12.100");
    auto run = director.Run();
    Finish(run);
    ASSERT_TRUE(run.IsFaulted());
    // Since the old version stays recorded, a later director finds the same pair and tries again.
    EXPECT_EQ(Recorded(), "0.11.3");
    EXPECT_EQ(log.Count(Log::LogLevel::Error), 1u);
    EXPECT_EQ(journal, (Journal{"TryLoginWithLastAuthService"})); // nothing after the failure
}

// The start scene's step: a stored version that never parses must not reload the start scene forever.
TEST_F(MigrationsTest, AVersionThatNeverParsesReloadsOnceThenShowsTheErrorAndGoesOn) {
    Record("0.x.1");
    FakeFlow flow;
    // One step serves all three rounds, as the count of failures is kept in it.
    ClientDataMigrationStep step(flow, "0.12.0");
    struct Expect {
        bool goesOn;
        int reloads;
        size_t errors;
    };
    // The first failure asks for a reload and holds the start back; the second and third add an
    // error and go on, with the reloads left at 1.
    for (const Expect& e : {Expect{false, 1, 0}, Expect{true, 1, 1}, Expect{true, 1, 2}}) {
        auto proceed = step.ProceedMigration(container);
        Finish(proceed);
        ASSERT_TRUE(proceed.IsCompletedSuccessfully());
        EXPECT_EQ(proceed.GetResult(), e.goesOn);
        EXPECT_EQ(flow.reloads, e.reloads);
        EXPECT_EQ(flow.errors.size(), e.errors);
    }
    EXPECT_NE(flow.errors[0].find("0.x.1"), std::string::npos);
    EXPECT_EQ(Recorded(), "0.x.1"); // the data stay as they are
}

TEST_F(MigrationsTest, AMigrationThatKeepsFailingIsGivenUpAfterTheSecondFailureAndASuccessResetsTheCount) {
    Record("0.11.3");
    auth->fail = true;
    FakeFlow flow;
    ClientDataMigrationStep step(flow, "0.12.100");
    auto first = step.ProceedMigration(container);
    Finish(first);
    EXPECT_FALSE(first.GetResult());
    auto second = step.ProceedMigration(container);
    Finish(second);
    EXPECT_TRUE(second.GetResult());
    EXPECT_EQ(flow.reloads, 1);
    ASSERT_EQ(flow.errors.size(), 1u);
    EXPECT_NE(flow.errors[0].find("sign-in refused"), std::string::npos);

    // Giving up does not block later attempts: the third try runs the migrations again and clears
    // the count.
    auth->fail = false;
    auto fixed = step.ProceedMigration(container);
    Finish(fixed);
    EXPECT_TRUE(fixed.GetResult());
    EXPECT_EQ(step.ConsecutiveFailures(), 0);
    EXPECT_EQ(Recorded(), "0.12.100");

    // The success recorded the running version, so the old one is put back; otherwise the versions
    // would be equal and nothing would run.
    Record("0.11.3");
    auth->fail = true;
    auto again = step.ProceedMigration(container);
    Finish(again);
    EXPECT_FALSE(again.GetResult()); // one failure after a success reloads again
    EXPECT_EQ(flow.reloads, 2);
}

TEST(UserInfoFix, ReadsTheOldAndTheNewStoredForms) {
    using nlohmann::json;
    using List = std::optional<std::vector<std::string>>;
    struct Case {
        json value;
        List expected;
    };
    // Pieces count up to their closing semicolon, so p1 without one gives an empty list and the b
    // in a;;b is dropped, while the empty piece between two semicolons is kept. The empty vector
    // is spelled out because a bare List{} would mean no list.
    const std::vector<Case> cases{
        {"p1;p2;", List{{"p1", "p2"}}},
        {"p1", List{std::vector<std::string>{}}},
        {"a;b;c;", List{{"a", "b", "c"}}},
        {"a;;b", List{{"a", ""}}},
        {json::array({"x", "y"}), List{{"x", "y"}}},
        {nullptr, std::nullopt}, // no list, not false
    };
    for (const Case& c : cases) EXPECT_EQ(UserInfoFix::ReadPurchasedProducts(c.value), c.expected) << c.value.dump();
    // A number is refused with an exception instead of being read as no list.
    EXPECT_THROW((void)UserInfoFix::ReadPurchasedProducts(json(5)), json::type_error);

    // Null means false here, whereas a null product list stays unset.
    EXPECT_EQ(UserInfoFix::ReadWinFirstBattle(nullptr), std::optional<bool>(false));
    EXPECT_EQ(UserInfoFix::ReadWinFirstBattle(true), std::optional<bool>(true));
    EXPECT_THROW((void)UserInfoFix::ReadWinFirstBattle(json("yes")), json::type_error);
}

} // namespace
} // namespace Halvrek::Client
