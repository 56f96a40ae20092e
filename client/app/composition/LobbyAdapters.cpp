/*
 * Adapters through which the lobby reaches the application's services. Most forward a single call;
 * the tutorial state also copes with a missing director, and the warmer registry keeps state,
 * because it lends the application's proxy a pointer to its own entry while a lobby warmer is
 * registered.
 */
#include "client/app/composition/LobbyAdapters.h"

#include "client/quests/TutorialDirector.h"
#include "client/services/DailyLoginDirector.h"
#include "client/services/ShopDirector.h"
#include "client/shell/settings/SettingsProvider.h"

namespace Halvrek::Client {

void LobbyWarmerRegistry::Register(Lobby::LobbyResourceWarmer* warmer) {
    registered_.warmer = warmer;
    // The proxy gets the address of a member, so this registry must stay in place while it is set
    // there. A second Register simply replaces the warmer in the same entry.
    proxy_->SetWarmer(&registered_);
}

void LobbyWarmerRegistry::Unregister(Lobby::LobbyResourceWarmer* warmer) {
    // Ignores a late call from a replaced warmer: if A registers, then B, and A then unregisters,
    // the entry holds B and stays untouched.
    if (registered_.warmer != warmer) return;
    registered_.warmer = nullptr;
    // The proxy is cleared only if it still points at this entry, so a warmer set by someone else
    // is kept.
    if (proxy_->Warmer() == &registered_) proxy_->SetWarmer(nullptr);
}

std::shared_ptr<LobbyTutorialState> LobbyTutorialState::From(DI::DiContainer& container) {
    // The tutorial director is optional: with none bound, the state is still made, its questions
    // answer false and the reward call does nothing.
    return std::make_shared<LobbyTutorialState>(container.TryResolve<Tutorial::TutorialDirector>());
}

bool LobbyTutorialState::IsBattleInProgress() const { return director_ && director_->IsBattleInProgress(); }
bool LobbyTutorialState::IsLobbyInProgress() const { return director_ && director_->IsLobbyInProgress; }
bool LobbyTutorialState::CanFastStartBattle() const { return director_ && director_->CanFastStartBattle(); }
bool LobbyTutorialState::IsCanReceiveRewardForComplete() const { return director_ && director_->IsCanReceiveRewardForComplete(); }
void LobbyTutorialState::ReceiveRewardForComplete() {
    if (director_) director_->ReceiveRewardForComplete();
}

bool LobbyDailyLogin::CanViewRewardsToday() const { return director_->CanViewRewardsToday(); }
bool LobbyDailyLogin::HasReadyToClaimReward() const { return director_->HasReadyToClaimReward(); }
void LobbyDailyLogin::SaveViewRewardsToday() { director_->SaveViewRewardsToday(); }

bool LobbyShopAvailability::IsFreeProductAvailable() const { return shop_->IsFreeProductAvailable(); }
// The shop takes a pointer; coming from a reference, it is never null here.
bool LobbyShopAvailability::CanBuy(const SharedLogic::Shop::PurchasableProduct& product) const { return shop_->CanBuy(&product); }

std::string LobbyReleaseVersion::ReleaseVersion() const { return provider_->ReleaseVersion(); }

std::shared_ptr<const EmojiViewSO> SettingsEmojiView::EmojiView() const { return provider_->EmojiView(); }

} // namespace Halvrek::Client
