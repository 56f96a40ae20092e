#pragma once
// Read-only client objects over the deck part of the meta model: a slot, a deck, the decks of one
// battle mode with its deck-building rules, and the factory that builds them. Costs and grades come
// from the card objects, copies from the model; the objects report model changes to the owner.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/services/CardsDirector.h"
#include "meta/model/cards/DeckSetModel.h"
#include "meta/rules/settings/decks/DeckBuildingSettings.h"
#include "sim/schema/start/DeckSlot.h"

namespace Halvrek::Client::Decks {

using DeckSlotModel = SharedLogic::MetaModels::Cards::Decks::DeckSlotModel;
using DeckModel = SharedLogic::MetaModels::Cards::Decks::DeckModel;
using DeckSetModel = SharedLogic::MetaModels::Cards::Decks::DeckSetModel;
using DeckBuildingSettings = SharedLogic::Source::GameSettings::DeckBuildingsSettings::DeckBuildingSettings;

class DeckSlot;
class Deck;

// Where the deck objects report model changes (the player decks service).
class IDeckChangeNotices {
public:
    virtual ~IDeckChangeNotices() = default;
    virtual void SetSlotCardChanged(const DeckSlot& slot) = 0;
    virtual void SetSlotCopiesChanged(const DeckSlot& slot) = 0;
    virtual void SetDeckChanged(const Deck& deck) = 0;
};

class DeckSlot {
public:
    DeckSlot(int32_t id, DeckSlotModel& model, int32_t maxAmount, const Cards::CardsDirector& cards,
             IDeckChangeNotices& notices);
    DeckSlot(const DeckSlot&) = delete;
    DeckSlot& operator=(const DeckSlot&) = delete;

    [[nodiscard]] int32_t Id() const { return id_; }
    [[nodiscard]] std::string Code() const { return model_.CardCode.value_or(std::string()); }
    [[nodiscard]] int32_t Amount() const { return model_.Amount; }
    [[nodiscard]] int32_t MaxAmount() const { return maxAmount_; }
    [[nodiscard]] Cards::Card* Card() const { return cards_.GetCard(Code()); }
    [[nodiscard]] bool IsEmpty() const { return Card() == nullptr; }
    [[nodiscard]] bool IsFullyFilled() const { return Amount() >= maxAmount_; }
    [[nodiscard]] int32_t IdGrade() const;
    [[nodiscard]] int32_t Cost() const;

private:
    int32_t id_;
    DeckSlotModel& model_;
    int32_t maxAmount_;
    const Cards::CardsDirector& cards_;
    // The model may outlive this object (objects are rebuilt on every model update).
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class Deck {
public:
    Deck(int32_t id, std::vector<std::unique_ptr<DeckSlot>> slots, DeckModel& model, IDeckChangeNotices& notices);
    Deck(const Deck&) = delete;
    Deck& operator=(const Deck&) = delete;

    [[nodiscard]] int32_t Id() const { return id_; }
    [[nodiscard]] const std::vector<std::unique_ptr<DeckSlot>>& Slots() const { return slots_; }
    [[nodiscard]] bool IsFull() const;
    [[nodiscard]] bool IsEmpty() const;
    // The first slot holding the code; its id, or -1.
    [[nodiscard]] bool HasCardWithCode(const std::string& code, int32_t& slotIndex) const;
    [[nodiscard]] int32_t GetAmountCards() const;
    [[nodiscard]] int32_t GetAmountCards(const std::string& code) const;
    [[nodiscard]] int32_t GetCost() const;
    [[nodiscard]] float GetAverageCost() const;
    [[nodiscard]] int32_t GetLevel() const;
    [[nodiscard]] bool CanStartBattle(int32_t minCards, int32_t minCost) const {
        return GetAmountCards() >= minCards && GetCost() >= minCost;
    }
    [[nodiscard]] std::vector<std::string> ToArray() const;
    [[nodiscard]] std::string ToString() const;
    // One code per copy, in slot order.
    [[nodiscard]] std::vector<std::string> ArmyFullSetup() const;
    // The simulation's start deck: the non-empty slots in order.
    [[nodiscard]] std::vector<Systems::DeckSlot> ConvertToSimulation() const;

private:
    int32_t id_;
    std::vector<std::unique_ptr<DeckSlot>> slots_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class DecksSet {
public:
    DecksSet(std::vector<std::unique_ptr<Deck>> decks, DeckSetModel& model, DeckBuildingSettings deckBuilding)
        : decks_(std::move(decks)), model_(model), deckBuilding_(std::move(deckBuilding)) {}

    [[nodiscard]] int32_t SelectedDeck() const { return model_.SelectedDeck; }
    [[nodiscard]] Deck& CurrentDeck() const { return *decks_.at(static_cast<size_t>(SelectedDeck())); }
    [[nodiscard]] Deck& BotDeck() const { return *decks_.back(); }
    [[nodiscard]] const std::vector<std::unique_ptr<Deck>>& Decks() const { return decks_; }
    [[nodiscard]] const DeckBuildingSettings& DeckBuilding() const { return deckBuilding_; }

private:
    std::vector<std::unique_ptr<Deck>> decks_;
    DeckSetModel& model_;
    DeckBuildingSettings deckBuilding_;
};

class DecksFactory {
public:
    DecksFactory(const Cards::CardsDirector& cards, IDeckChangeNotices& notices) : cards_(cards), notices_(notices) {}
    [[nodiscard]] std::unique_ptr<DecksSet> InstantiateDeckSet(DeckSetModel& model,
                                                               const DeckBuildingSettings& deckBuilding) const;
    [[nodiscard]] std::unique_ptr<Deck> InstantiateDeck(int32_t id, DeckModel& model, int32_t copiesInSlot) const;

private:
    const Cards::CardsDirector& cards_;
    IDeckChangeNotices& notices_;
};

}  // namespace Halvrek::Client::Decks
