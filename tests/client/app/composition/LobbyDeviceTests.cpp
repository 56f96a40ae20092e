// The lobby's device services over the real war pass, trophy road and meta services: the store
// review and the local reminders (each over the device port this build has), and the lobby
// tutorial's step processors.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/integrations/device/NotificationDirector.h"
#include "client/integrations/device/StoreReviewDirector.h"
#include "client/quests/LobbyTutorialSteps.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/DeviceAdapters.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using Testing::LobbyFrameTest;
namespace Device = Integrations::Device;

TEST_F(LobbyFrameTest, TheLobbysDeviceServicesResolveToTheirRealClassesOnce) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto& lobby = Lobby();
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    std::vector<Testing::ResolutionRow> table{
        row("StoreReviewDirector", [&] { return lobby.Resolve<Device::StoreReviewDirector>(); }, typeid(Device::StoreReviewDirector)),
        row("IReviewService", [&] { return lobby.Resolve<Device::IReviewService>(); }, typeid(UnavailableStoreReview)),
        row("LobbyTutorialStepProcessorsFactory", [&] { return lobby.Resolve<Tutorial::LobbyTutorialStepProcessorsFactory>(); },
            typeid(Tutorial::LobbyTutorialStepProcessorsFactory)),
    };
    // The reminders are timed from the registration that the analytics user info keeps; they are bound
    // with it.
    const bool userInfo = App().HasBinding<Integrations::Analytics::UserInfoDirector>();
    EXPECT_EQ(lobby.HasBinding<Device::NotificationDirector>(), userInfo);
    if (userInfo) {
        table.push_back(row("NotificationDirector", [&] { return lobby.Resolve<Device::NotificationDirector>(); },
                            typeid(Device::NotificationDirector)));
        table.push_back(row("ILocalNotificationService", [&] { return lobby.Resolve<Device::ILocalNotificationService>(); },
                            typeid(UnavailableLocalNotifications)));
    }
    Testing::ExpectRealAndSingle(table);
}

// A new player has not obtained the first arena's second reward: when the lobby starts, the review
// director watches the trophy road over the real trophy road system, and closing that panel before
// the reward keeps the watch and launches nothing.
TEST_F(LobbyFrameTest, TheStoreReviewWatchesTheNewPlayersTrophyRoadFromTheLobbysStart) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto review = Lobby().Resolve<Device::StoreReviewDirector>();
    EXPECT_TRUE(review->WatchesTrophyRoad());
    EXPECT_FALSE(review->CanLaunchReview()); // the store grants no ticket here
    Lobby().Hub()->Fire(CloseTrophyRoadPanelSignal{});
    EXPECT_TRUE(review->WatchesTrophyRoad());
    // The director is the lobby's: it ends with it.
    std::weak_ptr<Device::StoreReviewDirector> ended = review;
    review.reset();
    client->UnloadScene();
    EXPECT_TRUE(ended.expired());
}

TEST_F(LobbyFrameTest, TheStepProcessorsFactoryMakesEveryStepTypeOfTheTable) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto factory = Lobby().Resolve<Tutorial::LobbyTutorialStepProcessorsFactory>();
    using StepType = Tutorial::StepType;
    for (StepType type : {StepType::Info, StepType::ButtonClick, StepType::CloseChestPanel, StepType::SelectCollectionCard,
                          StepType::DragToDeckCollectionCard, StepType::SelectDeckCard}) {
        Tutorial::Step step;
        step._type = type;
        std::unique_ptr<Tutorial::BaseLobbyTutorialStepProcessor> processor;
        EXPECT_TRUE(factory->TryCreateStepProcessor(step, processor)) << static_cast<int>(type);
        EXPECT_NE(processor, nullptr) << static_cast<int>(type);
    }
}

} // namespace
} // namespace Halvrek::Client
