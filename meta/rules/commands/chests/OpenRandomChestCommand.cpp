/*
 * Works out what a random chest holds and then pays it out. Execute builds a ChestRoll, whose Run
 * draws the gold, fills slots with card amounts per rarity, marks some as new, splits them over
 * distinct cards, picks the card codes and last rolls the runes. The steps share slots and
 * available_, so each depends on the ones before it. Pity counters are read and written on the
 * copy in fines_, while draws advance the command's generator itself. If Run throws, Execute puts
 * the generator back; otherwise it stores the counters, issues the commands that add cards, runes
 * and gold, and queues one notice.
 */
#include "meta/rules/commands/chests/OpenRandomChestCommand.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/model/resources/KindName.h"
#include "meta/rules/commands/chests/ChestUtils.h"
#include "meta/rules/commands/rewards/OtherAreaCommandNames.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/commands/resources/AddRunesMetaCommand.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

using Chests::ChestsModel;
using Chests::FineType;
using GameSettingsModels::RandomChestSettings;
using GameSettingsModels::RarityData;
using ResourceModel::RuneType;
using Source::GameSettings::CardsSettings::Nation;
using Source::GameSettings::CardsSettings::Rarity;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardGroup;
using Source::RewardData::RewardType;

namespace {

constexpr int32_t Accuracy = OpenRandomChestCommand::Accuracy;

// 32-bit arithmetic that wraps as the server's does, never undefined.
int32_t Mul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
// Truncating division; the one overflowing case (min / -1) wraps.
int32_t Div(int32_t a, int32_t b) {
    if (b == 0) throw std::domain_error("division by zero in chest settings");
    if (b == -1) return Sub(0, a);
    return a / b;
}
// The lower bound is tested first, so when max is below min a value of at least min gives max:
// Clamp(2, 0, -1) is -1. AtArena uses that result to notice an empty list.
int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value <= max) return value;
    return max;
}

template <class List>
int32_t CountOf(const List& list) {
    return static_cast<int32_t>(Detail::Deref(list).size());
}
// A per-arena list read at the arena index clamped into it; an empty list is an index error.
template <class List>
const auto& AtArena(const List& list, int32_t idArena) {
    const auto& items = Detail::Deref(list);
    const int32_t i = Clamp(idArena, 0, static_cast<int32_t>(items.size()) - 1);
    if (i < 0) throw std::out_of_range("empty per-arena list in chest settings");
    return items[static_cast<size_t>(i)];
}
template <class T>
const T& Value(const Box<T>& v) { return *v; }

// One entry per listing of a card in the arenas' lists, so a code listed twice has two entries,
// counts twice and is twice as likely to be picked. CanUse tells whether the player had unlocked
// the card before this chest.
struct Card {
    NullableString Code;
    Rarity rarity;
    bool CanUse;
};
struct CardSlot {
    std::string Code;  // empty until a card is chosen
    Rarity rarity;
    int32_t Amount = 0;
    bool IsNew = false;
};
struct RuneSlot {
    RuneType runeType;
    int32_t Amount;
};

// A small ordered table from rarity to a number, first-inserted first.
class RarityTable {
public:
    [[nodiscard]] bool Has(Rarity r) const { return Find(r) != entries_.end(); }
    void Add(Rarity r, int32_t v) {
        if (Has(r)) throw std::invalid_argument("chest settings: two split slots of one rarity");
        entries_.emplace_back(r, v);
    }
    // The reference points into the vector: it must not be used after an Add, or after a Remove
    // that erases an entry.
    int32_t& At(Rarity r) {
        auto it = Find(r);
        if (it == entries_.end()) throw std::out_of_range("chest settings: no distinct-card limit for a rarity");
        return it->second;
    }
    void Remove(Rarity r) {
        if (auto it = Find(r); it != entries_.end()) entries_.erase(it);
    }
    [[nodiscard]] bool Empty() const { return entries_.empty(); }
    std::vector<std::pair<Rarity, int32_t>>& Entries() { return entries_; }

private:
    std::vector<std::pair<Rarity, int32_t>>::iterator Find(Rarity r) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == r; });
    }
    std::vector<std::pair<Rarity, int32_t>>::const_iterator Find(Rarity r) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == r; });
    }
    // A vector and not a map, because the weighted pick in DistinctCards walks the entries in
    // insertion order. Another order would turn the same draw into another rarity.
    std::vector<std::pair<Rarity, int32_t>> entries_;
};

// Highest rarity first, in the order the platform's list sort leaves equal elements.
void SortByRarityDescending(std::vector<CardSlot>& slots) {
    // Slots of equal rarity can change places here: with three slots, Common a, Common b and Rare
    // become Rare, b, a. The order matters beyond display, since ChooseCodes spends one draw per
    // slot in this order.
    auto lower = [](const CardSlot& a, const CardSlot& b) { return a.rarity < b.rarity; };
    const size_t n = slots.size();
    if (n < 2) return;
    if (n == 2) {
        if (lower(slots[0], slots[1])) std::swap(slots[0], slots[1]);
    } else if (n == 3) {
        if (lower(slots[0], slots[1])) std::swap(slots[0], slots[1]);
        if (lower(slots[0], slots[2])) std::swap(slots[0], slots[2]);
        if (lower(slots[1], slots[2])) std::swap(slots[1], slots[2]);
    } else {
        // Insertion sort up to 16 elements; past that any deterministic order serves, and a stable
        // sort gives the same one.
        std::stable_sort(slots.begin(), slots.end(), [&](const CardSlot& a, const CardSlot& b) { return lower(b, a); });
    }
}

// One chest worked out on a copy of the pity counters: nothing in the model changes until the
// whole chest is known.
class ChestRoll {
public:
    ChestRoll(const RandomChestSettings& chest, const GameSettingsModels::GameSettings& settings,
              const MetaModel& model, MetaRandom& random)
        : fines_(*model.chestsModel), chest_(chest), settings_(settings), model_(model), random_(random),
          code_(chest.Code.value_or(std::string())) {}

    void Run() {
        const auto* arena = settings_.TrophyRoadSettings->GetArenaByTrophies(
            model_.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value);
        if (!arena) throw NullReferenceError("no arena for the player's trophies");
        idArena_ = arena->Level;

        const auto& range = Value(AtArena(chest_._goldPerArena, idArena_));
        // Gold is the first draw of the chest. Moving it, or adding a draw ahead of it, changes
        // all later results for the same generator state.
        gold = random_.Next(range._min, range._max);

        const auto& cardSettings = Detail::Deref(settings_.CardsSettings);
        for (const auto& code : GameSettingsModels::ChestUtils::GetAvailableCards(model_, settings_)) {
            Rarity rarity = Rarity::Common;
            // A code the card settings give no rarity for is left out, so it can't be chosen or
            // counted.
            if (cardSettings.TryGetCardRarity(code, rarity))
                available_.push_back(Card{code, rarity, model_.collection->IsCardUnlocked(code.value_or(std::string()))});
        }

        CopyCards();
        NewCards();
        DistinctCards();
        // A new card is given as a single copy, whatever amount its slot held. This has to wait
        // until DistinctCards is done, because that step uses Amount to decide the split and share
        // out the cards.
        for (auto& slot : slots)
            if (slot.IsNew) slot.Amount = 1;
        ChooseCodes();
        Runes();

        // Slots whose code is listed once more among the cards still available, and not unlocked,
        // go last.
        auto lateKey = [&](const CardSlot& slot) {
            auto it = std::find_if(available_.begin(), available_.end(),
                                   [&](const Card& c) { return c.Code == slot.Code; });
            return it != available_.end() && !it->CanUse;
        };
        std::stable_sort(slots.begin(), slots.end(),
                         [&](const CardSlot& a, const CardSlot& b) { return !lateKey(a) && lateKey(b); });
    }

    int32_t gold = 0;
    std::vector<CardSlot> slots;
    std::vector<RuneSlot> runes;
    // Copy of the model's counters, changed during Run and moved into the model by Execute once
    // Run has succeeded.
    ChestsModel fines_;

private:
    int32_t Roll() { return random_.Next(0, Accuracy); }
    // A chance of W in N: c = W * 1,000,000 / N (1,000,000 for N <= 0); success when the roll
    // exceeds 1,000,000 - c.
    bool Trial(int32_t weightTimesAccuracy, int32_t n) {
        // With W = 1 and N = 4, c is 250,000 and rolls from 750,001 up succeed. Callers pass W
        // already multiplied by Accuracy, and add the pity counter to N: a negative counter makes
        // N smaller and the chance better, a positive one makes it worse.
        const int32_t c = n > 0 ? Div(weightTimesAccuracy, n) : Accuracy;
        return Roll() > Accuracy - c;
    }
    int32_t GetFine(FineType type, int32_t typeId) const { return fines_.GetFine(code_, type, typeId); }
    void SetFine(FineType type, int32_t typeId, int32_t value) { fines_.SetFine(code_, type, typeId, value); }
    static int32_t Id(Rarity r) { return static_cast<int32_t>(r); }

    [[nodiscard]] bool AnyAvailable(Rarity r) const {
        return std::any_of(available_.begin(), available_.end(), [&](const Card& c) { return c.rarity == r; });
    }
    [[nodiscard]] int32_t CountAvailable(Rarity r, std::optional<bool> canUse = std::nullopt) const {
        return static_cast<int32_t>(std::count_if(available_.begin(), available_.end(), [&](const Card& c) {
            return c.rarity == r && (!canUse || c.CanUse == *canUse);
        }));
    }

    // Splits the arena's card total into one slot per listed rarity, in the order of the settings,
    // and gives what is left to Common. Each entry receives total / factor cards, and the fraction
    // lost in that division becomes a chance of one more card. Earlier entries take their share
    // first; once nothing remains, later ones get no slot, no draw and no counter change.
    void CopyCards() {
        const int32_t total = AtArena(chest_._cardsPerArena, idArena_);
        if (total < 1) return;
        const int32_t a = Mul(total, Accuracy);
        int32_t remaining = total;
        for (const auto& entry : Detail::Deref(chest_._copyCardRarityFactors)) {
            const Rarity r = entry->_rarity;
            const int32_t factor = entry->_value;
            // A factor of 0 would divide by zero: such an entry gives nothing and draws nothing.
            if (r == Rarity::Common || !AnyAvailable(r) || factor == 0) continue;
            int32_t base = Div(total, factor);
            int32_t frac = 0;
            if (base < remaining) {
                // The fraction in millionths. A total of 10 with factor 4 gives base 2 and frac
                // 2,500,000 - 2,000,000 = 500,000. When base reaches what remains, frac stays 0,
                // as there is no card left for a bonus.
                frac = Sub(Div(a, factor), Mul(base, Accuracy));
            } else {
                base = Clamp(base, 0, remaining);
            }
            remaining = Sub(remaining, base);
            std::optional<CardSlot> slot;
            if (base >= 1) slot = CardSlot{{}, r, base, false};
            if (frac >= 1) {
                const int32_t fine = GetFine(FineType::CopyCard, Id(r));
                // g is the N that turns frac back into a chance: 10,000,000 / 500,000 = 20, and
                // Trial then works out 10,000,000 / 20 = 500,000, one in two, while the counter is
                // 0.
                int32_t g = Div(a, frac);
                if (Trial(a, Add(fine, g))) {
                    if (!slot) slot = CardSlot{{}, r, 0, false};
                    slot->Amount = Add(slot->Amount, 1);
                    remaining = Sub(remaining, 1);
                } else {
                    g = 0;
                }
                // The counter falls by total on each trial and rises by g on a hit. In the example
                // a miss leaves -10, so the next N is 10 and c is 1,000,000; a hit leaves 10, so
                // the next N is 30 and c is 333,333.
                SetFine(FineType::CopyCard, Id(r), Add(Sub(fine, total), g));
            }
            if (slot) slots.push_back(*slot);
            if (remaining <= 0) break;
        }
        if (remaining >= 1 && AnyAvailable(Rarity::Common)) slots.push_back(CardSlot{{}, Rarity::Common, remaining, false});
    }

    // Marks slots as new cards, at most _maxNewCards of them, in slot order. Amounts are left
    // alone here; Run cuts them to 1 later.
    void NewCards() {
        int32_t budget = chest_._maxNewCards;
        if (budget < 1) return;
        const int32_t m = AtArena(chest_._newCardMultiplierPerArena, idArena_);
        const auto& factors = Detail::Deref(chest_._newCardRarityFactors);
        for (auto& slot : slots) {
            auto it = std::find_if(factors.begin(), factors.end(),
                                   [&](const Box<RarityData>& f) { return f->_rarity == slot.rarity; });
            // A rarity without a factor ends the whole step, not just this slot: the slots after
            // it stay copies and draw nothing.
            if (it == factors.end()) break;
            const int32_t f = (*it)->_value;
            const bool owned = CountAvailable(slot.rarity, true) > 0;
            const int32_t fine = GetFine(FineType::NewCard, Id(slot.rarity));
            // The draw is made even when the player owns no card of the rarity and the slot
            // becomes new anyway, so the number of draws doesn't depend on the collection at this
            // point.
            const bool hit = Trial(Mul(m, Accuracy), Add(f, fine));
            int32_t d = 0;
            if (hit || !owned) {
                slot.IsNew = true;
                budget = Sub(budget, 1);
                d = f;
            }
            // With m = 1, f = 4 and a counter of 0 the chance is 250,000. A miss leaves -1, making
            // the next one 1,000,000 / 3 = 333,333; a new card leaves 3, making it 1,000,000 / 7 =
            // 142,857.
            SetFine(FineType::NewCard, Id(slot.rarity), Add(Sub(fine, m), d));
            if (budget <= 0) break;
        }
    }

    [[nodiscard]] std::optional<int32_t> LimitOf(Rarity r) const {
        for (const auto& e : Detail::Deref(chest_._uniqueCardsByRarity))
            if (e->_rarity == r) return e->_value;
        return std::nullopt;
    }

    // Splits slots so that the chest shows up to _uniqueCards different cards, keeping the amount
    // of each rarity. For example, with a target of 4, a Rare slot of 1 is kept and leaves 3; a
    // Common slot of 30 with a limit of 5 and six unlocked cards then becomes three Common slots
    // sharing the 30.
    void DistinctCards() {
        int32_t u = chest_._uniqueCards;
        std::vector<CardSlot> kept, candidates;
        for (const auto& slot : slots) {
            const auto limit = LimitOf(slot.rarity);
            // These slots can't be split: they hold one card, their rarity is limited to one
            // distinct card, or there is no second card to give. Each uses up one of the u
            // distinct cards.
            if (slot.Amount == 1 || (limit && *limit < 2) || CountAvailable(slot.rarity) <= 1) {
                kept.push_back(slot);
                u = Sub(u, 1);
            } else {
                candidates.push_back(slot);
            }
        }
        // No distinct card is left over for splitting, so the slots stay whole, though the
        // unsplittable ones now come first.
        if (static_cast<int32_t>(candidates.size()) >= u) {
            kept.insert(kept.end(), candidates.begin(), candidates.end());
            slots = std::move(kept);
            return;
        }

        RarityTable limits;
        for (const auto& c : candidates) {
            const auto n = LimitOf(c.rarity);
            if (!n) continue;
            // Only one slot per candidate can be new, so a rarity can fill as many slots as it has
            // unlocked cards, plus one if its slot is new and a locked card exists.
            const int32_t byCards =
                Add(CountAvailable(c.rarity, true), c.IsNew && CountAvailable(c.rarity, false) > 0 ? 1 : 0);
            limits.Add(c.rarity, std::min(Clamp(*n, 0, u), byCards));
        }
        std::vector<CardSlot> added;
        for (const auto& c : candidates) {
            // Each candidate gets its first slot before any extra ones are drawn, and this slot
            // alone inherits IsNew. At throws for a candidate rarity missing from
            // _uniqueCardsByRarity, so splitting needs a limit for each such rarity.
            added.push_back(CardSlot{{}, c.rarity, 0, c.IsNew});
            int32_t& limit = limits.At(c.rarity);
            limit = Sub(limit, 1);
            if (limit <= 0) limits.Remove(c.rarity);
            u = Sub(u, 1);
        }
        // The weight is the number of cards beyond the one for the first slot. It drops by one
        // with each extra slot, so a rarity never gets more slots than it has cards, and large
        // amounts are split more often.
        RarityTable weights;
        for (const auto& c : candidates)
            if (limits.Has(c.rarity)) weights.Add(c.rarity, Sub(c.Amount, 1));
        while (u > 0 && !weights.Empty()) {
            int32_t total = 0;
            for (const auto& [r, w] : weights.Entries()) total = Add(total, w);
            int32_t pick = random_.Next(0, total);
            Rarity chosen = Rarity::Common;
            // With weights 3 and 1 the draw is 0 to 3: 0, 1 and 2 choose the first rarity, 3
            // chooses the second.
            for (const auto& [r, w] : weights.Entries()) {
                if (w > pick) {
                    chosen = r;
                    break;
                }
                pick = Sub(pick, w);
            }
            added.push_back(CardSlot{{}, chosen, 0, false});
            int32_t& limit = limits.At(chosen);
            limit = Sub(limit, 1);
            if (limit <= 0) {
                limits.Remove(chosen);
                weights.Remove(chosen);
            }
            if (weights.Has(chosen)) {
                int32_t& w = weights.At(chosen);
                w = Sub(w, 1);
                if (w < 1) weights.Remove(chosen);
            }
            u = Sub(u, 1);
        }
        for (const auto& c : candidates) {
            int32_t amount = c.Amount;
            std::vector<size_t> group;
            for (size_t i = 0; i < added.size(); ++i)
                if (added[i].rarity == c.rarity) group.push_back(i);
            // Each slot gets one card first, so none of the split slots ends up empty.
            for (size_t i : group) {
                added[i].Amount = 1;
                amount = Sub(amount, 1);
            }
            // The rest is dealt in random steps, each costing two draws: the size, then the slot.
            // The largest step is set once from the amount to deal, which keeps the number of
            // rounds small: 37 cards give maxStep 3, and since the upper bound is exclusive, steps
            // of 1 or 2.
            const int32_t maxStep = std::max(amount / 10, 1);
            while (amount > 0) {
                const int32_t step = Clamp(random_.Next(1, maxStep), 1, amount);
                const int32_t i = random_.Next(0, static_cast<int32_t>(group.size()));
                CardSlot& slot = added[group[static_cast<size_t>(i)]];
                slot.Amount = Add(slot.Amount, step);
                amount = Sub(amount, step);
            }
        }
        SortByRarityDescending(added);
        kept.insert(kept.end(), added.begin(), added.end());
        slots = std::move(kept);
    }

    void ChooseCodes() {
        for (auto& slot : slots) {
            std::vector<size_t> candidates;
            // A new slot takes a locked card and a copy slot an unlocked one. If there is none,
            // the search below accepts any card of the rarity.
            for (size_t i = 0; i < available_.size(); ++i)
                if (available_[i].rarity == slot.rarity && available_[i].CanUse != slot.IsNew) candidates.push_back(i);
            if (candidates.empty())
                for (size_t i = 0; i < available_.size(); ++i)
                    if (available_[i].rarity == slot.rarity) candidates.push_back(i);
            // The slot keeps its empty Code, and no draw is made.
            if (candidates.empty()) continue;
            const size_t at = candidates[static_cast<size_t>(random_.Next(0, static_cast<int32_t>(candidates.size())))];
            slot.Code = available_[at].Code.value_or(std::string());
            // Removing the entry keeps a later slot from picking it again. It also shifts the
            // indexes, which is why candidates is rebuilt for each slot.
            available_.erase(available_.begin() + static_cast<ptrdiff_t>(at));
        }
    }

    // Tries the rune kinds in settings order, each with a chance of 1 in p plus its counter, until
    // the slots are full; kinds after that point keep their counters unchanged. With p = 5 the
    // chance starts at 200,000, is 250,000 after one miss and 1,000,000 after four, and a hit at
    // the start lowers the next one to 1,000,000 / 9 = 111,111.
    void Runes() {
        const int32_t maxSlots = chest_._maxRuneSlots;
        if (maxSlots < 1) return;
        for (const auto& entry : Detail::Deref(chest_._runeTypes)) {
            const RuneType t = entry->_runeType;
            const int32_t p = entry->_probability;
            const int32_t fine = GetFine(FineType::RuneDrop, static_cast<int32_t>(t));
            const bool hit = Trial(Accuracy, Add(p, fine));
            SetFine(FineType::RuneDrop, static_cast<int32_t>(t), Add(Sub(fine, 1), hit ? p : 0));
            if (hit) {
                // The amount is drawn before the nation, and its counter belongs to the listed
                // kind, even when Rome is then replaced by the kind of a card's nation.
                const int32_t amount = RuneAmount(*entry);
                const RuneType type = t == RuneType::Rome ? NationRune() : t;
                runes.push_back(RuneSlot{type, amount});
            }
            if (static_cast<int32_t>(runes.size()) >= maxSlots) break;
        }
    }

    int32_t RuneAmount(const GameSettingsModels::RuneTypeSettings& entry) {
        const int32_t v = AtArena(entry._maxPerArena, idArena_);
        if (v < 1) return 0;
        const int32_t t = static_cast<int32_t>(entry._runeType);
        const int32_t fine = GetFine(FineType::RuneAmount, t);
        // Half the counter shifts the upper bound, so small amounts make larger ones possible next
        // time. With v = 10 and a counter of 0, b is 1 to 9; drawing 3 leaves 11 - 6 = 5 and the
        // next range reaches 11, while drawing 9 leaves -7 and the next one stops at 6.
        const int32_t b = random_.Next(1, Add(v, fine / 2));
        SetFine(FineType::RuneAmount, t, Sub(Add(Add(v, fine), 1), Mul(2, b)));
        return b;
    }

    // The nation of a random available card (never the last listed one), as its rune kind.
    RuneType NationRune() {
        // The list is read again because ChooseCodes has already removed the chosen cards from
        // available_.
        const auto codes = GameSettingsModels::ChestUtils::GetAvailableCards(model_, settings_);
        const int32_t i = random_.Next(0, static_cast<int32_t>(codes.size()) - 1);
        const Source::GameSettings::CardsSettings::CardSettings* card = nullptr;
        const Nation nation = Detail::Deref(settings_.CardsSettings).TryGetCard(codes.at(static_cast<size_t>(i)), card)
                                  ? card->Nation
                                  : Nation::Rome;
        const std::string name = ResourceModel::KindName(nation);
        // Nation and rune kind are matched by name, so their enums need not share numbers; the
        // position in RuneKindNames is the rune's value. A nation without a rune of that name
        // gives Rome.
        for (size_t k = 0; k < ResourceModel::RuneKindNames.size(); ++k)
            if (ResourceModel::RuneKindNames[k] == name) return static_cast<RuneType>(static_cast<int32_t>(k));
        return RuneType::Rome;
    }

    const RandomChestSettings& chest_;
    const GameSettingsModels::GameSettings& settings_;
    const MetaModel& model_;
    MetaRandom& random_;
    std::string code_;
    int32_t idArena_ = 0;
    std::vector<Card> available_;
};

}  // namespace

void OpenRandomChestCommand::Execute() {
    // Settings of another kind throw std::bad_cast here, before anything is drawn or changed.
    const auto& chest = dynamic_cast<const RandomChestSettings&>(*chestSettings);
    // Run draws from the generator by reference, so unlike the counters it needs a saved state to
    // return to.
    const MetaRandom before = random();
    ChestRoll roll(chest, gameSettings(), metaModel(), random());
    try {
        roll.Run();
    } catch (...) {
        random() = before;
        throw;
    }
    *metaModel().chestsModel = std::move(roll.fines_);

    RewardGroup::RewardArray rewards;
    for (const CardSlot& slot : roll.slots) {
        rewards.emplace_back(BaseReward(RewardType::Card, slot.Code, slot.Amount));
        executioner().ExecuteCommand(CommandNames::AddCopiesCardCommand, CommandArguments::Args(slot.Code, slot.Amount));
    }
    for (const RuneSlot& rune : roll.runes) {
        rewards.emplace_back(BaseReward(RewardType::Rune, ResourceModel::KindName(rune.runeType), rune.Amount));
        executioner().ExecuteCommand(
            std::make_unique<Runes::AddRunesMetaCommand>(static_cast<int32_t>(rune.runeType), rune.Amount));
    }
    // Gold comes last in the notice and in the commands, although it was drawn first.
    rewards.emplace_back(BaseReward(RewardType::Gold, std::nullopt, roll.gold));
    executioner().ExecuteCommand(std::make_unique<AddGoldCommand>(roll.gold, RewardSource));
    QueueChestNotice(RewardGroup(Reward.RewardType, rewards, Reward.Code));
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
