/*
 * Forwards the lobby's small screens to the application's services, turning service types into the
 * plain values and views those screens use. Most calls go straight through; the rest choose a
 * fallback when a rule set, template, card or level row is absent. Battle modes cross this border
 * as int32_t and are cast back to the service's enum on the way in. The adapters hold shared
 * pointers to their services and keep no other state, so answers follow the services at the time
 * of each call.
 */
#include "client/app/composition/LobbyPopupAdapters.h"

#include "client/connection/HubsDirector.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/quests/WarPassSystem.h"
#include "client/services/AutoBattleDirector.h"
#include "client/services/PlayerData.h"
#include "client/services/PlayerDecks.h"
#include "client/social/friends/FriendsDirector.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/engine/World.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void LobbyExternalLinks::OpenURL(const std::string& address) { world_->device.OpenURL(address); }

int32_t LobbyIncompleteArmy::CurrentDeckCards() const { return decks_->CurrentDeck().GetAmountCards(); }

// The rules are looked up on each call, so a change of the current variant shows in the next
// answer. A variant whose rules ask for 8 cards gives 8; one without rules gives 0. MinCost
// follows the same path.
int32_t LobbyIncompleteArmy::MinCards() const {
    const auto* rules = variants_->CurrentDeckBuilding();
    return rules ? rules->MinCards : 0;
}

int32_t LobbyIncompleteArmy::MinCost() const {
    const auto* rules = variants_->CurrentDeckBuilding();
    return rules ? rules->MinCost : 0;
}

// The hub is used without a check, as are the friends, profile, settings and sprites sources.
// Those five must be set when the adapter is built; templates, cards and uiData may be null.
Tasks::Task<std::optional<SharedLogic::Messages::BattleResults>> LobbyBattleHistory::LoadBattleResults() {
    return s_.hubs->LoadBattleResults();
}

Tasks::Task<std::optional<SharedLogic::Messages::FriendStates>> LobbyBattleHistory::GetFriends() { return s_.friends->GetFriends(); }

// A sent invite succeeds only when the server took it; any other status carries the service's error key.
Tasks::Task<Lobby::IBattleHistoryServices::InviteResult> LobbyBattleHistory::SendFriendInvite(std::string userId) {
    // The copy lives in the coroutine's frame and keeps the friends service alive while the invite
    // is in flight. After this line the coroutine no longer touches the adapter's members, so it
    // can finish even if the adapter is gone by then. The user id is taken by value for the same
    // reason.
    auto friends = s_.friends;
    const Social::SendFriendInviteResult sent = co_await friends->SendFriendInvite(std::move(userId));
    co_return InviteResult{sent.status == SharedLogic::Messages::FriendInviteResult::Success, sent.errorCode};
}

// Gives null both without a template source and when the lookup fails, so the caller has one case
// to handle. The returned template is not owned by the caller.
const Lobby::BattleHistoryItemViewUI* LobbyBattleHistory::LoadCellTemplate() {
    Lobby::BattleHistoryItemViewUI* model = nullptr;
    if (!s_.templates) return nullptr;
    return s_.templates->TryGetModel<Lobby::BattleHistoryItemViewUI>(Lobby::BattleHistoryPanelMediatorUI::BattleHistoryItemUIAddress,
                                                                     KeepObjectsType::DestroyOnClear, model)
               ? model
               : nullptr;
}

// Both the cards director and the UI data are needed, as Setup takes the latter by reference. If
// either is missing or the code is unknown, the view is left untouched and false is returned.
bool LobbyBattleHistory::SetupCard(Halvrek::UI::GameResultCardUI& view, const Lobby::HistoryCard& card) {
    const Cards::Card* prototype = s_.cards && s_.uiData ? s_.cards->GetCard(card.cardCode) : nullptr;
    if (!prototype) return false;
    view.Setup(*prototype, card.copies, card.level, false, *s_.uiData, false, false, 0);
    return true;
}

std::string LobbyBattleHistory::GetUserId() const { return s_.profile->GetUserId(); }
std::string LobbyBattleHistory::Name() const { return s_.profile->Name; }
int32_t LobbyBattleHistory::IdAvatar() const { return s_.profile->IdAvatar; }

std::string LobbyBattleHistory::AvatarSprite(int32_t avatarId) const { return s_.uiData ? s_.uiData->GetAvatarIcon(avatarId) : std::string(); }

// Missing settings, a missing experience table and an experience value without a row all lead to
// level 1. A row found for the given experience gives its own level, so a row of level 7 returns
// 7.
int32_t LobbyBattleHistory::GetLevel(int32_t experience) const {
    const auto* settings = s_.settings->CurrentGameSettings();
    const auto* row = settings && settings->experienceSettings ? settings->experienceSettings->GetLevel(experience) : nullptr;
    return row ? row->Level() : 1;
}

std::string LobbyBattleHistory::GetBattleVariantSprite(const std::string& code) const { return s_.sprites->GetBattleVariantSprite(code); }

// The four forwards use conductor_ without a check. The pointer may be a borrowed one that does
// not keep the conductor alive, as on the trophy road screen, so these calls are valid only while
// the lobby conductor lives.
void ProgressionConductor::OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) { conductor_->OpenShopPanel(category); }
void ProgressionConductor::OpenBattleVariantsPanel() { conductor_->OpenBattleVariantsPanel(); }
void ProgressionConductor::ClosePanel() { conductor_->ClosePanel(); }
float ProgressionConductor::WidthFactor() const { return conductor_->WidthFactor(); }

namespace {
using VariantMode = Services::BattleVariant::BattleMode;
} // namespace

// Copies the variant's state as it is now. The view holds no link to the variant, so after a
// selection, a claimed reward or the passing of time the caller has to ask for a fresh one.
Lobby::BattleVariantView BattleVariantViewOf(const Services::BattleVariant& v) {
    Lobby::BattleVariantView view;
    // This number is the id the screens hand back to GetVariant, Select and the other calls, where
    // it is cast to the same enum again.
    view.battleMode = static_cast<int32_t>(v.GetBattleMode());
    view.isDisabled = v.IsDisabled();
    view.isUnlocked = v.IsUnlocked();
    view.isRewardReceived = v.IsRewardReceived();
    view.isActive = v.IsActive();
    view.isSpecialEvent = v.Type() == SharedLogic::GameSettingsModels::BattleVariantType::SpecialEvent;
    view.tokensReward = v.TokensReward();
    // The cast goes by number, not by name, so the service's reward types and the lobby's must
    // keep the same values. Reordering one enum alone would show the wrong reward without a
    // compile error.
    view.rewardType = static_cast<Lobby::BattleVariantRewardType>(v.RewardType());
    view.timeToActivation = v.TimeToActivation();
    view.timeToDeactivation = v.TimeToDeactivation();
    return view;
}

// Empty entries are skipped, so positions can differ from the director's list: with three entries
// and the second empty, the third becomes the view at index 1. Find a variant by its battleMode,
// not by its index.
std::vector<Lobby::BattleVariantView> LobbyBattleVariants::Variants() const {
    std::vector<Lobby::BattleVariantView> views;
    for (const auto& variant : s_.variants->Variants())
        if (variant) views.push_back(BattleVariantViewOf(*variant));
    return views;
}

// A mode the director does not know gives an empty optional, which keeps the null pointer from
// reaching the screen.
std::optional<Lobby::BattleVariantView> LobbyBattleVariants::GetVariant(int32_t battleMode) const {
    const auto* variant = s_.variants->GetVariant(static_cast<VariantMode>(battleMode));
    return variant ? std::optional<Lobby::BattleVariantView>(BattleVariantViewOf(*variant)) : std::nullopt;
}

int32_t LobbyBattleVariants::CurrentBattleModeId() const { return s_.variants->CurrentBattleModeId(); }
// The number is cast without a range check here, so pass an id taken from a view or from
// CurrentBattleModeId.
void LobbyBattleVariants::Select(int32_t battleMode) { s_.variants->Select(static_cast<VariantMode>(battleMode)); }
// Goes to the variants director alone. The tokens of a claimed reward are a separate call,
// AddWarPassTokens, which goes to the war pass.
void LobbyBattleVariants::SetRewardClaimed(int32_t battleMode) { s_.variants->SetRewardClaimed(static_cast<VariantMode>(battleMode)); }
void LobbyBattleVariants::AddWarPassTokens(int32_t amount) { s_.warPass->AddTokens(amount); }
int32_t LobbyBattleVariants::GetAmountTrophyForUnlockBattleVariant(int32_t battleMode) const {
    return s_.road->GetAmountTrophyForUnlockBattleVariant(static_cast<VariantMode>(battleMode));
}
int32_t LobbyBattleVariants::Trophies() const { return s_.road->Trophies(); }
bool LobbyBattleVariants::AutoBattleAvailableForBattleMode(int32_t battleMode) const {
    return s_.autoBattle->AutoBattleAvailableForBattleMode(static_cast<VariantMode>(battleMode));
}
std::string LobbyBattleVariants::GetBattleVariantSprite(const std::string& code) const { return s_.sprites->GetBattleVariantSprite(code); }
std::string LobbyBattleVariants::GetBattleVariantGraySprite(const std::string& code) const {
    return s_.sprites->GetBattleVariantGraySprite(code);
}

// Unlike LoadCellTemplate, which returns the template itself, this makes a new item from it under
// the given parent. When the template is not found the factory is not called and null is returned,
// so the caller must check before using the item.
Lobby::BattleVariantItemUI* LobbyBattleVariants::CreateItem(Engine::Transform* parent) {
    Lobby::BattleVariantItemUI* item = nullptr;
    if (!s_.templates->TryGetModel<Lobby::BattleVariantItemUI>(ItemKey, KeepObjectsType::DestroyOnClear, item)) return nullptr;
    return s_.factory->InstantiateTemplate<Lobby::BattleVariantItemUI>(item->gameObject(), parent);
}

} // namespace Halvrek::Client
