// The quest display records through the adapters of the kinds and the quest factory.
#include "client/quests/QuestUIAdapters.h"

#include "platform/engine/World.h"
#include "tests/client/quests/QuestWorld.h"

namespace Halvrek::Testing {
namespace {

struct AtlasSprites final : QK::IQuestSprites {
    // Holds no QuestIcon_KingOfTheHill, so a request for that mode's icon has to take the default
    // path below.
    std::set<std::string> atlas{"QuestIcon_default", "QuestIcon_flag-capture", "QuestBG_Default", "QuestBG_Claim",
                                "QuestBG_Warpass", "QuestBG_Locked"};
    std::vector<std::string> asked;
    std::optional<std::string> GetQuestIconSprite(const std::string& key) override {
        // The key is logged before the lookup, so a test can tell what the adapter asked for even
        // when the answer is the default icon.
        asked.push_back(key);
        const std::string name = "QuestIcon_" + key;
        return atlas.contains(name) ? name : std::string("QuestIcon_default");
    }
    // Builds the name without looking in the atlas, so a background check compares exactly the
    // type string the adapter passed in.
    std::optional<std::string> GetQuestBGSprite(std::string_view type) override { return "QuestBG_" + std::string(type); }
};
struct Tile final : QK::IQuestItemUI {
    std::string code;
    QK::QuestItemUIInfo info;
    void Init(const std::string& c) override { code = c; }
    // Keeps the record alone; the code, the flag and the click callback are dropped, so tests can
    // read what a tile was last shown but cannot click it.
    void UpdateView(const std::string&, const QK::QuestItemUIInfo& i, bool, std::function<void()>) override { info = i; }
};
struct Tiles final : QK::IQuestTileFactory {
    std::vector<std::unique_ptr<Tile>> made;
    std::vector<std::string> keys;
    QK::IQuestItemUI* CreateQuestTile(const std::string& key) override {
        keys.push_back(key);
        made.push_back(std::make_unique<Tile>());
        // The caller gets a borrowed pointer. The tiles are held through unique_ptr, so earlier
        // pointers stay valid when the vector grows, and they live as long as this factory.
        return made.back().get();
    }
};

class QuestUIAdaptersTest : public ::testing::Test {
protected:
    // The body runs after the members below are initialised, so the adapters already exist here.
    // The list lends raw pointers to them; ownership stays with the fixture.
    QuestUIAdaptersTest() {
        std::vector<QK::IQuestUIAdapter*> list;
        for (auto& a : adapters) list.push_back(a.get());
        factory = std::make_unique<QK::UIQuestFactory>(world.director, tiles, list);
    }
    QK::QuestItemUIInfo Info(const std::string& code, bool planned = false) {
        QK::QuestItemUIInfo info;
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT.
        // After a failed lookup the test goes on with whatever the record holds, and the code in
        // the message says which quest it was.
        EXPECT_TRUE(factory->TryGetQuestUIInfo(code, planned, info)) << code;
        return info;
    }
    // Declaration order matters: the services are built from the world and the sprites, and the
    // adapters from the services. Destruction runs the other way, so the factory goes before the
    // adapters whose pointers it was given.
    QuestWorld world;
    AtlasSprites sprites;
    Tiles tiles;
    QK::QuestUIAdapterServices services{sprites, world.specialEvents, world.rig.warPass, world.director, world.rig};
    std::vector<std::unique_ptr<QK::IQuestUIAdapter>> adapters = QK::CreateQuestUIAdapters(services);
    std::unique_ptr<QK::UIQuestFactory> factory;
};

TEST_F(QuestUIAdaptersTest, BackgroundAvailabilityAndActivityOfActiveQuests) {
    // Complete at 3 of 3 but a war-pass quest, so what it shows depends on the premium pass as
    // well as on its progress.
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("pass", 3, {}, [](auto& s) {
        s.IsComplete = true;
        s.IsWarpass = true;
        s.Count = 3;
    });
    world.Add<QSK::WinBattleQuestSettings, QST::WinBattleQuestState>("done", 3, {}, [](auto& s) { s.IsComplete = true; });
    world.Add<QSK::FlagCaptureQuestSettings, QST::FlagCaptureQuestState>("flags", 5, {}, [](auto& s) { s.FlagsCaptured = 2; });
    world.Init();
    // Without the pass the lock outranks completion: isComplete is true, yet the background is
    // Locked rather than Claim and the quest is not available.
    const auto pass = Info("pass");
    EXPECT_EQ(pass.BGSprite, "QuestBG_Locked");
    EXPECT_FALSE(pass.isAvailable);
    EXPECT_FALSE(pass.isActiveQuest);
    EXPECT_TRUE(pass.isComplete);
    // The 40 is the Tokens value that QuestWorld::Add gives a quest unless its settings are
    // edited.
    EXPECT_EQ(pass.TokenReward, 40);
    EXPECT_FALSE(pass.IsNeedStartTimer);
    // Only the model flag changes, with no new Init or frame. The next record already reads Claim,
    // so records must be worked out on request and not cached.
    world.rig.Season().PremiumPassIsActive = true;
    EXPECT_EQ(Info("pass").BGSprite, "QuestBG_Claim");
    EXPECT_EQ(Info("done").BGSprite, "QuestBG_Claim");
    const auto flags = Info("flags");
    EXPECT_EQ(flags.BGSprite, "QuestBG_Default");
    EXPECT_EQ(flags.QuestIcon, "QuestIcon_flag-capture");
    EXPECT_EQ(flags.CurrentProgress, 2);
    EXPECT_EQ(flags.MaxProgress, 5);
    EXPECT_EQ(flags.Description, "Quest/Description/flags");
    EXPECT_EQ(flags.clickQuestType, QK::ClickQuestType::HighlightPlayButton);
}

TEST_F(QuestUIAdaptersTest, ModeQuestsAskForTheModesIconAndFallBack) {
    // The mode is set through the settings editor, so it is in the catalogue entry before the
    // director initialises the quest.
    world.Add<QSK::PlayInBattleModeQuestSettings, QST::PlayInBattleModeQuestState>(
        "hill", 3, [](auto& s) { s.BattleMode = QK::BattleMode::KingOfTheHill; });
    world.Init();
    const auto info = Info("hill");
    // Two separate checks: the key asked for is the mode's name, and the sprite shown is the
    // default because the atlas has no such icon.
    EXPECT_EQ(sprites.asked.back(), "KingOfTheHill");
    EXPECT_EQ(info.QuestIcon, "QuestIcon_default");
    EXPECT_EQ(info.clickQuestType, QK::ClickQuestType::GoToBattleVariants);
}

TEST_F(QuestUIAdaptersTest, PlannedQuestsShowTheirUnlockTimer) {
    auto& daily = world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("daily", 3);
    (void)daily;
    auto& season = world.Add<QSK::WinBattleQuestSettings, QST::WinBattleQuestState>("season", 3);
    // Add returns the entry stored in the catalogue, so setting QuestType here changes the quest
    // the director will use.
    season.QuestType = QST::QuestType::Season;
    auto& event = world.Add<QSK::PlayInBattleModeQuestSettings, QST::PlayInBattleModeQuestState>("event", 3);
    event.QuestType = QST::QuestType::Event;
    world.Init();
    auto& planner = *world.rig.model->questPlannerModel;
    // The season plan carries its own date, 30 hours ahead, and that is where the expected 30
    // hours below come from. The daily and event plans further down are plain lists without dates.
    planner.seasonQuestCalendar->emplace_back(QST::QuestDate(world.rig.clock.now.AddHours(30), false,
                                                             std::vector{std::make_shared<const QST::GeneratedQuest>("season", true)}));
    planner.plannedDailyQuests->PlannedQuests->push_back(std::make_shared<const QST::GeneratedQuest>("daily", false));
    planner.plannedEventQuests->PlannedQuests->push_back(std::make_shared<const QST::GeneratedQuest>("event", false));
    // The second argument asks for the planned quest. Add also put the same code in the active
    // list, so the flag decides which record comes back.
    const auto d = Info("daily", true);
    EXPECT_TRUE(d.IsNeedStartTimer);
    EXPECT_EQ(d.UnlockTimeSpan.TotalHours(), 24);
    EXPECT_TRUE(d.isPlanned);
    EXPECT_EQ(d.BGSprite, "QuestBG_Locked");
    const auto s = Info("season", true);
    EXPECT_EQ(s.UnlockTimeSpan.TotalHours(), 30);
    EXPECT_TRUE(s.isWarPassQuest);
    EXPECT_FALSE(Info("event", true).IsNeedStartTimer);  // no such special event: logged, no timer
    // The event is inactive, starts in 2 hours and ends in 5. While it is inactive the timer runs
    // to the start, so 2; once active it runs to the end, so 5.
    world.specialEvents.events["FlagCapture"] = {false, world.rig.clock.now.AddHours(2), world.rig.clock.now.AddHours(5)};
    EXPECT_EQ(Info("event", true).UnlockTimeSpan.TotalHours(), 2);
    world.specialEvents.events["FlagCapture"].IsActive = true;
    EXPECT_EQ(Info("event", true).UnlockTimeSpan.TotalHours(), 5);
    EXPECT_FALSE(Info("daily").IsNeedStartTimer);  // the active quest itself never has a timer
}

TEST_F(QuestUIAdaptersTest, BattleRecordsShowThePredictionCappedAtTheTarget) {
    // The model starts at 100 of 250, which leaves room for the battle to overshoot the target.
    world.Add<QSK::SpendGoldQuestSettings, QST::SpendGoldQuestState>("gold", 250, {}, [](auto& s) { s.Count = 100; });
    world.Init();
    world.Fire<Client::StartBattleSignal>();
    world.Frame();
    // 100 already counted plus 300 spent makes 400, shown as 250. The evaluation is delivered at
    // the next frame, so the record must not be read before the Frame call below.
    world.Fire(Client::GoldSpendedSignal{300});
    world.Frame();
    QK::QuestItemBattleUIInfo info;
    ASSERT_TRUE(factory->TryGetQuestBattleUIInfo("gold", info));
    EXPECT_EQ(info.CurrentProgress, 250);
    EXPECT_EQ(info.MaxProgress, 250);
    // The starting value is still the model's 100, so a progress bar can run from 100 to the
    // predicted 250.
    EXPECT_EQ(info.PrevProgress, 100);
    EXPECT_FALSE(factory->TryGetQuestBattleUIInfo("missing", info));
    // The failed lookup clears the record; otherwise the 250 of the previous quest would still be
    // in it.
    EXPECT_EQ(info.MaxProgress, 0);
}

TEST_F(QuestUIAdaptersTest, TilesAreMadeOnlyForKnownQuests) {
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 3);
    world.Init();
    QK::IQuestItemUI* tile = nullptr;
    EXPECT_FALSE(factory->TryGetQuestUIItem("missing", true, {}, false, tile));
    // An unknown code is turned down before a tile is requested: the pointer stays null and the
    // tile factory has made nothing.
    EXPECT_EQ(tile, nullptr);
    EXPECT_TRUE(tiles.made.empty());
    // ASSERT, because the lines below index made[0], which exists only if the call succeeded.
    ASSERT_TRUE(factory->TryGetQuestUIItem("play", true, {}, false, tile));
    EXPECT_EQ(tiles.keys, std::vector<std::string>{"UI/Quest/Default"});
    // One call creates the tile, initialises it with the quest code and updates its view, so the
    // target of 3 is there without a further step.
    EXPECT_EQ(tiles.made[0]->code, "play");
    EXPECT_EQ(tiles.made[0]->info.MaxProgress, 3);
}

TEST(CardInfoQuestStateHandlerUITest, CompletedRowsTakeTheCompletedLook) {
    // The world is built on the loop, so the loop is declared first and destroyed last.
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    auto& row = world.CreateUIObject("Row").AddComponent<QK::CardInfoQuestStateHandlerUI>();
    row._progressText = &world.CreateUIObject("Progress").AddComponent<::Halvrek::UI::Text>();
    row._backgroundQuestImage = &world.CreateUIObject("Bg").AddComponent<::Halvrek::UI::Image>();
    row._progressSlider = &world.CreateUIObject("Slider").AddComponent<::Halvrek::UI::Slider>();
    row._completedQuestBGSprite = "done";
    row._inProgressQuestBGSprite = "going";
    std::vector<std::string> clicks;
    row.OnClickQuestItem.AddListener([&](std::string code) { clicks.push_back(code); });
    row.SetupQuestProgress("q", 5, 5, "Five");
    EXPECT_EQ(row._progressText->text, "5/5");
    EXPECT_EQ(row._backgroundQuestImage->sprite, "done");
    // The same row is set up again with less progress. It has to switch back to the other
    // background, since a reused row would otherwise keep the completed look.
    row.SetupQuestProgress("q", 4, 5, "Five");
    EXPECT_EQ(row._progressText->text, "4/5");
    EXPECT_EQ(row._backgroundQuestImage->sprite, "going");
    // 4 of 5 gives 0.8, so the slider works on a fraction here and not on the raw count.
    EXPECT_FLOAT_EQ(row._progressSlider->value(), 0.8f);
    // The click reports the code given to SetupQuestProgress, and one click reaches the listener
    // once.
    row.OnClick();
    EXPECT_EQ(clicks, std::vector<std::string>{"q"});
}

}  // namespace
}  // namespace Halvrek::Testing
