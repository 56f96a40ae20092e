// The profile's load, changes and upload on a scripted web API; the stored data version.
#include "client/services/PlayerData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "client/services/PlayerDataLoader.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Testing {
namespace {

using Client::Services::PlayerData;
using Client::Services::PlayerDataLoader;
using SharedLogic::Messages::SharedPlayerData;
using SharedLogic::Messages::UserData;

struct UserInfo final : Client::Services::IUserInfo {
    std::string UserId() const override { return "u-17"; }
    void UpdateNickname(const std::string& name) override { nickname = name; }
    std::string nickname;
};
// Both calls return tasks that are already complete, so the tests read results at once without
// running the loop. An empty answer stands for a failed load, and posted keeps each uploaded
// snapshot in order.
struct Backend final : Client::Services::IPlayerDataBackend {
    bool IsAuthenticated() const override { return authenticated; }
    Tasks::Task<std::optional<UserData>> GetPlayerData() override { return Tasks::FromResult(answer); }
    Tasks::Task<std::optional<std::string>> PostPlayerData(SharedPlayerData snapshot) override {
        posted.push_back(snapshot);
        return Tasks::FromResult(std::optional<std::string>("ok"));
    }
    bool authenticated = true;
    std::optional<UserData> answer;
    std::vector<SharedPlayerData> posted;
};

// Member order matters here. The service takes userInfo, hub and backend in its constructor, so
// they come before it; subs comes last and is destroyed first, ahead of the hub and of the vectors
// its callbacks push into.
class PlayerDataTest : public ::testing::Test {
protected:
    PlayerDataTest() {
        hub.DeclareSignal<Client::PlayerDataUpdatedSignal>().OptionalSubscriber();
        hub.DeclareSignal<Client::AnalyticSignal>().OptionalSubscriber();
        subs.push_back(hub.Subscribe<Client::PlayerDataUpdatedSignal>(
            std::function<void(const Client::PlayerDataUpdatedSignal&)>([this](const auto& s) { updates.push_back(s.userData); })));
        subs.push_back(hub.Subscribe<Client::AnalyticSignal>(
            std::function<void(const Client::AnalyticSignal&)>([this](const auto& s) { analytics.push_back(s.Event); })));
    }
    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "Application"};
    UserInfo userInfo;
    Backend backend;
    PlayerData data{userInfo, hub, backend};
    std::vector<UserData> updates;
    std::vector<Client::AnalyticEvents> analytics;
    std::vector<Signals::SignalSubscription> subs;
};

TEST_F(PlayerDataTest, ALoadedProfileIsKeptAndAnnounced) {
    UserData user;
    user.userId = "u-17";
    SharedPlayerData profile;
    profile.Name = "Ada";
    profile.IdAvatar = 4;
    user.playerData = profile;
    backend.answer = user;
    Log::ScopedLogCapture capture;
    auto task = data.RequestPlayerDataUpdate();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), user);
    EXPECT_EQ(data.Name, "Ada");
    EXPECT_EQ(data.IdAvatar, 4);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], user);
    // The second entry is the one that names the user, with the id, the name and the avatar in
    // that order. Only this part is searched for, so the rest of the line may change freely.
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_NE(capture.Entries()[1].text.find("Loaded user: u-17 Ada 4"), std::string::npos);
}

TEST_F(PlayerDataTest, AFailedLoadChangesNothing) {
    data.Name = "Kept";
    // The backend's answer was never set, so the load completes without an error but with an empty
    // result. The name set beforehand survives, and no update is announced.
    auto task = data.RequestPlayerDataUpdate();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(task.GetResult());
    EXPECT_EQ(data.Name, "Kept");
    EXPECT_TRUE(updates.empty());
}

TEST_F(PlayerDataTest, ChangesAreUploadedOnlyWhenSignedIn) {
    backend.authenticated = false;
    // While signed out, a change still reaches the local data, the user info and analytics; the
    // upload alone is left out.
    data.ChangeName("Bo");
    EXPECT_EQ(data.Name, "Bo");
    EXPECT_EQ(userInfo.nickname, "Bo");
    EXPECT_EQ(analytics, (std::vector<Client::AnalyticEvents>{Client::AnalyticEvents::NameChange}));
    EXPECT_TRUE(backend.posted.empty());

    backend.authenticated = true;
    Log::ScopedLogCapture capture;
    data.ChangeIdAvatar(9);
    // One upload, although two changes were made: the rename was not queued while signed out. It
    // still goes out here, because the snapshot holds the whole profile, with "Bo" from before and
    // avatar 9.
    ASSERT_EQ(backend.posted.size(), 1u);
    EXPECT_EQ(backend.posted[0].Name, "Bo");
    EXPECT_EQ(backend.posted[0].IdAvatar, 9);
    EXPECT_EQ(analytics.back(), Client::AnalyticEvents::AvatarChange);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_NE(capture.Entries()[0].text.find("PlayerData upload result: ok"), std::string::npos);
}

TEST(PlayerDataLoaderTest, TheVersionIsWrittenOnlyWhenItDiffers) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("services-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".db");
    // Clears a file left by an earlier run with the same seed, which would otherwise break the
    // first-start check below.
    std::filesystem::remove(path);
    {
        Prefs::PrefsStore store(path);
        PlayerDataLoader loader(store);
        // A store without a version counts as a different version, so Initialize writes the
        // current one.
        EXPECT_FALSE(loader.IsSameVersion());
        loader.Initialize();  // first start
        EXPECT_EQ(store.GetInt("version"), 107);
        // Simulates data stored under another version, 106 against 107. Initialize must replace
        // the number and leave the other keys alone.
        store.SetInt("version", 106);
        store.SetString("other", "kept");
        loader.Initialize();
        EXPECT_EQ(store.GetInt("version"), 107);
        EXPECT_EQ(store.GetString("other"), "kept");
        EXPECT_TRUE(loader.IsSameVersion());
        // Clear drops the other keys too, unlike the version change above, so the version is
        // written again after it.
        loader.Clear();
        EXPECT_FALSE(store.HasKey("other"));
        loader.SetCurrentVersion();  // what a reset of the preferences does
    }
    // The first store was closed at the end of the block. What this one reads comes from the file,
    // which shows that both the version and the clearing were persisted.
    Prefs::PrefsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("version"), 107);
    EXPECT_FALSE(reopened.HasKey("other"));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace Halvrek::Testing
