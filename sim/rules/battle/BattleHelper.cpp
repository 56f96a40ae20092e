#include "sim/rules/battle/BattleHelper.h"

#include "platform/simkit/SimLog.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

BattleStatisticsInfo BattleHelper::GetBattleStatisticsInfo(const SimKit::Frame& frame, const BattleResultInfo& result) {
    const FrameGlobals& globals = Globals(frame);
    const BattleController& controller = globals.BattleController;
    BattleStatisticsInfo info;
    info.BattleMode = globals.BattleMode;
    info.Duration = result.FinishType == BattleFinishType::Time ? controller.TotalBattleTime : controller.BattleTimer.FloorToInt();
    if (const MapSettings* map = FindMapSettings(frame); map != nullptr) {
        // A name that does not fit must not abort the end of the battle: report its first 31 units.
        if (auto code = FixedString64::TryCreate(map->SceneName); code.has_value()) {
            info.MapCode = *code;
        } else {
            SimKit::SimLog::Error("Battle", "map scene name \"{}\" is longer than a map code holds", map->SceneName);
            info.MapCode.AssignFromTemplate(map->SceneName);
        }
    }
    return info;
}

}  // namespace Halvrek::Systems
