// The indicator director's set as the main panel takes it: each banner's position and shield with its
// indicator, in the director's order, a gone banner or indicator handed over as missing; unsubscribing
// stops it.
#include <gtest/gtest.h>

#include <map>

#include "client/battle/scene/installer/BattlePanelIndicators.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Checks the adapter between the indicator director and the main panel by putting a scripted
// director under it. PanelTroopIndications subscribes to ScriptedDirector, Hand pushes a set of
// banner and indicator pairs through the stored handlers, and the test keeps what the panel's
// subscriber receives. The handlers are called directly, so no frame has to run.
struct ScriptedDirector final : ITroopIndicationProvider {
    int AddOnTroopOutOfSight(std::function<void(const TroopsOutOfSight&)> handler) override {
        handlers[next] = std::move(handler);
        return next++;
    }
    void RemoveOnTroopOutOfSight(int id) override { handlers.erase(id); }
    void Warm() override {}
    void OutOfSight(TroopBanner*, const Troops::TroopData*) override {}
    void IntoSight(TroopBanner*, const Troops::TroopData*) override {}
    void RemoveObjectTracking(const TroopBanner*) override {}
    // Walks the handlers while calling them, so a handler must not unsubscribe itself from inside
    // the call: that would erase the entry the loop stands on.
    void Hand(const TroopsOutOfSight& troops) {
        for (auto& [id, handler] : handlers) handler(troops);
    }
    std::map<int, std::function<void(const TroopsOutOfSight&)>> handlers;
    // Ids begin at 7, not 0, so an unsubscribe that passes a made-up or default id down would
    // leave its handler in the map.
    int next = 7;
};

TEST(PanelIndicationsTest, EachBannerGoesWithItsPositionShieldAndIndicatorUntilUnsubscribed) {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Engine::GameObject& bannerObject = world.CreateGameObject("Banner");
    bannerObject.transform().SetPosition({3, 0, 4});
    Engine::GameObject& shield = world.CreateGameObject("Bg");
    shield.transform().SetParent(&bannerObject.transform());
    shield.transform().SetLocalPosition({0, 2, 0});
    auto& banner = bannerObject.AddComponent<TroopBanner>();
    // The shield is named by its child object, so this must match "Bg" above. That child sits 2
    // above a banner at (3, 0, 4), which gives the shield position (3, 2, 4) checked below.
    banner._shield._mainBackgroundImage = "Bg";
    auto& indicator = world.CreateUIObject("Indicator").AddComponent<Indicator>();

    ScriptedDirector director;
    PanelTroopIndications panel(director);
    std::vector<std::vector<Hud::TroopIndicatorPair>> handed;
    const int id = panel.Subscribe([&](const std::vector<Hud::TroopIndicatorPair>& pairs) { handed.push_back(pairs); });
    director.Hand({{&banner, &indicator}});
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_EQ(handed[0].size(), 1u);
    const Hud::TroopIndicatorPair& pair = handed[0][0];
    ASSERT_TRUE(pair.BannerPosition.has_value());
    EXPECT_FLOAT_EQ(pair.BannerPosition->x, 3);
    EXPECT_FLOAT_EQ(pair.ShieldPosition.y, 2);
    EXPECT_FLOAT_EQ(pair.ShieldPosition.z, 4);
    EXPECT_EQ(pair.Indicator.Get(), &indicator.transform());

    // A destroyed banner is handed over as missing, which ends the panel's pass.
    world.Destroy(bannerObject);
    director.Hand({{&banner, &indicator}});
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_FALSE(handed[1][0].BannerPosition.has_value());

    panel.Unsubscribe(id);
    director.Hand({{&banner, &indicator}});
    EXPECT_EQ(handed.size(), 2u);
    // The panel was the only subscriber, so an empty map shows that it also let go of the
    // director.
    EXPECT_TRUE(director.handlers.empty());
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
