/*
 * Answers the main lobby panel's questions about the player, trophy road, war pass, battles,
 * rewards, shop and friends by reading the services when asked. The adapters keep no copies of the
 * answers, so a value can change between two calls. Where the model or the settings may be absent,
 * the answer falls back to a neutral value such as 0, false or an empty text, and service types
 * are reduced to the lobby's own views, integers and strings. Friend events work the other way:
 * SubscribeChanges pushes them to the panel for as long as its result is held.
 */
#include "client/app/composition/MainLobbyAdapters.h"

#include "client/progression/datawipe/DataWipeReward.h"
#include "client/quests/QuestDirector.h"
#include "client/quests/WarPassSystem.h"
#include "client/app/composition/LobbyPopupAdapters.h"
#include "client/ui/common/UIDataProvider.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "client/services/AutoBattleDirector.h"
#include "client/services/BattleRewardManager.h"
#include "client/services/PlayerDecks.h"
#include "client/services/PlayerData.h"
#include "client/services/ShopDirector.h"
#include "client/services/UserActionsCollector.h"
#include "client/app/composition/VariantHighlights.h"
#include "client/social/friends/FriendsDirector.h"
#include "client/social/friends/ProfileAvatarTimerUI.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// ---- the player ---------------------------------------------------------------------------------

namespace {
// Points into the settings the source holds at the moment, or is null when they have no experience
// table. The callers fetch it again on each call and do not store it, so they follow a change of
// settings.
const SharedLogic::GameSettingsModels::ExperienceSettings* Levels(const Services::IGameSettingsSource& source) {
    const auto* settings = source.CurrentGameSettings();
    return settings && settings->experienceSettings ? &*settings->experienceSettings : nullptr;
}
} // namespace

std::string MainLobbyPlayer::Name() const { return profile_->Name; }
int32_t MainLobbyPlayer::IdAvatar() const { return profile_->IdAvatar; }
std::string MainLobbyPlayer::GetAvatarIcon(int32_t idAvatar) const { return uiData_->GetAvatarIcon(idAvatar); }

int32_t MainLobbyPlayer::ExperiencePoints() const {
    const auto* model = models_->CurrentMetaModel();
    // Zero stands both for a player without points and for a model that has no experience part
    // yet.
    if (!model || !model->gameProgression || !model->gameProgression->ExperienceModel) return 0;
    return model->gameProgression->ExperienceModel->points;
}

// The table's rows are the levels from 1; an empty table leaves the player at level 1.
int32_t MainLobbyPlayer::GetLevel(int32_t points) const {
    // The row pointer is null both without a table and when the table finds no row for these
    // points; both cases end at level 1.
    const auto* levels = Levels(*settings_);
    const auto* row = levels ? levels->GetLevel(points) : nullptr;
    return row ? row->Level() : 1;
}

// The result is 0 without an experience table, so a caller that divides by it to get a progress
// share has to check for 0 first.
int32_t MainLobbyPlayer::GetTotalExpBetweenLevels(int32_t points) const {
    const auto* levels = Levels(*settings_);
    return levels ? levels->GetTotalExpBetweenLevels(points) : 0;
}

int32_t MainLobbyPlayer::GetCurrentExpRelativeLevel(int32_t points) const {
    const auto* levels = Levels(*settings_);
    return levels ? levels->GetCurrentExpRelativeLevel(points) : 0;
}

int32_t MainLobbyPlayer::Gold() const { return resources_->Gold(); }
int32_t MainLobbyPlayer::Gems() const { return resources_->Gems(); }
int32_t MainLobbyPlayer::TokenDoublers() const { return resources_->TokenDoublers(); }
bool MainLobbyPlayer::HaveTokenDoublers() const { return resources_->HaveTokenDoublers(); }

// ---- the trophy road ----------------------------------------------------------------------------

std::string RewardDisplayCode(int32_t type, const std::optional<std::string>& code, int32_t value) {
    // The position in this array is the numeric reward type, so the order must follow the reward
    // type enum and a new type belongs at its own index. A wrong position would give a
    // valid-looking but different name.
    static constexpr const char* names[] = {"None",  "Chest", "Gold",           "Card",          "Gem",       "Exp",
                                            "Bundle", "Warpass", "AccessToQuests", "AccessMap",   "AccessBattleMode",
                                            "TokenDoublers", "RandomCardByRarity", "Emoji", "Rune", "Random", "Arena",
                                            "SupplyPack"};
    // A type outside the table is written as its number, so the code always has three parts. Type
    // 2 with no code and value 50 gives "Gold::50"; type 18, one past the last name, gives
    // "18::50".
    const std::string name = type >= 0 && type < static_cast<int32_t>(std::size(names)) ? names[type] : std::to_string(type);
    return name + ":" + code.value_or(std::string()) + ":" + std::to_string(value);
}

namespace {
using Services::ArenaModelAndSettings;

// Shared by both reward look-ups, which differ in the claimable flag they pass. The view is filled
// in only once the arena, the index and the entry have all been checked; until then it is returned
// as constructed.
Lobby::TrophyRoadRewardView RewardAt(const ArenaModelAndSettings& arena, bool found, int32_t index, bool claimable) {
    Lobby::TrophyRoadRewardView view;
    // The index is tested for being negative before the cast to size_t, where -1 would turn into a
    // huge position. With three rewards, 0 to 2 pass and 3 is refused.
    if (!found || !arena.Settings || !arena.Settings->Rewards || index < 0 ||
        index >= static_cast<int32_t>(arena.Settings->Rewards->size()))
        return view;
    const auto& entry = (*arena.Settings->Rewards)[static_cast<size_t>(index)];
    if (!entry || !entry->Reward) return view;
    const auto& reward = *entry->Reward;
    view.reward = RewardDisplayCode(static_cast<int32_t>(reward.RewardType), reward.Code, reward.Value);
    view.found = true;
    view.claimable = claimable;
    return view;
}

// An arena without settings counts as 0 here and in LevelOf, so a 0 from the next arena's getters
// can mean that it has no settings.
int32_t MinTrophies(const ArenaModelAndSettings& arena) { return arena.Settings ? arena.Settings->MinTrophies : 0; }
int32_t LevelOf(const ArenaModelAndSettings& arena) { return arena.Settings ? arena.Settings->Level : 0; }
} // namespace

int32_t MainLobbyTrophyRoad::Trophies() const { return road_->Trophies(); }
int32_t MainLobbyTrophyRoad::GetCurrentArenaLevel() const { return LevelOf(road_->GetCurrentArena()); }
int32_t MainLobbyTrophyRoad::CurrentArenaMinTrophies() const { return MinTrophies(road_->GetCurrentArena()); }
int32_t MainLobbyTrophyRoad::NextArenaMinTrophies() const { return MinTrophies(road_->GetNextArena()); }
std::string MainLobbyTrophyRoad::NextArenaSpriteCode() const {
    const auto next = road_->GetNextArena();
    // Settings are tested before the sprite code is asked for; an arena without settings and one
    // without a sprite code both give an empty text.
    return next.Settings ? next.ArenaSpriteCode().value_or(std::string()) : std::string();
}
int32_t MainLobbyTrophyRoad::NextArenaLevel() const { return LevelOf(road_->GetNextArena()); }
bool MainLobbyTrophyRoad::IsLastLevelAchieved() const { return road_->IsLastLevelAchieved(); }

bool MainLobbyTrophyRoad::MaximumArenaAllObtained() const {
    const auto arena = road_->GetMaximumAchievedArena();
    // With no model or no reward list there is nothing left to obtain, so the answer is true. An
    // empty list gives true as well, and null entries are skipped; a single unobtained reward
    // makes it false.
    if (!arena.Model || !arena.Model->rewardModels) return true;
    for (const auto& reward : *arena.Model->rewardModels)
        if (reward && !reward->IsObtained) return false;
    return true;
}

Lobby::TrophyRoadRewardView MainLobbyTrophyRoad::GetFirstArenaWithUnreceivedReward() const {
    // The road reports through these two variables. They start as not found and -1, values that
    // RewardAt refuses.
    bool found = false;
    int32_t index = -1;
    const auto arena = road_->GetFirstArenaWithUnreceivedReward(found, index);
    return RewardAt(arena, found, index, true);
}

Lobby::TrophyRoadRewardView MainLobbyTrophyRoad::GetNextUnavailableReward() const {
    bool found = false;
    int32_t index = -1;
    const auto arena = road_->GetNextUnavailableReward(found, index);
    // The reward cannot be taken yet, so it is passed on with claimable false, in contrast to
    // GetFirstArenaWithUnreceivedReward.
    return RewardAt(arena, found, index, false);
}

bool MainLobbyTrophyRoad::IsEndlessAchieved() const { return road_->IsEndlessAchieved(); }
void MainLobbyTrophyRoad::SetupEndlessRewards() { road_->SetupEndlessRewards(); }
bool MainLobbyTrophyRoad::HasEndlessRewards() const { return road_->HasEndlessRewards(); }

std::string MainLobbyTrophyRoad::EndlessRewardAtIndex() const {
    const auto& endless = road_->GetEndlessSettings();
    const int32_t index = road_->GetEndlessRewardIndex();
    // The index comes from the road and the list from the settings, so the two are checked against
    // each other before use. An empty text covers an absent list, an index out of range and a null
    // entry.
    if (!endless.Rewards || index < 0 || index >= static_cast<int32_t>(endless.Rewards->size())) return {};
    const auto& reward = (*endless.Rewards)[static_cast<size_t>(index)];
    return reward ? RewardDisplayCode(static_cast<int32_t>(reward->RewardType), reward->Code, reward->Value) : std::string();
}

int32_t MainLobbyTrophyRoad::GetAvailableRewardCount() const { return road_->GetAvailableRewardCount(); }
int32_t MainLobbyTrophyRoad::GetAvailableRewardForArenaUnlockCount() const { return road_->GetAvailableRewardForArenaUnlockCount(); }

std::string MainLobbyTrophyRoad::CurrentArenaPicture() const {
    const auto arena = road_->GetCurrentArena();
    if (!arena.Settings) return {};
    std::string picture;
    // The picture registered for the arena's level comes first; the location sprite below is only
    // the fallback. Both providers are optional, and without either the result is empty.
    if (uiData_ && uiData_->TryGetArena(arena.Settings->Level, picture)) return picture;
    const auto& locations = arena.Settings->Locations;
    // The last location in the arena's list stands for the arena: of "a", "b", "c" the sprite of
    // "c" is used. An empty list or a null last entry asks the provider with an empty text.
    const std::string location = locations && !locations->empty() && locations->back() ? *locations->back() : std::string();
    return sprites_ ? sprites_->GetTrophyRoadArenaSprite(location) : std::string();
}

// ---- the war pass -------------------------------------------------------------------------------

int32_t MainLobbyWarPass::Tokens() const { return warPass_->Tokens(); }
// The season id is read anew on each call, here and in the other level getters, so the answers
// move on with the season. Zero means that the season has no last level or that the level has no
// settings.
int32_t MainLobbyWarPass::LastLevelMinTokens() const {
    const auto last = warPass_->GetLastLevelSettings(warPass_->CurrentSeasonId());
    return last && last->Settings ? last->MinTokens() : 0;
}
int32_t MainLobbyWarPass::CurrentLevel() const {
    const auto level = warPass_->GetCurrentLevel(warPass_->CurrentSeasonId());
    // Level() is called only when the level has settings; 0 marks the absence of a current level.
    return level && level->Settings ? level->Level() : 0;
}
int32_t MainLobbyWarPass::NextLevel() const {
    const auto level = warPass_->GetNextLevel(warPass_->CurrentSeasonId());
    return level && level->Settings ? level->Level() : 0;
}
int32_t MainLobbyWarPass::GetRepeatableRewardTokens() const { return warPass_->GetRepeatableRewardTokens(); }
int32_t MainLobbyWarPass::GetRepeatableRewardMinTokens() const { return warPass_->GetRepeatableRewardMinTokens(); }
int32_t MainLobbyWarPass::GetAvailableRewardCount() const { return warPass_->GetAvailableRewardCount(warPass_->CurrentSeasonId()); }
bool MainLobbyWarPass::PremiumPassIsActive() const { return warPass_->PremiumPassIsActive(); }
Wire::TimeSpan MainLobbyWarPass::TokenRecoveryTime() { return warPass_->TokenRecoveryTime(); }
int32_t MainLobbyWarPass::TokenPool() const { return warPass_->TokenPool(); }
int32_t MainLobbyWarPass::MaxTokenPool() const { return warPass_->MaxTokenPool(); }
int32_t MainLobbyWarPass::GetNewQuestsCount() const { return quests_->GetNewQuestsCount(); }
int32_t MainLobbyWarPass::GetCompletedQuestCount() const { return quests_->GetCompletedQuestCount(); }
// Turns the director's flag and output text into one optional, so a caller cannot read the code
// when no quest was found.
std::optional<std::string> MainLobbyWarPass::TryGetFirstCompletedQuest() const {
    std::string code;
    return quests_->TryGetFirstCompletedQuest(code) ? std::optional<std::string>(code) : std::nullopt;
}
bool MainLobbyWarPass::QuestsUnlocked() const { return actions_->QuestsUnlocked(); }
void MainLobbyWarPass::ResetQuestsUnlocked() { actions_->ResetQuestsUnlocked(); }

// ---- cards, decks, variants and auto battle ----------------------------------------------------

int32_t MainLobbyBattle::GetAmountNotViewedCards() const { return s_.cards->GetAmountNotViewedCards(); }
int32_t MainLobbyBattle::GetAmountUpgradableCards() const { return s_.cards->GetAmountUpgradableCards(); }
void MainLobbyBattle::ResetBattleModeToBattleVariant() { s_.decks->ResetBattleModeToBattleVariant(); }
// The highlights are optional: without them there are no modes to highlight, and
// UpdateVariantNotification leaves the banner as it is.
std::vector<int32_t> MainLobbyBattle::TakeBattleModesToHighlight() { return s_.highlights ? s_.highlights->Take() : std::vector<int32_t>{}; }
void MainLobbyBattle::UpdateVariantNotification(Lobby::BattleVariantsNotificationViewUI& banner) {
    if (s_.highlights) s_.highlights->Show(banner);
}

// Without deck rules for the current variant any deck may start.
bool MainLobbyBattle::DeckForPressPlayCanStartBattle() const {
    const auto* rules = s_.variants->CurrentDeckBuilding();
    // Zero minimums stand in for absent rules, so neither the card count nor the cost holds a deck
    // back.
    return s_.decks->DeckForPressPlay().CanStartBattle(rules ? rules->MinCards : 0, rules ? rules->MinCost : 0);
}

int32_t MainLobbyBattle::CurrentBattleMode() const { return s_.variants->CurrentBattleModeId(); }
int32_t MainLobbyBattle::PreviousBattleVariant() const { return static_cast<int32_t>(s_.actions->PreviousBattleVariant()); }
void MainLobbyBattle::SetPreviousBattleVariant(int32_t battleMode) {
    // The lobby passes the mode as a plain integer and the collector keeps its own enum; this cast
    // mirrors the one in PreviousBattleVariant, so the id survives the round trip.
    s_.actions->SetPreviousBattleVariant(static_cast<UserActionsCollector::BattleMode>(battleMode));
}
// An id that the variants do not know gives nullopt instead of a default view.
std::optional<Lobby::BattleVariantView> MainLobbyBattle::GetVariant(int32_t battleMode) const {
    const auto* variant = s_.variants->GetVariant(static_cast<Services::BattleVariant::BattleMode>(battleMode));
    return variant ? std::optional<Lobby::BattleVariantView>(BattleVariantViewOf(*variant)) : std::nullopt;
}
std::optional<Lobby::BattleVariantView> MainLobbyBattle::CurrentVariant() const {
    const auto* variant = s_.variants->CurrentVariant();
    return variant ? std::optional<Lobby::BattleVariantView>(BattleVariantViewOf(*variant)) : std::nullopt;
}
std::string MainLobbyBattle::GetBattleVariantSprite(const std::string& code) const {
    return s_.sprites ? s_.sprites->GetBattleVariantSprite(code) : std::string();
}
bool MainLobbyBattle::AutoBattleAvailableForActiveBattleVariant() const { return s_.autoBattle->AutoBattleAvailableForActiveBattleVariant(); }
int32_t MainLobbyBattle::AutoBattleTokens() const { return s_.autoBattle->Tokens(); }
int32_t MainLobbyBattle::CountInDaily() const { return s_.autoBattle->CountInDaily(); }
int32_t MainLobbyBattle::CountInWarPass() const { return s_.autoBattle->CountInWarPass(); }

// ---- the battle rewards -------------------------------------------------------------------------

void MainLobbyRewards::CheckLeavedBattle() { rewards_->CheckLeavedBattle(); }

// Gives one entry for each stored reward, in the same order, and adds nothing up: rewards of 10
// and 20 gold come back as two entries. Clearing them is a separate call,
// ClearBattleRewardsToView.
std::vector<Lobby::BattleRewardSum> MainLobbyRewards::GetBattleRewardsToView() const {
    std::vector<Lobby::BattleRewardSum> sums;
    for (const auto& reward : rewards_->GetBattleRewardsToView())
        sums.push_back(Lobby::BattleRewardSum{reward.GoldReward, reward.TokenReward, reward.RaitingReward});
    return sums;
}

void MainLobbyRewards::ClearBattleRewardsToView() { rewards_->ClearBattleRewardsToView(); }

std::string MainLobbyRewards::RewardChest() const {
    const auto* model = models_->CurrentMetaModel();
    // Each level can be absent, so all are tested before the chest code is copied; an empty text
    // means that there is no reward chest to name.
    if (!model || !model->battleVariants || !model->battleVariants->RewardChest) return {};
    return *model->battleVariants->RewardChest;
}

// Zero is returned when there are no settings or no tutorial section, as well as for a tutorial
// that grants no gems.
int32_t MainLobbyRewards::TutorialRewardGems() const {
    const auto* settings = settings_->CurrentGameSettings();
    return settings && settings->Tutorial ? settings->Tutorial->RewardGemsForComplete : 0;
}

bool MainLobbyRewards::DiscordInvitationPrizeReceived() const {
    const auto* model = models_->CurrentMetaModel();
    // False also covers the time before the first model, so it does not prove that the prize is
    // still open.
    return model && model->gameStatistics && model->gameStatistics->DiscordInvitationPrizeReceived;
}

std::string MainLobbyRewards::DiscordLink() const {
    const auto* settings = settings_->CurrentGameSettings();
    // An empty text tells the caller that there is no link to open, whichever level of the
    // settings is absent.
    if (!settings || !settings->ApplicationSettings || !settings->ApplicationSettings->DiscordLink) return {};
    return *settings->ApplicationSettings->DiscordLink;
}

// Both data wipe answers come from static functions and use none of this object's members.
bool MainLobbyRewards::DataWipeRewardReceived() const { return Progression::RewardForDataWipeController::IsRewardReceived(); }
bool MainLobbyRewards::DataWipeRewardDue() const { return Progression::RewardForDataWipeController::IsNeedIssueReward(); }

// ---- the shop -----------------------------------------------------------------------------------

void MainLobbyShop::PrepareShop() { shop_->PrepareShop(); }
bool MainLobbyShop::IsCanObtainDailyReward() const { return shop_->IsCanObtainDailyReward(); }
bool MainLobbyShop::IsFreeProductAvailable() const { return shop_->IsFreeProductAvailable(); }

// Returns copies of the products, so the caller's vector does not depend on the shop's list
// afterwards.
std::vector<SharedLogic::Shop::PurchasableProduct> MainLobbyShop::GetSpecialOfferProducts() const {
    std::vector<SharedLogic::Shop::PurchasableProduct> offers;
    const auto* list = shop_->GetSpecialOfferProducts();
    // Two tests are needed: the shop may return a null pointer, and the list it points to may
    // itself be empty of an array. Null products are then skipped one by one.
    if (list && *list)
        for (const auto& product : **list)
            if (product.Get()) offers.push_back(*product.Get());
    return offers;
}

bool MainLobbyShop::IsMetaGameTriggerExist(const std::string& triggerId) const { return shop_->IsMetaGameTriggerExist(triggerId); }
bool MainLobbyShop::BuyProduct(const SharedLogic::Shop::PurchasableProduct& product) { return shop_->BuyProduct(product); }

// ---- the friends --------------------------------------------------------------------------------

bool MainLobbyFriends::HasActiveBattleInvites() const { return friends_->HasActiveBattleInvites(); }
std::optional<Lobby::FriendlyBattleInvite> MainLobbyFriends::LastInvites() const { return friends_->LastInvites(); }
// The director's task is handed on as it is; waiting for the count is up to the caller.
Tasks::Task<int32_t> MainLobbyFriends::CountFriendsOnline() { return friends_->CountFriendsOnline(); }
Tasks::Task<int32_t> MainLobbyFriends::CountFriendInvites() { return friends_->CountFriendInvites(); }

void MainLobbyFriends::MoveAvatarTimerToLastActiveInvite(Lobby::IProfileAvatarTimer& timer) {
    auto* view = dynamic_cast<Social::ProfileAvatarTimerUI*>(&timer);
    // Only the concrete timer view can be registered with the director, so any other
    // implementation of the interface is ignored.
    if (!view) return;
    // Removal has to come first: the view leaves the timers it follows before it joins the new
    // one. In the reverse order the removal would also undo the new registration.
    friends_->RemoveProfileTimerObserverFromAll(*view);
    friends_->AddProfileTimerToLastActiveInviteOrDefault(*view);
}

// Narrower than the removal in MoveAvatarTimerToLastActiveInvite: the view is taken only from the
// observers under GlobalObserversKey, and registrations under other keys are not addressed here.
void MainLobbyFriends::DetachAvatarTimerFromGlobalObservers(Lobby::IProfileAvatarTimer& timer) {
    if (auto* view = dynamic_cast<Social::ProfileAvatarTimerUI*>(&timer))
        friends_->RemoveProfileTimerObserver(view, Social::FriendsDirector::GlobalObserversKey);
}

// Joins three events with different arguments into one callback without arguments. The caller must
// keep the result, since discarding it ends the subscription at once, and must pass a callable
// onChange: an empty std::function throws when an event calls it.
std::shared_ptr<void> MainLobbyFriends::SubscribeChanges(std::function<void()> onChange) {
    // The three subscriptions share this one function object, so any state inside the callback is
    // common to them and not copied three times.
    auto handler = std::make_shared<std::function<void()>>(std::move(onChange));
    Social::FriendsDirector* friends = friends_.get();
    // The number returned by each Subscribe is the key to removing that handler later, so all
    // three are carried into the deleter.
    const int request = friends->OnFriendlyBattleRequest.Subscribe([handler](const Lobby::FriendlyBattleInvite&) { (*handler)(); });
    const int cancel = friends->OnFriendlyBattleCancelled.Subscribe(
        [handler](SharedLogic::Messages::CancelFriendlyBattleReason) { (*handler)(); });
    const int update = friends->OnUpdatePanel.Subscribe([handler] { (*handler)(); });
    // Dropping the result unsubscribes all three; the director is kept until then.
    return std::shared_ptr<void>(handler.get(), [handler, director = friends_, request, cancel, update](void*) {
        // Runs when the last copy of the returned pointer goes. The deleter ignores its pointer
        // argument and deletes nothing itself, because the function object belongs to the captured
        // handler; the captured director keeps the events alive for these calls.
        director->OnFriendlyBattleRequest.Unsubscribe(request);
        director->OnFriendlyBattleCancelled.Unsubscribe(cancel);
        director->OnUpdatePanel.Unsubscribe(update);
    });
}

} // namespace Halvrek::Client
