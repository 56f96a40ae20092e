#pragma once
// The grade reader of the effect settings, instantiated once per grade type in a .cpp (the field
// tables and the JSON reader are too heavy for the settings headers).
#include <nlohmann/json.hpp>

#include "sim/rules/settings/EffectSettings.h"
#include "sim/rules/settings/SettingsJson.h"

namespace Halvrek::Systems::EffectSettingsDetail {

template <class TGrade>
bool ReadGrade(const std::string& gradeJson, TGrade& grade, std::string& error) {
    return SettingsJson::ReadRow(gradeJson, grade, error);
}

}  // namespace Halvrek::Systems::EffectSettingsDetail

#define HALVREK_INSTANTIATE_GRADE_READER(Grade) \
    template bool Halvrek::Systems::EffectSettingsDetail::ReadGrade<Grade>(const std::string&, Grade&, std::string&);
