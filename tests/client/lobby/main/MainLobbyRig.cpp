// The main lobby screen's fixture: its doubles' routines and its set-up, compiled once.
#include "tests/client/lobby/main/MainLobbyRig.h"

#include "wire/messages/friends/RevokeBattleInviteSignal.h"

namespace Halvrek::Client::Lobby::Testing::MainScreen {

// Waits one frame before answering, which gives a test time to dispose the screen between the
// question and the answer. The loop must be set first; SetUp does that.
Tasks::Task<int32_t> Friends::CountFriendsOnline() {
    co_await loop->NextFrame();
    co_return 4;
}

Tasks::Task<int32_t> Friends::CountFriendInvites() {
    co_await loop->NextFrame();
    co_return 1;
}

// Finishes without waiting, so the call is on the list before any frame runs.
Tasks::Task<void> Entry::FindPVP() {
    calls->push_back("FindPVP");
    co_return;
}

Tasks::Task<void> Ads::ClaimAdsReward(AdsRewardType type, std::function<void()> onClaim) {
    calls->push_back("ad " + std::to_string(static_cast<int>(type)));
    // The claim runs inside the call, and only when the ad is granted and a callback was given.
    if (grant && onClaim) onClaim();
    co_return;
}

MainRig::MainRig() = default;
MainRig::~MainRig() = default;

void MainRig::SetUp() {
    Start<CurrentBattleVariantChangedSignal, RewardForCompleteTutorialReceivedSignal, PlayButtonAnimationSignal,
          RewardForDataWipeReceivedSignal, HighlightPlayButton, SharedLogic::Messages::RevokeBattleInviteSignal, OnLobbyMainPanelLoadedSignal,
          OnClickPlaySignal, OnClickProfileSignal, OnClickOpenCollectionSignal, OnClickOpenBattlePassSignal,
          OnClickOpenFriendsSignal, OnClickPathToOptionsSignal, OnClickDailyRewardSignal, PlayCurrencyGainAnimationSignal,
          PlayCurrencySpendAnimationSignal>();
    // The handles go into keep, so the subscriptions last as long as the fixture.
    keep.push_back(Hub().Subscribe<OnClickPlaySignal>(std::function<void()>([this] { calls.push_back("OnClickPlaySignal"); })));
    // The builder is looked up when the signal fires, not now: it is made at the end of SetUp, and
    // a test may replace it.
    keep.push_back(Hub().Subscribe<PlayCurrencyGainAnimationSignal>(
        std::function<void(const PlayCurrencyGainAnimationSignal&)>([this](const PlayCurrencyGainAnimationSignal& s) {
            gains.push_back(s);
            // The float prints as 0.500000, and its first three characters give 0.5.
            builder->log.Add("gold fly " + std::to_string(s.amount) + " delay " + std::to_string(s.delay).substr(0, 3));
        })));
    // One list for entry, ads and shop keeps the order of calls between them.
    entry->calls = ads->calls = &calls;
    shop->bought = &calls;
    friends->loop = &rig.loop;
    LobbyConductorServices s;
    // These are plain pointers to the fixture's members, so the fixture must outlive the
    // conductor.
    s.metaModelDirector = &held;
    s.settingsProvider = &release;
    s.shopDirector = &availability;
    s.screens = &set.screens;
    conductor = std::make_shared<LobbyConductorUI>(*director, &sceneRoot.transform(), Hub(), breadcrumbs, rig.loop, s);
    builder = std::make_unique<MainViewBuilder>(rig.world);
    builder->log.loop = &rig.loop;
}

// Called by the test and not by SetUp, so that offers, preferences or other answers can be set
// before Initialize reads them. A second call makes a new screen over the same doubles.
Lobby::MainLobbyPanelMediatorUI& MainRig::Make() {
    auto services = std::make_shared<MainLobbyServices>();
    MainLobbyServices& m = *services;
    m.player = player;
    m.trophyRoad = road;
    m.warPass = warPass;
    m.battle = battle;
    m.rewards = rewards;
    m.shop = shop;
    m.friends = friends;
    m.links = links;
    m.gameEntry = entry;
    m.ads = ads;
    m.prefs = prefs;
    m.storePageAddress = "https://store.example/app";
    main = std::make_shared<Lobby::MainLobbyPanelMediatorUI>(builder->Build(), conductor, HubRef(), services);
    main->Initialize();
    return *main;
}

Lines MainRig::Stack() const {
    Lines names;
    // Names run from the bottom panel to the top. The cast to a reference throws if a panel is not
    // a Recording, so a wrong panel fails the test.
    for (const auto& state : conductor->PanelStates()) names.push_back(dynamic_cast<Recording&>(*state.panel).name);
    return names;
}

}  // namespace Halvrek::Client::Lobby::Testing::MainScreen
