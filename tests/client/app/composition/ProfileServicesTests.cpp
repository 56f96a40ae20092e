// The application scope's profile over the HTTP API on 127.0.0.1, and the leaderboard and trophy road
// over the hub on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <typeindex>

#include "client/connection/MetaModelDirector.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/ProfileAdapters.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/CompositionRig.h"
#include "tests/support/LoopbackHttpServer.h"
#include "wire/messages/account/SharedPlayerData.h"
#include "wire/messages/account/UserData.h"

namespace Halvrek::Client {
namespace {

using Halvrek::Testing::RecordedRequest;
using Halvrek::Testing::TestAnswer;
using SharedLogic::Messages::SharedPlayerData;

// The wire bytes are copied into a std::string because the loopback server's answers and recorded
// bodies are strings. The same packing builds the server's answer and the expected request body,
// so a comparison covers the whole message byte for byte.
template <class T>
std::string Pack(const T& value) {
    const auto bytes = Wire::MessagePackSerializer::Serialize(value);
    return std::string(bytes.begin(), bytes.end());
}

struct ProfileServicesTest : Testing::SignedInApplicationTest {
    // The path must match in full, trailing slash included. The result is empty until such a
    // request has been recorded, so a test can poll it while frames run.
    std::vector<RecordedRequest> RequestsTo(const std::string& path) {
        std::vector<RecordedRequest> out;
        for (const auto& r : server.Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
};

// Gives the class behind an interface pointer: typeid of the dereferenced object looks at the real
// object when T is polymorphic. A null pointer gives void, which matches no expected class, so a
// failed resolve shows up as a mismatch instead of a null dereference.
template <class T>
std::type_index DynamicType(const std::shared_ptr<T>& object) {
    return object ? std::type_index(typeid(*object)) : std::type_index(typeid(void));
}

TEST_F(ProfileServicesTest, TheProfileAndLeaderboardResolveToTheirRealClassesOnce) {
    auto& app = App();
    // The dynamic type is stored beside each resolver because the resolver returns
    // shared_ptr<void>, which no longer knows the class.
    const std::vector<std::tuple<const char*, std::function<std::shared_ptr<void>()>, std::type_index, std::type_index>> table{
        {"IUserInfo", [&] { return app.Resolve<Services::IUserInfo>(); }, DynamicType(app.Resolve<Services::IUserInfo>()),
         typeid(ProfileUserInfo)},
        {"IPlayerDataBackend", [&] { return app.Resolve<Services::IPlayerDataBackend>(); },
         DynamicType(app.Resolve<Services::IPlayerDataBackend>()), typeid(ProfileBackend)},
        {"IPlayerData", [&] { return app.Resolve<IPlayerData>(); }, DynamicType(app.Resolve<IPlayerData>()), typeid(StartScenePlayerData)},
        {"PlayerData", [&] { return app.Resolve<Services::PlayerData>(); }, DynamicType(app.Resolve<Services::PlayerData>()),
         typeid(Services::PlayerData)},
        {"LeaderboardDirector", [&] { return app.Resolve<Leaderboard::LeaderboardDirector>(); },
         DynamicType(app.Resolve<Leaderboard::LeaderboardDirector>()), typeid(Leaderboard::LeaderboardDirector)},
        {"TrophyRoadSystem", [&] { return app.Resolve<Services::TrophyRoadSystem>(); },
         DynamicType(app.Resolve<Services::TrophyRoadSystem>()), typeid(Services::TrophyRoadSystem)},
    };
    for (const auto& [name, resolve, dynamic, expected] : table) {
        EXPECT_EQ(dynamic, expected) << name;
        // Two resolves must give the same address, so a service built anew on each call fails
        // here. Two nulls would compare equal, but the type check above already rejects null.
        EXPECT_EQ(resolve(), resolve()) << name;
    }
}

// The start scene's profile request goes to the HTTP API and the answer becomes the profile; a new
// name goes back to the API and to the user info.
TEST_F(ProfileServicesTest, TheProfileComesFromTheHttpApiAndANewNameGoesBack) {
    SharedLogic::Messages::UserData answer;
    answer.playerData = SharedPlayerData{std::string("Ayla"), 3};
    // Other paths get an empty 200, so the later post of the new name is answered with success
    // too.
    server.SetHandler([&](const RecordedRequest& r) {
        if (r.path == "/api/playerData/getPlayerData/") return TestAnswer{200, Pack(answer)};
        return TestAnswer{200, ""};
    });
    int updates = 0;
    // Subscribed before the request starts, so the count covers every update signal the answer
    // causes.
    auto subscription = App().Hub()->Subscribe<PlayerDataUpdatedSignal>([&] { ++updates; });
    auto request = App().Resolve<IPlayerData>()->RequestPlayerDataUpdate();
    ASSERT_TRUE(FramesUntil([&] { return request.IsCompleted(); }));
    auto profile = App().Resolve<Services::PlayerData>();
    EXPECT_EQ(profile->Name, "Ayla");
    EXPECT_EQ(profile->IdAvatar, 3);
    EXPECT_EQ(updates, 1);

    // The user info is checked with no frame in between, so the change must reach it before the
    // call returns. The post to the API may take further frames.
    profile->ChangeName("Bren");
    EXPECT_EQ(App().Resolve<Integrations::Analytics::UserInfoDirector>()->Info().Nickname, "Bren");
    ASSERT_TRUE(FramesUntil([&] { return !RequestsTo("/api/playerData/PostPlayerData/").empty(); }));
    const auto posts = RequestsTo("/api/playerData/PostPlayerData/");
    ASSERT_EQ(posts.size(), 1u);
    // The post carries the whole profile: the new name together with avatar 3, kept from the
    // server's answer.
    EXPECT_EQ(posts[0].body, Pack(SharedPlayerData{std::string("Bren"), 3}));
}

// A battle's trophies go to the model through the trophy road's meta signal and the player's row goes
// to the hub's leaderboard with the profile's name.
TEST_F(ProfileServicesTest, ABattlesTrophiesReachTheModelAndTheLeaderboardRowTheHub) {
    // The model has to be in place before the trophies are read and changed. A completed load can
    // still have failed, hence the separate check of its result.
    auto load = App().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }));
    ASSERT_TRUE(load.GetResult());
    // The name is set directly because ChangeName would also post to the HTTP API. It must be set
    // before the battle, since the leaderboard row carries it.
    App().Resolve<Services::PlayerData>()->Name = "Ayla";
    auto road = App().Resolve<Services::TrophyRoadSystem>();
    const int32_t before = road->Trophies();
    // Passing the player's own trophies as the last argument makes the battle even, so the gain
    // does not depend on the starting count: from 100 the result would be 115.
    road->IssueRewardForBattle(Services::LocalPlayerBattleResult::Win, Services::TrophyRoadSystem::BattleMode::FlagCapture,
                               GameType::Multiplayer, before);
    // An even battle won: half the rating factor of 30.
    EXPECT_EQ(road->Trophies(), before + 15);
    // Returns a copy of the first matching call, or an empty optional while none has arrived. Both
    // returns must have the same type for the lambda's return type to be deduced.
    auto entryCall = [&] {
        for (const auto& call : hub.Calls())
            if (call.methodId == SharedLogic::Hub::HubMethods::AddLeaderboardEntry) return std::optional(call);
        return std::optional<SharedLogic::Hub::HubCall>();
    };
    ASSERT_TRUE(FramesUntil([&] { return entryCall().has_value(); }));
    // Copied out because entryCall returns a temporary, and the search below needs both iterators
    // from one vector that is still alive.
    const std::vector<uint8_t> argument = entryCall()->argument;
    const std::string name = "Ayla";
    // The name is looked for as raw bytes, so the argument need not be decoded. This proves that
    // the name was sent, not which field holds it.
    EXPECT_NE(std::search(argument.begin(), argument.end(), name.begin(), name.end()), argument.end());
}

} // namespace
} // namespace Halvrek::Client
