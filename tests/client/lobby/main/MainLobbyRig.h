/*
 * The doubles answer the mediator from public fields that a test can change between steps, or with
 * fixed values. What the mediator orders them to do is left in counters, stored values and lists
 * of lines for the test to compare. Entry, ads and shop write to one list, and their pointers to
 * it, like the friends' pointer to the frame loop, are null until SetUp fills them. A test sets
 * the answers, calls Make, acts on main and then compares Stack, calls or the builder's log.
 */
#pragma once
// The main lobby screen's fixture: the lobby scope with scripted players, road, war pass, battle,
// rewards, shop, friends, links, battle entry and ads behind the mediator. Its set-up is compiled
// once, in MainLobbyRig.cpp, for the test files of the screen.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/meta/InMemoryKeyValueStore.h"
#include "tests/client/lobby/LobbyDoubles.h"
#include "tests/client/lobby/LobbyRig.h"
#include "tests/client/lobby/main/MainViewRig.h"

namespace Halvrek::Client::Lobby::Testing::MainScreen {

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

// The default 150 trophies between 100 and 300 put the progress at a quarter. Changing low or high
// moves that share as well.
struct Road final : ITrophyRoad {
    int32_t trophies = 150, low = 100, high = 300;
    bool lastLevel = false, allObtained = false, endless = false;
    // The available reward starts default-made, so at first the locked one is what the screen
    // shows as next.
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
    // Shares one field with IsEndlessAchieved, so a test cannot have endless rewards without the
    // endless stage being achieved.
    bool HasEndlessRewards() const override { return endless; }
    std::string EndlessRewardAtIndex() const override { return "endless-1"; }
    // This count and the one for arena unlocks differ, 1 and 2, so a mix-up of the two would show.
    int32_t GetAvailableRewardCount() const override { return 1; }
    int32_t GetAvailableRewardForArenaUnlockCount() const override { return 2; }
    std::string CurrentArenaPicture() const override { return picture; }
    std::string picture = "arenas/two";
};

// Three fields make up the quest news: newQuests, completed and unlocked. With their defaults
// there is none, and the button leads to the war pass.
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
    // Tied to the completed count, so the two answers cannot disagree: a code exists exactly when
    // the count is above zero.
    std::optional<std::string> TryGetFirstCompletedQuest() const override {
        return completed > 0 ? std::optional<std::string>("quest-9") : std::nullopt;
    }
    bool QuestsUnlocked() const override { return unlocked; }
    // Counts the call but leaves unlocked as the test set it, so a test that clicks again must set
    // the field itself.
    void ResetQuestsUnlocked() override { ++resets; }
};

struct Battle final : IMainLobbyBattle {
    bool deckOk = true;
    // Equal at the start, so a show finds no change of variant unless a test sets one of them.
    int32_t current = 1, previous = 1, tokens = 0;
    int32_t GetAmountNotViewedCards() const override { return 0; }
    int32_t GetAmountUpgradableCards() const override { return 1; }
    void ResetBattleModeToBattleVariant() override {}
    bool DeckForPressPlayCanStartBattle() const override { return deckOk; }
    int32_t CurrentBattleMode() const override { return current; }
    int32_t PreviousBattleVariant() const override { return previous; }
    // Stores what the screen reports as seen; tests read previous to check it, and the next show
    // compares against it.
    void SetPreviousBattleVariant(int32_t mode) override { previous = mode; }
    // Every mode has an enabled variant; one of them may be disabled.
    int32_t disabled = -1;
    // Never empty, whatever the mode. Fields other than the mode and the disabled flag keep their
    // defaults.
    std::optional<BattleVariantView> GetVariant(int32_t mode) const override {
        BattleVariantView v;
        v.battleMode = mode;
        v.isDisabled = mode == disabled;
        return v;
    }
    std::optional<BattleVariantView> CurrentVariant() const override { return GetVariant(current); }
    // The prefix shows in a test that the sprite came through this lookup, and the rest tells
    // which code was asked for.
    std::string GetBattleVariantSprite(const std::string& code) const override { return "icon:" + code; }
    bool AutoBattleAvailableForActiveBattleVariant() const override { return true; }
    int32_t AutoBattleTokens() const override { return tokens; }
    int32_t CountInDaily() const override { return 3; }
    int32_t CountInWarPass() const override { return 2; }
    // Gives the same two modes on every call; nothing is used up.
    std::vector<int32_t> TakeBattleModesToHighlight() override { return {2, 4}; }
};

// Rewards wait here until the screen clears them, so a second show has nothing to replay unless
// the test fills waiting again.
struct Rewards final : IBattleRewardsToView {
    std::vector<BattleRewardSum> waiting;
    bool prizeReceived = false;
    int checks = 0;
    void CheckLeavedBattle() override { ++checks; }
    // Returns a copy, so clearing the list afterwards does not touch the rewards the caller is
    // still stepping through.
    std::vector<BattleRewardSum> GetBattleRewardsToView() const override { return waiting; }
    void ClearBattleRewardsToView() override { waiting.clear(); }
    std::string RewardChest() const override { return {}; }
    // The amount expected in the gain signal for the tutorial's gems.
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
    // Both parts are needed: the test's switch and this one id. Another id is refused even while
    // trigger is true.
    bool IsMetaGameTriggerExist(const std::string& id) const override { return trigger && id == "Arena0_Unlock"; }
    bool BuyProduct(const Product& p) override {
        // Written before the answer, so a purchase refused through canPay is on the list too. A
        // product without an id gives an empty name. The list must be set beforehand, or this
        // writes through a null pointer.
        bought->push_back(p.productId.value_or("") + " for " + std::to_string(static_cast<int>(p.currency)));
        return canPay;
    }
};

// The battle invites are scripted through invites and last, which are independent: a test that
// turns invites on must also fill last if the screen is to have an invite to show.
struct Friends final : IMainLobbyFriends {
    bool invites = false;
    std::optional<FriendlyBattleInvite> last;
    bool HasActiveBattleInvites() const override { return invites; }
    std::optional<FriendlyBattleInvite> LastInvites() const override { return last; }
    Tasks::Task<int32_t> CountFriendsOnline() override;
    Tasks::Task<int32_t> CountFriendInvites() override;
    // Remembers the timer's address without owning it, for the comparison on detaching.
    void MoveAvatarTimerToLastActiveInvite(IProfileAvatarTimer& timer) override { moved = &timer; }
    void DetachAvatarTimerFromGlobalObservers(IProfileAvatarTimer& timer) override {
        ++detached;
        // Also fails when nothing was moved before, because moved is then null.
        EXPECT_EQ(&timer, moved) << "the timer detached is the one moved";
    }
    IProfileAvatarTimer* moved = nullptr;
    // Drops the callback and returns no handle, so changes are never announced; a test has to
    // refresh the screen itself.
    std::shared_ptr<void> SubscribeChanges(std::function<void()>) override { return nullptr; }
    Tasks::FrameLoop* loop = nullptr;
    int detached = 0;
};

// Records the addresses in order and opens nothing.
struct Links final : IExternalLinks {
    Lines opened;
    void OpenURL(const std::string& a) override { opened.push_back(a); }
};

// Reports neither a reconnection nor a fast start, so what lands on calls comes from the buttons a
// test presses.
struct Entry final : ILobbyBattleEntry {
    Lines* calls = nullptr;
    bool IsReconnected() const override { return false; }
    void ReconnectInBattle() override {}
    bool IsFastStart() const override { return false; }
    void ResetFastBattle() override {}
    Tasks::Task<void> FindPVP() override;
    void StartTutorial() override { calls->push_back("StartTutorial"); }
    void StartTraining() override { calls->push_back("StartTraining"); }
};

struct Ads final : IAdsRewards {
    // Two separate switches: ready tells whether an ad can be watched, grant whether watching it
    // runs the claim.
    bool ready = true, grant = true;
    Lines* calls = nullptr;
    bool ReadyToWatchRewarded() const override { return ready; }
    bool HasActiveConstReward(AdsRewardType) const override { return false; }
    std::string GetActiveConstRewardCode(AdsRewardType) const override { return {}; }
    Wire::TimeSpan GetRemainingTimeToAccessAds(AdsRewardType) const override { return {}; }
    Wire::TimeSpan GetRemainingTimeToSelfDestroy(AdsRewardType) const override { return {}; }
    int32_t CountViewedAdsRelativelyRewards(AdsRewardType) const override { return 0; }
    int32_t CountMaxViewedAdsRelativelyRewards(AdsRewardType) const override { return 0; }
    // The ad's line is written before grant is looked at, so it shows even when nothing is
    // granted.
    Tasks::Task<void> ClaimAdsReward(AdsRewardType type, std::function<void()> onClaim) override;
    void ClaimConstReward() override { calls->push_back("claim chest"); }
};

// Owns the doubles together with the screen's services: the same shared objects go to both, so a
// change made by a test after Make is seen by the living screen.
struct MainRig : ::testing::Test, LobbyScope {
    MainRig();
    ~MainRig() override;

    Lines calls;
    std::vector<PlayCurrencyGainAnimationSignal> gains;
    // Declared after calls and gains, which the handlers write to, and so destroyed before them.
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
    // Starts empty for each test; a value from an earlier visit has to be stored before Make.
    std::shared_ptr<Meta::InMemoryKeyValueStore> prefs = std::make_shared<Meta::InMemoryKeyValueStore>();
    // The conductor gets the addresses of these three. They stand before it, so they are destroyed
    // after the fixture lets go of it.
    ScriptedShop availability;
    HeldModel held;
    ScriptedRelease release;
    std::shared_ptr<LobbyConductorUI> conductor;
    std::unique_ptr<MainViewBuilder> builder;
    // The last member, so it is released first, while the builder, the conductor and the doubles
    // still exist. It is null until Make.
    std::shared_ptr<Lobby::MainLobbyPanelMediatorUI> main;

    void SetUp() override;
    Lobby::MainLobbyPanelMediatorUI& Make();
    [[nodiscard]] Lines Stack() const;
    // An active offer with just an id, a currency and an item key. The default key gives it an
    // item view; passing an empty one makes an offer that the popups skip.
    static Product Offer(const std::string& id, CurrencyType currency, std::string key = "Offer/Item") {
        Product p;
        p.productId = id;
        p.isActive = true;
        p.currency = currency;
        p.itemTemplateKey = std::move(key);
        return p;
    }
};


}  // namespace Halvrek::Client::Lobby::Testing::MainScreen
