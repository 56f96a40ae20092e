#pragma once
// CardEfficiencySystem: position 47 of the battle's system list, a signal-only system. Scores every
// card of each army during the battle (damage, healing, flag capture, plays) in Army.CardEfficiencies,
// and at the end raises each side's most effective card and the experience each card of the decks
// earned.
#include <string>
#include <vector>

#include "platform/simkit/Frame.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/CardExperience.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnBattleEnded.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByApply.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByDamage.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByFlagCapture.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByHeal.h"

namespace Halvrek::Systems {

class CardEfficiencySystem : public SimKit::SignalOnlySystem,
                             public ISignalOnBattleEnded,
                             public ISignalReportCardEfficiencyByDamage,
                             public ISignalReportCardEfficiencyByApply,
                             public ISignalReportCardEfficiencyByHeal,
                             public ISignalReportCardEfficiencyByFlagCapture {
public:
    static constexpr SystemId Id = SystemId::CardEfficiencySystem;

    const SimKit::FixedPoint BaseEfficiencyRewardForCardApply = SimKit::FixedPoint::FromInt(100);
    const SimKit::FixedPoint EfficiencyFlagCaptureMultiplier = SimKit::FixedPoint::FromInt(300);
    const SimKit::FixedPoint EfficiencyToExperienceDivider = SimKit::FixedPoint::FromInt(500);

    void OnBattleEnded(SimKit::Frame& frame, BattleResultInfo result) override;
    // Damage of the card's troops, divided by the card's mana; only a positive value of a set card.
    void ReportCardEfficiencyByDamage(SimKit::Frame& frame, int32_t playerIndex, AssetRefCardSettings settingsRef,
                                      SimKit::FixedPoint value) override;
    void ReportCardEfficiencyByApply(SimKit::Frame& frame, int32_t playerIndex, AssetRefCardSettings settingsRef) override;
    void ReportCardEfficiencyByHeal(SimKit::Frame& frame, int32_t playerIndex, AssetRefCardSettings settingsRef,
                                    SimKit::FixedPoint value) override;
    void ReportCardEfficiencyByFlagCapture(SimKit::Frame& frame, int32_t playerIndex, AssetRefCardSettings settingsRef,
                                           SimKit::FixedPoint value) override;

    // Credits the card (its parent card when it has one) of the army; a missing entry is appended.
    static void AddSpecificEfficiency(SimKit::Frame& frame, Army& army, AssetRefCardSettings card, SimKit::FixedPoint amount);
    // The card code of the army's highest score (the first credited among equal ones); empty without scores.
    [[nodiscard]] static std::string GetMostEffectiveCard(SimKit::Frame& frame, const Army& army);
    // One entry per card of the dealt deck, at its first copy's place.
    [[nodiscard]] std::vector<CardExperience> GetCardsExperience(SimKit::Frame& frame, const Army& army) const;
    // multiplier x (((value / mana) / gradeMultiplier) / divider), step by step on raw values.
    [[nodiscard]] SimKit::FixedPoint CalculateExperience(SimKit::FixedPoint value, int32_t mana, SimKit::FixedPoint gradeMultiplier,
                                                         SimKit::FixedPoint experienceMultiplier) const;

private:
    struct CardValue {
        AssetRefCardSettings CardRef;
        SimKit::FixedPoint Value;
        int32_t AmountApplied = 0;
    };
    // Index of the card's entry (created when missing), after resolving the parent card.
    static int32_t GetEntryIndex(SimKit::Frame& frame, Army& army, AssetRefCardSettings& card);
};

}  // namespace Halvrek::Systems
