#include <gtest/gtest.h>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/meta/InMemoryKeyValueStore.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"
#include "tests/client/lobby/LobbyDoubles.h"
#include "tests/client/lobby/LobbyRig.h"
#include "tests/client/lobby/main/MainViewRig.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

using Lines = std::vector<std::string>;
using Product = SharedLogic::Shop::PurchasableProduct;
using SharedLogic::Shop::CurrencyType;

struct Player final : IMainLobbyPlayer {
    std::string Name() const override { return "Ana"; }
    int32_t IdAvatar() const override { return 4; }
    std::string GetAvatarIcon(int32_t id) const override { return "avatar" + std::to_string(id); }
    int32_t ExperiencePoints() const override { return 250; }
    int32_t GetLevel(int32_t) const override { return 3; }
    int32_t GetTotalExpBetweenLevels(int32_t) const override { return 200; }
    int32_t GetCurrentExpRelativeLevel(int32_t) const override { return 50; }
    int32_t Gold() const override { return gold; }
    int32_t Gems() const override { return 7; }
    int32_t TokenDoublers() const override { return 2; }
    bool HaveTokenDoublers() const override { return true; }
    int32_t gold = 100;
};

struct Road final : ITrophyRoad {
    int32_t trophies = 150, low = 100, high = 300;
    bool lastLevel = false, allObtained = false, endless = false;
    TrophyRoadRewardView available, locked{"chest-2", true, false};
    int32_t Trophies() const override { return trophies; }
    int32_t GetCurrentArenaLevel() const override { return 1; }
    int32_t CurrentArenaMinTrophies() const override { return low; }
    int32_t NextArenaMinTrophies() const override { return high; }
    std::string NextArenaSpriteCode() const override { return "arena3"; }
    int32_t NextArenaLevel() const override { return 2; }
    bool IsLastLevelAchieved() const override { return lastLevel; }
    bool MaximumArenaAllObtained() const override { return allObtained; }
    TrophyRoadRewardView GetFirstArenaWithUnreceivedReward() const override { return available; }
    TrophyRoadRewardView GetNextUnavailableReward() const override { return locked; }
    bool IsEndlessAchieved() const override { return endless; }
    void SetupEndlessRewards() override {}
    bool HasEndlessRewards() const override { return endless; }
    std::string EndlessRewardAtIndex() const override { return "endless-1"; }
    int32_t GetAvailableRewardCount() const override { return 1; }
    int32_t GetAvailableRewardForArenaUnlockCount() const override { return 2; }
};

struct WarPass final : IWarPassProgress {
    int32_t newQuests = 0, completed = 0;
    bool unlocked = false;
    int resets = 0;
    int32_t Tokens() const override { return 40; }
    int32_t LastLevelMinTokens() const override { return 900; }
    int32_t CurrentLevel() const override { return 1; }
    int32_t NextLevel() const override { return 2; }
    int32_t GetRepeatableRewardTokens() const override { return 0; }
    int32_t GetRepeatableRewardMinTokens() const override { return 0; }
    int32_t GetAvailableRewardCount() const override { return 0; }
    bool PremiumPassIsActive() const override { return false; }
    Wire::TimeSpan TokenRecoveryTime() override { return Wire::TimeSpan::FromMinutes(5); }
    int32_t TokenPool() const override { return 3; }
    int32_t MaxTokenPool() const override { return 5; }
    int32_t GetNewQuestsCount() const override { return newQuests; }
    int32_t GetCompletedQuestCount() const override { return completed; }
    std::optional<std::string> TryGetFirstCompletedQuest() const override {
        return completed > 0 ? std::optional<std::string>("quest-9") : std::nullopt;
    }
    bool QuestsUnlocked() const override { return unlocked; }
    void ResetQuestsUnlocked() override { ++resets; }
};

struct Battle final : IMainLobbyBattle {
    bool deckOk = true;
    int32_t current = 1, previous = 1, tokens = 0;
    int32_t GetAmountNotViewedCards() const override { return 0; }
    int32_t GetAmountUpgradableCards() const override { return 1; }
    void ResetBattleModeToBattleVariant() override {}
    bool DeckForPressPlayCanStartBattle() const override { return deckOk; }
    int32_t CurrentBattleMode() const override { return current; }
    int32_t PreviousBattleVariant() const override { return previous; }
    void SetPreviousBattleVariant(int32_t mode) override { previous = mode; }
    bool AutoBattleAvailableForActiveBattleVariant() const override { return true; }
    int32_t AutoBattleTokens() const override { return tokens; }
    int32_t CountInDaily() const override { return 3; }
    int32_t CountInWarPass() const override { return 2; }
    std::vector<int32_t> TakeBattleModesToHighlight() override { return {2, 4}; }
};

struct Rewards final : IBattleRewardsToView {
    std::vector<BattleRewardSum> waiting;
    bool prizeReceived = false;
    int checks = 0;
    void CheckLeavedBattle() override { ++checks; }
    std::vector<BattleRewardSum> GetBattleRewardsToView() const override { return waiting; }
    void ClearBattleRewardsToView() override { waiting.clear(); }
    std::string RewardChest() const override { return {}; }
    int32_t TutorialRewardGems() const override { return 30; }
    bool DiscordInvitationPrizeReceived() const override { return prizeReceived; }
    std::string DiscordLink() const override { return "https://community.example/invite"; }
    bool DataWipeRewardReceived() const override { return false; }
    bool DataWipeRewardDue() const override { return false; }
};

struct Shop final : IMainLobbyShop {
    std::vector<Product> offers;
    bool trigger = false, canPay = true;
    Lines* bought = nullptr;
    void PrepareShop() override {}
    bool IsCanObtainDailyReward() const override { return false; }
    bool IsFreeProductAvailable() const override { return false; }
    std::vector<Product> GetSpecialOfferProducts() const override { return offers; }
    bool IsMetaGameTriggerExist(const std::string& id) const override { return trigger && id == "Arena0_Unlock"; }
    bool BuyProduct(const Product& p) override {
        bought->push_back(p.productId.value_or("") + " for " + std::to_string(static_cast<int>(p.currency)));
        return canPay;
    }
};

struct Friends final : IMainLobbyFriends {
    bool invites = false;
    std::optional<FriendlyBattleInvite> last;
    bool HasActiveBattleInvites() const override { return invites; }
    std::optional<FriendlyBattleInvite> LastInvites() const override { return last; }
    Tasks::Task<int32_t> CountFriendsOnline() override {
        co_await loop->NextFrame();
        co_return 4;
    }
    Tasks::Task<int32_t> CountFriendInvites() override {
        co_await loop->NextFrame();
        co_return 1;
    }
    void MoveAvatarTimerToLastActiveInvite() override {}
    void DetachAvatarTimerFromGlobalObservers() override { ++detached; }
    std::shared_ptr<void> SubscribeChanges(std::function<void()>) override { return nullptr; }
    Tasks::FrameLoop* loop = nullptr;
    int detached = 0;
};

struct Links final : IExternalLinks {
    Lines opened;
    void OpenURL(const std::string& a) override { opened.push_back(a); }
};

struct Entry final : ILobbyBattleEntry {
    Lines* calls = nullptr;
    bool IsReconnected() const override { return false; }
    void ReconnectInBattle() override {}
    bool IsFastStart() const override { return false; }
    void ResetFastBattle() override {}
    Tasks::Task<void> FindPVP() override {
        calls->push_back("FindPVP");
        co_return;
    }
    void StartTutorial() override { calls->push_back("StartTutorial"); }
    void StartTraining() override { calls->push_back("StartTraining"); }
};

struct Ads final : IAdsRewards {
    bool ready = true, grant = true;
    Lines* calls = nullptr;
    bool ReadyToWatchRewarded() const override { return ready; }
    bool HasActiveConstReward(AdsRewardType) const override { return false; }
    std::string GetActiveConstRewardCode(AdsRewardType) const override { return {}; }
    Wire::TimeSpan GetRemainingTimeToAccessAds(AdsRewardType) const override { return {}; }
    Wire::TimeSpan GetRemainingTimeToSelfDestroy(AdsRewardType) const override { return {}; }
    int32_t CountViewedAdsRelativelyRewards(AdsRewardType) const override { return 0; }
    int32_t CountMaxViewedAdsRelativelyRewards(AdsRewardType) const override { return 0; }
    Tasks::Task<void> ClaimAdsReward(AdsRewardType type, std::function<void()> onClaim) override {
        calls->push_back("ad " + std::to_string(static_cast<int>(type)));
        if (grant && onClaim) onClaim();
        co_return;
    }
    void ClaimConstReward() override { calls->push_back("claim chest"); }
};

struct MainRig : ::testing::Test, LobbyScope {
    Lines calls;
    std::vector<PlayCurrencyGainAnimationSignal> gains;
    std::vector<Signals::SignalSubscription> keep;
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<Road> road = std::make_shared<Road>();
    std::shared_ptr<WarPass> warPass = std::make_shared<WarPass>();
    std::shared_ptr<Battle> battle = std::make_shared<Battle>();
    std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
    std::shared_ptr<Shop> shop = std::make_shared<Shop>();
    std::shared_ptr<Friends> friends = std::make_shared<Friends>();
    std::shared_ptr<Links> links = std::make_shared<Links>();
    std::shared_ptr<Entry> entry = std::make_shared<Entry>();
    std::shared_ptr<Ads> ads = std::make_shared<Ads>();
    std::shared_ptr<Meta::InMemoryKeyValueStore> prefs = std::make_shared<Meta::InMemoryKeyValueStore>();
    ScriptedShop availability;
    HeldModel held;
    ScriptedRelease release;
    std::shared_ptr<LobbyConductorUI> conductor;
    std::unique_ptr<MainViewBuilder> builder;
    std::shared_ptr<Lobby::MainLobbyPanelMediatorUI> main;

    void SetUp() override {
        Start<CurrentBattleVariantChangedSignal, RewardForCompleteTutorialReceivedSignal, PlayButtonAnimationSignal,
              RewardForDataWipeReceivedSignal, HighlightPlayButton, SharedLogic::Messages::RevokeBattleInviteSignal, OnLobbyMainPanelLoadedSignal,
              OnClickPlaySignal, OnClickProfileSignal, OnClickOpenCollectionSignal, OnClickOpenBattlePassSignal,
              OnClickOpenFriendsSignal, OnClickPathToOptionsSignal, OnClickDailyRewardSignal, PlayCurrencyGainAnimationSignal,
              PlayCurrencySpendAnimationSignal>();
        keep.push_back(Hub().Subscribe<OnClickPlaySignal>(std::function<void()>([this] { calls.push_back("OnClickPlaySignal"); })));
        keep.push_back(Hub().Subscribe<PlayCurrencyGainAnimationSignal>(
            std::function<void(const PlayCurrencyGainAnimationSignal&)>([this](const PlayCurrencyGainAnimationSignal& s) {
                gains.push_back(s);
                builder->log.Add("gold fly " + std::to_string(s.amount) + " delay " + std::to_string(s.delay).substr(0, 3));
            })));
        entry->calls = ads->calls = &calls;
        shop->bought = &calls;
        friends->loop = &rig.loop;
        LobbyConductorServices s;
        s.metaModelDirector = &held;
        s.settingsProvider = &release;
        s.shopDirector = &availability;
        s.screens = &set.screens;
        conductor = std::make_shared<LobbyConductorUI>(*director, &sceneRoot.transform(), Hub(), breadcrumbs, rig.loop, s);
        builder = std::make_unique<MainViewBuilder>(rig.world);
        builder->log.loop = &rig.loop;
    }
    Lobby::MainLobbyPanelMediatorUI& Make() {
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
    [[nodiscard]] Lines Stack() const {
        Lines names;
        for (const auto& state : conductor->PanelStates()) names.push_back(dynamic_cast<Recording&>(*state.panel).name);
        return names;
    }
    static Product Offer(const std::string& id, CurrencyType currency, std::string key = "Offer/Item") {
        Product p;
        p.productId = id;
        p.isActive = true;
        p.currency = currency;
        p.itemTemplateKey = std::move(key);
        return p;
    }
};

TEST_F(MainRig, TheBattleButtonChecksTheDeckFirst) {
    Make();
    battle->deckOk = false;
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickPlay);
    EXPECT_EQ(Stack(), (Lines{"Popout"}));
    EXPECT_TRUE(calls.empty());
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickTraining);
    EXPECT_EQ(Stack(), (Lines{"Popout", "Popout"}));
    EXPECT_TRUE(calls.empty());

    conductor->CloseAllPanels();
    battle->deckOk = true;
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickPlay);
    EXPECT_EQ(Stack(), (Lines{"Network"}));
    EXPECT_EQ(calls, (Lines{"OnClickPlaySignal", "FindPVP"}));
    calls.clear();
    main->OnClickOpenMenu(MenuAction::StartTutorial);
    EXPECT_EQ(calls, (Lines{"StartTutorial"}));
    EXPECT_EQ(Stack(), (Lines{"Network", "Network"}));
}

TEST_F(MainRig, TheReturnFromBattleStepsTrophiesGoldAndTokensHalfASecondApart) {
    Make();
    rewards->waiting = {{50, 10, 30}};
    builder->log.lines.clear();
    main->Show();
    std::erase_if(builder->log.lines, [](const std::string& l) {
        return l.find("fly") == std::string::npos && l.find("gain") == std::string::npos && l.find("spend") == std::string::npos;
    });
    rig.Frames(12);
    std::erase_if(builder->log.lines, [](const std::string& l) {
        return l.find("fly") == std::string::npos && l.find("gain") == std::string::npos && l.find("spend") == std::string::npos;
    });
    EXPECT_EQ(builder->log.lines, (Lines{"t0 trophies fly 30 delay 0.5", "t5 gold fly 50 delay 0.5", "t10 tokens fly 10 delay 0.5",
                                         "t10 warpass gain 10 delay 0.8"}));
    EXPECT_EQ(rewards->checks, 1);

    builder->log.lines.clear();
    rewards->waiting = {{40, 0, -20}};
    main->Show();
    std::erase_if(builder->log.lines, [](const std::string& l) { return l.find("fly") == std::string::npos && l.find("spend") == std::string::npos; });
    EXPECT_EQ(builder->log.lines, (Lines{"t12 trophies spend 20", "t12 gold fly 40 delay 0.5"}));
}

TEST_F(MainRig, NewSpecialOffersCountOnTheBadgeUntilTheShopIsOpenedAndPopUpOnceAfterTheFirstArena) {
    prefs->SetString("LastSpecialOffersCount", "2");
    shop->offers = {Offer("a", CurrencyType::Gems), Offer("b", CurrencyType::Gems), Offer("c", CurrencyType::Gems)};
    Make();
    main->UpdateShopSystem();
    EXPECT_TRUE(builder->On("_labelNewOffersGO"));
    EXPECT_TRUE(builder->On("_shopNotificationGO"));
    EXPECT_EQ(Stack(), Lines{});  // no trigger: no popup
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickShop);
    EXPECT_EQ(prefs->GetString("LastSpecialOffersCount"), std::optional<std::string>("3"));
    conductor->CloseAllPanels();
    main->UpdateShopSystem();
    EXPECT_FALSE(builder->On("_shopNotificationGO"));

    shop->trigger = true;
    main->UpdateShopSystem();
    EXPECT_EQ(prefs->GetString("LastSpecialOffers"), std::optional<std::string>(R"(["a","b","c"])"));
    ShopBuyConfirmationPanelMediatorUI::last->choice(std::nullopt);
    rig.Frame();
    ShopBuyConfirmationPanelMediatorUI::last->choice(std::nullopt);
    rig.Frame();
    ShopBuyConfirmationPanelMediatorUI::last->choice(std::nullopt);
    rig.Frame();
    journal->Take();
    main->UpdateShopSystem();  // all three presented: no popup again
    rig.Frame();
    for (const auto& line : journal->lines) EXPECT_EQ(line.find("Buy."), std::string::npos) << line;
}

TEST_F(MainRig, AnOfferWithoutItsItemViewIsSkippedAndAnUngrantedAdBuysNothing) {
    Make();
    auto task = main->ShowNewSpecialOffersPopups({Offer("first", CurrencyType::Gems), Offer("second", CurrencyType::Gems, ""),
                                                  Offer("third", CurrencyType::Ads)});
    ShopBuyConfirmationPanelMediatorUI::last->choice(std::nullopt);
    rig.Frame();
    Lines shown;
    for (const auto& line : journal->lines)
        if (line.find("InitPurchaseAsDefaultItemView") != std::string::npos) shown.push_back(line);
    EXPECT_EQ(shown, (Lines{"Buy.InitPurchaseAsDefaultItemView(first)", "Buy.InitPurchaseAsDefaultItemView(third)"}));
    ads->grant = false;
    availability.affordable = true;
    ShopBuyConfirmationPanelMediatorUI::last->choice(Offer("third", CurrencyType::Ads));
    rig.Frames(2);
    EXPECT_EQ(calls, (Lines{"ad 3"}));  // watched, not granted: nothing bought
}

TEST_F(MainRig, AGrantedAdBuysAFreeCopyAndWaitsForItsRewardAnimation) {
    Make();
    std::optional<bool> result;
    auto run = [&]() -> Tasks::Task<void> { result = co_await main->OnClickItemPurchase(Offer("pack", CurrencyType::Ads)); };
    auto task = run();
    EXPECT_EQ(calls, (Lines{"ad 3", "pack for 3"}));
    rig.Frame();
    EXPECT_FALSE(result.has_value());  // waits for the purchase's animation
    builder->root.SetActive(true);
    auto after = main->OnAfterBuyProductEvent(Offer("pack", CurrencyType::Free), 7);
    rig.Frame();
    EXPECT_EQ(result, std::optional<bool>(true));
}

TEST_F(MainRig, TheWarPassButtonLeadsToQuestsWhileThereIsQuestNews) {
    Make();
    struct Case {
        int32_t newQuests, completed;
        bool unlocked;
        Lines stack;
    };
    for (const Case& c : {Case{0, 1, false, {"Quests"}}, Case{0, 0, false, {"WarPass"}}, Case{2, 0, false, {"Quests"}},
                          Case{0, 0, true, {"Quests"}}}) {
        warPass->newQuests = c.newQuests;
        warPass->completed = c.completed;
        warPass->unlocked = c.unlocked;
        journal->Take();
        main->ClickMainLobbyPanelButton(MainPanelAction::OnClickBattlePass);
        EXPECT_EQ(Stack(), c.stack);
        if (c.completed > 0) {
            EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "Quests.SetTargetQuestCode(quest-9)"), journal->lines.end());
        }
        conductor->CloseAllPanels();
    }
    EXPECT_EQ(warPass->resets, 3);
}

TEST_F(MainRig, FriendsDiscordAndVariantsButtons) {
    Make();
    builder->Widget<FakeFriends>("_friendsDisplayUi").shownInvites = 2;
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickFriends);
    EXPECT_EQ(Stack(), (Lines{"Invites"}));
    friends->invites = true;
    friends->last = FriendlyBattleInvite{};
    friends->last->roomId = "r1";
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickFriends);
    EXPECT_EQ(Stack(), (Lines{"Invites", "Request"}));
    conductor->CloseAllPanels();
    friends->invites = false;
    builder->Widget<FakeFriends>("_friendsDisplayUi").shownInvites = 0;
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickFriends);
    EXPECT_EQ(Stack(), (Lines{"Friends"}));
    conductor->CloseAllPanels();

    main->OnClickOpenMenu(MenuAction::OpenDiscord);
    EXPECT_EQ(Stack(), (Lines{"Discord"}));
    rewards->prizeReceived = true;
    main->OnClickOpenMenu(MenuAction::OpenDiscord);
    EXPECT_EQ(links->opened, (Lines{"https://community.example/invite"}));
    main->OnClickOpenMenu(MenuAction::LeaveFeedback);
    EXPECT_EQ(links->opened.back(), "https://store.example/app");
    conductor->CloseAllPanels();

    journal->Take();
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickBattleVariants);
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "Variants.SetHighlightBattleVariants(2,4)"), journal->lines.end());
}

TEST_F(MainRig, TrophyProgressIsTheShareOfTheWayToTheNextArena) {
    Make();
    EXPECT_FLOAT_EQ(main->GetRewardProgressInfo().fraction, 0.25f);
    EXPECT_EQ(main->GetRewardProgressInfo().reward, "chest-2");
    road->available = {"gold-1", true, true};
    EXPECT_EQ(main->GetRewardProgressInfo().reward, "gold-1");
    EXPECT_TRUE(main->GetRewardProgressInfo().claimable);
    road->available = {};
    road->locked = {};
    road->allObtained = true;
    EXPECT_EQ(main->GetRewardProgressInfo().reward, "Arena:arena3:2");
    road->lastLevel = true;
    EXPECT_FLOAT_EQ(main->GetRewardProgressInfo().fraction, 1.0f);
}

TEST_F(MainRig, TheTutorialGemsSkipOneCurrencyRefresh) {
    Make();
    builder->log.lines.clear();
    Hub().Fire(RewardForCompleteTutorialReceivedSignal{});
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].amount, 30);
    EXPECT_EQ(gains[0].currencyType, CurrencyType::Gems);
    main->UpdateCurrencyDisplay();
    main->UpdateCurrencyDisplay();
    Lines currency;
    for (const auto& l : builder->log.lines)
        if (l.find("currency") != std::string::npos) currency.push_back(l);
    EXPECT_EQ(currency, (Lines{"t0 currency 100/7"}));
}

TEST_F(MainRig, FriendCountsArrivingAfterDisposeAreDropped) {
    Make();
    main->UpdatePanel();
    main->Dispose();
    builder->log.lines.clear();
    rig.Frames(3);
    for (const auto& l : builder->log.lines) EXPECT_EQ(l.find("friends"), std::string::npos) << l;
    EXPECT_EQ(friends->detached, 1);

    builder = std::make_unique<MainViewBuilder>(rig.world);
    builder->log.loop = &rig.loop;
    Make();
    main->UpdatePanel();
    rig.Frames(3);
    Lines seen;
    for (const auto& l : builder->log.lines)
        if (l.find("friends") != std::string::npos) seen.push_back(l.substr(l.find(' ') + 1));
    EXPECT_EQ(seen, (Lines{"friends online 4", "friends invites 1"}));
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
