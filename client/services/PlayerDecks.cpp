/*
 * Builds the deck sets from the meta model and turns the deck screen's wishes into meta signals.
 * OnMetaModelUpdate rebuilds deckSets_ for a new model and hooks its events; UpdateDecks then adds
 * the modes that appear later. The editing methods pass the tutorial lock, check what they can and
 * fire a signal, without touching the decks themselves. Random generation and pasting both end in
 * ReplaceCardFromCurrentDeck, so they share its lock and its signal. Most accessors go through
 * CurrentBattleMode, whose deck set must exist before they are called.
 */
#include "client/services/PlayerDecks.h"

#include <algorithm>

#include "client/services/MetaSignals.h"
#include "client/shell/util/ShellSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client {

namespace S = SharedMetaModel::Signals;

namespace {
std::string TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

PlayerDecks::PlayerDecks(Cards::CardsDirector& cards, Signals::SignalHub& hub, IMetaModelHolder& metaModelDirector,
                         IBattleVariantModes& battleVariants, IPresetRandom& random, Services services)
    : cards_(cards),
      hub_(hub),
      battleVariants_(battleVariants),
      random_(random),
      services_(std::move(services)),
      decksFactory_(cards, *this),
      amountBattleModes_(static_cast<int32_t>(SharedLogic::PlayerData::CardsData::BattleModeNames.size())) {
    // Until sets are built again, CurrentDeckSet and all that rests on it throw.
    restarted_ = hub_.Subscribe<GameRestartedSignal>(std::function<void()>([this] { deckSets_.clear(); }));
    modelUpdated_ = metaModelDirector.SubscribeMetaModelUpdated(
        [this](SharedLogic::MetaModels::MetaModel& m) { OnMetaModelUpdate(m); });
}

void PlayerDecks::OnMetaModelUpdate(SharedLogic::MetaModels::MetaModel& model) {
    metaModel_ = &model;
    // UpdateDecks skips modes already in the map, so without this clear the sets made from the
    // previous model would stay.
    deckSets_.clear();
    UpdateDecks();
    if (metaModel_->deckSets) {
        // These handlers are not unsubscribed, so they can outlive this object in the model's
        // list. alive_ is the flag's only owner; once it is destroyed, lock() yields null and the
        // handlers do nothing instead of using a dangling this.
        std::weak_ptr<bool> alive = alive_;
        metaModel_->deckSets->OnUpdated.Subscribe([this, alive] {
            if (alive.lock()) UpdateDecks();
        });
        metaModel_->deckSets->OnAddCardResult.Subscribe(
            [this, alive](AddCardResultType type, const SharedLogic::NullableString& code) {
                if (alive.lock()) SetAddCardResult(type, code.value_or(std::string()));
            });
    }
    hub_.Fire(S::CheckStateDecksSignal());
}

void PlayerDecks::UpdateDecks() {
    if (!metaModel_ || !metaModel_->deckSets || !metaModel_->deckSets->DeckSets) return;
    const auto& buildings = services_.settings().DeckBuildingsSettings;
    for (auto& set : *metaModel_->deckSets->DeckSets) {
        if (!set) continue;
        const auto mode = static_cast<BattleMode>(set->BattleModeId);
        // This runs again on every model update; a mode already built keeps its DecksSet, and with
        // it the pointers others hold.
        if (deckSets_.contains(mode)) continue;
        const Decks::DeckBuildingSettings* building = nullptr;
        if (buildings && buildings->DeckBuildings)
            for (const auto& b : *buildings->DeckBuildings)
                if (b && b->BattleMode == mode) {
                    building = &*b;
                    break;
                }
        // A mode without deck-building rules gets no deck set.
        if (!building) continue;
        deckSets_.emplace(mode, decksFactory_.InstantiateDeckSet(*set, *building));
    }
}

int32_t PlayerDecks::CurrentDeckCostResidue() const {
    // A deck above the limit has no residue rather than a negative one: limit 30 and cost 32 give
    // 0.
    return std::max(0, CurrentDeckBuilding().MaxCost - CurrentDeck().GetCost());
}

Decks::DeckSlot* PlayerDecks::GetSlotFromCurrentDeck(const std::string& code) const {
    for (const auto& s : CurrentDeck().Slots())
        if (s->Code() == code) return s.get();
    return nullptr;
}

Decks::DeckSlot* PlayerDecks::GetFreeSlotFromCurrentDeck() const {
    for (const auto& s : CurrentDeck().Slots())
        if (s->IsEmpty()) return s.get();
    return nullptr;
}

bool PlayerDecks::CanSetCardIntoCurrentDeck(const std::string& code) const {
    // A slot that already holds the card comes first, so its copies grow; only a card not in the
    // deck needs a free slot.
    Decks::DeckSlot* slot = GetSlotFromCurrentDeck(code);
    if (!slot) slot = GetFreeSlotFromCurrentDeck();
    if (!slot) return false;
    // The number of copies the slot would hold afterwards. At the slot's maximum it stays the
    // same, so a full slot does not fail here; this method judges the cost alone.
    const int32_t copies = std::clamp(slot->IsEmpty() ? 1 : slot->Amount() + 1, 0, std::max(0, slot->MaxAmount()));
    const Cards::Card* card = cards_.GetCard(code);
    if (!card) return false;
    // The slot's present cost is already taken out of the residue, so it is added back before the
    // new total is subtracted. With 2 copies at mana 3 and residue 4: 6 + 4 - 3 * 3 = 1, so a
    // third copy fits.
    return slot->Cost() + CurrentDeckCostResidue() - copies * card->Mana() >= 0;
}

bool PlayerDecks::HasSavedDeck(BattleMode mode) const {
    // EndlessDeck has its own key and the other modes share FlagCapture's, so a deck copied in one
    // of those can be pasted in another.
    const auto it = savedDeckCopy_.find(CopyKey(mode));
    return it != savedDeckCopy_.end() && !it->second.empty();
}

void PlayerDecks::GoToNextAvailableBattleMode() {
    auto mode = static_cast<int32_t>(CurrentBattleMode);
    // Tries each other mode once, wrapping at the end: with 4 modes and the current one 2, the
    // order is 3, 0, 1. If none is available the current mode stays.
    for (int32_t step = 0; step < amountBattleModes_ - 1; ++step) {
        mode = (mode + 1) % amountBattleModes_;
        if (battleVariants_.IsBattleModeAvailable(static_cast<BattleMode>(mode))) {
            CurrentBattleMode = static_cast<BattleMode>(mode);
            return;
        }
    }
}

bool PlayerDecks::TryProceedTutorialLock() {
    // Without a canChangeDeck callback nothing is locked.
    if (!services_.canChangeDeck || services_.canChangeDeck()) return false;
    const std::string key = "LockedInBattleTutorial";
    if (OnShowCollectionMessage.HasSubscribers())
        OnShowCollectionMessage.Invoke(services_.localize ? services_.localize(key) : key);
    return true;
}

void PlayerDecks::UpdateIdCurrentDeck(int32_t idDeck) {
    // Tested before the lock, so choosing the deck already selected does not bring up the tutorial
    // message.
    if (idDeck == IdCurrentDeck()) return;
    if (TryProceedTutorialLock()) return;
    hub_.Fire(S::SelectDeckSignal(CurrentBattleMode, idDeck));
}

bool PlayerDecks::ValidateAddCardIntoCurrentDeck(const std::string& code, int32_t amount,
                                                 const std::string& codeForReplace) {
    // Counts the copies already held: with 2 in the deck and a limit of 3, adding 2 makes 4 and
    // fails.
    if (const Decks::DeckSlot* held = GetSlotFromCurrentDeck(code);
        held && held->Amount() + amount > CurrentDeckBuilding().CopiesInSlot) {
        SetAddCardResult(AddCardResultType::FailMaxCopies, code);
        return false;
    }
    const Cards::Card* card = cards_.GetCard(code);
    // An unknown code fails without a notice; the two limit failures raise OnAddCardResult.
    if (!card) return false;
    const Decks::DeckSlot* replaced = codeForReplace.empty() ? nullptr : GetSlotFromCurrentDeck(codeForReplace);
    // The slot to be replaced gives its cost back. With residue 2 and a replaced slot of cost 6,
    // two copies at mana 4 need 8 and just fit. A replace code not found in the deck frees
    // nothing.
    const int32_t freed = replaced ? replaced->Cost() : 0;
    if (freed + CurrentDeckCostResidue() >= amount * card->Mana()) return true;
    SetAddCardResult(AddCardResultType::FailExceedCost, code);
    return false;
}

void PlayerDecks::AddCardIntoCurrentDeck(const std::string& code, int32_t amount, const std::string& codeForReplace) {
    // The lock goes first, so a locked player gets the tutorial message and no limit failure on
    // top.
    if (TryProceedTutorialLock()) return;
    if (!ValidateAddCardIntoCurrentDeck(code, amount, codeForReplace)) return;
    hub_.Fire(S::AddCardInDeckSignal(CurrentBattleMode, IdCurrentDeck(), code, amount, codeForReplace));
}

void PlayerDecks::RemoveCardFromCurrentDeck(const std::string& code, int32_t amountForRemove) {
    if (TryProceedTutorialLock()) return;
    hub_.Fire(S::RemoveCardFromDeckSignal(CurrentBattleMode, IdCurrentDeck(), code, amountForRemove));
}

void PlayerDecks::ReplaceCardFromCurrentDeck(const std::optional<std::vector<std::string>>& cards,
                                             const std::optional<std::vector<int32_t>>& amounts) {
    if (TryProceedTutorialLock()) return;
    if (!cards || !amounts) return;
    hub_.Fire(S::ReplaceCardsFromDeckSignal(CurrentBattleMode, IdCurrentDeck(), *cards, *amounts));
}

void PlayerDecks::GenerateNewDeck() {
    CardPresetGenerator generator(cards_.AvailableCards(), random_, services_.log);
    const auto& building = CurrentDeckBuilding();
    // The generator is given the current deck's slot count and the mode's copy and cost limits.
    // The fourth argument is 1 for EndlessDeck and otherwise follows the cost limit: 25 for a
    // limit of 30.
    const auto preset = generator.GetRandomDeckCode(
        static_cast<int32_t>(CurrentDeck().Slots().size()), building.CopiesInSlot, building.MaxCost,
        CurrentBattleMode == BattleMode::EndlessDeck ? 1 : building.MaxCost - 5, 2);
    // Parallel lists: the copies at an index belong to the code at the same index, as in
    // PasteCopyDeck.
    std::vector<std::string> codes;
    std::vector<int32_t> copies;
    for (const auto& [card, n] : preset) {
        codes.push_back(card->Code());
        copies.push_back(n);
    }
    ReplaceCardFromCurrentDeck(codes, copies);
}

void PlayerDecks::TrySaveData(BattleMode mode, const std::vector<CopyConfig>& entries) {
    // Clearing the whole map keeps one copy across both keys. An empty list is stored too, and
    // HasSavedDeck reports it as no copy, so copying a deck with nothing usable discards the
    // earlier copy.
    savedDeckCopy_.clear();
    savedDeckCopy_[CopyKey(mode)] = entries;
}

void PlayerDecks::CopyDeck(BattleMode mode, const std::vector<std::unique_ptr<Decks::DeckSlot>>& slots) {
    std::vector<CopyConfig> taken;
    auto isTaken = [&](const std::string& code) {
        return std::any_of(taken.begin(), taken.end(), [&](const CopyConfig& c) { return c.code == code; });
    };
    for (const auto& s : slots) {
        if (s->IsEmpty()) continue;
        const Cards::Card* card = s->Card();
        // Unusable and hidden cards are left out, and of two slots with the same code the first
        // one counts.
        if (!card->CanUse() || card->View()._isHidden || isTaken(s->Code())) continue;
        taken.push_back({s->Code(), s->Amount()});
    }
    TrySaveData(mode, taken);
}

// Does the same for raw model slots, which carry only a code and an amount: the card is looked up
// by code, and a log text records most of the decisions.
void PlayerDecks::CopyDeck(BattleMode mode, const std::vector<const Decks::DeckSlotModel*>& slots) {
    std::vector<CopyConfig> taken;
    auto isTaken = [&](const std::string& code) {
        return std::any_of(taken.begin(), taken.end(), [&](const CopyConfig& c) { return c.code == code; });
    };
    std::string text = "Try save deck:\n";
    for (const auto* s : slots) {
        if (!s) continue;
        const std::string code = s->CardCode.value_or(std::string());
        // A missing code was turned into an empty one above, so both cases are skipped here before
        // the card lookup.
        if (code.empty() || s->Amount < 1) {
            text += "Skip: EmptyCode=" + TrueFalse(code.empty()) + "; LittleToSave=" + TrueFalse(s->Amount < 1) + ";\n";
            continue;
        }
        const Cards::Card* card = cards_.GetCard(code);
        if (!card) continue;
        const bool already = isTaken(code);
        if (!card->CanUse() || card->View()._isHidden || already) {
            text += "Skip: CanUse=" + TrueFalse(!card->CanUse()) + " isHidden=" + TrueFalse(card->View()._isHidden) +
                    "; AlreadyExist=" + TrueFalse(already) + "\n";
            continue;
        }
        taken.push_back({code, s->Amount});
        text += "Save: Amount=" + std::to_string(s->Amount) + "; Code=" + code + ";\n";
    }
    if (services_.log) services_.log(text);
    TrySaveData(mode, taken);
}

void PlayerDecks::PasteCopyDeck(BattleMode mode) {
    // Also guards the at() below, which throws for an absent key.
    if (!HasSavedDeck(mode)) return;
    std::vector<std::string> codes;
    std::vector<int32_t> copies;
    for (const auto& c : savedDeckCopy_.at(CopyKey(mode))) {
        codes.push_back(c.code);
        copies.push_back(c.amount);
    }
    // The mode only chooses which copy is read; the cards go to the current deck of
    // CurrentBattleMode.
    ReplaceCardFromCurrentDeck(codes, copies);
}

void PlayerDecks::SetAddCardResult(AddCardResultType type, const std::string& code) {
    // Serves both the model's own results and the failures found by
    // ValidateAddCardIntoCurrentDeck.
    if (OnAddCardResult.HasSubscribers()) OnAddCardResult.Invoke(type, code);
}

}  // namespace Halvrek::Client
