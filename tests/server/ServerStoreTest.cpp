// The server's store on its own: the orders a player reads back and friendships seen from both sides.
#include <gtest/gtest.h>

#include <filesystem>
#include <atomic>
#include <random>
#include <thread>

#include "server/ServerStore.h"

namespace Halvrek::Server {
namespace {

class ServerStoreTest : public ::testing::Test {
protected:
    ServerStoreTest() {
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("halvrek-store-test-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
        store = std::make_unique<ServerStore>(folder / "server.db");
    }
    ~ServerStoreTest() override {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::vector<std::string> Users(const std::vector<LeaderboardRow>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.userId);
        return out;
    }

    std::filesystem::path folder;
    std::unique_ptr<ServerStore> store;
};

TEST_F(ServerStoreTest, LeaderboardsReadBestFirstWithinTheirRegionAndLimit) {
    // Written in no particular order; equal trophies fall back to the user id.
    const std::vector<LeaderboardRow> rows = {
        {"u-c", "EU", 40, {1}}, {"u-a", "US", 300, {1}}, {"u-e", "EU", 900, {1}},
        {"u-b", "EU", 300, {1}}, {"u-d", "US", 5, {1}},
    };
    for (const auto& r : rows) store->PutLeaderboardEntry(r);

    struct Case {
        std::optional<std::string> region;
        int32_t limit;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {std::nullopt, 10, {"u-e", "u-a", "u-b", "u-c", "u-d"}},
        {std::nullopt, 2, {"u-e", "u-a"}},
        {std::string("EU"), 10, {"u-e", "u-b", "u-c"}},
        {std::string("US"), 10, {"u-a", "u-d"}},
        {std::string("ASIA"), 10, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Users(store->Leaderboard(c.region, c.limit)), c.expected) << c.region.value_or("global") << " " << c.limit;

    // A player's new entry replaces their row, and the order follows.
    store->PutLeaderboardEntry({"u-d", "US", 1000, {1}});
    EXPECT_EQ(Users(store->Leaderboard(std::nullopt, 2)), (std::vector<std::string>{"u-d", "u-e"}));
    EXPECT_EQ(store->LeaderboardRowOf("u-d")->trophyPoints, 1000);
}

TEST_F(ServerStoreTest, AFriendInvitationIsOneRowWhicheverSideAsksAndOnlyItsReceiverAnswers) {
    struct Case {
        const char* name;
        bool secondFromOtherSide;  // the second invitation goes the other way round
    };
    for (const Case c : {Case{"same direction", false}, Case{"reverse direction", true}}) {
        SCOPED_TRACE(c.name);
        const std::string a = std::string("u-a-") + c.name, b = std::string("u-b-") + c.name;
        ASSERT_TRUE(store->AddFriendInvite(a, b));
        EXPECT_FALSE(c.secondFromOtherSide ? store->AddFriendInvite(b, a) : store->AddFriendInvite(a, b));
        ASSERT_EQ(store->FriendRows(a).size(), 1u);
        ASSERT_EQ(store->FriendRows(b).size(), 1u);
        EXPECT_EQ(store->FriendRows(b)[0].fromUserId, a);
        EXPECT_EQ(store->FriendRows(b)[0].state, FriendState::Invited);

        // The inviter cannot accept their own invitation; the invited player can.
        EXPECT_FALSE(store->AnswerFriendInvite(b, a, true));
        EXPECT_EQ(store->FriendRows(a)[0].state, FriendState::Invited);
        EXPECT_TRUE(store->AnswerFriendInvite(a, b, true));
        for (const auto& user : {a, b}) {
            const auto rows = store->FriendRows(user);
            ASSERT_EQ(rows.size(), 1u) << user;
            EXPECT_EQ(rows[0].state, FriendState::Friends) << user;
        }
        // Once friends, neither side can invite again, and an answer finds nothing left to answer.
        EXPECT_FALSE(store->AddFriendInvite(b, a));
        EXPECT_FALSE(store->AnswerFriendInvite(a, b, false));
        EXPECT_EQ(store->FriendRows(a).size(), 1u);
        // Removed from either side, the pair is gone for both.
        EXPECT_TRUE(store->RemoveFriend(b, a));
        EXPECT_TRUE(store->FriendRows(a).empty());
        EXPECT_TRUE(store->FriendRows(b).empty());
    }
}

TEST_F(ServerStoreTest, ARefusedInvitationLeavesNoRowAndMayBeSentAgain) {
    ASSERT_TRUE(store->AddFriendInvite("u-a", "u-b"));
    EXPECT_TRUE(store->AnswerFriendInvite("u-a", "u-b", false));
    EXPECT_TRUE(store->FriendRows("u-a").empty());
    EXPECT_TRUE(store->FriendRows("u-b").empty());
    EXPECT_TRUE(store->AddFriendInvite("u-b", "u-a"));
}

TEST_F(ServerStoreTest, BattleResultsReadNewestFirstForTheirPlayerOnly) {
    for (int i = 0; i < 4; ++i)
        store->AddBattleResult("u-a", "battle-" + std::to_string(i), 1000 + i, {static_cast<uint8_t>(i)}, 10);
    store->AddBattleResult("u-b", "battle-b", 2000, {9}, 10);
    EXPECT_EQ(store->BattleResults("u-a", 3), (std::vector<std::vector<uint8_t>>{{3}, {2}, {1}}));
    EXPECT_EQ(store->BattleResults("u-b", 10), (std::vector<std::vector<uint8_t>>{{9}}));
    // Past the number kept the oldest go, of that player only.
    store->AddBattleResult("u-a", "battle-4", 1004, {4}, 2);
    EXPECT_EQ(store->BattleResults("u-a", 10), (std::vector<std::vector<uint8_t>>{{4}, {3}}));
    EXPECT_EQ(store->BattleResults("u-b", 10), (std::vector<std::vector<uint8_t>>{{9}}));
}

}  // namespace
}  // namespace Halvrek::Server

namespace Halvrek::Server {
namespace {

// A new guest is named after its id, so a friend's list, a leaderboard and a battle's plates have a name
// to show; the guest's second sign-in finds that name, and a chosen name replaces it.
TEST_F(ServerStoreTest, ANewGuestIsNamedAfterItsIdUntilThePlayerPicksAName) {
    bool created = false;
    const AccountRow made = store->FindOrCreateGuest("device-1", "u-7e475bc9cfef9fb0", 10, created);
    EXPECT_TRUE(created);
    EXPECT_EQ(made.name, std::optional<std::string>("Guest 7E47"));
    const AccountRow again = store->FindOrCreateGuest("device-1", "u-other", 20, created);
    EXPECT_FALSE(created);
    EXPECT_EQ(again.name, std::optional<std::string>("Guest 7E47"));
    store->SetPlayerData("u-7e475bc9cfef9fb0", std::string("Mira"), 3);
    EXPECT_EQ(store->FindAccount("u-7e475bc9cfef9fb0")->name, std::optional<std::string>("Mira"));
}

}  // namespace
}  // namespace Halvrek::Server

namespace Halvrek::Server {
namespace {

// Saves from many threads at once share commits: each still gets its own outcome (its new version, or
// none when its expected version is stale), every saved model reads back as its last save, and a stale
// save in a group neither fails the others nor is written.
TEST_F(ServerStoreTest, SavesFromManyThreadsAtOnceEachGetTheirOwnOutcome) {
    constexpr int Players = 12, Saves = 15;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < Players; ++p)
        threads.emplace_back([&, p] {
            const std::string user = "u-" + std::to_string(p);
            for (int k = 0; k < Saves; ++k) {
                const std::vector<uint8_t> bytes{static_cast<uint8_t>(p), static_cast<uint8_t>(k)};
                if (store->SaveModel(user, bytes, k, 2) != std::optional<int64_t>(k + 1)) ++wrong;
                // A second writer that read the same version comes too late, whatever group it lands in.
                if (store->SaveModel(user, {0xff}, k, 1).has_value()) ++wrong;
                if (store->ModelVersion(user) != k + 1) ++wrong;
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
    for (int p = 0; p < Players; ++p) {
        const auto stored = store->LoadModel("u-" + std::to_string(p));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->version, Saves);
        EXPECT_EQ(stored->approvedTransactions, 2 * Saves);
        EXPECT_EQ(stored->bytes, (std::vector<uint8_t>{static_cast<uint8_t>(p), static_cast<uint8_t>(Saves - 1)}));
    }
    EXPECT_EQ(store->ModelVersion("u-none"), 0);
    // What was committed is in the file: a store opened on it afterwards reads the same.
    store.reset();
    ServerStore again(folder / "server.db");
    EXPECT_EQ(again.LoadModel("u-3")->version, Saves);
}

}  // namespace
}  // namespace Halvrek::Server
