#pragma once
// The signals only battle-scene code uses, declared by the battle scope (BattleInstaller), with their
// fields in declaration order. The application-scope battle signals are in ClientSignals.h and
// GraphicsSignals.h.
#include <cstdint>
#include <string>
#include <vector>

#include "client/battlefield/views/TroopData.h"
#include "platform/engine/GameObject.h"
#include "platform/mathf/Vector.h"
#include "sim/schema/components/FlagPositionType.h"

namespace Halvrek::Client::Battle {

// One hand or deck slot of an army as its view shows it.
struct ArmyViewSlot {
    int32_t ID = 0;
    std::string CardCode;
    int32_t CardGrade = 0;
    bool operator==(const ArmyViewSlot&) const = default;
};

struct UpdateManaSignal {
    float Count = 0;
    bool IsBoost = false;
};
struct NeedUpdateArmySlotsSignal {};
struct UpdateArmySlotsSignal {
    std::vector<ArmyViewSlot> Slots;
};
struct UpdateSimulationTimerSignal {
    int32_t Timer = 0;      // whole seconds of the battle timer
    int32_t TotalTime = 0;  // the battle's length
};
struct UpdateCountdownTimerSignal {
    float CurrentTime = 0;  // seconds left before the start
};
struct UpdatePointsSignal {
    int32_t IdTeam = 0;
    float Value = 0;
};
struct UpdateFlagStatusSignal {
    Systems::FlagPositionType PositionType{};
    int32_t IdOwner = -1;
    int32_t IdInvader = -1;
    bool IsStruggle = false;
};
struct StartTutorialSignal {};
struct FinishTutorialSignal {};
struct ShowTutorialStepSignal {
    std::string Code;
    bool Status = false;
};
struct ShowTutorialHandFromUIToWorldSignal {
    Mathf::Vector3 StartPosition;
    Mathf::Vector3 EndPosition;
};
struct ShowTutorialHandFromWorldToWorldSignal {
    Mathf::Vector3 StartPosition;
    Mathf::Vector3 EndPosition;
};
struct ShowTutorialHandDefenseSignal {
    Mathf::Vector3 Position;
};
struct ShowTutorialHandTapSignal {
    Mathf::Vector3 Position;
};
struct HideTutorialHandSignal {};
struct ShowAndHighlightWinPointsProgressTutorialSignal {};
struct ToNormalWinPointsProgressTutorialSignal {};
struct ShowTutorialPlayerArmyBotControlButtonSignal {};
struct BounceWinPointsSignal {
    bool IsLeft = false;
};
struct CardAppliedSignal {};
struct SetBattleUILinksSignal {
    Engine::Ref<Engine::Transform> LeftWinPointsBar;
    Engine::Ref<Engine::Transform> RightWinPointsBar;
};
struct PlayerDeckWarmedSignal {};
struct EnemyDeckWarmedSignal {};
struct UpdateNumberOfRemainingCards {
    int32_t IdTeam = 0;
    int32_t CardsLeft = 0;
};
struct OnBuildingDestroyedSignal {
    Troops::TroopType TroopType = Troops::TroopType::Squad;
    int32_t TroopIdTeam = 0;
};

}  // namespace Halvrek::Client::Battle
