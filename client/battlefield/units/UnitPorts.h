#pragma once
// What the unit and squad views use of the battle's providers and of the cards' authored view data.
#include <memory>
#include <optional>
#include <string>

#include "client/shell/settings/UnitEffectsData.h"
#include "client/battlefield/units/SquadAudio.h"
#include "client/battlefield/units/SquadOrderArrows.h"
#include "client/battlefield/views/TroopData.h"
#include "platform/engine/GameObject.h"
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::Client::Battle {

// The battle's unit models (the unit provider): warmed instances per unit code.
class IBattleUnitProvider {
public:
    virtual ~IBattleUnitProvider() = default;
    // An instance for the code, active under the parent; none when the code has no model.
    virtual Engine::GameObject* GetInstanceByCode(const std::string& code, Engine::Transform* parent) = 0;
    virtual void ReturnInstance(const std::string& code, Engine::GameObject& instance) = 0;
    // A body left lying on the ground: kept until the battle's resources are released.
    virtual void KeepInstanceUntilReleasingResources(Engine::GameObject& instance) = 0;
};

// The authored view values of cards the battlefield views read (the cards director's card views).
class IUnitCardViews {
public:
    virtual ~IUnitCardViews() = default;
    // The chance in [0, 1] that a dead soldier's body stays on the ground; none for an unknown card.
    [[nodiscard]] virtual std::optional<float> StayOnGroundAfterDeathProbability(const std::string& cardCode) const = 0;
    // The card's squad voices; none for an unknown card.
    [[nodiscard]] virtual const SquadCardAudioSettings* AudioSettings(const std::string& cardCode) const = 0;
};

// The effect data of unit kinds (the settings provider's unit effects).
class IUnitEffectsSource {
public:
    virtual ~IUnitEffectsSource() = default;
    // None when no effect data names the unit code.
    [[nodiscard]] virtual const UnitEffectsData* GetUnitEffects(const std::string& unitCode) const = 0;
};

// The troops of the battle by entity (the battle manager).
class ITroopLookup {
public:
    virtual ~ITroopLookup() = default;
    [[nodiscard]] virtual std::shared_ptr<Troops::TroopData> GetSquadByEntityRef(SimKit::EntityHandle entityRef) const = 0;
};

// Adds the aura view to a squad that carries an aura (the aura views' own script).
class ISquadAuraViews {
public:
    virtual ~ISquadAuraViews() = default;
    virtual void AddAuraView(Engine::GameObject& squadObject) = 0;
};

// The floating win-point reward mark (the battle marks director).
class IRewardWinPointsMarks {
public:
    virtual ~IRewardWinPointsMarks() = default;
    // idLocalTeam: 0 for the local player's squad, 1 for the opponent's; isTargetLeft: the squad is team 1's.
    virtual void ShowRewardWinPoints(Mathf::Vector3 position, float value, int32_t idLocalTeam, bool isTargetLeft) = 0;
};

}  // namespace Halvrek::Client::Battle
