/*
 * Checks how the quality director picks a level from the chip name, stores it, applies it to the
 * engine and lowers it once after a slow battle. The fixture puts a real preferences store behind
 * the helper before a director is built, because building one reads the stored level or writes the
 * first one. Hooks record what the director asks for, and battle events reach it by direct calls.
 * A second director on the same store plays the next start of the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Client {
namespace {

using L = GraphicsQualityLevel;
using S = GraphicsQualitySettingsSO;

// An exact row beats rows that merely contain the name, wherever it stands: "Adreno (TM) 305"
// becomes adreno305, which is inside the Low and Medium rows but equals the Fantastic one. Among
// partial matches the cheapest level wins, and a name found nowhere takes the table's default.
TEST(ChipNameLevel, PicksByNormalisedChipName) {
    S::DefaultLevelSettings table{L::High,
                                  {{L::Low, "mali400 adreno305"}, {L::Medium, "adreno305 powervr"}, {L::Fantastic, "adreno305"},
                                   {L::Lowest, "mali400"}}};
    struct Case {
        const char* chip;
        L level;
    } cases[] = {
        {"Adreno (TM) 305", L::Fantastic},  // exact match later wins over partial ones earlier
        {"Mali-400", L::Lowest},            // exact
        {"PowerVR", L::Medium},             // contained in one row
        {"Adreno 640", L::High},            // nowhere: the default
        {"", L::Lowest},                    // contained in every row: the cheapest
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultLevelFor(table, c.chip), c.level) << c.chip;
    // Neither row equals mali400 and both contain it, so the cheaper Low is taken, not the default
    // High.
    S::DefaultLevelSettings partial{L::High, {{L::Low, "a mali400"}, {L::Medium, "b mali400"}}};
    EXPECT_EQ(DefaultLevelFor(partial, "Mali 400"), L::Low);
}

class GraphicsQualityTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<Prefs::PrefsStore> store;
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    S settings;
    // What the director handed to its hooks, in call order; the pairs in changes are old level,
    // new level.
    std::vector<GraphicsQualityDirector::Watch> watches;
    int stops = 0;
    std::vector<std::pair<L, L>> changes;

    void SetUp() override {
        // A folder per test name keeps tests apart; clearing it first removes a level stored by an
        // aborted run.
        dir = std::filesystem::temp_directory_path() /
              (std::string("graphics-quality-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
        PlayerPrefsHelper::SetStore(store.get());
        settings._defaultLevelSettings = {L::Medium, {{L::High, "adreno640"}}};
        S::GraphicsQualityLevelSettings high;
        high._level = L::High;
        high._textureQuality = TextureQuality::Half;
        high._antiAliasing = AntiAliasingLevel::X4MSAA;
        high._lobbySettings = {30, {}, 2, false};
        // The row bounds are screen heights with the lower end included: 1080 belongs to the
        // second row and gives 0.75.
        high._battleSettings = {60, {{1.0f, 0, 1080}, {0.75f, 1080, 4000}}, 4, true};
        S::GraphicsQualityLevelSettings low;
        low._level = L::Low;
        low._disableShadows = true;
        low._disableAdditionalUIEffects = true;
        low._availableGraphicsDeviceTypes = {Engine::GraphicsDeviceType::Vulkan};
        settings._levelSettings = {low, high};
        // The Medium row's end at 25 becomes the watch threshold. The gap from 19.5 to 20 is there
        // for an average that fits no row.
        settings._autoLevelSettings = {true, 5, 10, {{L::High, {{L::Medium, 20, 25}, {L::Low, 10, 19.5f}}}}};
        world.device.graphicsDeviceName = "Adreno (TM) 640";
        world.screen.SetResolution(1920, 1080, true);
    }
    void TearDown() override {
        // The helper lets go of the store before it is destroyed, and the store is closed before
        // its folder is deleted.
        PlayerPrefsHelper::SetStore(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::unique_ptr<GraphicsQualityDirector> Make() {
        GraphicsQualityDirector::Hooks hooks;
        hooks.startWatch = [this](const GraphicsQualityDirector::Watch& w) { watches.push_back(w); };
        hooks.stopWatch = [this] { ++stops; };
        hooks.onChangeQualityInBattle = [this](L a, L b) { changes.emplace_back(a, b); };
        return std::make_unique<GraphicsQualityDirector>(world, settings, hooks);
    }
};

TEST_F(GraphicsQualityTest, FirstStartStoresTheChipLevelAndAppliesIt) {
    auto director = Make();
    EXPECT_EQ(director->CurrentLevel(), L::High);
    EXPECT_EQ(store->GetInt(GraphicsQualityDirector::LevelKey, -1), 1);
    // Has to be checked before IsAutoLevelApplied: asking for the flag is what writes the missing
    // key as 0.
    EXPECT_FALSE(store->HasKey(GraphicsQualityDirector::AutoLevelAppliedKey));
    EXPECT_FALSE(director->IsAutoLevelApplied());
    EXPECT_EQ(store->GetInt(GraphicsQualityDirector::AutoLevelAppliedKey, -1), 0);
    EXPECT_EQ(world.renderSettings.globalTextureMipmapLimit, 1);
    EXPECT_EQ(world.renderSettings.antiAliasing, 4);
    EXPECT_EQ(world.renderSettings.shadows, Engine::ShadowQuality::All);
    EXPECT_EQ(world.screen.sleepTimeout, 180);
    // The first scene is not the start scene or lobby here: battle settings, 1080 rows at three quarters.
    ASSERT_NE(world.activeScene().buildIndex(), 0);
    ASSERT_NE(world.activeScene().buildIndex(), 1);
    EXPECT_EQ(world.renderSettings.targetFrameRate, 60);
    EXPECT_FLOAT_EQ(director->CurrentResolutionFactor(), 0.75f);
    EXPECT_EQ(world.screen.width, 1440);
    EXPECT_EQ(world.screen.height, 810);
    EXPECT_TRUE(world.renderSettings.fog);
    director->SetVSyncActive(false);
    EXPECT_EQ(world.renderSettings.targetFrameRate, 60);
    EXPECT_TRUE(director->IsVSyncActive());

    world.device.graphicsDeviceName = "Mali-400"; // a stored level wins over the chip
    director->SetLevel(L::Low);
    EXPECT_TRUE(world.renderSettings.shadows == Engine::ShadowQuality::Disable);
    EXPECT_TRUE(director->DisableAdditionalUIEffects());
    EXPECT_EQ(world.renderSettings.targetFrameRate, 0); // a row without scene settings
    // A new director takes the stored Low, although Mali-400 matches no row and would give the
    // default Medium.
    EXPECT_EQ(Make()->CurrentLevel(), L::Low);
    // Low lists Vulkan alone, which is not the device type of this world; High lists none and
    // stays available.
    EXPECT_EQ(director->GetAvailableLevelsForCurrentGraphicsDeviceType(), std::vector<L>{L::High});
}

// Added listeners hear the in-battle lowering after the hook until they are removed; a removal after
// the director is gone does nothing.
TEST_F(GraphicsQualityTest, InBattleListenersHearTheLoweringUntilRemoved) {
    auto director = Make();
    std::vector<std::pair<L, L>> kept, removed;
    auto removeKept = director->AddQualityChangedInBattle([&](L a, L b) { kept.emplace_back(a, b); });
    auto removeRemoved = director->AddQualityChangedInBattle([&](L a, L b) { removed.emplace_back(a, b); });
    removeRemoved();
    director->OnBattleStarted();
    director->OnLowPerformanceDetected(19.5);
    EXPECT_EQ(kept, (std::vector<std::pair<L, L>>{{L::High, L::Low}}));
    EXPECT_EQ(changes, kept);
    EXPECT_TRUE(removed.empty());
    director.reset();
    removeKept();
}

TEST_F(GraphicsQualityTest, OneSlowBattleLowersTheLevelOnceAndEndsTheWatching) {
    auto director = Make();
    director->OnBattleStarted();
    ASSERT_EQ(watches.size(), 1u);
    EXPECT_FLOAT_EQ(watches[0].threshold, 25);
    EXPECT_FLOAT_EQ(watches[0].skipTime, 5);
    director->OnLowPerformanceDetected(19.5); // the row's upper end belongs to it
    EXPECT_EQ(director->CurrentLevel(), L::Low);
    EXPECT_EQ(store->GetInt(GraphicsQualityDirector::AutoLevelAppliedKey, -1), 1);
    EXPECT_EQ(changes, (std::vector<std::pair<L, L>>{{L::High, L::Low}}));
    EXPECT_EQ(stops, 1);
    director->OnBattleFinished();

    director->OnBattleStarted();
    EXPECT_EQ(watches.size(), 1u); // later battles are not watched
    // The one automatic lowering is spent, so even an average below both rows changes nothing.
    director->OnLowPerformanceDetected(5);
    EXPECT_EQ(director->CurrentLevel(), L::Low);
}

TEST_F(GraphicsQualityTest, AnAverageInNoRowGoesToLowestAndLowestIsNeverWatched) {
    auto director = Make();
    // 19.75 lies between the Low row's end and the Medium row's start. No battle was started: the
    // report alone lowers the level.
    director->OnLowPerformanceDetected(19.75);
    EXPECT_EQ(director->CurrentLevel(), L::Lowest);
    // With the flag dropped, it has to be the level Lowest that keeps the watch off, not the
    // lowering already made.
    store->DeleteKey(GraphicsQualityDirector::AutoLevelAppliedKey);
    director->OnBattleStarted();
    EXPECT_TRUE(watches.empty());
}

// Each update moves the smoothed time a tenth of the way to the new frame time: 0.1 x 0.1 = 0.01,
// then 0.01 + 0.09 x 0.1 = 0.019. That is 52.63 frames per second, shown rounded as 53 and rounded
// up to a tenth as 52.7. Memory is cut to whole megabytes, so the 7 extra bytes vanish.
TEST(FPSDisplayLogic, SmoothsFrameTimeAndAveragesRoundedUp) {
    FPSDisplay display;
    display.Update(0.1f, 0.5, 0, 0);
    EXPECT_NEAR(display.deltaTime(), 0.01f, 1e-6);
    display.Update(0.1f, 1.5, 5 * FPSDisplay::BytesInMb + 7, 9 * FPSDisplay::BytesInMb);
    EXPECT_NEAR(display.deltaTime(), 0.019f, 1e-6);
    EXPECT_EQ(display.OnGUI("Vulkan", 1440, 810), "19.0 ms (53 fps, 52.7 avg.)\nVulkan   1440x810\nMemory : 5/9mb");
}

} // namespace
} // namespace Halvrek::Client
