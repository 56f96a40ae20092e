// The soft tips' facts: apart from the other lobby adapters so that the room's, the quests' and the
// cards' headers are compiled only here.
#include <algorithm>

#include "client/services/UserActionsCollector.h"
#include "client/room/GameEntryDirector.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/DailyLoginDirector.h"
#include "client/services/PlayerDecks.h"
#include "client/services/ShopDirector.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/app/composition/LobbyTutorialAdapters.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "meta/model/MetaModel.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Gathers the services once, so the facts object keeps shared ownership of them and never goes
// back to the container. Only actions is tested for null before use; the other sources are
// dereferenced directly by the queries that read them, so those have to resolve.
std::shared_ptr<SoftTipFacts> SoftTipFacts::From(DI::DiContainer& c) {
    Sources s;
    s.cards = c.Resolve<Cards::CardsDirector>();
    s.decks = c.Resolve<PlayerDecks>();
    s.variants = c.Resolve<Services::BattleVariantsDirector>();
    s.graphics = c.Resolve<GraphicsQualityDirector>();
    s.models = c.Resolve<IMetaModelHolder>();
    s.trophyRoad = c.Resolve<Services::TrophyRoadSystem>();
    s.shop = c.Resolve<Services::ShopDirector>();
    s.quests = c.Resolve<Quests::QuestDirector>();
    s.gameEntry = c.Resolve<GameEntryDirector>();
    s.dailyLogin = c.Resolve<Services::DailyLoginDirector>();
    s.actions = c.Resolve<UserActionsCollector>();
    return std::make_shared<SoftTipFacts>(std::move(s));
}

// Codes come out in the cards director's order. Cards that are neither squad nor spell are left
// out even when they have not been viewed.
std::vector<std::string> SoftTipFacts::NotViewedCards() const {
    std::vector<std::string> codes;
    for (const Cards::Card* card : s_.cards->Cards())
        if (card->IsSquadOrSpell() && card->NotViewed()) codes.push_back(card->Code());
    return codes;
}

// The same walk and filter as NotViewedCards, with the purchase test CanBuyGrade in place of the
// viewed flag.
std::vector<std::string> SoftTipFacts::UpgradableCards() const {
    std::vector<std::string> codes;
    for (const Cards::Card* card : s_.cards->Cards())
        if (card->IsSquadOrSpell() && card->CanBuyGrade()) codes.push_back(card->Code());
    return codes;
}

bool SoftTipFacts::NeedShowCompensationChangingGraphics() const { return s_.graphics->NeedShowCompensationChangingGraphics(); }

// Judges the deck that the play button would use, under the rules of the currently selected
// simulation mode, which is a different source from the CurrentBattleMode that HasCurrentDeck
// reads.
bool SoftTipFacts::PressPlayDeckCanStartBattle() const {
    const auto mode = static_cast<BattleMode>(s_.variants->CurrentSimulationBattleMode());
    const auto* rules = s_.variants->CurrentDeckBuilding();
    // Without deck-building rules, or without a deck set for the mode, the answer is false. This
    // has to come before the next line, which reads the rules through the pointer and asks for the
    // deck.
    if (!rules || !s_.decks->DeckSets().contains(mode)) return false;
    // Just the lower limits are handed over, the card count and the cost; MaxCost is not passed.
    return s_.decks->DeckForPressPlay().CanStartBattle(rules->MinCards, rules->MinCost);
}

// A model that has not arrived, or one without game statistics, counts as "not viewed".
bool SoftTipFacts::NoticeChangeNameViewed() const {
    const auto* model = s_.models->CurrentMetaModel();
    return model && model->gameStatistics.HasValue() && model->gameStatistics->NoticeChangeNameViewed;
}

bool SoftTipFacts::TrophyRoadHasRewards() const { return s_.trophyRoad->GetAvailableRewardCount() > 0; }
bool SoftTipFacts::IsFreeProductAvailable() const { return s_.shop->IsFreeProductAvailable(); }
// A missing actions collector reads as quests still locked.
bool SoftTipFacts::QuestsUnlocked() const { return s_.actions && s_.actions->QuestsUnlocked(); }

// The director reports a location code through its argument; the tip needs the yes or no alone, so
// the code is dropped.
bool SoftTipFacts::CanStartFromNewLocation() const {
    std::string code;
    return s_.gameEntry->CanStartFromNewLocation(code);
}

// The guard for the three deck queries below: they ask for the current deck or its rules only
// after this says that its mode has a deck set.
bool SoftTipFacts::HasCurrentDeck() const { return s_.decks->DeckSets().contains(s_.decks->CurrentBattleMode); }

// Keeps one entry for each slot, in slot order, so positions still match the deck. A first slot
// with card "a" of 3 mana and an empty second one give {"a", 3, filled flag} and {"", 0, filled
// flag}. No deck set gives an empty list.
std::vector<Tutorial::ISoftTipFacts::DeckSlot> SoftTipFacts::CurrentDeck() const {
    std::vector<DeckSlot> slots;
    if (!HasCurrentDeck()) return slots;
    for (const auto& slot : s_.decks->CurrentDeck().Slots()) {
        const Cards::Card* card = slot->Card();
        slots.push_back({card ? slot->Code() : std::string(), card ? card->Mana() : 0, slot->IsFullyFilled()});
    }
    return slots;
}

// Without a current deck both the cost and the maximum are 0, so 0 of 0 means "no deck" and not a
// full one.
int32_t SoftTipFacts::CurrentDeckCost() const { return HasCurrentDeck() ? s_.decks->CurrentDeck().GetCost() : 0; }
int32_t SoftTipFacts::CurrentDeckMaxCost() const { return HasCurrentDeck() ? s_.decks->CurrentDeckBuilding().MaxCost : 0; }

std::vector<Tutorial::ISoftTipFacts::Card> SoftTipFacts::AvailableCards() const {
    std::vector<Card> cards;
    for (const Cards::Card* card : s_.cards->AvailableCards()) cards.push_back({card->Code(), card->Mana()});
    return cards;
}

namespace {
// The card must be a usable squad before its perks count. Slots are tried from 0 up to the number
// of perk grades, stopping at the first that can be bought: three grades mean slots 0, 1 and 2,
// and no grades means false.
bool CanBuyAnyPerk(const Cards::Card& card) {
    if (!card.IsSquad() || !card.CanUse()) return false;
    const auto slots = static_cast<int32_t>(card.PerkGrades().size());
    for (int32_t slot = 0; slot < slots; ++slot)
        if (card.CanBuyPerkGrade(slot)) return true;
    return false;
}
} // namespace

bool SoftTipFacts::AnyPerkUpgradable() const {
    const auto cards = s_.cards->Cards();
    return std::any_of(cards.begin(), cards.end(), [](const Cards::Card* card) { return CanBuyAnyPerk(*card); });
}

// An unknown code finds no card and answers false instead of failing.
bool SoftTipFacts::PerkUpgradable(const std::string& cardCode) const {
    const Cards::Card* card = s_.cards->GetCard(cardCode);
    return card && CanBuyAnyPerk(*card);
}

// Only while the player may still look at today's rewards: once the panel was seen today the tip waits.
bool SoftTipFacts::HasDailyRewardToClaim() const {
    return s_.dailyLogin->HasReadyToClaimReward() && s_.dailyLogin->CanViewRewardsToday();
}

} // namespace Halvrek::Client
