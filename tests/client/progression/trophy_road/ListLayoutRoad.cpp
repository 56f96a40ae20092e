// The list layout test's road settings and cell records, compiled apart from the cell's set-up: the
// settings' headers are the cost here.
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/progression/trophy_road/ListLayoutRig.h"
#include "tests/client/progression/trophy_road/TrophyRoadRecords.h"
#include "tests/client/progression/trophy_road/TrophyRoadSteps.h"

namespace Halvrek::Testing::ListLayoutRig {

// Supplies the road settings and the records that the list layout tests feed to the cell. Arena
// turns pairs of threshold and reward into settings, PrepareRoad stores two such arenas and an
// endless part in the rig's settings, and Record reads them back. PrepareRoad must therefore have
// run before Record is called.
Settings::ArenaSettings Arena(int32_t level, int32_t min, std::vector<std::pair<int32_t, BaseReward>> rewards) {
    Settings::ArenaSettings a;
    a.Level = level;
    a.MinTrophies = min;
    SetRewardSteps(a, rewards);
    a.Locations.emplace();
    return a;
}

void ListLayoutTest::PrepareRoad() {
    // This local hides the road that the fixture passes to its cards director.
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
    // The last arena's single container is expected to show this 900 as its label.
    endless.MinTrophies = 900;
    endless.Rewards.emplace();
    road.Endless = endless;
    rig.settings.TrophyRoadSettings = road;
    RecordTrophyRoadSignals(rig);
}

TrophyRoadDataUI ListLayoutTest::Record(int32_t level, bool last) {
    TrophyRoadDataUI data;
    data.maxPoints = 250;
    data.arena = std::make_shared<ArenaData>();
    data.arena->index = level;
    data.arena->settings = A(level);
    data.progress = std::make_shared<ProgressViewData>();
    data.progress->useLastArenaProgress = last;
    data.progress->arena = A(level);
    // The last arena has none above it, so it stands as its own next arena and level 2 is not
    // looked up.
    data.progress->nextArena = A(last ? level : level + 1);
    data.progress->uiRewardFactory = &rewards;
    data.progress->dynamicProgress = TrophyRoadProgressViewUI::GenerateDynamicProgress(A(level), data.progress->nextArena);
    // States go to items in the order they are made, not by reward index. The card is reward 3 but
    // the second item, so it gets Locked from position 1, not Available from position 3.
    data.progress->rewardStates = {State::Obtained, State::Locked, State::Available, State::Available};
    // Both lengths should reach the bar's rects unchanged, 300 on the current one and 420 on the
    // maximum one.
    data.progress->currentProgressLength = 300;
    data.progress->oldProgressLength = 420;
    data.cards = std::make_shared<AvailableCardsData>();
    data.cards->availableCardsCode = {"archer"};
    data.endless = std::make_shared<EndlessData>();
    data.endless->settings = rig.settings.TrophyRoadSettings->Endless.Get();
    return data;
}

}  // namespace Halvrek::Testing::ListLayoutRig
