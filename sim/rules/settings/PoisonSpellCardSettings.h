#pragma once
// Poison: places an aura that hurts the troops inside it over time.
#include <string_view>

#include "sim/rules/settings/AuraSpellCardSettings.h"

namespace Halvrek::Systems {

class PoisonSpellCardSettings : public AuraSpellCardSettings<PoisonSpellCardSettings> {
public:
    static constexpr std::string_view ClassName = "PoisonSpellCardSettings";
};

}  // namespace Halvrek::Systems
