#pragma once
// EndlessDeckBattleModeSystem: the endless-deck mode. Each side has a portal and towers; a destroyed
// portal loses the battle. At the battle's length more standing towers win, without towers more portal
// health; a close race without towers goes to EndlessDeckDeterminingWinnerSystem. A destroyed tower
// widens the opponent's building zone on its lane.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/BattleResultInfo.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnSpawnHolderDestroyed.h"
#include "sim/schema/frame/signals/ISignalStartSetupBattleMode.h"

namespace Halvrek::Systems {

class EndlessDeckBattleModeSystem : public SimKit::FrameSystem,
                                    public ISignalStartSetupBattleMode,
                                    public ISignalOnSpawnHolderDestroyed {
public:
    static constexpr SystemId Id = SystemId::EndlessDeckBattleModeSystem;
    void Update(SimKit::Frame& frame) override;
    // Starts switched off; the battle controller switches on the mode of the battle.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
    void StartSetupBattleMode(SimKit::Frame& frame) override;
    void OnSpawnHolderDestroyed(SimKit::Frame& frame, SimKit::EntityHandle entityRef) override;

    // The mode's end rule for this tick; may instead enter the determining phase (no end).
    static bool TryEndBattle(SimKit::Frame& frame, BattleResultInfo& result);
};

}  // namespace Halvrek::Systems
