/*
 * Implements the deck commands on shared lookups that lead from a battle mode to its deck set,
 * from a deck id to a deck and from a card code to a slot. Adding a card and setting a commander
 * work out their result in a lambda, so every outcome passes through one reporting call at the
 * end. Replacing a whole deck empties it and then issues one add command per card, which puts each
 * card through the same copy and cost limits as a single add.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandTable.h"
#include "meta/model/helpers/MathExtensions.h"
#include "meta/rules/commands/decks/AddCardInDeckCommand.h"
#include "meta/rules/commands/decks/CheckStateDecksCommand.h"
#include "meta/rules/commands/decks/ClearBotDecksCommand.h"
#include "meta/rules/commands/decks/RemoveCardFromDeckCommand.h"
#include "meta/rules/commands/decks/RemoveCommanderFromDeckCommand.h"
#include "meta/rules/commands/decks/ReplaceCardsFromDeckCommand.h"
#include "meta/rules/commands/decks/SelectDeckCommand.h"
#include "meta/rules/commands/decks/SetCommanderInDeckCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/TableLookup.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks {

namespace {

using MetaModels::Cards::Decks::AddCardResultType;
using MetaModels::Cards::Decks::DeckCommanderSlotModel;
using MetaModels::Cards::Decks::SetCommanderResultType;

// Either sign of emptiness is enough: a slot that still names a card but has 0 copies can be taken
// by another card.
bool IsFree(const MetaModels::Cards::Decks::DeckSlotModel& slot) {
    return slot.Amount == 0 || !slot.CardCode || slot.CardCode->empty();
}

// Resets both fields IsFree looks at. It marks nothing as changed; a caller that needs the mark
// sets it itself.
void Empty(MetaModels::Cards::Decks::DeckSlotModel& slot) {
    slot.Amount = 0;
    slot.CardCode = std::string();
}

}  // namespace

// ---- lookups ----

bool BaseDecksMetaCommand::TryGetDeckSetModel(int32_t battleModeId, DeckSetModel*& deckSet) const {
    deckSet = SettingsLookup::FindFirst(metaModel().deckSets->DeckSets, [&](const DeckSetModel& s) {
        return s.BattleModeId == battleModeId;
    });
    return deckSet != nullptr;
}

bool BaseDecksMetaCommand::TryGetDeckModel(DeckSetModel& deckSet, int32_t deckId, DeckModel*& deck) {
    deck = nullptr;
    // Deck ids are positions, so a set of 3 decks accepts 0 to 2. The negative test must precede
    // the cast to an unsigned size.
    if (!deckSet.Decks || deckId < 0 || static_cast<size_t>(deckId) >= deckSet.Decks->size()) return false;
    deck = (*deckSet.Decks)[static_cast<size_t>(deckId)].Get();
    return deck != nullptr;
}

bool BaseDecksMetaCommand::TryGetDeckSlotModel(DeckModel& deck, std::optional<std::string_view> code,
                                               DeckSlotModel*& slot) {
    // Compares codes only, so a slot that names the card with 0 copies still counts as holding it.
    slot = SettingsLookup::FindFirst(deck.Slots, [&](const DeckSlotModel& s) { return s.CardCode == code; });
    return slot != nullptr;
}

bool BaseDecksMetaCommand::TryGetCardModel(std::optional<std::string_view> code, CardModel*& card) const {
    card = SettingsLookup::FindFirst(metaModel().collection->Cards,
                                     [&](const CardModel& c) { return c.Code == code; });
    return card != nullptr;
}

bool BaseDecksMetaCommand::TryGetCardSettings(std::optional<std::string_view> code,
                                              const CardSettings*& settings) const {
    // Cleared up front so that the caller gets null, not an old pointer, when there are no card
    // settings.
    settings = nullptr;
    const auto& cards = gameSettings().CardsSettings;
    return cards && cards->TryGetCard(code, settings);
}

bool BaseDecksMetaCommand::TryGetDeckBuildingSettings(int32_t battleModeId,
                                                      const DeckBuildingSettings*& settings) const {
    const auto& decks = gameSettings().DeckBuildingsSettings;
    settings = decks
                   ? SettingsLookup::FindFirst(decks->DeckBuildings,
                                               [&](const DeckBuildingSettings& d) {
                                                   // Settings store the mode as an enum while commands
                                                   // carry it as an integer, so the enum is cast for
                                                   // the comparison.
                                                   return static_cast<int32_t>(d.BattleMode) == battleModeId;
                                               })
                   : nullptr;
    return settings != nullptr;
}

// Three copies at cost 4 and two at cost 5 give 22. The sum is 64-bit, and each product is widened
// before multiplying, so large costs don't overflow an int32_t. The commander slot is not part of
// the sum.
int64_t BaseDecksMetaCommand::DeckCost(const DeckModel& deck) const {
    int64_t cost = 0;
    if (!deck.Slots) return 0;
    for (const auto& slot : *deck.Slots) {
        const CardSettings* card = nullptr;
        if (slot && slot->Amount > 0 && TryGetCardSettings(slot->CardCode, card))
            cost += int64_t{card->Cost} * slot->Amount;
    }
    return cost;
}

// ---- cards ----

void AddCardInDeckCommand::Execute() {
    auto& deckSets = *metaModel().deckSets;
    // Each return below leaves only the lambda, so failures are reported just like successes.
    const AddCardResultType result = [&] {
        const CardSettings* card = nullptr;
        CardModel* model = nullptr;
        // The card must be in the collection, unlocked and known to the settings before the deck
        // is looked at.
        if (!TryGetCardModel(CardCode, model) || model->IsLocked() || !TryGetCardSettings(CardCode, card))
            return AddCardResultType::FailOther;
        const DeckBuildingSettings* rules = nullptr;
        DeckSetModel* deckSet = nullptr;
        DeckModel* deck = nullptr;
        if (!TryGetDeckBuildingSettings(BattleModeId, rules) || !TryGetDeckSetModel(BattleModeId, deckSet) ||
            !TryGetDeckModel(*deckSet, DeckId, deck) || !deck->Slots)
            return AddCardResultType::FailOther;
        // The budget left, never below 0: a limit of 20 and a deck cost of 24 give 0, not -4.
        const int64_t residue = std::max<int64_t>(int64_t{rules->MaxCost} - DeckCost(*deck), 0);

        DeckSlotModel* slot = nullptr;
        bool heldTheCard = TryGetDeckSlotModel(*deck, CardCode, slot);
        // A free slot is sought only when no slot names the card, which keeps further copies
        // together in one slot.
        if (!heldTheCard) slot = SettingsLookup::FindFirst(deck->Slots, IsFree);
        if (slot) {
            if (slot->Amount >= rules->CopiesInSlot) return AddCardResultType::FailMaxCopies;
            if (residue < 1) return AddCardResultType::FailMaxCost;
            // The request is cut down to the room in the slot: with a limit of 3 and 2 copies
            // present, asking for 5 adds 1. The slot is known not to be full here, so the upper
            // bound is at least 1.
            const int32_t n = Extensions::MathExtensions::Clamp<int32_t>(AmountForAdd, 0,
                                                                         rules->CopiesInSlot - slot->Amount);
            // The cut-down amount is added whole or not at all. With 3 left in the budget, 2
            // copies at cost 2 need 4 and fail, although one copy would fit. Nothing has been
            // modified up to this point.
            if (residue < int64_t{n} * card->Cost) return AddCardResultType::FailExceedCost;
            slot->CardCode = CardCode;
            slot->Amount += n;
            // The earlier lookup decides the mark: more copies of the same card, or a different
            // card in the slot.
            if (heldTheCard)
                slot->SetCopiesChanged();
            else
                slot->SetCardChanged();
            deck->SetChanged();
            return heldTheCard ? AddCardResultType::SuccessAddCopy : AddCardResultType::SuccessFreeSlot;
        }

        // Every slot holds another card: take the slot of the card to replace.
        const CardSettings* replaced = nullptr;
        if (!TryGetCardSettings(CardCodeForReplace, replaced) ||
            !TryGetDeckSlotModel(*deck, CardCodeForReplace, slot))
            return AddCardResultType::FailNoSlots;
        // The new card starts from 0 copies in the slot, so the full copy limit is available to
        // it.
        const int32_t n = Extensions::MathExtensions::Clamp<int32_t>(AmountForAdd, 0, rules->CopiesInSlot);
        // The old card's cost is credited against the new one. Two copies at cost 4 replacing
        // three at cost 2 need 8 - 6 = 2 more; a negative result means the deck gets cheaper,
        // which passes even with nothing left in the budget.
        const int64_t need = int64_t{n} * card->Cost - int64_t{replaced->Cost} * slot->Amount;
        // The failure depends on what was left: some budget, but too little, is an exceeded cost;
        // none at all is the maximum cost.
        if (residue < need)
            return residue > 0 ? AddCardResultType::FailExceedCost : AddCardResultType::FailMaxCost;
        slot->CardCode = CardCode;
        slot->Amount = n;
        slot->SetCardChanged();
        deck->SetChanged();
        return AddCardResultType::SuccessReplace;
    }();
    deckSets.SetAddCardResult(result, CardCode);
}

void RemoveCardFromDeckCommand::Execute() {
    DeckSetModel* deckSet = nullptr;
    DeckModel* deck = nullptr;
    DeckSlotModel* slot = nullptr;
    if (!TryGetDeckSetModel(BattleModeId, deckSet) || !TryGetDeckModel(*deckSet, DeckId, deck) ||
        !TryGetDeckSlotModel(*deck, CardCode, slot))
        return;
    // Taking 1 from 3 copies leaves 2; taking 5 gives -2, which is stored as 0.
    const int64_t diff = int64_t{slot->Amount} - AmountForRemove;
    slot->Amount = static_cast<int32_t>(static_cast<uint32_t>(std::max<int64_t>(diff, 0)));
    // At 0 copies the code is cleared too, so later lookups by this card no longer find the slot.
    if (diff < 1) {
        slot->CardCode = std::string();
        slot->SetCardChanged();
    } else {
        slot->SetCopiesChanged();
    }
    deck->SetChanged();
}

void ReplaceCardsFromDeckCommand::Execute() {
    DeckSetModel* deckSet = nullptr;
    DeckModel* deck = nullptr;
    // Tested before the clearing loop, so a missing list leaves the deck as it was.
    if (!TryGetDeckSetModel(BattleModeId, deckSet) || !TryGetDeckModel(*deckSet, DeckId, deck) || !Cards ||
        !Amounts || !deck->Slots)
        return;
    for (auto& slot : *deck->Slots) {
        if (!slot) continue;
        // All slots are emptied before the first add, so the old cards use up neither slots nor
        // budget.
        Empty(*slot);
        slot->SetCardChanged();
    }
    // Codes and counts pair up by position; entries past the end of the shorter list are dropped.
    const size_t n = std::min(Cards->size(), Amounts->size());
    for (size_t i = 0; i < n; ++i) {
        if ((*Cards)[i].empty() || (*Amounts)[i] == 0) continue;
        // Each add succeeds or fails on its own, so one rejected card doesn't stop the rest, and
        // earlier cards get the budget first. The empty last argument names no card to replace.
        executioner().ExecuteCommand(std::make_unique<AddCardInDeckCommand>(BattleModeId, DeckId, (*Cards)[i],
                                                                            (*Amounts)[i], std::string()));
    }
    deck->SetChanged();
}

namespace {

// Yields one text per element so that positions still match the counts. A null becomes an empty
// code, which Execute skips, and a whole number such as 1001 becomes "1001".
std::vector<std::string> TextsOf(const MetaModels::UntaggedValue::List& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const auto& v : values) {
        if (v.IsNull())
            out.emplace_back();
        else if (v.Is<std::string>())
            out.push_back(v.As<std::string>());
        else if (const auto n = MetaModels::CommandArguments::FromArg<int64_t>(v))
            out.push_back(std::to_string(*n));
        else
            throw MetaModels::CommandArgumentsError("a card code that is neither text nor a number");
    }
    return out;
}

std::vector<int32_t> IntegersOf(const MetaModels::UntaggedValue::List& values) {
    std::vector<int32_t> out;
    out.reserve(values.size());
    for (const auto& v : values) {
        const auto n = MetaModels::CommandArguments::FromArg<int32_t>(v);
        // A bad count throws while the command is being constructed, before any deck is touched.
        if (!n) throw MetaModels::CommandArgumentsError("a copy count that is not a 32-bit integer");
        out.push_back(*n);
    }
    return out;
}

}  // namespace

ReplaceCardsFromDeckCommand::ReplaceCardsFromDeckCommand(int32_t battleModeId, int32_t deckId,
                                                         const MetaModels::UntaggedValue::List& cards,
                                                         const MetaModels::UntaggedValue::List& amounts)
    : ReplaceCardsFromDeckCommand(battleModeId, deckId, TextsOf(cards), IntegersOf(amounts)) {}

// ---- commanders ----

void RemoveCommanderFromDeckCommand::Execute() {
    DeckSetModel* deckSet = nullptr;
    DeckModel* deck = nullptr;
    if (!TryGetDeckSetModel(BattleModeId, deckSet) || !TryGetDeckModel(*deckSet, DeckId, deck) ||
        !deck->CommanderSlot)
        return;
    // An empty code stands for no commander; the slot itself stays, as setting a commander
    // requires one.
    deck->CommanderSlot->Code = std::string();
    deck->CommanderSlot->SetChanged();
    deck->SetChanged();
}

void SetCommanderInDeckCommand::Execute() {
    auto& deckSets = *metaModel().deckSets;
    const SetCommanderResultType result = [&] {
        CardModel* model = nullptr;
        const CardSettings* card = nullptr;
        if (!TryGetCardModel(CommanderCode, model) || model->IsLocked() ||
            !TryGetCardSettings(CommanderCode, card))
            return SetCommanderResultType::FailOther;
        DeckSetModel* deckSet = nullptr;
        DeckModel* deck = nullptr;
        if (!TryGetDeckSetModel(BattleModeId, deckSet) || !TryGetDeckModel(*deckSet, DeckId, deck) ||
            !deck->CommanderSlot)
            return SetCommanderResultType::FailOther;
        // Choosing the current commander again is reported as a failure and leaves the change
        // marks alone.
        if (deck->CommanderSlot->Code == CommanderCode) return SetCommanderResultType::FailSameCommander;
        deck->CommanderSlot->Code = CommanderCode;
        deck->CommanderSlot->SetChanged();
        deck->SetChanged();
        return SetCommanderResultType::SuccessSet;
    }();
    deckSets.SetAddCommanderResult(result, CommanderCode);
}

// ---- deck sets ----

void SelectDeckCommand::Execute() {
    DeckSetModel* deckSet = nullptr;
    if (!TryGetDeckSetModel(BattleModeId, deckSet)) return;
    // The commands that read the selection expect one of the set's decks.
    DeckModel* deck = nullptr;
    if (!TryGetDeckModel(*deckSet, SelectedDeck, deck)) return;
    deckSet->SelectedDeck = SelectedDeck;
}

// Existing decks are completed first. This step doesn't depend on the settings, so it takes effect
// even when the deck-building rules are absent and the command returns early.
void CheckStateDecksCommand::Execute() {
    auto& deckSets = *metaModel().deckSets;
    if (deckSets.DeckSets) {
        for (auto& set : *deckSets.DeckSets) {
            if (!set || !set->Decks) continue;
            for (auto& deck : *set->Decks)
                if (deck && !deck->CommanderSlot) deck->CommanderSlot = DeckCommanderSlotModel{};
        }
    }
    const auto& rules = gameSettings().DeckBuildingsSettings;
    if (!rules || !rules->DeckBuildings) return;
    // New sets are gathered here and handed over in one call after the loop, so the list of sets
    // isn't altered while the lookup is still searching it.
    std::vector<Box<DeckSetModel>> created;
    for (const auto& entry : *rules->DeckBuildings) {
        if (!entry) continue;
        DeckSetModel* existing = nullptr;
        if (!TryGetDeckSetModel(static_cast<int32_t>(entry->BattleMode), existing))
            created.emplace_back(DeckSetModel(*entry));
    }
    if (!created.empty()) deckSets.AddDeckSets(std::move(created));
}

void ClearBotDecksCommand::Execute() {
    auto& deckSets = metaModel().deckSets->DeckSets;
    if (!deckSets) return;
    for (auto& set : *deckSets) {
        if (!set) continue;
        DeckModel* bot = nullptr;
        // A set without the bot deck has nothing to clear.
        if (!TryGetDeckModel(*set, DeckSetModel::BotDeckId, bot)) continue;
        // The selection moves before the slot check, so it leaves the bot deck even if that deck
        // has no slot list.
        if (set->SelectedDeck == DeckSetModel::BotDeckId) set->SelectedDeck = 0;
        if (!bot->Slots) continue;
        for (auto& slot : *bot->Slots)
            if (slot) Empty(*slot);
    }
}

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks
