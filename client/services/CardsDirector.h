#pragma once
// Owns the player's card objects and answers the client's card lookups. The list follows the meta
// model: built on each model update (existing objects stay, new codes get objects), grown when the
// collection reports new cards, emptied on a soft restart. After each model update it asks the
// shared logic to re-check the collection (CheckStateCardsSignal).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/services/Card.h"

namespace Halvrek::Client::Cards {

// What the cards need of the trophy road.
class ITrophyRoadCards {
public:
    virtual ~ITrophyRoadCards() = default;
    [[nodiscard]] virtual int32_t GetArenaIdForCard(const std::string& code) const = 0;
    // The cards of the arenas reached so far.
    [[nodiscard]] virtual std::vector<std::string> GetAvailableCards() const = 0;
    [[nodiscard]] virtual int32_t GetMaximumAchievedArenaLevel() const = 0;
    // The cards of every arena up to the level (clamped to the road).
    [[nodiscard]] virtual std::vector<std::string> GetAvailableCardsByArenaLevel(int32_t level) const = 0;
};

class CardsFactory {
public:
    using SettingsSource = std::function<const GameSettings&()>;
    CardsFactory(Signals::SignalHub& hub, IPlayerResourceChecks& resources, IMetaModelHolder& metaModelDirector,
                 SettingsSource settings)
        : hub_(hub), resources_(resources), metaModelDirector_(metaModelDirector), settings_(std::move(settings)) {}
    [[nodiscard]] std::unique_ptr<Card> InstantiateCard(const CatalogueCard& entry, const CardSettingsGroup& group,
                                                        int32_t arenaId) const {
        return std::make_unique<Card>(entry, group, arenaId, hub_, resources_, metaModelDirector_, settings_());
    }
    [[nodiscard]] const GameSettings& Settings() const { return settings_(); }

private:
    Signals::SignalHub& hub_;
    IPlayerResourceChecks& resources_;
    IMetaModelHolder& metaModelDirector_;
    SettingsSource settings_;
};

// An authored card settings holder as the built-in resources list it: its kind (the holder's class
// name, empty for an empty entry) and the code of the card it holds.
struct CardSettingsHolderEntry {
    std::string holderClass;
    std::string code;
};

class CardsDirector {
public:
    static constexpr int32_t BotExceedingArenaId = 2;
    static constexpr std::string_view UnknownCardKindLine = "Unknown spell type!";
    static constexpr int32_t BotExceedingArenaIdOnIntroduction = 1;
    using IsOnIntroduction = std::function<bool()>;
    using RandomRange = std::function<int32_t(int32_t min, int32_t maxExclusive)>;

    // The hub must have GameRestartedSignal and the meta signals declared.
    CardsDirector(CardsFactory& cardsFactory, ITrophyRoadCards& trophyRoadSystem, Signals::SignalHub& hub,
                  IMetaModelHolder& metaModelDirector, std::vector<CardSettingsGroup> cardSettingsGroups,
                  IsOnIntroduction isOnIntroduction, RandomRange random);
    CardsDirector(const CardsDirector&) = delete;
    CardsDirector& operator=(const CardsDirector&) = delete;
    ~CardsDirector();

    // Pairs each holder of a known card kind with the first view of its code, in holder order; a holder
    // of any other kind is logged and skipped, one without a view is dropped.
    [[nodiscard]] static std::vector<CardSettingsGroup> GetCardSettingsGroups(const std::vector<CardViewSO>& cardViews,
                                                                              const std::vector<CardSettingsHolderEntry>& holders);
    // The card kind of a holder class, none for a class that holds no card kind.
    [[nodiscard]] static std::optional<CardPrototypeType> PrototypeTypeOfHolder(std::string_view holderClass);

    [[nodiscard]] std::vector<Card*> Cards() const;
    [[nodiscard]] std::vector<Card*> VisibleCards() const;
    [[nodiscard]] std::vector<Card*> AvailableCards() const;
    [[nodiscard]] Card* GetCard(const std::string& code) const;
    [[nodiscard]] const CardSettingsGroup* TryGetCardSettingsGroup(const std::string& code) const;
    [[nodiscard]] std::vector<Card*> GetCardsIntersection(const std::vector<std::string>& codes) const;
    [[nodiscard]] int32_t GetAmountNotViewedCards() const;
    [[nodiscard]] int32_t GetAmountUpgradableCards() const;
    [[nodiscard]] int32_t GetObtainedCardsCount() const;
    // (found, all): owned visible cards, visible cards.
    [[nodiscard]] std::pair<int32_t, int32_t> GetFoundedAndAllCardsCount() const;
    [[nodiscard]] std::pair<int32_t, int32_t> GetFoundedAndAllCardsCount(const std::vector<const CardModel*>& models) const;
    [[nodiscard]] std::vector<Card*> GetAvailableCardsWithRarity(Rarity rarity) const;
    [[nodiscard]] Card* TryGetRandomCardFromCurrentArena(Rarity rarity) const;
    [[nodiscard]] std::vector<std::string> GetAvailableForBotCards() const;

private:
    void OnMetaModelUpdate(SharedLogic::MetaModels::MetaModel& model);
    void UpdateCards();
    void OnGameRestarted();

    CardsFactory& cardsFactory_;
    ITrophyRoadCards& trophyRoadSystem_;
    Signals::SignalHub& hub_;
    std::vector<CardSettingsGroup> cardSettingsGroups_;
    IsOnIntroduction isOnIntroduction_;
    RandomRange random_;
    std::vector<std::unique_ptr<Card>> cards_;
    SharedLogic::MetaModels::MetaModel* metaModel_ = nullptr;
    std::optional<SharedLogic::Event<>::Token> cardsUpdated_;
    Signals::SignalSubscription modelUpdated_;
    Signals::SignalSubscription restarted_;
    // The collection handlers stay on earlier models, which may outlive the director.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Cards
