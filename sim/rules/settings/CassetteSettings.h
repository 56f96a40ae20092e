#pragma once
// The magazine of a ranged attack: shots per load and the reload between loads.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/Cassette.h"

namespace Halvrek::Systems {

struct CassetteSettingsAdapter {
    int32_t Amount = 0;
    SimKit::FixedPoint ReloadTime;
    bool AwaitReload = false;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Amount", &CassetteSettingsAdapter::Amount},
        SimKit::Field{"ReloadTime", &CassetteSettingsAdapter::ReloadTime},
        SimKit::Field{"AwaitReload", &CassetteSettingsAdapter::AwaitReload},
    };
};

struct CassetteSettings {
    int32_t Amount = 0;  // shots per load; 0 for no magazine
    SimKit::FixedPoint ReloadTime;
    bool AwaitReload = false;

    void SetSettings(const CassetteSettingsAdapter& adapter) {
        Amount = adapter.Amount;
        ReloadTime = adapter.ReloadTime;
        AwaitReload = adapter.AwaitReload;
    }

    // A loaded magazine: the settings' amount and await flag, no reload pending.
    [[nodiscard]] Cassette GetCassette() const {
        Cassette c;
        c.Amount = Amount;
        c.AwaitReload = AwaitReload;
        c.ReloadTime = SimKit::FixedPoint::Zero;
        return c;
    }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Amount", &CassetteSettings::Amount},
        SimKit::Field{"ReloadTime", &CassetteSettings::ReloadTime},
        SimKit::Field{"AwaitReload", &CassetteSettings::AwaitReload},
    };
};

}  // namespace Halvrek::Systems
