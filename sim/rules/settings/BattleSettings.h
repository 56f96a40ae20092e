#pragma once
// The rules of one battle mode: countdown and length, flags, hand and mana, win points, endless-deck
// building health. Read-only; named by RuntimeConfig.BattleSettings.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimAsset.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/components/HandSystemType.h"
#include "sim/schema/components/SquadSpawnType.h"

namespace Halvrek::Systems {

class BattleSettings : public SimKit::AssetBase<BattleSettings> {
public:
    static constexpr std::string_view ClassName = "BattleSettings";

    struct MainSettings {
        int32_t Countdown = 0;  // whole seconds before the battle runs
        int32_t Time = 0;       // battle length in whole seconds
    };
    struct FlagSettings {
        SimKit::FixedPoint Radius;
        SimKit::FixedPoint CaptureVelocity;
        SimKit::FixedPoint CoolingVelocity;
    };
    struct HandSettings {
        int32_t ManaOnStart = 0;
        int32_t MaxMana = 0;
        SimKit::FixedPoint ManaVelocity;
        int32_t ManaBoostTime = 0;
        SimKit::FixedPoint ManaBoostVelocity;
        Systems::SquadSpawnType SquadSpawnType = Systems::SquadSpawnType::SinglePoint;
        Systems::HandSystemType HandSystemType = Systems::HandSystemType::Limited;
        bool ShuffleOnStart = false;
        bool GroupCards = false;
        int32_t NumberDisplayedSlots = 0;
        bool ShowNextSlot = false;
    };
    struct WinPointsSettings {
        SimKit::FixedPoint TargetWinPoints;
        SimKit::FixedPoint DeckWinPoints;
        SimKit::FixedPoint FlagWinPointsVelocity;
    };
    struct EndlessDeckSettings {
        // Shared, not copied, by the accessor below.
        std::shared_ptr<const std::vector<SimKit::FixedPoint>> PortalHealthPerLevel;
        std::shared_ptr<const std::vector<SimKit::FixedPoint>> TowerHealthPerLevel;
    };
    struct ContainerSettings {
        MainSettings Main;
        FlagSettings Flag;
        HandSettings Hand;
        WinPointsSettings WinPoints;
        EndlessDeckSettings EndlessDeck;
    };

    Systems::BattleMode BattleMode = Systems::BattleMode::FlagCapture;
    ContainerSettings Container;

    [[nodiscard]] MainSettings Main() const { return Container.Main; }
    [[nodiscard]] HandSettings Hand() const { return Container.Hand; }
    [[nodiscard]] WinPointsSettings WinPoints() const { return Container.WinPoints; }
    [[nodiscard]] FlagSettings Flag() const { return Container.Flag; }
    [[nodiscard]] EndlessDeckSettings EndlessDeck() const { return Container.EndlessDeck; }
};

}  // namespace Halvrek::Systems
