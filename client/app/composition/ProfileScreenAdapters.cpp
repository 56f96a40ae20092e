// The profile screens' ports: apart from the other lobby adapters so that the profile's, decks' and
// cards' headers are compiled here only.
#include "client/app/composition/ProfileScreenAdapters.h"

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/Decks.h"
#include "client/services/PlayerDecks.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "client/ui/common/UIDataProvider.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "client/web/BackendDirector.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace {
// The profile only reads the deck it prices: no change is ever reported.
class UnchangedDeck final : public Decks::IDeckChangeNotices {
public:
    void SetSlotCardChanged(const Decks::DeckSlot&) override {}
    void SetSlotCopiesChanged(const Decks::DeckSlot&) override {}
    void SetDeckChanged(const Decks::Deck&) override {}
};
} // namespace

// The locked pointer keeps the conductor alive for the length of the call. Once the conductor is
// gone, lock() gives null and the request is dropped without an error; the other navigation
// methods here follow the same pattern.
void ProfileNavigation::OpenAvatarChangePanel() {
    if (auto c = conductor_.lock()) c->OpenAvatarChangePanel();
}
// Back to the main screen at the bottom of the stack: the profile and whatever opened it close, so no
// screen is left open beneath the main one.
void ProfileNavigation::OpenMainPanel() {
    if (auto c = conductor_.lock()) c->CloseAllExcept(1);
}
void ProfileNavigation::ClosePanel() {
    if (auto c = conductor_.lock()) c->ClosePanel();
}
void ProfileNavigation::OpenRemotePlayerProfilePanel(const std::string& userId) {
    if (auto c = conductor_.lock()) c->OpenRemotePlayerProfilePanel(userId);
}
void ProfileNavigation::RefreshLocalProfile() {
    auto c = conductor_.lock();
    if (!c) return;
    // When no profile screen is active the cast result is null and nothing is refreshed, so this
    // may be called whatever screen is showing.
    if (auto* profile = Lobby::As<Lobby::IProfileLobbyPanel>(c->FindActive<Lobby::IProfileLobbyPanel>())) profile->ShowLocalPlayer();
}

std::optional<std::string> ProfileIdentity::GetPlayerId() const { return backend_->GetPlayerId(); }

std::string ProfilePictures::GetAvatarIcon(int32_t avatarId) const { return uiData_->GetAvatarIcon(avatarId); }
bool ProfilePictures::TryGetArena(int32_t arenaLevel, std::string& sprite) const { return uiData_->TryGetArena(arenaLevel, sprite); }
// Turns the provider's by-value record into an optional: a record with an empty map code counts as
// not found and becomes nullopt. For a found map, just the obtained background sprite is passed
// on.
std::optional<Progression::MapUIData> ProfilePictures::GetMapData(const std::string& code) const {
    const auto data = uiData_->GetMapData(code);
    if (data._mapCode.empty()) return std::nullopt;
    return Progression::MapUIData{data._obtainedMapBgSprite};
}
std::string ProfilePictures::GetTrophyRoadArenaSprite(const std::string& locationCode) const {
    return sprites_->GetTrophyRoadArenaSprite(locationCode);
}
std::string ProfilePictures::GetTrophyRoadMapRewardSprite(const std::string& code) const {
    return sprites_->GetTrophyRoadMapRewardSprite(code);
}

// Builds a temporary deck from the model, reads its two costs into the out parameters and lets the
// deck go on return.
void ProfileDecks::GetDeckCost(const Progression::DeckModel& model, int32_t& cost, float& average) const {
    // A copy to price: the factory's slots refer to their model.
    Progression::DeckModel priced = model;
    // Declared before the factory and the deck because locals are destroyed in reverse order: the
    // deck goes first, then the factory, then the notices and the priced copy they were built on.
    UnchangedDeck notices;
    const Decks::DecksFactory factory(*s_.cards, notices);
    const auto deck = factory.InstantiateDeck(0, priced, 3);
    cost = deck->GetCost();
    average = deck->GetAverageCost();
}

// Passes the slots on as raw pointers into the given deck, so that deck must stay alive and
// unchanged during the call. Missing slots stay in the list as null to keep positions: slots A,
// none, B give three entries with null in the middle. A model without a slot array gives an empty
// list.
void ProfileDecks::CopyDeck(int32_t battleModeId, const Progression::DeckModel& deck) {
    std::vector<const Decks::DeckSlotModel*> slots;
    if (deck.Slots)
        for (const auto& slot : *deck.Slots) slots.push_back(slot ? slot.Get() : nullptr);
    // The cast does not check the id, so the caller must pass a valid BattleMode value, such as
    // the one DefaultBattleMode returns.
    s_.decks->CopyDeck(static_cast<BattleMode>(battleModeId), slots);
}

// Asks about the mode currently chosen, not the default mode that DefaultBattleMode reports.
bool ProfileDecks::HasSavedDeck() const { return s_.decks->HasSavedDeck(static_cast<BattleMode>(s_.variants->CurrentBattleModeId())); }
bool ProfileDecks::CanChangeDeck() const { return s_.lock->CanChangeDeck(); }
int32_t ProfileDecks::DefaultBattleMode() const { return static_cast<int32_t>(s_.variants->DefaultBattleMode); }

// Missing cards are handed over as null entries, not skipped, so the list is as long as the array;
// an unset array gives an empty list.
std::pair<int32_t, int32_t> ProfileDecks::GetFoundedAndAllCardsCount(const SharedLogic::RecordArray<Progression::CardModel>& cards) const {
    std::vector<const Progression::CardModel*> models;
    if (cards)
        for (const auto& card : *cards) models.push_back(card ? card.Get() : nullptr);
    return s_.cards->GetFoundedAndAllCardsCount(models);
}

} // namespace Halvrek::Client

namespace Halvrek::Client {

void ProfileDeckStrip::Setup(int32_t slotCount) {
    if (auto* deck = deck_.Get()) deck->Setup(slotCount);
}

// Counts the slots on show, which can be fewer than the view holds: with eight entries, one of
// them null and two inactive, the result is 5. A missing deck view counts as 0.
int32_t ProfileDeckStrip::SlotCount() const {
    auto* deck = deck_.Get();
    if (!deck) return 0;
    int32_t shown = 0;
    for (auto* slot : deck->_slots)
        if (slot && slot->gameObject().activeSelf()) ++shown;
    return shown;
}

// Replaces the card in a slot and returns whether the new one is in place. False can mean two
// things: the slot was never touched, or the old card was removed and no new view could be made.
bool ProfileDeckStrip::TryPutCard(int32_t slot, const std::string& code, int32_t amount, std::optional<int32_t> grade) {
    auto* deck = deck_.Get();
    Engine::Transform* root = nullptr;
    // Checked before the removal below, so a missing view, a missing factory or an unknown slot
    // leaves the present card alone.
    if (!deck || !cards_ || !deck->TryGetSlotRoot(slot, root)) return false;
    deck->RemoveCard(slot);
    Collection::DeckCardUI* card = nullptr;
    if (!cards_->TryCreateDeckCardUI(code, amount, root, card) || !card) return false;
    // Without a grade the view keeps the level the factory gave it.
    if (grade) card->UpdateLevel(*grade);
    card->DisableUpgradeArrowStatus();
    // Handed to the deck last, after its level and arrow are settled.
    deck->SetCard(slot, card);
    return true;
}

void ProfileDeckStrip::Obscure(int32_t slot, bool status) {
    Collection::DeckCardUI* card = nullptr;
    // Each condition guards the next, so a missing view, an unknown slot or an empty slot makes
    // this a quiet no-op.
    if (auto* deck = deck_.Get(); deck && deck->TryGetCardView(slot, card) && card) card->Obscure(status, false);
}

}  // namespace Halvrek::Client
