#pragma once
// CardEfficiencySystem: position 47 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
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
    // Its reactions to these signals join with its rules; until then they do nothing.
    void OnBattleEnded(SimKit::Frame& /*frame*/, BattleResultInfo /*result*/) override {}
    void ReportCardEfficiencyByDamage(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, AssetRefCardSettings /*settingsRef*/, SimKit::FixedPoint /*value*/) override {}
    void ReportCardEfficiencyByApply(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, AssetRefCardSettings /*settingsRef*/) override {}
    void ReportCardEfficiencyByHeal(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, AssetRefCardSettings /*settingsRef*/, SimKit::FixedPoint /*value*/) override {}
    void ReportCardEfficiencyByFlagCapture(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, AssetRefCardSettings /*settingsRef*/, SimKit::FixedPoint /*value*/) override {}
};

}  // namespace Halvrek::Systems
