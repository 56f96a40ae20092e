#pragma once
// Fear: places an aura that makes enemy squads flee and hurts them.
#include <string_view>

#include "sim/rules/settings/AuraSpellCardSettings.h"

namespace Halvrek::Systems {

class FearSpellCardSettings : public AuraSpellCardSettings<FearSpellCardSettings> {
public:
    static constexpr std::string_view ClassName = "FearSpellCardSettings";
};

}  // namespace Halvrek::Systems
