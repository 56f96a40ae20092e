// The list layout test's set-up, compiled once.
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/progression/trophy_road/ListLayoutRig.h"

namespace Halvrek::Testing::ListLayoutRig {

Settings::ArenaSettings Arena(int32_t level, int32_t min, std::vector<std::pair<int32_t, BaseReward>> rewards) {
    Settings::ArenaSettings a;
    a.Level = level;
    a.MinTrophies = min;
    a.Rewards.emplace();
    for (auto& [m, r] : rewards) {
        Settings::TrophyRoadRewardSettings s;
        s.MinTrophies = m;
        s.Reward = r;
        a.Rewards->emplace_back(s);
    }
    a.Locations.emplace();
    return a;
}

ListLayoutTest::ListLayoutTest() {
    Settings::TrophyRoadSettings road;
    road.Arenas.emplace();
    // Thresholds 0, 100, 200 (no reward), 300, 400, then the next arena at 500.
    road.Arenas->emplace_back(Arena(0, 0,
                                    {{100, BaseReward(RewardType::Gold, 10)},
                                     {200, BaseReward()},
                                     {300, BaseReward(RewardType::Emoji, std::string("smile"))},
                                     {400, BaseReward(RewardType::Card, std::string("archer"), 2)}}));
    road.Arenas->emplace_back(Arena(1, 500, {}));
    Settings::EndlessSettings endless;
    endless.MinTrophies = 900;
    endless.Rewards.emplace();
    road.Endless = endless;
    rig.settings.TrophyRoadSettings = road;
    rig.Record<Client::TrophyRoadLevelUpSignal>();
    rig.Record<Client::TrophyRoadRewardUnlockSignal>();
    rig.Record<Client::TrophyRoadStepReachedSignal>();
    rig.recordOnly = {"MigrateTrophyRoadMetaSignal"};
    rig.Install();
    director.Install(*models.model);
    hub.DeclareSignal<OpenCardInfoSignal>().OptionalSubscriber();
    BuildCell();
}

ListLayoutTest::~ListLayoutTest() = default;

void ListLayoutTest::BuildCell() {
    auto& root = world.CreateUIObject("ArenaCell");
    cell = &root.AddComponent<TrophyRoadItemUI>();
    cell->_root = dynamic_cast<Engine::RectTransform*>(&root.transform());
    cell->_root->sizeDelta = {0, 500};
    cell->_rootLayoutGroup = &root.AddComponent<UI::LayoutGroup>();
    cell->_rootLayoutGroup->padding = {0, 0, 6, 4};
    auto& border = world.CreateUIObject("Border");
    border.transform().SetParent(&root.transform());
    cell->_rightBorderRoot = dynamic_cast<Engine::RectTransform*>(&border.transform());
    cell->_rightBorderRoot->sizeDelta = {40, 500};
    auto& button = world.CreateUIObject("Button");
    button.transform().SetParent(&border.transform());
    button.SetActive(false);
    button.AddComponent<Client::AudioButtonClick>();

    auto& strip = world.CreateUIObject("Cards");
    strip.transform().SetParent(&root.transform());
    cell->_availableCardsUi = &strip.AddComponent<TrophyRoadAvailableCardsUI>();
    cell->_availableCardsUi->_rootLayoutElement = &strip.AddComponent<UILayoutElement>();
    cell->_availableCardsUi->_rootLayoutElement->minWidth = 200;

    auto& card = world.CreateUIObject("Arena");
    card.transform().SetParent(&root.transform());
    cell->_arenaUi = &card.AddComponent<TrophyRoadArenaUI>();

    auto& bar = world.CreateUIObject("Progress");
    bar.transform().SetParent(&root.transform());
    cell->_progressViewUi = &bar.AddComponent<TrophyRoadProgressViewUI>();
    cell->_progressViewUi->_rootLayoutGroup = &bar.AddComponent<UI::LayoutGroup>();
    cell->_progressViewUi->_rootLayoutGroup->padding = {10, 14, 0, 0};
    cell->_progressViewUi->_rewardContainersRoot = &bar.transform();
    cell->_progressViewUi->_currentProgressImage = &world.CreateUIObject("Current").AddComponent<UI::Image>();
    cell->_progressViewUi->_oldProgressImage = &world.CreateUIObject("Old").AddComponent<UI::Image>();
    cell->CollectButtonsOnPanel();
}

ArenaModelAndSettings ListLayoutTest::A(int32_t level) { return trophyRoad.GetArenaByLevel(level); }

TrophyRoadDataUI ListLayoutTest::Record(int32_t level, bool last) {
    TrophyRoadDataUI data;
    data.maxPoints = 250;
    data.arena = std::make_shared<ArenaData>();
    data.arena->index = level;
    data.arena->settings = A(level);
    data.progress = std::make_shared<ProgressViewData>();
    data.progress->useLastArenaProgress = last;
    data.progress->arena = A(level);
    data.progress->nextArena = A(last ? level : level + 1);
    data.progress->uiRewardFactory = &rewards;
    data.progress->dynamicProgress = TrophyRoadProgressViewUI::GenerateDynamicProgress(A(level), data.progress->nextArena);
    data.progress->rewardStates = {State::Obtained, State::Locked, State::Available, State::Available};
    data.progress->currentProgressLength = 300;
    data.progress->oldProgressLength = 420;
    data.cards = std::make_shared<AvailableCardsData>();
    data.cards->availableCardsCode = {"archer"};
    data.endless = std::make_shared<EndlessData>();
    data.endless->settings = rig.settings.TrophyRoadSettings->Endless.Get();
    return data;
}

void ListLayoutTest::Init(TrophyRoadDataUI data) {
    cell->Init(std::move(data), uiAudio, trophyRoad, hub, cards, themes, tweens);
}

}  // namespace Halvrek::Testing::ListLayoutRig
