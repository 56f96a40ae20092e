#pragma once
// The card services' narrow ports over the application scope's real services: the player's resources,
// the trophy road's cards, the battle variants' modes, the cards director's rarities and the battle
// count that tells the introduction; and the card groups built from the authored card assets.
#include <string>
#include <vector>

#include "client/services/CardsDirector.h"
#include "client/services/ChestDataProvider.h"
#include "client/services/PlayerDecks.h"

namespace Halvrek::Client {

class SettingsProvider;
namespace Services {
class PlayerResourceDirector;
class TrophyRoadSystem;
class BattleVariantsDirector;
} // namespace Services

// The model feed of services made on first use: a new subscriber hears the current model at once, as it
// would have heard that model's installation had it existed then.
class CurrentModelFeed final : public IMetaModelHolder {
public:
    explicit CurrentModelFeed(IMetaModelHolder& feed) : feed_(&feed) {}
    [[nodiscard]] SharedLogic::MetaModels::MetaModel* CurrentMetaModel() override { return feed_->CurrentMetaModel(); }
    [[nodiscard]] Signals::SignalSubscription SubscribeMetaModelUpdated(
        std::function<void(SharedLogic::MetaModels::MetaModel&)> handler) override;

private:
    IMetaModelHolder* feed_;
};

class CardResourceChecks final : public Cards::IPlayerResourceChecks {
public:
    explicit CardResourceChecks(const Services::PlayerResourceDirector& resources) : resources_(&resources) {}
    [[nodiscard]] bool CanSpendGold(int32_t amount) const override;
    [[nodiscard]] bool CanSpendRunes(int32_t amount, Cards::Rarity rarity, Cards::Nation nation) const override;

private:
    const Services::PlayerResourceDirector* resources_;
};

class TrophyRoadCards final : public Cards::ITrophyRoadCards {
public:
    explicit TrophyRoadCards(const Services::TrophyRoadSystem& road) : road_(&road) {}
    [[nodiscard]] int32_t GetArenaIdForCard(const std::string& code) const override;
    [[nodiscard]] std::vector<std::string> GetAvailableCards() const override;
    [[nodiscard]] int32_t GetMaximumAchievedArenaLevel() const override;
    [[nodiscard]] std::vector<std::string> GetAvailableCardsByArenaLevel(int32_t level) const override;

private:
    const Services::TrophyRoadSystem* road_;
};

class BattleVariantModes final : public IBattleVariantModes {
public:
    explicit BattleVariantModes(const Services::BattleVariantsDirector& variants) : variants_(&variants) {}
    [[nodiscard]] BattleMode CurrentSimulationBattleMode() const override;
    [[nodiscard]] bool IsBattleModeAvailable(BattleMode mode) const override;

private:
    const Services::BattleVariantsDirector* variants_;
};

// A card's catalogue rarity, for the cards the director holds.
class CardRarityLookup final : public Services::ICardRarityLookup {
public:
    explicit CardRarityLookup(const Cards::CardsDirector& cards) : cards_(&cards) {}
    [[nodiscard]] bool TryGetCardRarity(const std::string& code, Services::ChestRarity& rarity) const override;

private:
    const Cards::CardsDirector* cards_;
};

// The groups of the provider's authored card views and card settings holders: each group's view carries
// the authored code, hidden mark and kind values (the presentation fields stay with the screens).
[[nodiscard]] std::vector<Cards::CardSettingsGroup> AuthoredCardSettingsGroups(const SettingsProvider& provider);

// The provider's current game settings (empty ones before the server sent any). Cards keep references
// into the settings they were made with, so every settings object handed out is kept as long as the
// source, even after the provider has taken newer ones.
[[nodiscard]] Cards::CardsFactory::SettingsSource HeldGameSettings(const SettingsProvider& provider);

// The battles of the model's statistics (none before a model).
[[nodiscard]] int32_t TotalBattles(IMetaModelHolder& models);
// The introduction lasts for the first two battles.
[[nodiscard]] inline bool IsOnIntroduction(IMetaModelHolder& models) { return TotalBattles(models) < 2; }

} // namespace Halvrek::Client
