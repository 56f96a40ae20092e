/*
 * Passes the card services' questions on to the application's own services through borrowed
 * pointers, which must outlive the adapters. Most calls are handed over unchanged and no answer is
 * stored here. The model feed adds a replay of the current model for a new subscriber, and the
 * rarity lookup turns a missing card into a false result.
 */
#include "client/app/composition/CardAdapters.h"

#include "client/services/BattleVariantsDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/services/TrophyRoadSystem.h"

namespace Halvrek::Client {

Signals::SignalSubscription CurrentModelFeed::SubscribeMetaModelUpdated(std::function<void(SharedLogic::MetaModels::MetaModel&)> handler) {
    // The handler is passed without a move because the next line may still call it. That call
    // happens before the caller holds the subscription, so a handler must not count on having it
    // yet.
    auto subscription = feed_->SubscribeMetaModelUpdated(handler);
    if (auto* model = feed_->CurrentMetaModel()) handler(*model);
    return subscription;
}

bool CardResourceChecks::CanSpendGold(int32_t amount) const { return resources_->CanSpendGold(amount); }
bool CardResourceChecks::CanSpendRunes(int32_t amount, Cards::Rarity rarity, Cards::Nation nation) const {
    return resources_->CanSpendRunes(amount, rarity, nation);
}

int32_t TrophyRoadCards::GetArenaIdForCard(const std::string& code) const { return road_->GetArenaIdForCard(code); }
std::vector<std::string> TrophyRoadCards::GetAvailableCards() const { return road_->GetAvailableCards(); }
int32_t TrophyRoadCards::GetMaximumAchievedArenaLevel() const { return road_->GetMaximumAchievedArenaLevel(); }
std::vector<std::string> TrophyRoadCards::GetAvailableCardsByArenaLevel(int32_t level) const {
    return road_->GetAvailableCardsByArenaLevel(level);
}

BattleMode BattleVariantModes::CurrentSimulationBattleMode() const {
    return static_cast<BattleMode>(variants_->CurrentSimulationBattleMode());
}
bool BattleVariantModes::IsBattleModeAvailable(BattleMode mode) const { return variants_->IsBattleModeAvailable(mode); }

// Writes rarity only on success; for an unknown code the caller's value stays as it was.
bool CardRarityLookup::TryGetCardRarity(const std::string& code, Services::ChestRarity& rarity) const {
    const Cards::Card* card = cards_->GetCard(code);
    if (!card) return false;
    rarity = card->CardRarity();
    return true;
}

} // namespace Halvrek::Client
