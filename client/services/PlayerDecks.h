#pragma once
// The player's decks: one deck set per battle mode present in the model, the mode the deck screen
// shows, the checks of a card addition against the copy and cost limits, the relay of the shared
// logic's add-card results and of slot and deck changes, the battle tutorial's lock, one copied
// deck, and random deck generation. Every change is requested through meta signals.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/services/CardPresetGenerator.h"
#include "client/services/Decks.h"
#include "meta/model/cards/AddCardResultType.h"
#include "meta/rules/settings/battle/BattleMode.h"

namespace Halvrek::Client {

using BattleMode = SharedLogic::PlayerData::CardsData::BattleMode;
using AddCardResultType = SharedLogic::MetaModels::Cards::Decks::AddCardResultType;

// What the decks need of the battle variants.
class IBattleVariantModes {
public:
    virtual ~IBattleVariantModes() = default;
    [[nodiscard]] virtual BattleMode CurrentSimulationBattleMode() const = 0;
    [[nodiscard]] virtual bool IsBattleModeAvailable(BattleMode mode) const = 0;
};

class PlayerDecks final : public Decks::IDeckChangeNotices {
public:
    struct CopyConfig {
        std::string code;
        int32_t amount = 0;
    };
    struct Services {
        std::function<const Cards::GameSettings&()> settings;
        std::function<bool()> canChangeDeck;                         // the tutorial director's answer
        std::function<BattleMode()> runningBattleMode;               // the game director's
        std::function<std::string(const std::string&)> localize;     // the key itself without a text
        std::function<void(const std::string&)> log;
    };

    PlayerDecks(Cards::CardsDirector& cards, Signals::SignalHub& hub, IMetaModelHolder& metaModelDirector,
                IBattleVariantModes& battleVariants, IPresetRandom& random, Services services);
    PlayerDecks(const PlayerDecks&) = delete;
    PlayerDecks& operator=(const PlayerDecks&) = delete;

    BattleMode CurrentBattleMode = BattleMode::FlagCapture;
    [[nodiscard]] const std::map<BattleMode, std::unique_ptr<Decks::DecksSet>>& DeckSets() const { return deckSets_; }
    // Reading a mode without a deck set throws std::out_of_range.
    [[nodiscard]] Decks::DecksSet& CurrentDeckSet() const { return *deckSets_.at(CurrentBattleMode); }
    [[nodiscard]] int32_t IdCurrentDeck() const { return CurrentDeckSet().SelectedDeck(); }
    [[nodiscard]] Decks::Deck& CurrentDeck() const { return CurrentDeckSet().CurrentDeck(); }
    [[nodiscard]] const Decks::DeckBuildingSettings& CurrentDeckBuilding() const {
        return CurrentDeckSet().DeckBuilding();
    }
    [[nodiscard]] Decks::Deck& DeckForPressPlay() const {
        return deckSets_.at(battleVariants_.CurrentSimulationBattleMode())->CurrentDeck();
    }
    // The mode of the battle that runs or is being started.
    [[nodiscard]] BattleMode RunningBattleMode() const { return services_.runningBattleMode(); }
    [[nodiscard]] Decks::Deck& CurrentBattleDeck() const {
        return deckSets_.at(services_.runningBattleMode())->CurrentDeck();
    }
    [[nodiscard]] int32_t CurrentDeckCostResidue() const;
    [[nodiscard]] Decks::DeckSlot* GetSlotFromCurrentDeck(const std::string& code) const;
    [[nodiscard]] Decks::DeckSlot* GetFreeSlotFromCurrentDeck() const;
    [[nodiscard]] bool CanSetCardIntoCurrentDeck(const std::string& code) const;
    [[nodiscard]] bool HasSavedDeck(BattleMode mode) const;

    void ResetBattleModeToBattleVariant() { CurrentBattleMode = battleVariants_.CurrentSimulationBattleMode(); }
    void GoToNextAvailableBattleMode();

    void UpdateIdCurrentDeck(int32_t idDeck);
    void AddCardIntoCurrentDeck(const std::string& code, int32_t amount, const std::string& codeForReplace);
    void RemoveCardFromCurrentDeck(const std::string& code, int32_t amountForRemove);
    void ReplaceCardFromCurrentDeck(const std::optional<std::vector<std::string>>& cards,
                                    const std::optional<std::vector<int32_t>>& amounts);
    void GenerateNewDeck();
    void PasteCopyDeck(BattleMode mode);
    void CopyDeck(BattleMode mode, const std::vector<std::unique_ptr<Decks::DeckSlot>>& slots);
    void CopyDeck(BattleMode mode, const std::vector<const Decks::DeckSlotModel*>& slots);

    [[nodiscard]] bool ValidateAddCardIntoCurrentDeck(const std::string& code, int32_t amount,
                                                      const std::string& codeForReplace);
    // True when the tutorial forbids deck changes (and the screen has been told).
    bool TryProceedTutorialLock();

    void SetAddCardResult(AddCardResultType type, const std::string& code);
    void SetSlotCardChanged(const Decks::DeckSlot& slot) override { OnSlotCardChanged.Invoke(&slot); }
    void SetSlotCopiesChanged(const Decks::DeckSlot& slot) override { OnSlotCopiesChanged.Invoke(&slot); }
    void SetDeckChanged(const Decks::Deck& deck) override { OnDeckChanged.Invoke(&deck); }

    SharedLogic::Event<const Decks::DeckSlot*> OnSlotCardChanged;
    SharedLogic::Event<const Decks::DeckSlot*> OnSlotCopiesChanged;
    SharedLogic::Event<const Decks::Deck*> OnDeckChanged;
    SharedLogic::Event<AddCardResultType, std::string> OnAddCardResult;
    SharedLogic::Event<std::string> OnShowCollectionMessage;

private:
    void OnMetaModelUpdate(SharedLogic::MetaModels::MetaModel& model);
    void UpdateDecks();
    void TrySaveData(BattleMode mode, const std::vector<CopyConfig>& entries);
    [[nodiscard]] static BattleMode CopyKey(BattleMode mode) {
        return mode == BattleMode::EndlessDeck ? BattleMode::EndlessDeck : BattleMode::FlagCapture;
    }

    Cards::CardsDirector& cards_;
    Signals::SignalHub& hub_;
    IBattleVariantModes& battleVariants_;
    IPresetRandom& random_;
    Services services_;
    Decks::DecksFactory decksFactory_;
    int32_t amountBattleModes_;
    SharedLogic::MetaModels::MetaModel* metaModel_ = nullptr;
    std::map<BattleMode, std::unique_ptr<Decks::DecksSet>> deckSets_;
    std::map<BattleMode, std::vector<CopyConfig>> savedDeckCopy_;
    Signals::SignalSubscription modelUpdated_;
    Signals::SignalSubscription restarted_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client
