// The leaderboard director: the player's row and the hub's calls.
#include <gtest/gtest.h>

#include "client/ui/lobby/LeaderboardDirector.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client::UI::Testing {
namespace {

// Records the arguments of each call and answers at once with fixed results, so the test can
// inspect what the director sent without waiting.
struct ScriptedBoards final : Leaderboard::ILeaderboardHub {
    Tasks::Task<std::optional<SharedLogic::Messages::LeaderboardEntries::Boards>> LoadLeaderboards(Text region) override {
        // A missing region is recorded as an empty string, so it still leaves an entry in the
        // list.
        regions.push_back(region.value_or(""));
        co_return std::nullopt;
    }
    Tasks::Task<bool> AddLeaderboardEntry(SharedLogic::Messages::LeaderboardEntry entry) override {
        sent.push_back(entry);
        // Reports failure every time; the director must accept that and still send the next
        // result.
        co_return false;
    }
    Tasks::Task<std::optional<SharedLogic::Messages::PlayerProfileData>> LoadRemotePlayerProfile(Text userId) override {
        profiles.push_back(userId.value_or(""));
        co_return SharedLogic::Messages::PlayerProfileData{};
    }
    std::vector<std::string> regions, profiles;
    std::vector<SharedLogic::Messages::LeaderboardEntry> sent;
};
struct Player final : Leaderboard::ILeaderboardPlayer {
    std::optional<std::string> UserId() const override { return "u9"; }
    std::string Name() const override { return name; }
    int32_t IdAvatar() const override { return 7; }
    std::string name = "Ada";
};
struct ModelHolder final : IMetaModelHolder {
    SharedLogic::MetaModels::MetaModel* CurrentMetaModel() override { return &model; }
    // Drops the handler and returns an empty subscription, so no model update ever reaches the
    // director through it and it has to ask for the current model.
    Signals::SignalSubscription SubscribeMetaModelUpdated(std::function<void(SharedLogic::MetaModels::MetaModel&)>) override { return {}; }
    SharedLogic::MetaModels::MetaModel model;
};

TEST(LeaderboardDirector, RowsAreBuiltAtTheMomentOfEachCall) {
    auto hub = std::make_shared<ScriptedBoards>();
    auto player = std::make_shared<Player>();
    ModelHolder holder;
    // The model is filled from the inside out, because each assignment takes the value as it
    // stands at that moment.
    SharedLogic::MetaModels::GameProgression progression;
    SharedLogic::MetaModels::GameProgressionModel::ExperienceModel::ExperienceModel experience;
    experience.points = 340;
    progression.ExperienceModel = experience;
    SharedLogic::MetaModels::GameProgressionModel::TrophyRoadModel road;
    road.Trophies = SharedLogic::MetaModels::ResourceModel::BaseResourceModel(1200);
    progression.TrophyRoadModel = road;
    holder.model.gameProgression = progression;
    Engine::DeviceInfo device;
    device.regionName = "FR";
    Leaderboard::LeaderboardDirector director(hub, holder, player, device);

    const auto entry = director.GetMyEntry();
    EXPECT_EQ(entry.userId, "u9");
    EXPECT_EQ(entry.region, "FR");
    EXPECT_EQ(entry.trophyPoints, 1200);
    // The numeric avatar id 7 travels as text.
    EXPECT_EQ(entry.avatar, "7");
    EXPECT_EQ(entry.nickname, "Ada");
    EXPECT_EQ(entry.experience, 340);

    director.SaveResult();
    // Name and region change between the two saves. The first sent row must keep "Ada" while the
    // second shows "Bo" and "DE", which proves that nothing is cached when the director is
    // constructed.
    player->name = "Bo";
    device.regionName = "DE";
    director.SaveResult();
    ASSERT_EQ(hub->sent.size(), 2u);
    EXPECT_EQ(hub->sent[0].nickname, "Ada");
    EXPECT_EQ(hub->sent[1].nickname, "Bo");
    EXPECT_EQ(hub->sent[1].region, "DE");
    // No region is passed here; the director supplies the device's current one, by now "DE". An
    // empty answer from the hub comes back as an empty result.
    auto boards = director.LoadLeaderboards();
    ASSERT_TRUE(boards.IsCompleted());
    EXPECT_FALSE(boards.GetResult().has_value());
    EXPECT_EQ(hub->regions, std::vector<std::string>{"DE"});
    auto profile = director.LoadPlayerData("u3");
    EXPECT_EQ(hub->profiles, std::vector<std::string>{"u3"});
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
