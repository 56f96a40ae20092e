#pragma once
// One scripted tutorial battle: its armies, its switches for the battle client and the ordered list of
// its steps (index = step id).
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/BotStaticDecksSettings.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/start/DeckSlot.h"

namespace Halvrek::Systems {

class BaseTutorialStep;

class TutorialSettings : public SimKit::AssetBase<TutorialSettings> {
public:
    static constexpr std::string_view ClassName = "TutorialSettings";

    std::string Code;
    bool IsDefault = false;
    Systems::BattleMode BattleMode = Systems::BattleMode::FlagCapture;
    std::string MapCode;
    bool DisableShuffleHand = false;
    bool OnStartLockPlayerActions = false;
    bool AddBattleReward = false;  // carried for the meta game; the battle never reads it
    bool HideWinPointsOnStart = false;
    bool HidePlayerArmyBotControlOnStart = false;
    bool ShowAdvices = false;
    bool ShowPlayerArmyBotControlTips = false;
    int32_t DelayShowPlayerArmyBotControlTips = 0;  // whole seconds
    SimKit::FixedPoint BotManaVelocityMultiplier = SimKit::FixedPoint::One;
    SimKit::FixedPoint BotDamageMultiplier = SimKit::FixedPoint::One;
    bool UsePlayerLobbyDeckAndRealCards = false;
    std::vector<DeckSlot> PlayerSetup;
    std::vector<DeckSlot> BotSetup;
    AssetRefBotActionsPreset BotActionsPreset;
    std::vector<AssetRefBaseTutorialStep> Steps;
    int32_t AutomaticExecuteSteps = 0;  // steps with an index up to this one run by themselves (-1: none)

    [[nodiscard]] const std::vector<DeckSlot>& GetPlayerSetup() const { return PlayerSetup; }
    [[nodiscard]] const std::vector<DeckSlot>& GetBotSetup() const { return BotSetup; }
    // Steps[stepId] resolved through the frame; nullptr past the end or for an unresolved reference.
    [[nodiscard]] const BaseTutorialStep* GetStep(const SimKit::Frame& frame, int32_t stepId) const;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &TutorialSettings::Code},
        SimKit::Field{"IsDefault", &TutorialSettings::IsDefault},
        SimKit::Field{"BattleMode", &TutorialSettings::BattleMode},
        SimKit::Field{"MapCode", &TutorialSettings::MapCode},
        SimKit::Field{"DisableShuffleHand", &TutorialSettings::DisableShuffleHand},
        SimKit::Field{"OnStartLockPlayerActions", &TutorialSettings::OnStartLockPlayerActions},
        SimKit::Field{"AddBattleReward", &TutorialSettings::AddBattleReward},
        SimKit::Field{"HideWinPointsOnStart", &TutorialSettings::HideWinPointsOnStart},
        SimKit::Field{"HidePlayerArmyBotControlOnStart", &TutorialSettings::HidePlayerArmyBotControlOnStart},
        SimKit::Field{"ShowAdvices", &TutorialSettings::ShowAdvices},
        SimKit::Field{"ShowPlayerArmyBotControlTips", &TutorialSettings::ShowPlayerArmyBotControlTips},
        SimKit::Field{"DelayShowPlayerArmyBotControlTips", &TutorialSettings::DelayShowPlayerArmyBotControlTips},
        SimKit::Field{"BotManaVelocityMultiplier", &TutorialSettings::BotManaVelocityMultiplier},
        SimKit::Field{"BotDamageMultiplier", &TutorialSettings::BotDamageMultiplier},
        SimKit::Field{"UsePlayerLobbyDeckAndRealCards", &TutorialSettings::UsePlayerLobbyDeckAndRealCards},
        SimKit::Field{"PlayerSetup", &TutorialSettings::PlayerSetup},
        SimKit::Field{"BotSetup", &TutorialSettings::BotSetup},
        SimKit::Field{"BotActionsPreset", &TutorialSettings::BotActionsPreset},
        SimKit::Field{"Steps", &TutorialSettings::Steps},
        SimKit::Field{"AutomaticExecuteSteps", &TutorialSettings::AutomaticExecuteSteps},
    };
};

// The tutorial settings the runtime configuration names in a tutorial battle; nullptr otherwise.
[[nodiscard]] const TutorialSettings* FindTutorialSettings(const SimKit::Frame& frame);

}  // namespace Halvrek::Systems
