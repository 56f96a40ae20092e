// The battle scope's win-points links and its settings installer.
#include <gtest/gtest.h>

#include "BattleScopeKit.h"
#include "client/battle/scene/installer/BattleScenePorts.h"
#include "client/battle/scene/installer/BattleInstaller.h"
#include "client/battle/scene/BattleUILinks.h"
#include "client/shell/settings/ClientSettingsAssets.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Covers two ways data enters the battle scope: bars handed over by a signal while it runs, and
// settings assets given to an installer before it starts. The first test fires the links signal on
// the battle's hub and reads the bars back through two services. The second compares addresses,
// which tells a shared object from an equal copy.
TEST(BattleInstallerTest, TheWinPointsBarsAreKnownOnceTheMainPanelSetsThemAndUntilTheyGo) {
    BattleScopeRig rig;
    ASSERT_TRUE(rig.StartBattle().empty());
    auto links = rig.battle->Resolve<BattleUILinks>();
    Engine::Transform* bar = nullptr;
    EXPECT_FALSE(links->TryGetWinPointsBar(true, bar));
    EXPECT_EQ(bar, nullptr);
    auto& left = rig.rig.world.CreateGameObject("LeftBar");
    auto& right = rig.rig.world.CreateGameObject("RightBar");
    rig.battle->Hub()->Fire(SetBattleUILinksSignal{&left.transform(), &right.transform()});
    ASSERT_TRUE(links->TryGetWinPointsBar(true, bar));
    EXPECT_EQ(bar, &left.transform());
    ASSERT_TRUE(links->TryGetWinPointsBar(false, bar));
    EXPECT_EQ(bar, &right.transform());
    // The marks find the same bars through their port.
    EXPECT_EQ(rig.battle->Resolve<UILinksWinPointsBars>()->TryGetWinPointsBar(false), &right.transform());
    // No frame runs between this and the lookups: the destroyed bar is refused at once, while the
    // other one is still found.
    rig.rig.world.Destroy(left);
    EXPECT_FALSE(links->TryGetWinPointsBar(true, bar));
    EXPECT_TRUE(links->TryGetWinPointsBar(false, bar));
}

// Builds the container by hand, since StartBattle gives the settings installer no assets.
TEST(BattleInstallerTest, TheSettingsInstallerBindsItsAssetsEachUnderItsOwnType) {
    BattleScopeRig rig;
    auto client = std::make_shared<ClientSettingsSO>();
    client->_container._control._radiusFindAllySquad = 2.5f;
    // Differs from the ally radius of 2.5, so the value read back at the end cannot come from the
    // wrong field.
    client->_container._control._radiusFindOpponentSquad = 4.0f;
    auto sceneUI = std::make_shared<BattleSceneUISO>();
    sceneUI->TapEffectKey = "Marks/Tap";
    rig.battle = std::make_unique<DI::DiContainer>(rig.rig.loop, "Battle", &rig.app);
    rig.battle->AddInstaller(std::make_shared<BattleInstaller>());
    rig.battle->AddInstaller(std::make_shared<BattleSettingsInstaller>(BattleSettingsInstaller::Assets{sceneUI, client, {}}));
    ASSERT_TRUE(rig.battle->Start().empty());
    EXPECT_EQ(rig.battle->Resolve<BattleSceneUISO>()->TapEffectKey, "Marks/Tap");
    // The very object that was passed in, not a copy.
    EXPECT_EQ(rig.battle->Resolve<ClientSettingsSO>().get(), client.get());
    auto control = rig.battle->Resolve<ClientSettingsSO::Control>();
    // The control settings are a part inside the client settings. The binding points at that part,
    // so a later change to `client` shows here too.
    EXPECT_EQ(control.get(), &client->_container._control);
    EXPECT_EQ(control->_radiusFindOpponentSquad, 4.0f);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
