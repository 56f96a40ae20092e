/*
 * Wraps the deck models in slot and deck objects that compute cost, level and card lists on
 * demand. DecksFactory builds them from the model, numbering decks and slots by position. Nothing
 * is cached: each figure is read again from the model and the cards director, so both must outlive
 * these objects. Model changes are passed on to the notices object.
 */
#include "client/services/Decks.h"

namespace Halvrek::Client::Decks {

DeckSlot::DeckSlot(int32_t id, DeckSlotModel& model, int32_t maxAmount, const Cards::CardsDirector& cards,
                   IDeckChangeNotices& notices)
    : id_(id), model_(model), maxAmount_(maxAmount), cards_(cards) {
    // The handler stays with the model and captures this. Once the slot is destroyed the weak
    // pointer no longer locks, so a late model change does not touch a dead object.
    std::weak_ptr<bool> alive = alive_;
    model_.OnCardChanged.Subscribe([this, alive, &notices] {
        if (alive.lock()) notices.SetSlotCardChanged(*this);
    });
    model_.OnCopiesChanged.Subscribe([this, alive, &notices] {
        if (alive.lock()) notices.SetSlotCopiesChanged(*this);
    });
}

int32_t DeckSlot::IdGrade() const {
    const Cards::Card* card = Card();
    return card ? card->Grade() : -1;
}

int32_t DeckSlot::Cost() const {
    const Cards::Card* card = Card();
    // Mana counts per copy: 2 copies at 3 mana cost 6.
    return card ? card->Mana() * Amount() : 0;
}

Deck::Deck(int32_t id, std::vector<std::unique_ptr<DeckSlot>> slots, DeckModel& model, IDeckChangeNotices& notices)
    : id_(id), slots_(std::move(slots)) {
    std::weak_ptr<bool> alive = alive_;
    model.OnChanged.Subscribe([this, alive, &notices] {
        if (alive.lock()) notices.SetDeckChanged(*this);
    });
}

// Full means that every slot has a card, not that its copies are at the maximum. A deck without
// slots is both full and empty.
bool Deck::IsFull() const {
    for (const auto& s : slots_)
        if (s->IsEmpty()) return false;
    return true;
}

bool Deck::IsEmpty() const {
    for (const auto& s : slots_)
        if (!s->IsEmpty()) return false;
    return true;
}

bool Deck::HasCardWithCode(const std::string& code, int32_t& slotIndex) const {
    for (const auto& s : slots_)
        if (s->Code() == code) {
            slotIndex = s->Id();
            return true;
        }
    slotIndex = -1;
    return false;
}

int32_t Deck::GetAmountCards() const {
    int32_t n = 0;
    for (const auto& s : slots_) n += s->Amount();
    return n;
}

int32_t Deck::GetAmountCards(const std::string& code) const {
    int32_t n = 0;
    for (const auto& s : slots_)
        if (s->Code() == code) n += s->Amount();
    return n;
}

int32_t Deck::GetCost() const {
    int32_t n = 0;
    for (const auto& s : slots_) n += s->Cost();
    return n;
}

float Deck::GetAverageCost() const {
    const int32_t cards = GetAmountCards();
    // The average is per copy, not per slot: 2 copies at 3 mana and 1 at 5 give 11 / 3, about
    // 3.67. The check prevents a division by zero.
    return cards < 1 ? 0.0f : static_cast<float>(GetCost()) / static_cast<float>(cards);
}

int32_t Deck::GetLevel() const {
    int32_t n = 0;
    // Grades start at 0, hence the + 1: 3 copies at grade 2 add 9.
    for (const auto& s : slots_) n += s->IsEmpty() ? 0 : s->Amount() * (s->IdGrade() + 1);
    return n;
}

// One code per slot whatever its copies, unlike ArmyFullSetup, which turns 2 copies of A and 1 of
// B into A, A, B.
std::vector<std::string> Deck::ToArray() const {
    std::vector<std::string> out;
    for (const auto& s : slots_)
        if (!s->Code().empty()) out.push_back(s->Code());
    return out;
}

std::string Deck::ToString() const {
    std::string out;
    for (const auto& code : ToArray()) out += code;
    return out;
}

std::vector<std::string> Deck::ArmyFullSetup() const {
    std::vector<std::string> out;
    for (const auto& s : slots_)
        for (int32_t i = 0; i < s->Amount(); ++i) out.push_back(s->Code());
    return out;
}

std::vector<Systems::DeckSlot> Deck::ConvertToSimulation() const {
    std::vector<Systems::DeckSlot> out;
    for (const auto& s : slots_) {
        const Cards::Card* card = s->Card();
        // Skipped slots close up, so a result index is not a slot id: with only slots 0 and 2
        // filled, slot 2 becomes entry 1.
        if (!card) continue;
        out.emplace_back(s->Code(), card->Grade(), s->Amount(), card->PerkGrades());
    }
    return out;
}

std::unique_ptr<DecksSet> DecksFactory::InstantiateDeckSet(DeckSetModel& model,
                                                           const DeckBuildingSettings& deckBuilding) const {
    std::vector<std::unique_ptr<Deck>> decks;
    if (model.Decks)
        for (size_t i = 0; i < model.Decks->size(); ++i)
            decks.push_back(InstantiateDeck(static_cast<int32_t>(i), *(*model.Decks)[i], deckBuilding.CopiesInSlot));
    return std::make_unique<DecksSet>(std::move(decks), model, deckBuilding);
}

std::unique_ptr<Deck> DecksFactory::InstantiateDeck(int32_t id, DeckModel& model, int32_t copiesInSlot) const {
    std::vector<std::unique_ptr<DeckSlot>> slots;
    if (model.Slots)
        for (size_t i = 0; i < model.Slots->size(); ++i)
            slots.push_back(std::make_unique<DeckSlot>(static_cast<int32_t>(i), *(*model.Slots)[i], copiesInSlot,
                                                       cards_, notices_));
    return std::make_unique<Deck>(id, std::move(slots), model, notices_);
}

}  // namespace Halvrek::Client::Decks
