#pragma once
// The base of the eight spell card kinds. Each kind keeps its balance values in a nested Parameters
// record and answers the common questions (damage, shots, timing) from it.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "sim/rules/settings/CardSettings.h"

namespace Halvrek::Systems {

// A spell's row: the shared card keys, "Area" and the kind's "Parameters" object.
template <class TParameters>
struct SpellCardSettingsAdapter : CardSettingsAdapter {
    SimKit::FixedPoint Area;
    TParameters Parameters;

    static constexpr auto Fields = SimKit::JoinFields(
        CardSettingsAdapter::Fields,
        SimKit::FieldTable{
            SimKit::Field{"Area", &SpellCardSettingsAdapter::Area},
            SimKit::Field{"Parameters", &SpellCardSettingsAdapter::Parameters},
        });
};

class BaseSpellCardSettings : public SimKit::AssetBase<BaseSpellCardSettings, CardSettings> {
public:
    static constexpr std::string_view ClassName = "BaseSpellCardSettings";

    SimKit::FixedPoint Area;  // radius of the area of effect
    SimKit::FixedPoint additionalTimeForCombatUse = SimKit::FixedPoint::FromRaw(32768);  // 0.5

    // How long after the cast the spell takes effect.
    [[nodiscard]] virtual SimKit::FixedPoint ApproximateTimeApply() const = 0;
    [[nodiscard]] virtual SimKit::FixedPoint Damage() const { return SimKit::FixedPoint::Zero; }
    [[nodiscard]] virtual int32_t AmountShots() const { return 1; }
    [[nodiscard]] virtual SimKit::FixedPoint HitSpeed() const { return SimKit::FixedPoint::Zero; }
    [[nodiscard]] virtual SimKit::FixedPoint Duration() const { return SimKit::FixedPoint::Zero; }
    [[nodiscard]] virtual SimKit::FixedPoint Health() const { return SimKit::FixedPoint::Zero; }
    // How long the spell counts as still acting after the cast.
    [[nodiscard]] virtual SimKit::FixedPoint DurationCombatUse() const = 0;
    // True and the visual codes of the projectile for the projectile spells.
    virtual bool GetProjectile(std::string& bodyCode, std::string& hitCode) const {
        bodyCode.clear();
        hitCode.clear();
        return false;
    }

    template <class TParameters>
    void SetBaseSpellData(const SpellCardSettingsAdapter<TParameters>& adapter) {
        SetCardSettings(adapter);
        Area = adapter.Area;
    }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Area", &BaseSpellCardSettings::Area},
        SimKit::Field{"additionalTimeForCombatUse", &BaseSpellCardSettings::additionalTimeForCombatUse},
    };

protected:
    // The row reader of every kind: shared keys, Area and the kind's Parameters.
    template <class TParameters>
    bool SetSpellJSONData(std::string_view json, std::string& error, TParameters& parameters) {
        return ReadAndApply<SpellCardSettingsAdapter<TParameters>>(
            json, error, [&](const SpellCardSettingsAdapter<TParameters>& a) {
                SetBaseSpellData(a);
                parameters = a.Parameters;
            });
    }
    // |offset| / velocity, 0 for a velocity of 0.
    [[nodiscard]] static SimKit::FixedPoint FlightTime(SimKit::FixedVector3 offset, SimKit::FixedPoint velocity) {
        return offset.Magnitude() / velocity;
    }
};

}  // namespace Halvrek::Systems
