// The war pass screen over the real war pass, reward factory and meta commands: it opens from the
// conductor and from the quests screen, its records show the real season's levels and the player's
// tokens, a reached level's reward is claimed through the real command, and a level purchase asks for
// confirmation first.
#include <gtest/gtest.h>

#include "client/progression/quests/QuestLobbyPanelMediatorUI.h"
#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "client/quests/WarPassSystem.h"
#include "client/quests/ui/ConfirmationLobbyPanel.h"
#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"
#include "tests/client/app/composition/QuestScreensRig.h"
#include "client/services/PlayerResourceDirector.h"

namespace Halvrek::Client {
namespace {

using Testing::QuestScreensStanding;
using WarPass::WarPassItemUI;
using WarPass::WarPassLobbyPanelMediatorUI;
using WarPass::WarPassRepeatableItemUI;
using RewardType = WarPass::WarPassRewardId::WarPassRewardType;

// The UI kit's recycled list as the row sees it: every cell visible, each made fresh with its parts.
class RowList final : public Progression::RecycledCellList {
public:
    explicit RowList(Engine::World& w) : world(w) {}
    void SetSource(Progression::IRecycledCellSource* s) override { source = s; }
    void ReloadData(float) override {}
    void RefreshActiveCellViews() override {}
    Progression::RecycledCellView* GetCellView(const Progression::RecycledCellView& cellTemplate) override {
        auto& object = world.CreateUIObject("Cell");
        if (dynamic_cast<const WarPassItemUI*>(&cellTemplate)) {
            auto& cell = object.AddComponent<WarPassItemUI>();
            cell._freeRewardRoot = &world.CreateUIObject("Free").transform();
            cell._premiumRewardRoot = &world.CreateUIObject("Premium").transform();
            cell._activeLevelUnlockAnimation = &object.AddComponent<Progression::AnimationClipPlayer>();
            cell._endCurrentProgress = &world.CreateUIObject("End").transform();
            return &cell;
        }
        auto& cell = object.AddComponent<WarPassRepeatableItemUI>();
        cell._reawardRoot = &world.CreateUIObject("Root").transform();
        cell._activeLevelUnlockAnimation = &object.AddComponent<Progression::AnimationClipPlayer>();
        cell._endCurrentProgress = &world.CreateUIObject("End").transform();
        return &cell;
    }
    float GetScrollPositionForDataIndex(int32_t, bool) const override { return 0; }
    int32_t StartDataIndex() const override { return 0; }
    int32_t EndDataIndex() const override { return 0; }
    ::Halvrek::UI::ScrollRect* ScrollRect() const override { return nullptr; }
    void OnBeginDrag(const Progression::PointerEventData&) override {}
    void OnDrag(const Progression::PointerEventData&) override {}
    void OnEndDrag(const Progression::PointerEventData&) override {}
    std::vector<Progression::RecycledCellView*> ActiveCells() const override { return {}; }

    Engine::World& world;
    Progression::IRecycledCellSource* source = nullptr;
};

struct LobbyWarPassScreenTest : Testing::QuestScreensTest {
    std::shared_ptr<WarPassLobbyPanelMediatorUI> OpenWarPass() {
        Conductor()->OpenBattlePassPanel();
        return Conductor()->GetActivePanel<WarPassLobbyPanelMediatorUI>();
    }
};

// From the conductor and from the quests screen's war-pass button the war pass hides every other panel.
TEST_F(LobbyWarPassScreenTest, TheWarPassOpensFromTheConductorAndTheQuestsScreen) {
    struct Row {
        const char* from;
        std::function<void(Lobby::LobbyConductorUI&)> open;
    };
    const std::vector<Row> rows = {
        {"conductor", [](auto& conductor) { conductor.OpenBattlePassPanel(); }},
        {"quests screen",
         [](auto& conductor) {
             conductor.OpenQuestPanel(std::nullopt);
             auto quests = conductor.template GetActivePanel<Progression::QuestLobbyPanelMediatorUI>();
             ASSERT_NE(quests, nullptr);
             quests->OnClickOpenWarPass();
         }},
    };
    auto conductor = Conductor();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.from);
        row.open(*conductor);
        auto pass = conductor->GetActivePanel<WarPassLobbyPanelMediatorUI>();
        ASSERT_NE(pass, nullptr);
        EXPECT_TRUE(pass->IsActive());
        EXPECT_EQ(Stack().size(), 2u);
        EXPECT_EQ(Stack().front(), "Main");
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
}

// The current season of the model, one record per level of its settings, then the repeatable one; each
// carries the player's tokens, and the first level is the one being worked on.
TEST_F(LobbyWarPassScreenTest, TheRecordsShowTheSeasonsLevelsAndThePlayersTokens) {
    auto pass = OpenWarPass();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->ActiveDisplayedSeasonId(), QuestScreensStanding::Season);
    const auto& records = pass->Records();
    ASSERT_EQ(records.size(), 3u);
    for (int32_t level : {0, 1}) {
        SCOPED_TRACE(level);
        const auto& record = *records[static_cast<size_t>(level)];
        EXPECT_FALSE(record.isRepeatable);
        EXPECT_EQ(record.MinTokens(), level * QuestScreensStanding::NextLevelTokens);
        EXPECT_EQ(record.currentPoints, QuestScreensStanding::SeasonTokens);
        EXPECT_EQ(record.IsAvailable(), level == 0);
    }
    EXPECT_TRUE(records[0]->IsCurrentActive());
    EXPECT_TRUE(records[2]->isRepeatable);
}

// The reached level's free reward is claimed through the real command (its gold reaches the resources);
// the level not reached yet gives nothing, and its buy button asks for confirmation before anything.
TEST_F(LobbyWarPassScreenTest, ClaimingAReachedRewardRunsTheRealCommandAndBuyingAsksFirst) {
    auto pass = OpenWarPass();
    ASSERT_NE(pass, nullptr);
    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    auto warPass = App().Resolve<WarPass::WarPassSystem>();
    RowList list(world);
    auto* reached = dynamic_cast<WarPassItemUI*>(pass->GetCellView(list, 0, 0));
    auto* next = dynamic_cast<WarPassItemUI*>(pass->GetCellView(list, 1, 1));
    ASSERT_NE(reached, nullptr);
    ASSERT_NE(next, nullptr);
    Engine::GameObject& root = world.CreateUIObject("Reward");

    next->OnFreeRewardWarPassReadyToObtainButtonClickAction.Invoke(WarPass::WarPassRewardId{1, RewardType::FreeReward}, root.transform());
    EXPECT_EQ(resources->Gold(), QuestScreensStanding::Gold);
    reached->OnFreeRewardWarPassReadyToObtainButtonClickAction.Invoke(WarPass::WarPassRewardId{0, RewardType::FreeReward},
                                                                     root.transform());
    EXPECT_EQ(resources->Gold(), QuestScreensStanding::Gold + QuestScreensStanding::FreeRewardGold[0]);
    EXPECT_EQ(warPass->GetAvailableRewardCount(QuestScreensStanding::Season), 0);

    next->OnBuyLevelButton.Invoke(1);
    EXPECT_NE(Conductor()->GetActivePanel<WarPass::ConfirmationLobbyPanelMediatorUI>(), nullptr);
    EXPECT_EQ(warPass->Tokens(), QuestScreensStanding::SeasonTokens);
    EXPECT_EQ(resources->Gems(), QuestScreensStanding::Gems);
}

} // namespace
} // namespace Halvrek::Client
