#pragma once
// The numbers of a melee attack, and the base of every attack kind's numbers.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/AttackSettingsAdapter.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/components/DamageImpulseType.h"

namespace Halvrek::Systems {

class AttackSettingsContainer {
public:
    virtual ~AttackSettingsContainer() = default;

    bool IsMain = false;  // the unit's main attack
    SimKit::FixedPoint Damage;
    SimKit::FixedPoint MinDistance;
    SimKit::FixedPoint MaxDistance;
    SimKit::FixedPoint HitTime = SimKit::FixedPoint::FromRaw(32768);  // 0.5 of the attack
    SimKit::FixedPoint AttackLength;  // seconds of one attack
    DamageImpulseType ImpulseType = DamageImpulseType::Empty;
    int32_t AnimationCount = 1;

    [[nodiscard]] virtual SimKit::FixedPoint GetDamage() const { return Damage; }

    // Reads one balance row; false with the failing member in error, the numbers then unchanged.
    bool SetJSONData(std::string_view json, std::string& error) {
        AttackSettingsAdapter adapter;
        if (!SettingsJson::ReadRow(json, adapter, error)) return false;
        SetData(adapter);
        return true;
    }
    // Takes the keys this kind knows; hit time, impulse and animation count stay as authored.
    virtual void SetData(const AttackSettingsAdapter& adapter) {
        IsMain = adapter.IsMain;
        Damage = adapter.Damage;
        MinDistance = adapter.MinDistance;
        MaxDistance = adapter.MaxDistance;
        AttackLength = adapter.AttackLength;
    }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsMain", &AttackSettingsContainer::IsMain},
        SimKit::Field{"Damage", &AttackSettingsContainer::Damage},
        SimKit::Field{"MinDistance", &AttackSettingsContainer::MinDistance},
        SimKit::Field{"MaxDistance", &AttackSettingsContainer::MaxDistance},
        SimKit::Field{"HitTime", &AttackSettingsContainer::HitTime},
        SimKit::Field{"AttackLength", &AttackSettingsContainer::AttackLength},
        SimKit::Field{"ImpulseType", &AttackSettingsContainer::ImpulseType},
        SimKit::Field{"AnimationCount", &AttackSettingsContainer::AnimationCount},
    };
};

}  // namespace Halvrek::Systems
