/*
 * Supplies the fallback behaviour of an effect kind without grade tables, and two parsing helpers
 * that graded kinds build on. VariantOf takes the table name out of an effect key at lookup time.
 * SplitVariantText works at load time, when SetJSONData hands it one text per variant and passes
 * the resulting grade texts on to ReadGrade.
 */
#include "sim/rules/settings/EffectSettings.h"

#include <nlohmann/json.hpp>

#include "sim/rules/common/StringExtensions.h"

namespace Halvrek::Systems {

bool EffectSettings::TryGetParametersForView(std::string_view /*code*/, int32_t /*idGrade*/,
                                             std::vector<ParameterForView>& parametersForView) const {
    // Cleared so that a vector reused by the caller does not keep the numbers of another effect.
    parametersForView.clear();
    return true;
}

void EffectSettings::GetPerkDependentSquads(std::string_view /*code*/, std::vector<std::string>& /*unitList*/) const {}

bool EffectSettings::SetJSONData(const std::vector<std::string>& /*json*/, std::string& /*error*/) { return true; }

// The base part is dropped: "heal_strong" gives "strong", while "heal" gives "default".
std::string EffectSettings::VariantOf(std::string_view code) {
    std::string base;
    std::string variant;
    Common::StringExtensions::SplitComplexKey(code, base, variant);
    return variant;
}

namespace EffectSettingsDetail {

bool SplitVariantText(const std::string& text, std::string& key, std::vector<std::string>& grades, std::string& error) {
    // The false argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!j.is_object()) {
        error = "expected an object with \"Key\" and \"Data\"";
        return false;
    }
    // A missing Key is accepted and leaves the key empty, which a plain code does not match, since
    // that looks for "default".
    key.clear();
    if (auto it = j.find("Key"); it != j.end()) {
        if (!it->is_string()) {
            error = "Key: expected a string";
            return false;
        }
        key = it->get<std::string>();
    }
    auto data = j.find("Data");
    if (data == j.end() || !data->is_object()) {
        error = "Data: expected an object";
        return false;
    }
    auto list = data->find("Grades");
    if (list == data->end() || !list->is_array()) {
        error = "Data.Grades: expected an array";
        return false;
    }
    grades.clear();
    // An empty array still succeeds; GetGrade then returns null for that variant.
    for (const nlohmann::json& g : *list) grades.push_back(g.dump());
    return true;
}

}  // namespace EffectSettingsDetail
}  // namespace Halvrek::Systems
