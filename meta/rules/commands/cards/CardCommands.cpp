/*
 * Carries out the card and commander commands on the player's collection: buying grades and perk
 * grades, adding battle experience and copies, reconciling the collection with the settings, and
 * setting values directly. A command resolves its code to a model through the shared lookups,
 * usually also to the card's settings and their rarity row, and returns without a change when a
 * needed lookup fails. Purchases check every cost before the first change, because nothing here
 * rolls back. Code that raises a grade calls TryUnlockPerks afterwards where slots should follow,
 * since slots are opened by comparing the current grade with the settings. Gold, player experience
 * and nation glory go through nested commands run by the executioner.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/helpers/MathExtensions.h"
#include "meta/model/resources/RuneType.h"
#include "meta/model/shop/PaymentData.h"
#include "meta/rules/commands/cards/AddCopiesCardCommand.h"
#include "meta/rules/commands/cards/AddExperienceCardMetaCommand.h"
#include "meta/rules/commands/cards/AddExperienceCommanderMetaCommand.h"
#include "meta/rules/commands/cards/BuyGradeCardCommand.h"
#include "meta/rules/commands/cards/BuyGradePerkCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetExperienceCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetExperienceCommanderMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetGradeCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetGradeCommanderMetaCommand.h"
#include "meta/rules/commands/cards/CheckStateCardsCommand.h"
#include "meta/rules/commands/cards/SetRecentlyReceivedCardCommand.h"
#include "meta/rules/commands/cards/SetViewedCardCommand.h"
#include "meta/rules/commands/cards/UnlockAllCardsCommand.h"
#include "meta/rules/commands/nations/AddGloryNationMetaCommand.h"
#include "meta/rules/commands/resources/AddExperienceCommand.h"
#include "meta/rules/commands/resources/SpendGoldCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/TableLookup.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards {

namespace {

using Extensions::MathExtensions::Clamp;
using GameSettingsModels::BattleVariantRewardType;
using GameSettingsModels::BattleVariantSettings;

// Keeps the low 32 bits, so a result outside the int32_t range wraps instead of saturating:
// 2147483648 becomes -2147483648. Callers compute in 64 bits first, which avoids signed overflow
// in the arithmetic itself.
int32_t Wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

// Entry `index` of a settings table; none when the table is missing or too short.
std::optional<int32_t> At(const std::optional<std::vector<int32_t>>& table, int64_t index) {
    // The sign is tested before the cast to size_t below, where a negative index would turn into a
    // huge one. Callers treat the empty result as "no such step" and stop.
    if (!table || index < 0 || index >= static_cast<int64_t>(table->size())) return std::nullopt;
    return (*table)[static_cast<size_t>(index)];
}

// A missing table counts as length 0, so loops bounded by it do not run.
int64_t Length(const std::optional<std::vector<int32_t>>& table) {
    return table ? static_cast<int64_t>(table->size()) : 0;
}

}  // namespace

// ---- lookups ----

bool BaseCardMetaCommand::TryGetModel(std::optional<std::string_view> code, CardModel*& model) const {
    // The result points at the collection's own model, so writes through it change the player's
    // state directly. A null code compares equal only to a card whose code is null.
    model = SettingsLookup::FindFirst(metaModel().collection->Cards,
                                      [&](const CardModel& c) { return c.Code == code; });
    return model != nullptr;
}

bool BaseCardMetaCommand::TryGetSettings(std::optional<std::string_view> code,
                                         const CardSettings*& settings) const {
    // Cleared first so that a missing settings table leaves the caller with null and not an old
    // pointer.
    settings = nullptr;
    const auto& cards = gameSettings().CardsSettings;
    return cards && cards->TryGetCard(code, settings);
}

bool BaseCardMetaCommand::TryGetCardRaritySettings(Rarity rarity, const CardRaritySettings*& settings) const {
    const auto& meta = gameSettings().CardsMetaSettings;
    settings = meta ? SettingsLookup::FindFirst(
                          meta->CardRarities, [&](const CardRaritySettings& r) { return r.Rarity == rarity; })
                    : nullptr;
    return settings != nullptr;
}

bool BaseCardMetaCommand::TryGetCommanderRaritySettings(Rarity rarity,
                                                        const CommanderRaritySettings*& settings) const {
    const auto& meta = gameSettings().CommandersMetaSettings;
    settings =
        meta ? SettingsLookup::FindFirst(meta->CommandersRarities,
                                         [&](const CommanderRaritySettings& r) { return r.Rarity == rarity; })
             : nullptr;
    return settings != nullptr;
}

bool BaseCardMetaCommand::TryGetPerkRaritySettings(Rarity rarity, const PerkRaritySettings*& settings) const {
    const auto& meta = gameSettings().PerksMetaSettings;
    settings = meta ? SettingsLookup::FindFirst(
                          meta->PerkRarities, [&](const PerkRaritySettings& r) { return r.Rarity == rarity; })
                    : nullptr;
    return settings != nullptr;
}

// Builds the model of a card the player does not own yet: locked grade and rank, no copies. The
// slot array is present but empty, so TryUnlockPerks starts counting from slot 0.
BaseCardMetaCommand::CardModel BaseCardMetaCommand::CreateEmptyModel(const NullableString& code) {
    CardModel model;
    model.Code = code;
    model.Copies = 0;
    model.Grade = CardModel::LockedGrade;
    model.Rank = CardModel::LockedRank;
    model.IsNew = false;
    model.RecentlyReceived = false;
    model.PerkSlots = std::vector<int32_t>{};
    return model;
}

bool BaseCardMetaCommand::IsAvailableOnStart(const NullableString& code) const {
    const auto& collection = gameSettings().CollectionSettings;
    if (!collection || !collection->AvailableOnStart) return false;
    for (const auto& c : *collection->AvailableOnStart)
        if (c == code) return true;
    return false;
}

// Opens the slots the card's grade has earned and returns whether any opened. It starts at the
// current slot count, so existing slots keep their perk grades, repeated calls add nothing, and a
// lowered grade closes nothing. With unlock grades 1, 3, 5 and a card of grade 3 holding one slot,
// slot 0 is skipped, slot 1 opens and slot 2 ends the loop.
bool BaseCardMetaCommand::TryUnlockPerks(CardModel& cardModel, const CardSettings& cardSettings) {
    const PerkRaritySettings* perks = nullptr;
    if (cardModel.IsLocked() || !TryGetPerkRaritySettings(cardSettings.Rarity, perks)) return false;
    const int64_t count = Length(perks->UnlockSlotAtCardGrade);
    bool opened = false;
    // A card read with no slot array gets one only when a slot opens.
    for (int64_t i = Length(cardModel.PerkSlots); i < count; ++i) {
        // Stopping at the first grade not reached relies on the table being in ascending order; a
        // lower grade placed after a higher one would not be seen until the higher one is reached.
        if (cardModel.Grade < (*perks->UnlockSlotAtCardGrade)[static_cast<size_t>(i)]) break;
        if (!cardModel.PerkSlots) cardModel.PerkSlots = std::vector<int32_t>{};
        // A new slot starts at perk grade 0. It is pushed before the event is raised, so a
        // listener already finds it in the array.
        cardModel.PerkSlots->push_back(0);
        cardModel.InvokeOnPerkSlotUnlocked(static_cast<int32_t>(i), *this);
        opened = true;
    }
    return opened;
}

// ---- upgrades ----

void BuyGradeCardCommand::Execute() {
    CardModel* card = nullptr;
    const CardSettings* settings = nullptr;
    const CardRaritySettings* rarity = nullptr;
    if (!TryGetModel(Code, card) || !TryGetSettings(Code, settings) ||
        !TryGetCardRaritySettings(settings->Rarity, rarity))
        return;
    // The upgrade pays player experience at its end: without that table nothing may change.
    const auto& experience = gameSettings().experienceSettings;
    // Tested along with the other preconditions because gold, copies and grade are changed before
    // the experience is paid out, and stopping there would leave the upgrade half done.
    if (!experience) return;
    const int32_t grade = card->Grade;
    if (grade >= rarity->MaxGrade) return;
    // Cost tables are indexed by the grade being bought, not the current one: going from grade 3
    // to 4 reads entry 4. A table too short for that entry refuses the upgrade even below
    // MaxGrade.
    const auto copies = At(rarity->CopiesForUpgrade, int64_t{grade} + 1);
    const auto gold = At(rarity->GoldForUpgrade, int64_t{grade} + 1);
    if (!copies || !gold) return;
    if (card->Copies < *copies) return;
    auto& resources = *metaModel().gameResources;
    if (resources.Gold->Value < *gold) return;

    // All checks have passed by here. Gold goes first, then the payment event reports the same
    // price, with the consumed copies as its amount.
    executioner().ExecuteCommand(std::make_unique<MetaModels::Commands::SpendGoldCommand>(*gold));
    SharedLogic::Shop::PaymentData payment;
    payment.Price = *gold;
    payment.Amount = *copies;
    payment.ProductId = "CardUpgrade_" + Code;
    payment.PurchaseType = SharedLogic::Shop::PurchaseType::CardUpgrade;
    payment.CurrencyType = SharedLogic::Shop::CurrencyType::Gold;
    resources.InvokeOnCurrencyPaymentEvent(payment);

    // The grade must rise before TryUnlockPerks runs, or a slot that opens at the new grade would
    // stay shut until a later check.
    card->IncreaseGrade(*this);
    card->AddCopies(Wrap(-int64_t{*copies}), *this);
    TryUnlockPerks(*card, *settings);
    // Uses the grade saved before the increase, so an upgrade from 3 to 4 is rewarded by the value
    // for 3. Reading card->Grade here would shift the reward by one level.
    executioner().ExecuteCommand(std::make_unique<MetaModels::Commands::AddExperienceCommand>(
        experience->GetExperiencePerCardUpgradeLevel(grade)));
}

void BuyGradePerkCardMetaCommand::Execute() {
    CardModel* card = nullptr;
    const CardSettings* settings = nullptr;
    const PerkRaritySettings* perks = nullptr;
    if (!TryGetModel(Code, card) || !TryGetSettings(Code, settings) ||
        !TryGetPerkRaritySettings(settings->Rarity, perks))
        return;
    // SlotIndex comes from the command's arguments, so it is checked against the slots this card
    // has opened; a locked slot has no entry and cannot be upgraded.
    if (!card->PerkSlots || SlotIndex < 0 || static_cast<size_t>(SlotIndex) >= card->PerkSlots->size())
        return;
    // Both cost tables are indexed by the perk grade being bought. A slot at grade 0 reads entry
    // 1, and a slot at the last grade finds no entry, which is how the maximum is enforced.
    const int64_t next = int64_t{(*card->PerkSlots)[static_cast<size_t>(SlotIndex)]} + 1;
    const auto experience = At(perks->ExperienceForUpgrade, next);
    const auto runes = At(perks->RunesForUpgrade, next);
    if (!experience || !runes) return;
    if (card->Experience < *experience) return;

    auto& resources = *metaModel().gameResources;
    // The three balances are read before any spending, because the split below is worked out from
    // the amounts held at the start.
    const int32_t a = resources.GetRunes(settings->Rarity);
    const int32_t b = resources.GetRunes(settings->Nation);
    const int32_t u = resources.GetRunes(MetaModels::ResourceModel::RuneType::Universal);
    // The kinds are pooled to meet the cost, and the sum is formed in 64 bits so that large
    // balances cannot overflow the comparison.
    if (int64_t{a} + b + u < *runes) return;

    card->IncreasePerkGrade(SlotIndex, *this);
    card->AddExperience(Wrap(-int64_t{*experience}), *this);
    // The card's own rarity runes first, then its nation's, then universal ones.
    resources.SpendRunes(settings->Rarity, *runes);
    // What remains of the cost after one kind is passed on to the next. For a cost of 10 with 4
    // rarity and 3 nation runes held, the calls receive 10, then 6, then 3. A negative remainder
    // means the earlier kinds held more than enough, and the later call is skipped.
    const int64_t afterRarity = int64_t{*runes} - a;
    if (afterRarity >= 0) resources.SpendRunes(settings->Nation, static_cast<int32_t>(afterRarity));
    const int64_t afterNation = afterRarity - b;
    if (afterNation >= 0)
        resources.SpendRunes(MetaModels::ResourceModel::RuneType::Universal,
                             static_cast<int32_t>(afterNation));
}

// ---- battle experience ----

void AddExperienceCardMetaCommand::Execute() {
    CardModel* card = nullptr;
    const CardSettings* settings = nullptr;
    if (!TryGetModel(Code, card) || !TryGetSettings(Code, settings)) return;
    const auto& meta = gameSettings().CardsMetaSettings;
    if (!meta) return;
    // The battle result's numeric value is the index into the multiplier table, so the enum and
    // the table must keep the same order. A result without an entry grants nothing.
    const auto multiplier = At(meta->BattleResultExperienceMultipliers, static_cast<int64_t>(BattleResult));
    const int64_t baseCount = Length(meta->BaseCardExperience);
    if (!multiplier || baseCount == 0) return;
    // Grades outside the table use its nearest end: with 10 entries, grade 12 reads entry 9 and a
    // negative grade reads entry 0. The empty table was ruled out above, so the upper bound is not
    // negative.
    const int32_t base =
        (*meta->BaseCardExperience)[static_cast<size_t>(Clamp<int64_t>(card->Grade, 0, baseCount - 1))];

    // The product is formed in 64 bits and wraps there, as the server's arithmetic does.
    const uint64_t product = static_cast<uint64_t>(int64_t{*multiplier}) *
                             static_cast<uint64_t>(int64_t{Value}) * static_cast<uint64_t>(int64_t{base});
    // Dividing once, after the full product, drops the fraction only once; the quotient is cut
    // towards zero.
    const int64_t scaled = static_cast<int64_t>(product) / (int64_t{Accuracy} * BattleResultDivider);
    const int32_t amount = Wrap(scaled);

    int32_t factor = 1;
    if (BattleResult == SharedLogic::Commands::Battle::PlayerBattleResult::Win &&
        gameSettings().BattleVariants) {
        const BattleVariantSettings* variant = SettingsLookup::FindFirst(
            gameSettings().BattleVariants->Variants,
            [&](const BattleVariantSettings& v) { return v.BattleMode == BattleMode; });
        // Only a win in a mode whose variant rewards card experience triples the amount; the first
        // variant with that mode decides.
        if (variant && variant->RewardType == BattleVariantRewardType::CardExperienceMultiplier) factor = 3;
    }
    card->AddExperience(Wrap(int64_t{factor} * amount), *this);

    // Glory comes from the amount before tripling: with an amount of 40 and factor 3 the card
    // gains 120 experience, but glory is still 40 / GloryDivider. The card and its nation receive
    // the same figure.
    const int32_t glory = amount / GloryDivider;
    card->AddGlory(glory, *this);
    executioner().ExecuteCommand(std::make_unique<MetaModels::Commands::Nations::AddGloryNationMetaCommand>(
        glory, static_cast<int32_t>(settings->Nation)));
}

// ---- collection ----

void AddCopiesCardCommand::Execute() {
    CardModel* card = nullptr;
    if (!TryGetModel(Code, card)) return;
    // Copies are added whether or not the card is owned; the first delivery to a locked card also
    // unlocks it. An owned card stops at the next line and keeps its grade.
    card->AddCopies(Amount, *this);
    if (!card->IsLocked()) return;
    const CardSettings* settings = nullptr;
    const CardRaritySettings* rarity = nullptr;
    const bool hasSettings = TryGetSettings(Code, settings);
    // Short-circuiting keeps the null settings pointer from being read. Without settings or a
    // rarity row the card is unlocked at grade 0.
    const int32_t startGrade =
        hasSettings && TryGetCardRaritySettings(settings->Rarity, rarity) ? rarity->StartGrade : 0;
    card->Unlock(startGrade, *this);
    // A card without settings has no perk rules to open slots by.
    if (hasSettings) TryUnlockPerks(*card, *settings);
}

void CheckStateCardsCommand::Execute() {
    const auto& cards = gameSettings().CardsSettings;
    if (!cards || !cards->Cards) return;
    // New models are gathered here and added in one call after the loop, so the collection is not
    // changed while it is being searched. Running the command again finds those models and creates
    // nothing new.
    std::vector<Box<CardModel>> created;
    for (const auto& entry : *cards->Cards) {
        if (!entry) continue;
        const CardSettings& settings = *entry;
        CardModel* existing = nullptr;
        if (TryGetModel(settings.Code, existing)) {
            TryUnlockPerks(*existing, settings);
            continue;
        }
        Box<CardModel> model(CreateEmptyModel(settings.Code));
        if (IsAvailableOnStart(settings.Code)) {
            // Commanders take their start grade from their own rarity table and open no perk slots
            // here. For other cards the grade is set before TryUnlockPerks, which reads it. A
            // rarity without a row leaves the model locked.
            if (settings.Type == CardData::CardType::Commander) {
                const CommanderRaritySettings* rarity = nullptr;
                if (TryGetCommanderRaritySettings(settings.Rarity, rarity)) model->Grade = rarity->StartGrade;
            } else {
                const CardRaritySettings* rarity = nullptr;
                if (TryGetCardRaritySettings(settings.Rarity, rarity)) model->Grade = rarity->StartGrade;
                TryUnlockPerks(*model, settings);
            }
        }
        created.push_back(std::move(model));
    }
    if (!created.empty()) metaModel().collection->AddCards(std::move(created), *this);
}

void UnlockAllCardsCommand::Execute() {
    auto& cards = metaModel().collection->Cards;
    if (!cards) return;
    // The grade that opens the last perk slot of the last perk rarity, whatever the card's rarity.
    int32_t lastSlotGrade = 0;
    if (const auto& perks = gameSettings().PerksMetaSettings) {
        if (const PerkRaritySettings* last = SettingsLookup::Last(perks->PerkRarities);
            last && last->UnlockSlotAtCardGrade && !last->UnlockSlotAtCardGrade->empty())
            lastSlotGrade = last->UnlockSlotAtCardGrade->back();
    }
    for (auto& box : *cards) {
        if (!box) continue;
        CardModel& card = *box;
        const CardSettings* settings = nullptr;
        if (!TryGetSettings(card.Code, settings)) continue;
        // Both perk modes use the shared grade, so a common card also gets the grade taken from
        // the last rarity row: unlock grades 1, 4, 8 there give 8. StartGrade replaces it per
        // card.
        int32_t grade = lastSlotGrade;
        if (unlockCardType == UnlockCardType::StartGrade) {
            const CardRaritySettings* rarity = nullptr;
            grade = TryGetCardRaritySettings(settings->Rarity, rarity) ? rarity->StartGrade : 0;
        }
        card.Unlock(grade, *this);
        card.IsNew = false;
        // Emptying the array discards the old perk grades and makes TryUnlockPerks rebuild from
        // slot 0 for the new grade. It also guarantees that the array exists for the loop over
        // slots below.
        card.PerkSlots = std::vector<int32_t>{};
        TryUnlockPerks(card, *settings);
        const PerkRaritySettings* perks = nullptr;
        if (unlockCardType == UnlockCardType::AllPerksLastGrade &&
            TryGetPerkRaritySettings(settings->Rarity, perks)) {
            // Perk grades index the experience table, so the last grade is its length minus one: 5
            // entries give grade 4.
            const int32_t lastPerkGrade = static_cast<int32_t>(Length(perks->ExperienceForUpgrade) - 1);
            for (auto& slot : *card.PerkSlots) slot = lastPerkGrade;
        }
    }
}

void SetRecentlyReceivedCardCommand::Execute() {
    CardModel* card = nullptr;
    if (TryGetModel(Code, card)) card->RecentlyReceived = false;
}

void SetViewedCardCommand::Execute() {
    CardModel* card = nullptr;
    if (TryGetModel(Code, card)) card->IsNew = false;
}

void CheatSetExperienceCardMetaCommand::Execute() {
    CardModel* card = nullptr;
    if (TryGetModel(Code, card)) card->Experience = Value;
}

void CheatSetGradeCardMetaCommand::Execute() {
    CardModel* card = nullptr;
    const CardSettings* settings = nullptr;
    const CardRaritySettings* rarity = nullptr;
    if (!TryGetModel(Code, card) || !TryGetSettings(Code, settings) ||
        !TryGetCardRaritySettings(settings->Rarity, rarity))
        return;
    // The value is held within the rarity's range: with a range of 1 to 15, a value of 99 becomes
    // 15. Raising the grade opens the slots it earns, while lowering it leaves open slots in
    // place.
    card->Grade = Clamp(Value, rarity->StartGrade, rarity->MaxGrade);
    TryUnlockPerks(*card, *settings);
}

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards

namespace Halvrek::SharedLogic::MetaModels::Commands::Commanders {

// Gives the experience to the commander of the deck in use: the selected battle mode picks the
// deck set, the set's SelectedDeck picks the deck, and its commander slot holds the code. A gap at
// any of these steps ends the command without a change.
void AddExperienceCommanderMetaCommand::Execute() {
    const auto& deckSets = metaModel().deckSets->DeckSets;
    const int32_t mode = metaModel().battleVariants->SelectedBattleModeId;
    const Cards::Decks::DeckSetModel* deckSet = SettingsLookup::FindFirst(
        deckSets, [&](const Cards::Decks::DeckSetModel& s) { return s.BattleModeId == mode; });
    if (!deckSet || !deckSet->Decks) return;
    const int32_t selected = deckSet->SelectedDeck;
    // A stored index outside the decks selects nothing.
    if (selected < 0 || static_cast<size_t>(selected) >= deckSet->Decks->size()) return;
    const auto& deck = (*deckSet->Decks)[static_cast<size_t>(selected)];
    if (!deck || !deck->CommanderSlot) return;
    const auto& code = deck->CommanderSlot->Code;
    if (!code || code->empty()) return;
    CardModel* card = nullptr;
    if (TryGetModel(*code, card)) card->AddExperience(Experience, *this);
}

void CheatSetExperienceCommanderMetaCommand::Execute() {
    CardModel* card = nullptr;
    // Replaces the stored value directly instead of adding to it, and applies no range.
    if (TryGetModel(Code, card)) card->Experience = Experience;
}

void CheatSetGradeCommanderMetaCommand::Execute() {
    CardModel* card = nullptr;
    if (TryGetModel(Code, card)) card->Grade = Grade;
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Commanders
