// The war pass screen over a season of rows at 0, 100, 200, 300 (repeatable reward every 50 tokens)
// moved by the real war-pass commands: the records, the first scroll, claims, messages, navigation,
// the season switch, the applied-reward fly-ins and the pass activation waves.
#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"

#include "client/lobby/conductor/LobbySignals.h"
#include "client/shell/audio/AudioDirector.h"
#include "client/shell/composition/ClientSignals.h"
#include "platform/log/EngineLog.h"
#include "tests/client/progression/PrefsScope.h"
#include "tests/client/quests/QuestsRig.h"
#include "tests/client/quests/ui/WarPassRewardDouble.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::WarPass;
using Client::Progression::RecycledCellList;
using Client::Progression::RecycledCellView;
using Type = WarPassRewardId::WarPassRewardType;
using Mediator = WarPassLobbyPanelMediatorUI;

// Every cell of the row counts as visible; cells are made from the templates' types.
class RowList final : public RecycledCellList {
public:
    explicit RowList(Engine::World& w) : world(w) {}
    void SetSource(Client::Progression::IRecycledCellSource* s) override { source = s; }
    void ReloadData(float factor) override {
        reloads.push_back(factor);
        cells.clear();
        const int32_t n = source->GetNumberOfCells(*this);
        for (int32_t i = 0; i < n; ++i) cells.push_back(source->GetCellView(*this, i, i));
    }
    void RefreshActiveCellViews() override {
        for (auto* c : cells)
            if (c) c->RefreshCellView();
    }
    RecycledCellView* GetCellView(const RecycledCellView& t) override {
        if (dynamic_cast<const WarPassItemUI*>(&t)) {
            auto& o = world.CreateUIObject("LevelCell");
            auto& cell = o.AddComponent<WarPassItemUI>();
            cell._freeRewardRoot = &world.CreateUIObject("Free").transform();
            cell._premiumRewardRoot = &world.CreateUIObject("Premium").transform();
            cell._activeLevelUnlockAnimation = &o.AddComponent<Client::Progression::AnimationClipPlayer>();
            cell._endCurrentProgress = &world.CreateUIObject("End").transform();
            return &cell;
        }
        auto& o = world.CreateUIObject("RepeatableCell");
        auto& cell = o.AddComponent<WarPassRepeatableItemUI>();
        cell._reawardRoot = &world.CreateUIObject("Root").transform();
        cell._activeLevelUnlockAnimation = &o.AddComponent<Client::Progression::AnimationClipPlayer>();
        cell._endCurrentProgress = &world.CreateUIObject("End").transform();
        return &cell;
    }
    float GetScrollPositionForDataIndex(int32_t index, bool before) const override {
        float p = 0;
        for (int32_t i = 0; i < index + (before ? 0 : 1); ++i) p += source->GetCellViewSize(const_cast<RowList&>(*this), i);
        return p;
    }
    int32_t StartDataIndex() const override { return 0; }
    int32_t EndDataIndex() const override { return cells.empty() ? 0 : static_cast<int32_t>(cells.size()) - 1; }
    ::Halvrek::UI::ScrollRect* ScrollRect() const override { return nullptr; }
    void OnBeginDrag(const Client::Progression::PointerEventData&) override {}
    void OnDrag(const Client::Progression::PointerEventData&) override {}
    void OnEndDrag(const Client::Progression::PointerEventData&) override {}
    std::vector<RecycledCellView*> ActiveCells() const override { return cells; }

    Engine::World& world;
    Client::Progression::IRecycledCellSource* source = nullptr;
    std::vector<RecycledCellView*> cells;
    std::vector<float> reloads;
};

struct Journal {
    std::vector<std::string> lines;
};
struct Navigation final : IWarPassNavigation {
    explicit Navigation(Journal& j) : journal(j) {}
    void ClosePanel() override { journal.lines.push_back("close"); }
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory c) override { journal.lines.push_back("shop " + std::to_string(int(c))); }
    void OpenConfirmationPanel() override { journal.lines.push_back("confirm"); }
    void CloseAllExcept(int32_t n) override { journal.lines.push_back("close all but " + std::to_string(n)); }
    void OpenQuestPanel(const std::optional<std::string>& code) override { journal.lines.push_back("quests " + code.value_or("none")); }
    float WidthFactor() const override { return 1; }
    Journal& journal;
};
struct Music final : Client::Progression::IBackgroundAudio {
    explicit Music(Journal& j) : journal(j) {}
    void PlayCustomBackgroundSound(Client::Progression::CustomBackgroundSoundType t) override {
        journal.lines.push_back("music " + std::to_string(int(t)));
    }
    void StopBackgroundSound() override { journal.lines.push_back("music stop"); }
    void PlayBackgroundSound() override { journal.lines.push_back("music scene"); }
    Journal& journal;
};
struct Messages final : Client::Progression::IMessageDisplayUI {
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};
struct Currency final : Client::Progression::ICurrencyDisplayUI {
    void UpdateView(int32_t gold, int32_t gems) override { views.emplace_back(gold, gems); }
    void PlayGoldRewardAnimation(int32_t amount, Mathf::Vector3 from, float) override { gold.emplace_back(amount, from); }
    void PlayGemRewardAnimation(int32_t amount, Mathf::Vector3 from, float) override { gems.emplace_back(amount, from); }
    std::vector<std::pair<int32_t, int32_t>> views;
    std::vector<std::pair<int32_t, Mathf::Vector3>> gold, gems;
};
struct QuestFacts final : IWarPassQuests {
    bool IsQuestsEnabled() const override { return enabled; }
    int32_t GetCompletedQuestCount() const override { return completed; }
    int32_t GetNewQuestsCount() override { return fresh; }
    bool enabled = true;
    int32_t completed = 0, fresh = 0;
};
struct BattleTutorial final : IBattleTutorialState {
    bool IsBattleInProgress() const override { return inProgress; }
    bool inProgress = false;
};
struct Panels final : Client::IRewardPanels {
    std::shared_ptr<Client::IChestPanel> OpenChestPanel(const Client::RewardGroup&, bool) override { return nullptr; }
    std::shared_ptr<Client::IChestPanel> OpenChestPanel(const Client::BaseReward&, bool) override { return nullptr; }
    std::shared_ptr<Client::IChestPanel> OpenChestPanelOnTop(const Client::RewardGroup&, bool) override { return nullptr; }
    void ShowBuyWarPassAnimation(const std::string&, int) override {}
};

class WarPassScreenTest : public ::testing::Test, public IWarPassCellTemplates {
protected:
    WarPassScreenTest() {
        rig.Declare<Client::CloseWarPassPanelSignal>();
        rig.Declare<Client::Lobby::ShowIssueCardAnimationSignal>();
        cards = &rig.Listen<Client::Lobby::ShowIssueCardAnimationSignal>();
        rig.Declare<Client::Lobby::ShowIssueEmojiAnimationSignal>();
        rig.Declare<Client::Lobby::ShowIssueRuneAnimationSignal>();
        auto& lt = world.CreateUIObject("LevelTemplate");
        levelTemplate = &lt.AddComponent<WarPassItemUI>();
        levelTemplate->_rootLayoutElement = &lt.AddComponent<Client::Progression::UILayoutElement>();
        levelTemplate->_rootLayoutElement->minWidth = 300;
        auto& rt = world.CreateUIObject("RepeatableTemplate");
        repeatableTemplate = &rt.AddComponent<WarPassRepeatableItemUI>();
        repeatableTemplate->_rootLayoutElement = &rt.AddComponent<Client::Progression::UILayoutElement>();
        repeatableTemplate->_rootLayoutElement->minWidth = 400;
        world.screen.width = 1000;
        world.screen.height = 600;
    }
    WarPassItemUI* LoadLevelCell() override { return levelTemplate; }
    WarPassRepeatableItemUI* LoadRepeatableCell() override { return repeatableTemplate; }

    void StartSeason(std::vector<int32_t> rows = {0, 100, 200, 300}) {
        rig.UseSeason(std::move(rows), 50);
        rig.Install();
    }
    void Open() {
        auto& root = world.CreateUIObject("WarPassPanel");
        view = &root.AddComponent<WarPassLobbyPanelViewUI>();
        auto& content = world.CreateUIObject("Content");
        content.transform().SetParent(&root.transform());
        view->_scrollRect = &content.AddComponent<::Halvrek::UI::ScrollRect>();
        view->_scrollRect->content = dynamic_cast<Engine::RectTransform*>(&content.transform());
        view->_scrollRect->content->sizeDelta = {5000, 400};
        view->_scroller = &list;
        view->_messageDisplayUi = &messages;
        view->_currencyDisplayUi = &currency;
        view->_newRewardBadge = &world.CreateUIObject("Badge");
        view->_newRewardCountText = &world.CreateUIObject("BadgeText").AddComponent<::Halvrek::UI::Text>();
        view->_seasonTimeLeftText = &world.CreateUIObject("TimeLeft").AddComponent<::Halvrek::UI::Text>();
        view->_backgroundAnimation = &root.AddComponent<Client::Progression::AnimationClipPlayer>();
        auto& nav = world.CreateUIObject("SeasonNav");
        view->_seasonsNavigationButton = &nav.AddComponent<SeasonsNavigationButtonUI>();
        mediator = std::make_unique<Mediator>(*view, Mediator::Services{rig.warPass, navigation, rewards, quests, rig.hub, music, uiAudio,
                                                                         rig.resources, tutorial, *this, rig, panels, routines, tweens});
        mediator->Initialize();
        mediator->Show();
    }
    // Level cells by data index.
    WarPassItemUI* Cell(size_t i) const { return dynamic_cast<WarPassItemUI*>(list.cells.at(i)); }
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) rig.loop.RunFrame(dt);
    }

    PrefsScope prefs;
    QuestsRig rig;
    Engine::World world{rig.loop};
    Engine::TweenManager tweens{rig.loop};
    Tasks::StepRoutines routines{rig.loop};
    Client::AudioDirector audio{world, {}};
    Client::UIAudioController uiAudio{audio};
    RowList list{world};
    Journal journal;
    Navigation navigation{journal};
    Music music{journal};
    Messages messages;
    Currency currency;
    QuestFacts quests;
    BattleTutorial tutorial;
    Panels panels;
    ScriptedWarPassRewardFactory rewards{world};
    std::vector<Client::Lobby::ShowIssueCardAnimationSignal>* cards = nullptr;
    WarPassItemUI* levelTemplate = nullptr;
    WarPassRepeatableItemUI* repeatableTemplate = nullptr;
    WarPassLobbyPanelViewUI* view = nullptr;
    std::unique_ptr<Mediator> mediator;
};

TEST_F(WarPassScreenTest, RecordsMarkOnlyTheFirstAvailableRewardOfEachLine) {
    StartSeason({0, 100, 200, 300, 400, 500});
    rig.SetTokens(250);
    Open();
    const auto& r = mediator->Records();
    ASSERT_EQ(r.size(), 7u);
    std::vector<int32_t> firstFree, firstPremium;
    for (const auto& d : r) {
        if (d->freeReward.isFirstAvailable) firstFree.push_back(d->index);
        if (d->premiumReward.isFirstAvailable) firstPremium.push_back(d->index);
    }
    EXPECT_EQ(firstFree, std::vector<int32_t>{0});
    EXPECT_TRUE(firstPremium.empty());  // no pass: premium rewards are locked
    EXPECT_TRUE(r[2]->IsCurrentActive());
    EXPECT_FLOAT_EQ(r[0]->length, 300);
    EXPECT_FLOAT_EQ(r[5]->length, 20);  // the last row
    EXPECT_TRUE(r[5]->isLastLevel);
    EXPECT_TRUE(r[6]->isRepeatable);
    EXPECT_FLOAT_EQ(r[6]->length, 400);
    EXPECT_EQ(r[6]->modelAndSettings->Level(), 5);
    EXPECT_FALSE(r[6]->repeatableReward.isFirstAvailable);
    EXPECT_TRUE(r[0]->isShowBlockImage);

    // Every level reward claimed and the repeatable progress full: only then is it marked first.
    rig.SetTokens(560);
    for (int32_t level = 0; level < 6; ++level) {
        std::optional<BaseReward> reward;
        ASSERT_TRUE(rig.warPass.TryIssueReward(1, {level, Type::FreeReward}, reward)) << level;
    }
    mediator->RefreshPanel();
    EXPECT_TRUE(r[6]->repeatableReward.isFirstAvailable);
    EXPECT_EQ(r[6]->repeatableRewardPoints, 60);
}

TEST_F(WarPassScreenTest, AShorterSeasonLeavesRowsPlusOneRecordsKeepingTheEntries) {
    StartSeason({0, 100, 200, 300, 400});
    Open();
    const auto first = mediator->Records()[0];
    ASSERT_EQ(mediator->Records().size(), 6u);
    auto shorter = rig.warPass.GetLevels(1);
    shorter.resize(2);
    mediator->UpdateData(1, shorter);
    ASSERT_EQ(mediator->Records().size(), 3u);
    EXPECT_EQ(mediator->Records()[0], first);  // same entry, new values
    EXPECT_TRUE(mediator->Records()[2]->isRepeatable);
    EXPECT_EQ(mediator->Records()[2]->index, 2);
    EXPECT_TRUE(mediator->Records()[1]->isLastLevel);
}

TEST_F(WarPassScreenTest, FirstShowScrollsToTheFirstAvailableRewardOnlyOnce) {
    StartSeason({0, 100, 200, 300, 400});
    rig.SetTokens(350);
    for (int32_t level = 0; level < 3; ++level) {
        std::optional<BaseReward> reward;
        ASSERT_TRUE(rig.warPass.TryIssueReward(1, {level, Type::FreeReward}, reward));
    }
    Open();
    EXPECT_EQ(list.reloads, std::vector<float>{0});
    // Row 3 is the first with an available reward: its start (900) − 632, animated, not centred.
    Frames(10);
    EXPECT_FLOAT_EQ(view->ContentRect()->anchoredPosition().x, -268);
    // After the scroll the background follows the active level's cell.
    EXPECT_EQ(view->BackgroundTarget(), Cell(3)->EndCurrentProgress());
    EXPECT_EQ(journal.lines, std::vector<std::string>{"music 1"});
    // A later show keeps the position and refreshes instead of reloading.
    view->ContentRect()->SetAnchoredPosition({-700, 0});
    mediator->Show();
    Frames(10);
    EXPECT_FLOAT_EQ(view->ContentRect()->anchoredPosition().x, -700);
    EXPECT_EQ(list.reloads.size(), 1u);
}

TEST_F(WarPassScreenTest, AFreshSeasonWithNothingAvailableOrObtainedDoesNotScroll) {
    StartSeason({10, 100});
    rig.SetTokens(0);
    Open();
    view->ContentRect()->SetAnchoredPosition({-123, 0});
    Frames(10);
    EXPECT_FLOAT_EQ(view->ContentRect()->anchoredPosition().x, -123);
}

TEST_F(WarPassScreenTest, ViewShowsBadgeHeaderTimeLeftAndCurrencies) {
    StartSeason();
    rig.SetGems(40);
    quests.completed = 2;
    quests.fresh = 1;
    Open();
    EXPECT_TRUE(view->_newRewardBadge->activeSelf());
    EXPECT_EQ(view->_newRewardCountText->text, "3");
    EXPECT_EQ(currency.views.back().second, 40);
    EXPECT_FALSE(view->_seasonsNavigationButton->gameObject().activeSelf());  // no previous season
    quests.completed = quests.fresh = 0;
    mediator->UpdateView(1);
    EXPECT_FALSE(view->_newRewardBadge->activeSelf());

    struct Case {
        Wire::TimeSpan left;
        std::string text;
    };
    using T = Wire::TimeSpan;
    for (const Case& c : {Case{T::FromHours(53), "EndsIn 2D 5H"}, Case{T::FromMinutes(320), "EndsIn 5H 20M"},
                          Case{T::FromMinutes(40), "EndsIn 40M 0S"}})
        EXPECT_EQ(WarPassLobbyPanelViewUI::FormatTimeLeft(c.left), c.text);
}

TEST_F(WarPassScreenTest, ClaimingARewardPlaysItsFlyInFromTheTappedView) {
    StartSeason();
    rig.SetTokens(150);
    Open();
    auto* free = Cell(1)->FreeReward();
    ASSERT_NE(free, nullptr);
    free->transform().SetPosition({11, 22, 0});
    const int32_t gold = rig.resources.Gold();
    free->WarPassReadyToObtainButtonClickAction.Invoke(free->warPassRewardId, free->transform());
    EXPECT_EQ(rig.resources.Gold(), gold + 20);  // row 1's free reward
    ASSERT_EQ(currency.gold.size(), 1u);
    EXPECT_EQ(currency.gold[0].first, 20);
    EXPECT_EQ(currency.gold[0].second, (Mathf::Vector3{11, 22, 0}));
    // The records were rebuilt: the claimed reward is obtained, row 0's free reward now marked first.
    EXPECT_EQ(mediator->Records()[1]->freeReward.state, ProgressRewardState::Obtained);
    EXPECT_TRUE(mediator->Records()[0]->freeReward.isFirstAvailable);
}

TEST_F(WarPassScreenTest, RefusedClaimsAndLockedTapsShowTheMatchingMessages) {
    StartSeason();
    rig.SetTokens(50);
    Open();
    const size_t fired = rig.fired.size();
    auto* premium = Cell(0)->PremiumReward();
    premium->WarPassReadyToObtainButtonClickAction.Invoke(premium->warPassRewardId, premium->transform());
    EXPECT_EQ(rig.fired.size(), fired);  // the pass is not active: nothing requested
    EXPECT_TRUE(currency.gold.empty() && currency.gems.empty());

    Cell(2)->FreeReward()->LockedButtonClickAction.Invoke();
    Cell(2)->PremiumReward()->LockedButtonClickAction.Invoke();
    rig.Season().PremiumPassIsActive = true;
    Cell(2)->PremiumReward()->LockedButtonClickAction.Invoke();
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"WarPass/OnClickLockedReward", "WarPass/OnClickLockedRewardWithPass",
                                                        "WarPass/OnClickLockedReward"}));
}

TEST_F(WarPassScreenTest, LevelPurchaseIsRefusedDuringTheBattleTutorial) {
    StartSeason();
    rig.SetTokens(150);
    Open();
    tutorial.inProgress = true;
    Cell(1)->BuyLevelButton();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"LockedInBattleTutorial"});
    tutorial.inProgress = false;
    Cell(1)->BuyLevelButton();
    EXPECT_EQ(journal.lines.back(), "confirm");
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(WarPassScreenTest, PanelActionsNavigate) {
    StartSeason();
    Open();
    auto& closes = rig.Listen<Client::CloseWarPassPanelSignal>();
    journal.lines.clear();
    using A = WarPassPanelAction;
    mediator->OnPanelAction(A::OnClickGold);
    mediator->OnPanelAction(A::OnClickGems);
    mediator->OnPanelAction(A::OnClickTopRewardsButton);
    mediator->OnPanelAction(A::OnClickTopQuestButton);
    quests.enabled = false;
    mediator->OnPanelAction(A::OnClickTopQuestButton);
    mediator->OnPanelAction(A::OnClickHome);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"shop 2", "shop 0", "close", "quests none", "close", "music scene",
                                                       "close all but 1"}));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"QuestNotAvailableMessage"});
    EXPECT_EQ(closes.size(), 1u);
    Log::ScopedLogCapture log;
    mediator->OnPanelAction(static_cast<A>(9));
    EXPECT_EQ(log.Count(Log::LogLevel::Error), 1u);
}

TEST_F(WarPassScreenTest, PreviousSeasonWithUnclaimedRewardsIsReachableAndEnded) {
    // Season 1 ran 40 to 10 days ago; season 2 runs now.
    rig.AddSeason(SeasonOf(1, rig.clock.now.AddDays(-40), {0, 100, 200}));
    rig.AddSeason(SeasonOf(2, rig.clock.now.AddDays(-5), {0, 100}));
    rig.clock.now = rig.clock.now.AddDays(-35);
    rig.Install();
    rig.SetTokens(150);
    rig.clock.now = rig.clock.now.AddDays(35);
    rig.warPass.CheckSeasonAvailability();
    ASSERT_EQ(rig.warPass.CurrentSeasonId(), 2);
    Open();
    auto& nav = *view->_seasonsNavigationButton;
    EXPECT_TRUE(nav.gameObject().activeSelf());
    mediator->OnPanelAction(WarPassPanelAction::OnClickPreviousSeason);
    EXPECT_EQ(mediator->ActiveDisplayedSeasonId(), 1);
    EXPECT_EQ(mediator->Records().size(), 4u);
    EXPECT_EQ(view->_seasonTimeLeftText->text, "SeasonEnded");
    mediator->OnPanelAction(WarPassPanelAction::OnClickTopQuestButton);
    Cell(2)->FreeReward()->LockedButtonClickAction.Invoke();
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"SeasonEnded", "SeasonEnded"}));
    // Its rewards are claimed the same way.
    const int32_t gold = rig.resources.Gold();
    auto* free = Cell(1)->FreeReward();
    free->WarPassReadyToObtainButtonClickAction.Invoke(free->warPassRewardId, free->transform());
    EXPECT_EQ(rig.resources.Gold(), gold + 20);
    mediator->OnPanelAction(WarPassPanelAction::OnClickPreviousSeason);
    EXPECT_EQ(mediator->ActiveDisplayedSeasonId(), 2);
    EXPECT_EQ(mediator->Records().size(), 3u);
    EXPECT_TRUE(nav.gameObject().activeSelf());  // season 1 still has row 0's reward
}

TEST_F(WarPassScreenTest, WarpassPlusSkipsNineLevelsAndPlaysBothWaves) {
    StartSeason({0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200});
    rig.SetTokens(200);
    Open();
    rig.Season().PremiumPassIsActive = true;
    mediator->ShowBuyBattlePassAnimation("warpassPlus", 0);
    Frames(200);
    EXPECT_FALSE(mediator->AnimationRunning());
    EXPECT_EQ(rig.warPass.GetCurrentLevel(1)->Level(), 11);
    EXPECT_EQ(view->_backgroundAnimation->plays, 1);
    std::vector<int32_t> unlocked;
    for (size_t i = 0; i < list.cells.size(); ++i) {
        int plays = 0;
        if (auto* c = Cell(i)) plays = c->_activeLevelUnlockAnimation->plays;
        if (auto* r = dynamic_cast<WarPassRepeatableItemUI*>(list.cells[i])) plays = r->_activeLevelUnlockAnimation->plays;
        if (plays) unlocked.push_back(static_cast<int32_t>(i));
    }
    EXPECT_EQ(unlocked, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (size_t i = 0; i < 13; ++i) {
        auto* premium = dynamic_cast<ScriptedWarPassReward*>(Cell(i)->PremiumReward());
        ASSERT_NE(premium, nullptr);
        EXPECT_EQ(premium->unlocks, 1) << i;
    }
}

TEST_F(WarPassScreenTest, DisposingStopsTheUnlockWaveAndReturnsTheViews) {
    StartSeason({0, 100, 200, 300, 400, 500});
    Open();
    mediator->ShowBuyBattlePassAnimation("warpass", 0);
    Frames(1, 0.05);
    std::vector<ScriptedWarPassReward*> premiums;
    for (size_t i = 0; i < 6; ++i) premiums.push_back(dynamic_cast<ScriptedWarPassReward*>(Cell(i)->PremiumReward()));
    ASSERT_EQ(premiums[0]->unlocks, 1);
    mediator->Dispose();
    Frames(30);
    int unlocked = 0;
    for (auto* p : premiums) unlocked += p->unlocks;
    EXPECT_EQ(unlocked, 1);
    for (auto* p : premiums) EXPECT_EQ(p->returns, 1);
    EXPECT_EQ(journal.lines.back(), "music stop");
    mediator.reset();
}

}  // namespace
}  // namespace Halvrek::Testing
