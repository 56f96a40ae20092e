/*
 * Builds the computer's deck so that it matches the player's in mana cost, card grades and perk
 * grades, shifted by the difficulty. Each attempt draws cards up to a target cost, then swaps
 * cards or raises grades until the grade sums agree; the attempt with the smallest remaining
 * difference wins, and only that one gets its perks. The limited and endless generators differ
 * just in how they fill the slots. Random picks come from the generator in the frame's globals, so
 * the order and number of draws are part of the simulation's state.
 */
#include "sim/rules/bots/BaseDeckGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "platform/simkit/PlayerData.h"
#include "platform/simkit/SimLog.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/MetaSettings.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventBotInitialized.h"
#include "sim/schema/start/RuntimePlayer.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;
using SimKit::Frame;
using Slot = BaseDeckGenerator::Slot;

namespace {

// The result serves as an index into a list of count entries. Callers test for an empty list
// first, so count is at least 1.
int32_t Draw(Frame& frame, int32_t count) { return Globals(frame).RngSession.Next(0, count); }

bool IsSpell(const CardSettings* card) { return dynamic_cast<const BaseSpellCardSettings*>(card) != nullptr; }

// Takes out one entry at most: a card listed twice stays available once, and a card not in the
// list changes nothing.
void RemoveFirst(std::vector<const CardSettings*>& cards, const CardSettings* card) {
    const auto it = std::find(cards.begin(), cards.end(), card);
    if (it != cards.end()) cards.erase(it);
}

const MetaSettings& MetaOf(const Frame& frame) {
    // Static, because the function returns a reference that must outlive the call when the asset
    // is missing.
    static const MetaSettings none{};
    const auto* meta = frame.FindAsset<MetaSettings>(GetRuntimeConfig(frame).Meta);
    return meta != nullptr ? *meta : none;
}

// floor(x + 0.5) of a FixedPoint.
int32_t RoundToInt(int64_t raw) { return static_cast<int32_t>((raw + (FixedPoint::OneRaw / 2)) >> FixedPoint::FractionBits); }

// The average as the report shows it: × 100 rounded half to even, / 100, + 1.
std::string GradeText(FixedPoint average) {
    const int64_t scaled = average.RawValue * 100;
    // Division in C++ rounds towards zero, so the negative branch rounds down by hand. The
    // remainder r is then never negative and one rounding test serves both signs.
    int64_t q = scaled >= 0 ? scaled / FixedPoint::OneRaw : -((-scaled + FixedPoint::OneRaw - 1) / FixedPoint::OneRaw);
    const int64_t r = scaled - q * FixedPoint::OneRaw;
    if (r * 2 > FixedPoint::OneRaw || (r * 2 == FixedPoint::OneRaw && (q & 1) != 0)) ++q;
    // Stored grades count from 0 and the report from 1: an average of 1.5 gives 150, then 250, and
    // prints "2.5"; 1.05 prints "2.05" and 2 prints "3".
    const int64_t value = q + 100;
    const int64_t whole = value / 100;
    const int64_t frac = std::llabs(value % 100);
    // A value such as -50 has a whole part of 0, which would print without its minus sign.
    const std::string sign = value < 0 && whole == 0 ? "-" : "";
    if (frac == 0) return fmt::format("{}{}", sign, whole);
    if (frac % 10 == 0) return fmt::format("{}{}.{}", sign, whole, frac / 10);
    return fmt::format("{}{}.{:02}", sign, whole, frac);
}

}  // namespace

// Repeats the whole generation up to MaxAttempts times and keeps the deck whose grade difference
// is closest to zero. An exact match ends the search early. Settings, difficulty or player data
// that can't be found are replaced by defaults, with level 0 for a missing player.
std::vector<ArmySlot> BaseDeckGenerator::GetBestGeneratedEquivalentSetup(Frame& frame, const std::vector<ArmySlot>& playerSlots) const {
    static const BotBattleSettings noSettings{};
    const auto* found = frame.FindAsset<BotBattleSettings>(GetRuntimeConfig(frame).BotBattleSettings);
    const BotBattleSettings& settings = found != nullptr ? *found : noSettings;
    const RuntimePlayer* player = SimKit::GetPlayerData<RuntimePlayer>(frame, 0);
    const int32_t level = player != nullptr ? player->BotLevel : 0;
    const BotBattleSettings::DeckSettings deck = settings.Deck();
    // Fewer than one copy per slot would never fill a slot: such settings generate nothing.
    if (deck.CopiesInSlot < 1) {
        SimKit::SimLog::Error("Bot", "bot deck settings refused: CopiesInSlot is {}, at least 1 is needed; the bot gets no cards",
                              deck.CopiesInSlot);
        return {};
    }
    static const BotBattleSettings::DifficultySettings noDifficulty{};
    const auto* difficultyFound = settings.GetDifficulty(level);
    const BotBattleSettings::DifficultySettings& difficulty = difficultyFound != nullptr ? *difficultyFound : noDifficulty;
    const MetaSettings& meta = MetaOf(frame);

    std::vector<Slot> best = CreateEmptySlots(deck.AmountSlots);
    int64_t bestDelta = std::numeric_limits<int32_t>::max();
    // Stays one above MaxAttempts when no attempt matched exactly, which is how the statistics
    // text shows that case.
    int32_t accepted = MaxAttempts + 1;
    for (int32_t attempt = 0; attempt < MaxAttempts; ++attempt) {
        int32_t delta = 0;
        std::vector<Slot> slots = GetEquivalentSetup(frame, playerSlots, deck, meta, difficulty, delta);
        // Compares sizes without sign, so a deck 2 steps too strong beats one 3 steps too weak. On
        // a tie the earlier deck stays.
        if (std::llabs(delta) < std::llabs(bestDelta)) {
            best = std::move(slots);
            bestDelta = delta;
        }
        if (delta == 0) {
            accepted = attempt + 1;
            break;
        }
    }
    // Perks depend on the final card grades, so they are set once, on the chosen deck.
    SetupPerkGrades(frame, playerSlots, meta, best);
    frame.Events().Raise<EventBotInitialized>(GenerationStatistics(frame, level, playerSlots, best, accepted));
    return ConvertInternalSlotsToArmy(frame, best);
}

std::vector<Slot> BaseDeckGenerator::CreateEmptySlots(int32_t amount) {
    // A negative amount would turn into a huge size_t, so it counts as zero slots.
    return std::vector<Slot>(static_cast<size_t>(std::max(amount, 0)));
}

std::vector<Slot> BaseDeckGenerator::GetEquivalentSetup(Frame& frame, const std::vector<ArmySlot>& playerSlots,
                                                        const BotBattleSettings::DeckSettings& deckSettings,
                                                        const MetaSettings& metaSettings,
                                                        const BotBattleSettings::DifficultySettings& difficulty,
                                                        int32_t& delta) const {
    // With a player's deck of 30 mana, a CostDelta of 2 and a MaxCost of 28, wanted is 32 and the
    // target 28; the missing 4 mana return below as 4 extra grade steps. A negative wanted cost
    // gives target 0 and a negative bonus.
    const int32_t wanted = GetSlotsCost(frame, playerSlots) + difficulty.CostDelta;
    const int32_t targetCost = std::max(0, std::min(wanted, deckSettings.MaxCost));
    // Made anew for every attempt, because the slot filling may remove cards from the list.
    std::vector<const CardSettings*> available = GetAvailableCards(frame, deckSettings);
    std::vector<Slot> slots = GetBestGeneratedSlots(frame, deckSettings, metaSettings, available, targetCost);
    // The mana the clamp cut off counts as one grade step per mana.
    const int32_t gradeBonus = (wanted - targetCost) + difficulty.GradeDelta;
    SetupEquivalentGrades(frame, deckSettings, metaSettings, slots, GetArmySlotsAverageGrade(playerSlots), gradeBonus, delta);
    return slots;
}

// Keeps the order of the arena's code list, which the random indexes refer to. Excluded and
// unknown codes are skipped; a code listed twice gives two entries and so twice the chance of
// being drawn. Without a card group the list is empty.
std::vector<const CardSettings*> BaseDeckGenerator::GetAvailableCards(Frame& frame, const BotBattleSettings::DeckSettings& deckSettings) {
    std::vector<const CardSettings*> cards;
    const auto* group = frame.FindAsset<CardsGroupAsset>(GetRuntimeConfig(frame).Cards);
    if (group == nullptr) return cards;
    for (const std::string& code : GetRuntimeConfig(frame).CardsAvailableOnCurrentArena) {
        if (std::find(deckSettings.ExcludedCards.begin(), deckSettings.ExcludedCards.end(), code) != deckSettings.ExcludedCards.end()) {
            continue;
        }
        const CardSettings* card = nullptr;
        if (!group->TryGetCardSpec(frame, code, card) || card == nullptr) continue;
        // Commanders, towers and portals are never dealt to the computer.
        if (card->IsSquad() || IsSpell(card)) cards.push_back(card);
    }
    return cards;
}

void BaseDeckGenerator::SetupEquivalentGrades(Frame& frame, const BotBattleSettings::DeckSettings& deckSettings,
                                              const MetaSettings& metaSettings, std::vector<Slot>& slots,
                                              FixedPoint playerAverage, int32_t gradeBonus, int32_t& delta) {
    const int32_t n = GetAmountCards(slots);
    // The division drops a fraction that the rounding below restores: 1 step over 3 cards is 21845
    // raw, times 3 is 65535, which rounds to 1. Without cards the bonus is 0, avoiding a division
    // by zero.
    const FixedPoint bonus = FixedPoint::FromRaw(n == 0 ? 0 : (static_cast<int64_t>(gradeBonus) * FixedPoint::OneRaw) / n);
    const FixedPoint perCard = playerAverage - GetGeneratedSlotsAverageGrade(slots) + bonus;
    delta = RoundToInt(perCard.RawValue * n);
    // Lowering comes first: a swap may overshoot and leave delta positive, and the raise after it
    // then spends the surplus.
    if (delta < 0) ReplaceCardForLowerRarities(frame, deckSettings, metaSettings, slots, delta);
    if (delta > 0) IncreaseCardGrades(metaSettings, slots, delta);
}

// Brings down a deck that is too strong: up to 10 times it swaps one slot's card for one of equal
// mana and lower rarity, at that card's start grade. Equal mana keeps the deck's cost unchanged.
// Each swap adds its gain to delta, which starts negative; without a fitting swap the rest stays
// in delta.
void BaseDeckGenerator::ReplaceCardForLowerRarities(Frame& frame, const BotBattleSettings::DeckSettings& deckSettings,
                                                    const MetaSettings& metaSettings, std::vector<Slot>& slots, int32_t& delta) {
    std::vector<const CardSettings*> pool = GetAvailableCards(frame, deckSettings);
    // Cards already in a slot can't come in as replacements; they are compared by code.
    std::erase_if(pool, [&](const CardSettings* c) {
        return std::any_of(slots.begin(), slots.end(), [&](const Slot& s) { return !s.IsEmpty() && s.card->Code == c->Code; });
    });
    int32_t spells = 0;
    for (const Slot& s : slots) spells += !s.IsEmpty() && !s.card->IsSquad() ? 1 : 0;
    // The grade steps the deck loses by the swap: 2 copies at grade 5 replaced by a card starting
    // at grade 2 give 2 * 5 - 2 * 2 = 6.
    const auto gain = [&](const Slot& slot, const CardSettings* c) {
        return slot.amount * slot.idGrade - metaSettings.GetStartIdGrade(c->Rarity) * slot.amount;
    };
    for (int32_t repetition = 0; repetition < 10 && delta < 0; ++repetition) {
        // A swap may overshoot the target by up to 6 grade steps.
        const int32_t allowance = -delta + 6;
        const auto fits = [&](const Slot& slot, const CardSettings* c, bool onlySquads) {
            return c->Mana == slot.card->Mana && (!onlySquads || c->IsSquad()) && c->Rarity < slot.card->Rarity &&
                   gain(slot, c) <= allowance;
        };
        bool anyEligible = false;
        int32_t squads = 0;
        for (const Slot& s : slots) {
            if (s.IsEmpty()) continue;
            // Counted before the Common test, since a common squad also keeps the deck from being
            // without squads.
            squads += s.card->IsSquad() ? 1 : 0;
            if (s.card->Rarity == Rarity::Common) continue;
            anyEligible = anyEligible || std::any_of(pool.begin(), pool.end(), [&](const CardSettings* c) { return fits(s, c, false); });
        }
        if (!anyEligible) return;
        int32_t bestGain = 0;
        Slot* bestSlot = nullptr;
        const CardSettings* bestCard = nullptr;
        for (Slot& s : slots) {
            if (s.IsEmpty() || s.card->Rarity == Rarity::Common) continue;
            // The only squad must not become a spell, and a deck with two or more spells must not
            // gain another through a squad's slot. With a single squad the limit holds for spell
            // slots too.
            const bool onlySquads = squads == 1 || (spells > 1 && s.card->IsSquad());
            const CardSettings* lowest = nullptr;
            for (const CardSettings* c : pool) {
                // The lowest rarity wins; among equals, the first in the pool.
                if (fits(s, c, onlySquads) && (lowest == nullptr || c->Rarity < lowest->Rarity)) lowest = c;
            }
            if (lowest == nullptr) continue;
            const int32_t g = gain(s, lowest);
            // Starting from 0, this refuses swaps that gain nothing, so each accepted swap moves
            // delta upwards.
            if (g > bestGain) {
                bestGain = g;
                bestSlot = &s;
                bestCard = lowest;
            }
        }
        if (bestSlot == nullptr) return;
        const CardSettings* old = bestSlot->card;
        // The card swapped out may come back into another slot in a later repetition.
        pool.push_back(old);
        RemoveFirst(pool, bestCard);
        bestSlot->card = bestCard;
        bestSlot->idGrade = metaSettings.GetStartIdGrade(bestCard->Rarity);
        delta += bestGain;
        // Keeps the spell count current for the next repetition; squads are counted again there.
        spells += (bestCard->IsSquad() ? 0 : 1) - (old->IsSquad() ? 0 : 1);
    }
}

// Gives one step at a time to the slot with the lowest grade, which keeps the grades even. A step
// costs one per copy: with delta 5 and two slots of 2 copies at grades 1 and 2, the first slot
// rises to 2 and then to 3, and the last 1 remains because no slot can pay with it.
void BaseDeckGenerator::IncreaseCardGrades(const MetaSettings& metaSettings, std::vector<Slot>& slots, int32_t& delta) {
    const int32_t maxGrade = metaSettings.GetMaxIdGrade();
    for (;;) {
        Slot* lowest = nullptr;
        for (Slot& s : slots) {
            // Skipping slots with more copies than delta keeps delta from falling below zero.
            if (s.IsEmpty() || s.idGrade >= maxGrade || s.amount > delta) continue;
            if (lowest == nullptr || s.idGrade < lowest->idGrade) lowest = &s;
        }
        if (lowest == nullptr) return;
        lowest->idGrade += 1;
        delta -= lowest->amount;
    }
}

// Opens the perks that each card's grade has unlocked, all at grade 0, then raises the lowest ones
// until their sum reaches the player's. Needs the final card grades, and replaces perk grades set
// before.
void BaseDeckGenerator::SetupPerkGrades(Frame& frame, const std::vector<ArmySlot>& playerSlots, const MetaSettings& metaSettings,
                                        std::vector<Slot>& slots) {
    for (Slot& s : slots) {
        if (s.IsEmpty()) continue;
        s.perkGrades.clear();
        for (const int32_t threshold : metaSettings.GetPerksUnlockSlots(s.card->Rarity)) {
            // Stops at the first threshold not reached, which relies on ascending thresholds: with
            // 2, 5 and 8, a card of grade 6 gets two perks.
            if (s.idGrade < threshold) break;
            s.perkGrades.push_back(0);
        }
        // Every filled slot has at least one perk, even below the first threshold.
        if (s.perkGrades.empty()) s.perkGrades.push_back(0);
    }
    int32_t deficit = GetSumPerkGrades(frame, playerSlots) - GetSumPerkGrades(slots);
    while (deficit > 0) {
        int32_t slotIndex = -1;
        int32_t perkIndex = -1;
        // With all perks at their cap the remaining deficit is accepted.
        if (!TryGetMinIdGradePerk(metaSettings, slots, slotIndex, perkIndex)) return;
        Slot& s = slots[static_cast<size_t>(slotIndex)];
        s.perkGrades[static_cast<size_t>(perkIndex)] += 1;
        // One raise counts for every copy, so the sum may pass the player's: a deficit of 1 and a
        // slot of 2 copies end at -1.
        deficit -= s.amount;
    }
}

// Finds the lowest perk still under its rarity's cap; on a tie the first slot and its first perk
// win. Returns false with both indexes at -1 when none is left.
bool BaseDeckGenerator::TryGetMinIdGradePerk(const MetaSettings& metaSettings, const std::vector<Slot>& slots, int32_t& slotIndex,
                                             int32_t& perkIndex) {
    slotIndex = -1;
    perkIndex = -1;
    int32_t lowest = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        if (s.IsEmpty()) continue;
        const int32_t cap = metaSettings.GetPerkMaxIdGrade(s.card->Rarity);
        for (size_t p = 0; p < s.perkGrades.size(); ++p) {
            const int32_t g = s.perkGrades[p];
            // Until a first perk is found, lowest holds no real grade, hence the test of
            // slotIndex.
            if (g >= cap || (slotIndex >= 0 && g >= lowest)) continue;
            lowest = g;
            slotIndex = static_cast<int32_t>(i);
            perkIndex = static_cast<int32_t>(p);
        }
    }
    return slotIndex >= 0;
}

// Adds a copy to the slot that already holds the card, keeping that slot's grade, or else opens
// the first empty slot. amountInSlot reports the copies after the call; 0 means that no slot was
// free and the card was not added.
void BaseDeckGenerator::AddCardToSlot(const CardSettings* card, int32_t idGrade, std::vector<Slot>& slots, int32_t& amountInSlot) {
    amountInSlot = 0;
    for (Slot& s : slots) {
        if (s.card == card) {
            amountInSlot = ++s.amount;
            return;
        }
    }
    for (Slot& s : slots) {
        if (s.IsEmpty()) {
            s.card = card;
            s.amount = 1;
            s.idGrade = idGrade;
            amountInSlot = 1;
            return;
        }
    }
}

bool BaseDeckGenerator::IsAllSlotsFilled(const std::vector<Slot>& slots) {
    // Zero slots count as filled, which ends the filling loops at once.
    return std::none_of(slots.begin(), slots.end(), [](const Slot& s) { return s.IsEmpty(); });
}

// Spreads every copy into an army slot of its own, numbered from 0 without gaps: slots with 2 and
// 1 copies become IDs 0, 1 and 2.
std::vector<ArmySlot> BaseDeckGenerator::ConvertInternalSlotsToArmy(Frame& frame, const std::vector<Slot>& slots) {
    std::vector<ArmySlot> army;
    int32_t id = 0;
    for (const Slot& s : slots) {
        if (s.IsEmpty()) continue;
        for (int32_t copy = 0; copy < s.amount; ++copy) {
            ArmySlot slot;
            slot.ID = id++;
            slot.Card = AssetRefCardSettings{s.card->Id};
            slot.CardGrade = s.idGrade;
            // Each copy gets its own list in the frame, so no two army slots share their perk
            // grades.
            SimKit::FrameList<int32_t> perks = frame.AllocateList<int32_t>(static_cast<int32_t>(s.perkGrades.size()));
            for (const int32_t g : s.perkGrades) perks.Add(g);
            slot.PerkGrades(perks.Ptr());
            army.push_back(slot);
        }
    }
    return army;
}

std::string BaseDeckGenerator::GenerationStatistics(Frame& frame, int32_t level, const std::vector<ArmySlot>& playerSlots,
                                                    const std::vector<Slot>& generatedSlots, int32_t attempt) {
    return fmt::format("lvl={0}, cost={1}/{2}, avg_lvl={3}/{4} (p/b) at {5}/{6}it", level, GetSlotsCost(frame, playerSlots),
                       GetSlotsCost(generatedSlots), GradeText(GetArmySlotsAverageGrade(playerSlots)),
                       GradeText(GetGeneratedSlotsAverageGrade(generatedSlots)), attempt, MaxAttempts);
}

int32_t BaseDeckGenerator::GetSlotsCost(Frame& frame, const std::vector<ArmySlot>& slots) {
    int32_t cost = 0;
    for (const ArmySlot& s : slots) {
        // A card whose asset can't be found adds no mana.
        if (const auto* card = frame.FindAsset<CardSettings>(s.Card.Id)) cost += card->Mana;
    }
    return cost;
}

int32_t BaseDeckGenerator::GetSlotsCost(const std::vector<Slot>& slots) {
    int32_t cost = 0;
    for (const Slot& s : slots) cost += s.IsEmpty() ? 0 : s.card->Mana * s.amount;
    return cost;
}

// Each army slot is one card, so this is a plain mean; no slots give zero instead of a division by
// zero.
FixedPoint BaseDeckGenerator::GetArmySlotsAverageGrade(const std::vector<ArmySlot>& slots) {
    if (slots.empty()) return FixedPoint::Zero;
    int64_t sum = 0;
    for (const ArmySlot& s : slots) sum += s.CardGrade;
    return FixedPoint::FromRaw(sum * FixedPoint::OneRaw / static_cast<int64_t>(slots.size()));
}

FixedPoint BaseDeckGenerator::GetGeneratedSlotsAverageGrade(const std::vector<Slot>& slots) {
    int64_t sum = 0;
    int64_t amount = 0;
    for (const Slot& s : slots) {
        if (s.IsEmpty()) continue;
        // Weighted by copies, to be comparable with the player's average: 3 copies at grade 2 and
        // 1 at grade 6 give 12 / 4 = 3.
        sum += static_cast<int64_t>(s.amount) * s.idGrade;
        amount += s.amount;
    }
    return amount == 0 ? FixedPoint::Zero : FixedPoint::FromRaw(sum * FixedPoint::OneRaw / amount);
}

int32_t BaseDeckGenerator::GetAmountCards(const std::vector<Slot>& slots) {
    int32_t n = 0;
    for (const Slot& s : slots) n += s.IsEmpty() ? 0 : s.amount;
    return n;
}

int32_t BaseDeckGenerator::GetSumPerkGrades(Frame& frame, const std::vector<ArmySlot>& slots) {
    int32_t sum = 0;
    for (const ArmySlot& s : slots) {
        // Grades start at 0, so the + 1 makes an unlocked perk of grade 0 count as well: grades 0
        // and 2 add 1 + 3 = 4.
        for (const int32_t g : frame.ResolveList(s.PerkGrades())) sum += g + 1;
    }
    return sum;
}

int32_t BaseDeckGenerator::GetSumPerkGrades(const std::vector<Slot>& slots) {
    int32_t sum = 0;
    for (const Slot& s : slots) {
        if (s.IsEmpty()) continue;
        // Multiplied by the copies because each becomes an army slot with the same perks; the
        // player's sum counts per army slot too.
        for (const int32_t g : s.perkGrades) sum += (g + 1) * s.amount;
    }
    return sum;
}

// ---- Limited ----------------------------------------------------------------------------------

std::vector<Slot> LimitedDeckGenerator::GetBestGeneratedSlots(Frame& frame, const BotBattleSettings::DeckSettings& deckSettings,
                                                              const MetaSettings& metaSettings,
                                                              std::vector<const CardSettings*>& availableCards, int32_t targetCost) const {
    // Tries up to MaxAttempts random decks and returns the first that meets the target cost, else
    // the most expensive one. Neither filling step goes over the target, so meeting it means an
    // exact match.
    std::vector<Slot> best = CreateEmptySlots(deckSettings.AmountSlots);
    int32_t bestCost = 0;
    for (int32_t attempt = 0; attempt < MaxAttempts; ++attempt) {
        // Filling removes cards that reach their copy limit, so each attempt works on its own copy
        // of the list.
        std::vector<const CardSettings*> cards = availableCards;
        std::vector<Slot> slots = CreateEmptySlots(deckSettings.AmountSlots);
        FillSlots(frame, metaSettings, targetCost, deckSettings.CopiesInSlot, cards, slots);
        AddCardsToSlots(frame, targetCost, deckSettings.CopiesInSlot, slots);
        const int32_t cost = GetSlotsCost(slots);
        if (cost > bestCost) {
            if (cost >= targetCost) return slots;
            best = std::move(slots);
            bestCost = cost;
        }
    }
    return best;
}

// Draws one card at a time among those that fit the remaining mana, until the target is met, every
// slot is taken or nothing fits. Drawing the same card again adds a copy to its slot.
void LimitedDeckGenerator::FillSlots(Frame& frame, const MetaSettings& metaSettings, int32_t targetCost, int32_t maxAmountInSlot,
                                     std::vector<const CardSettings*>& availableCards, std::vector<Slot>& slots) {
    int32_t sum = 0;
    int32_t spellPicks = 0;
    bool hasSquad = false;
    while (sum < targetCost && !IsAllSlotsFilled(slots)) {
        // The first card is a squad; after two spells only squads follow.
        const bool onlySquads = !(spellPicks < 2 && hasSquad);
        std::vector<const CardSettings*> candidates;
        for (const CardSettings* c : availableCards) {
            if (c->Mana <= targetCost - sum && (!onlySquads || c->IsSquad())) candidates.push_back(c);
        }
        if (candidates.empty()) return;
        const CardSettings* card = candidates[static_cast<size_t>(Draw(frame, static_cast<int32_t>(candidates.size())))];
        int32_t amount = 0;
        AddCardToSlot(card, metaSettings.GetStartIdGrade(card->Rarity), slots, amount);
        // A card at its copy limit leaves the list, so a later draw won't choose this entry again.
        if (amount >= maxAmountInSlot) RemoveFirst(availableCards, card);
        hasSquad = hasSquad || card->IsSquad();
        sum += card->Mana;
        // Counts draws, not different cards: two copies of one spell use up both.
        if (!card->IsSquad()) ++spellPicks;
    }
}

// Spends the mana left after FillSlots on further copies of cards already in the deck. It lists
// the mana of every missing copy and looks for the neighbouring entries with the highest sum
// within the residue. Residue 5, a limit of 3 copies and slots of 2 mana (1 copy) and 3 mana (2
// copies) give the list 2, 2, 3; the run 2, 2 makes 4, then 2, 3 makes 5 and is taken.
void LimitedDeckGenerator::AddCardsToSlots(Frame& frame, int32_t targetCost, int32_t maxAmountInSlot, std::vector<Slot>& slots) {
    const int32_t residue = targetCost - GetSlotsCost(slots);
    if (residue < 1) return;
    std::vector<int32_t> costs;
    for (const Slot& s : slots) {
        if (s.IsEmpty() || s.amount >= maxAmountInSlot || s.card->Mana > residue) continue;
        for (int32_t k = s.amount; k < maxAmountInSlot; ++k) costs.push_back(s.card->Mana);
    }
    std::vector<int32_t> bestRun;
    int32_t bestSum = 0;
    // The last entry never starts a run: a single missing copy adds nothing.
    for (size_t i = 0; i + 1 < costs.size(); ++i) {
        std::vector<int32_t> run{costs[i]};
        int32_t runSum = costs[i];
        for (size_t j = i + 1; j < costs.size() && runSum + costs[j] <= residue; ++j) {
            run.push_back(costs[j]);
            runSum += costs[j];
        }
        if (runSum > bestSum) {
            bestRun = run;
            bestSum = runSum;
        }
        // An exact fit can't be improved, so the search ends.
        if (runSum == residue) break;
    }
    for (const int32_t cost : bestRun) {
        // The run holds costs, not slots, so each cost goes to a random slot of that mana with
        // room. The list is built again for each cost, because the copy before may have filled a
        // slot.
        std::vector<Slot*> matching;
        for (Slot& s : slots) {
            if (!s.IsEmpty() && s.card->Mana == cost && s.amount < maxAmountInSlot) matching.push_back(&s);
        }
        if (matching.empty()) continue;
        matching[static_cast<size_t>(Draw(frame, static_cast<int32_t>(matching.size())))]->amount += 1;
    }
}

// ---- Endless ----------------------------------------------------------------------------------

std::vector<Slot> EndlessDeckGenerator::GetBestGeneratedSlots(Frame& frame, const BotBattleSettings::DeckSettings& deckSettings,
                                                              const MetaSettings& metaSettings,
                                                              std::vector<const CardSettings*>& availableCards,
                                                              int32_t /*targetCost*/) const {
    // One pass is enough, since no cost has to be met here. The caller's card list is used up
    // directly, without a copy.
    std::vector<Slot> slots = CreateEmptySlots(deckSettings.AmountSlots);
    FillSlots(frame, metaSettings, deckSettings.CopiesInSlot, availableCards, slots);
    return slots;
}

// Each draw puts maxAmountInSlot copies of one card into the deck and takes one entry off the
// list, so the loop ends even when there are fewer cards than slots; the remaining slots then stay
// empty.
void EndlessDeckGenerator::FillSlots(Frame& frame, const MetaSettings& metaSettings, int32_t maxAmountInSlot,
                                     std::vector<const CardSettings*>& availableCards, std::vector<Slot>& slots) {
    // Every pick fills one slot with maxAmountInSlot copies; below one copy no slot would ever fill.
    if (maxAmountInSlot < 1) return;
    int32_t spellPicks = 0;
    bool hasSquad = false;
    while (!IsAllSlotsFilled(slots)) {
        // The first draw must be a squad, and after two spell draws only squads follow; here a
        // draw stands for all copies of a card.
        const bool onlySquads = !(spellPicks < 2 && hasSquad);
        std::vector<const CardSettings*> candidates;
        for (const CardSettings* c : availableCards) {
            if (!onlySquads || c->IsSquad()) candidates.push_back(c);
        }
        if (candidates.empty()) return;
        const CardSettings* card = candidates[static_cast<size_t>(Draw(frame, static_cast<int32_t>(candidates.size())))];
        const int32_t grade = metaSettings.GetStartIdGrade(card->Rarity);
        // Limits the removal to one entry per draw; otherwise each copy past the limit would take
        // out another entry of the same card.
        bool removed = false;
        for (int32_t k = 0; k < maxAmountInSlot; ++k) {
            int32_t amount = 0;
            AddCardToSlot(card, grade, slots, amount);
            // At or past the limit (a code listed twice on the arena adds to its first slot): the card leaves.
            if (!removed && amount >= maxAmountInSlot) {
                RemoveFirst(availableCards, card);
                removed = true;
            }
        }
        hasSquad = hasSquad || card->IsSquad();
        if (!card->IsSquad()) ++spellPicks;
    }
}

}  // namespace Halvrek::Systems
