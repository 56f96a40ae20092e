// The trophy road panel test's set-up, compiled once.
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/progression/trophy_road/TrophyRoadPanelRig.h"

namespace Halvrek::Testing::TrophyRoadPanelRig {

Settings::ArenaSettings Arena(int32_t level, int32_t min, std::vector<std::pair<int32_t, BaseReward>> rewards) {
    Settings::ArenaSettings a;
    a.Level = level;
    a.MinTrophies = min;
    a.GoldRewardMin = 1;
    a.GoldRewardMax = 2;
    a.Rewards.emplace();
    for (auto& [m, r] : rewards) {
        Settings::TrophyRoadRewardSettings s;
        s.MinTrophies = m;
        s.Reward = r;
        a.Rewards->emplace_back(s);
    }
    a.Locations = std::vector<SharedLogic::NullableString>{"loc" + std::to_string(level)};
    a.AvailableCards = std::vector<SharedLogic::NullableString>{"archer"};
    return a;
}

TrophyRoadPanelTest::TrophyRoadPanelTest() {
    Settings::TrophyRoadSettings road;
    road.Arenas.emplace();
    road.Arenas->emplace_back(Arena(0, 0, {{50, BaseReward(RewardType::Gold, 100)}, {100, BaseReward(RewardType::Gem, 5)}}));
    road.Arenas->emplace_back(Arena(1, 200, {{250, BaseReward(RewardType::Gold, 10)}}));
    road.Arenas->emplace_back(Arena(2, 400, {}));
    Settings::EndlessSettings endless;
    endless.MinTrophies = 1000;
    endless.RewardStep = 100;
    endless.ScaleStep = 50;
    endless.Rewards = std::vector<SharedLogic::Box<BaseReward>>{BaseReward(RewardType::Gold, 7), BaseReward(RewardType::Gold, 9)};
    road.Endless = endless;
    rig.settings.TrophyRoadSettings = road;
    RouteTrophyRoadClaimCommands(rig);
    rig.recordOnly = {"MigrateTrophyRoadMetaSignal"};
    rig.Record<Client::TrophyRoadLevelUpSignal>();
    rig.Record<Client::TrophyRoadRewardUnlockSignal>();
    rig.Record<Client::TrophyRoadStepReachedSignal>();
    gains = &rig.Record<Client::PlayCurrencyGainAnimationSignal>();
    closes = &rig.Record<CloseTrophyRoadPanelSignal>();
    rig.Declare<ShowIssueCardAnimationSignal>();
    rig.Declare<Client::OnCurrencyAccrualSignal>();
    director.Install(*models.model);
    BuildTemplates();
    BuildView();
}

TrophyRoadPanelTest::~TrophyRoadPanelTest() = default;

void TrophyRoadPanelTest::BuildTemplates() {
    auto& root = world.CreateUIObject("ArenaCellTemplate");
    arenaCell = &root.AddComponent<TrophyRoadItemUI>();
    arenaCell->_root = dynamic_cast<Engine::RectTransform*>(&root.transform());
    arenaCell->_root->sizeDelta = {0, 400};
    arenaCell->_rightBorderRoot = arenaCell->_root;
    arenaCell->_arenaUi = &world.CreateUIObject("Arena").AddComponent<TrophyRoadArenaUI>();
    arenaCell->_availableCardsUi = &world.CreateUIObject("Cards").AddComponent<TrophyRoadAvailableCardsUI>();
    arenaCell->_progressViewUi = &world.CreateUIObject("Bar").AddComponent<TrophyRoadProgressViewUI>();
    auto& endlessRoot = world.CreateUIObject("EndlessTemplate");
    endlessCell = &endlessRoot.AddComponent<TrophyRoadEndlessItemUI>();
    endlessCell->_progress = &world.CreateUIObject("EndlessBar").AddComponent<TrophyRoadEndlessProgressViewUI>();
}

void TrophyRoadPanelTest::BuildView() {
    auto& root = world.CreateUIObject("TrophyRoadPanel");
    view = &root.AddComponent<TrophyRoadLobbyPanelViewUI>();
    auto& scroll = world.CreateUIObject("Scroll");
    scroll.transform().SetParent(&root.transform());
    view->_scrollRect = &scroll.AddComponent<::Halvrek::UI::ScrollRect>();
    auto& content = world.CreateUIObject("Content");
    content.transform().SetParent(&scroll.transform());
    view->_scrollRect->content = dynamic_cast<Engine::RectTransform*>(&content.transform());
    view->_scrollRect->content->sizeDelta = {5000, 400};
    view->_trophyRoadScroller = &list;
    view->_messageDisplayUi = &messages;
    view->_currencyDisplayUi = &currency;
    view->_centreRectTransform = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject("Centre").transform());
    view->_arenaUnclokAnimation = &root.AddComponent<AnimationClipPlayer>();
    auto& rank = world.CreateUIObject("HighestRank");
    view->_highestRankRoot = dynamic_cast<Engine::RectTransform*>(&rank.transform());
    view->_highestRankTrophy = &world.CreateUIObject("RankTrophy").AddComponent<::Halvrek::UI::Text>();
    view->_highestRankDate = &world.CreateUIObject("RankDate").AddComponent<::Halvrek::UI::Text>();
    world.screen.width = 1000;
}

void TrophyRoadPanelTest::Reached(int32_t trophies, int32_t maximum, std::vector<int32_t> viewed) {
    rig.edit = [=](SharedLogic::MetaModels::MetaModel& m) {
        auto& r = *m.gameProgression->TrophyRoadModel;
        r.Trophies->Value = trophies;
        r.MaximumAchievedTrophies->Value = maximum;
        for (int32_t level : viewed) (*r.ArenaModels)[static_cast<size_t>(level)]->IsViewed = true;
    };
    rig.Install();
}

std::unique_ptr<TrophyRoadLobbyPanelMediatorUI> TrophyRoadPanelTest::Mediator() {
    auto m = std::make_unique<TrophyRoadLobbyPanelMediatorUI>(
        *view, TrophyRoadLobbyPanelMediatorUI::Services{conductor, trophyRoad, sprites, rewards, informers, rig.hub, music, uiAudio,
                                                        routines, resources, lobby, rig, uiAudio, cards, themes, *this, panels, tweens});
    m->Initialize();
    return m;
}

void TrophyRoadPanelTest::RunSeconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5); ++i) rig.loop.RunFrame(0.1);
}

}  // namespace Halvrek::Testing::TrophyRoadPanelRig
