/*
 * Keeps a running score per card in the list behind Army.CardEfficiencies and turns it into
 * results when the battle ends. The report handlers find the player's army, scale the amount in
 * their own way and pass it to AddSpecificEfficiency, which relies on GetEntryIndex to find or
 * create the card's entry. OnBattleEnded reads those lists to name each army's top card and to
 * compute experience for the cards in StartSlots. A report for a player without an army is
 * dropped.
 */
#include "sim/rules/armies/CardEfficiencySystem.h"

#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/schema/frame/events/EventSetCardsExperience.h"
#include "sim/schema/frame/events/EventSetMostEffectiveCards.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

// The army of the player, in place; nullptr without one.
Army* FindArmy(Frame& frame, int32_t playerIndex) {
    // TryGetArmy fills a local copy, used here just to learn the entity; the pointer fetched
    // afterwards lets the callers' changes reach the army in the frame.
    EntityHandle entity;
    Army copy;
    if (!ArmyHelper::TryGetArmy(frame, playerIndex, entity, copy)) return nullptr;
    return frame.TryGetPointer<Army>(entity);
}

}  // namespace

// The card argument is also an output: a card with a parent is replaced by that parent, so
// variants share one entry and the caller goes on with the card that is credited. The list is
// allocated on first use.
int32_t CardEfficiencySystem::GetEntryIndex(Frame& frame, Army& army, AssetRefCardSettings& card) {
    if (const CardSettings* settings = frame.FindAsset<CardSettings>(card.Id)) {
        if (!settings->ParentCard.Id.IsNone()) card = settings->ParentCard;
    }
    SimKit::FrameList<CardEfficiency> list = frame.ResolveList(army.CardEfficiencies());
    if (!list.IsValid()) {
        list = frame.AllocateList<CardEfficiency>(8);
        army.CardEfficiencies(list.Ptr());
    }
    for (int32_t i = 0; i < list.Count(); ++i) {
        if (list.Get(i).Card == card) return i;
    }
    CardEfficiency entry;
    entry.Card = card;
    list.Add(entry);
    // Stored again after the append, so the army still points at the list if adding changed its
    // pointer.
    army.CardEfficiencies(list.Ptr());
    return list.Count() - 1;
}

void CardEfficiencySystem::AddSpecificEfficiency(Frame& frame, Army& army, AssetRefCardSettings card, FixedPoint amount) {
    const int32_t index = GetEntryIndex(frame, army, card);
    // Resolved after GetEntryIndex, which may have just allocated the list; resolved earlier, it
    // could be an invalid one.
    SimKit::FrameList<CardEfficiency> list = frame.ResolveList(army.CardEfficiencies());
    CardEfficiency entry = list.Get(index);
    entry.Value += amount;
    list.Set(index, entry);
}

void CardEfficiencySystem::ReportCardEfficiencyByDamage(Frame& frame, int32_t playerIndex, AssetRefCardSettings settingsRef,
                                                        FixedPoint value) {
    if (value <= FixedPoint::Zero || settingsRef.Id.IsNone()) return;
    Army* army = FindArmy(frame, playerIndex);
    if (army == nullptr) return;
    const CardSettings* card = frame.FindAsset<CardSettings>(settingsRef.Id);
    const int32_t mana = card != nullptr ? card->Mana : 0;
    // Damage counts per point of mana cost: 600 damage from a card costing 3 adds 200. Healing and
    // flag captures are not divided this way.
    AddSpecificEfficiency(frame, *army, settingsRef, value / static_cast<int64_t>(mana));
}

void CardEfficiencySystem::ReportCardEfficiencyByApply(Frame& frame, int32_t playerIndex, AssetRefCardSettings settingsRef) {
    Army* army = FindArmy(frame, playerIndex);
    if (army == nullptr) return;
    AssetRefCardSettings card = settingsRef;
    const int32_t index = GetEntryIndex(frame, *army, card);
    SimKit::FrameList<CardEfficiency> list = frame.ResolveList(army->CardEfficiencies());
    CardEfficiency entry = list.Get(index);
    entry.AmountApplied += 1;
    // The count must be stored before the flat reward is added, because AddSpecificEfficiency
    // reads the entry afresh; storing this copy later would overwrite the new score.
    list.Set(index, entry);
    AddSpecificEfficiency(frame, *army, card, BaseEfficiencyRewardForCardApply);
}

void CardEfficiencySystem::ReportCardEfficiencyByHeal(Frame& frame, int32_t playerIndex, AssetRefCardSettings settingsRef,
                                                      FixedPoint value) {
    if (Army* army = FindArmy(frame, playerIndex)) AddSpecificEfficiency(frame, *army, settingsRef, value);
}

void CardEfficiencySystem::ReportCardEfficiencyByFlagCapture(Frame& frame, int32_t playerIndex, AssetRefCardSettings settingsRef,
                                                             FixedPoint value) {
    if (Army* army = FindArmy(frame, playerIndex)) {
        // A value of 0.5 becomes 150 points with the multiplier of 300.
        AddSpecificEfficiency(frame, *army, settingsRef, value * EfficiencyFlagCaptureMultiplier);
    }
}

std::string CardEfficiencySystem::GetMostEffectiveCard(Frame& frame, const Army& army) {
    const SimKit::FrameList<CardEfficiency> list = frame.ResolveList(army.CardEfficiencies());
    if (!list.IsValid() || list.Count() == 0) return {};
    // Starts from the first entry instead of a zero score, so an entry is chosen even when no
    // score is above zero.
    CardEfficiency best = list.Get(0);
    for (int32_t i = 1; i < list.Count(); ++i) {
        if (list.Get(i).Value > best.Value) best = list.Get(i);
    }
    const CardSettings* card = frame.FindAsset<CardSettings>(best.Card.Id);
    return card != nullptr ? card->Code : std::string{};
}

FixedPoint CardEfficiencySystem::CalculateExperience(FixedPoint value, int32_t mana, FixedPoint gradeMultiplier,
                                                     FixedPoint experienceMultiplier) const {
    // Each step truncates toward zero on raw values; the products are widened so that a large score
    // cannot wrap.
    const __int128 r1 = mana != 0 ? static_cast<__int128>(value.RawValue) / mana : 0;
    // Dividing two raw values cancels their 16 fraction bits, so the numerator is scaled by 65536
    // first. A score of 10000 with 4 mana, grade multiplier 1 and experience multiplier 2 goes
    // 2500, 2500, 5, 10. Zero mana or a zero grade multiplier gives zero experience instead of a
    // division by zero.
    const __int128 r2 = gradeMultiplier.RawValue != 0 ? (r1 * 65536) / gradeMultiplier.RawValue : 0;
    const __int128 r3 = (r2 * 65536) / EfficiencyToExperienceDivider.RawValue;
    return FixedPoint::FromRaw(static_cast<int64_t>((static_cast<__int128>(experienceMultiplier.RawValue) * r3) >> 16));
}

std::vector<CardExperience> CardEfficiencySystem::GetCardsExperience(Frame& frame, const Army& army) const {
    std::vector<CardValue> values;
    const SimKit::FrameList<ArmySlot> slots = frame.ResolveList(army.StartSlots());
    const SimKit::FrameList<CardEfficiency> efficiencies = frame.ResolveList(army.CardEfficiencies());
    std::vector<CardExperience> result;
    for (int32_t i = 0; slots.IsValid() && i < slots.Count(); ++i) {
        const ArmySlot slot = slots.Get(i);
        bool handled = false;
        // Later copies of a card are skipped, so the grade of the first copy counts: a deck of A,
        // B, A gives two entries.
        for (const CardValue& v : values) handled = handled || v.CardRef == slot.Card;
        if (handled) continue;
        // Keeps its defaults when no entry matches, so the card still gets a place in the result.
        CardEfficiency e;
        for (int32_t k = 0; efficiencies.IsValid() && k < efficiencies.Count(); ++k) {
            if (efficiencies.Get(k).Card == slot.Card) {
                e = efficiencies.Get(k);
                break;
            }
        }
        const CardSettings* card = frame.FindAsset<CardSettings>(slot.Card.Id);
        const FixedPoint experience =
            card != nullptr ? CalculateExperience(e.Value, card->Mana, GradeHelper::GetGradeMultiplier(slot.CardGrade),
                                                  card->ExperienceMultiplier)
                            : FixedPoint::Zero;
        values.push_back({slot.Card, experience, e.AmountApplied});
        CardExperience entry;
        entry.AmountApplied = e.AmountApplied;
        entry.Card = slot.Card;
        entry.Value = experience;
        result.push_back(entry);
    }
    return result;
}

void CardEfficiencySystem::OnBattleEnded(Frame& frame, BattleResultInfo result) {
    if (result.BattleNotStartedCorrectly) return;
    // Both events are raised on verified frames only; a predicted end allocates no lists for them.
    if (!frame.IsVerified()) return;
    // Local copies are enough, since the armies are just read here; if the lookup fails, neither
    // event is raised.
    Army army0;
    Army army1;
    if (!ArmyHelper::TryGetArmyComponents(frame, army0, army1)) return;
    frame.Events().Raise<EventSetMostEffectiveCards>(GetMostEffectiveCard(frame, army0), GetMostEffectiveCard(frame, army1));
    const Army* armies[2] = {&army0, &army1};
    for (int32_t player = 0; player < 2; ++player) {
        const std::vector<CardExperience> cards = GetCardsExperience(frame, *armies[player]);
        SimKit::FrameList<CardExperience> list = frame.AllocateList<CardExperience>(static_cast<int32_t>(cards.size()));
        for (const CardExperience& c : cards) list.Add(c);
        frame.Events().Raise<EventSetCardsExperience>(player, list.Ptr());
    }
}

}  // namespace Halvrek::Systems
