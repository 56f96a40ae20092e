// The room profile's deck figures and bot cards and the game entry's battle tutorials: apart from the
// other room ports so that the decks', cards' and tutorial's headers are compiled only here.
#include "client/quests/TutorialDirector.h"
#include "client/services/PlayerDecks.h"
#include "client/app/composition/RoomAdapters.h"
#include "meta/model/MetaModelForward.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace {
// The running battle mode's current deck; none while that mode has no decks.
const Decks::Deck* BattleDeck(const PlayerDecks& decks, BattleMode running) {
    return decks.DeckSets().contains(running) ? &decks.CurrentBattleDeck() : nullptr;
}
} // namespace

int32_t RoomPlayerProfile::DeckLevel() const {
    auto decks = decks_();
    const Decks::Deck* deck = BattleDeck(*decks, decks->RunningBattleMode());
    return deck ? deck->GetLevel() : 0;
}

int32_t RoomPlayerProfile::DeckCost() const {
    auto decks = decks_();
    const Decks::Deck* deck = BattleDeck(*decks, decks->RunningBattleMode());
    return deck ? deck->GetCost() : 0;
}

float RoomPlayerProfile::DeckAverageCost() const {
    auto decks = decks_();
    const Decks::Deck* deck = BattleDeck(*decks, decks->RunningBattleMode());
    return deck ? deck->GetAverageCost() : 0;
}

int32_t RoomPlayerProfile::DeckCardCount() const {
    auto decks = decks_();
    const Decks::Deck* deck = BattleDeck(*decks, decks->RunningBattleMode());
    return deck ? deck->GetAmountCards() : 0;
}

std::vector<std::string> RoomPlayerProfile::CardsAvailableForBot() const {
    if (!models_->CurrentMetaModel()) return {};
    return cards_()->GetAvailableForBotCards();
}

bool GameEntryServices::CanPressPlayStartBattle() const { return tutorial_->CanPressPlayStartBattle(); }

std::string GameEntryServices::StartBattleTutorial() {
    const Tutorial::BattleTutorial* tutorial = tutorial_->StartBattle();
    return tutorial ? tutorial->Code() : std::string();
}

} // namespace Halvrek::Client
