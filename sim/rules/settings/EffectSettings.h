#pragma once
// The base of every perk and aura settings asset, and the grade tables they share.
//
// An effect key is "<code>_<variant>" (a key without exactly one "_" is a code with the variant
// "default"). The asset is chosen by its Code; the variant part selects one grade table; the grade
// index is clamped into the table. Grade tables are read from one JSON text per variant:
//   {"Key": "default", "Data": {"Grades": [{"MoveSpeedMultiplier": 1.5, ...}, ...]}}
// with every decimal converted by the settings rule (value * 65536 in single precision, truncated
// toward zero: 1.1 -> raw 72089). A member missing from a grade stays zero; one that names no field
// is ignored. A text that does not read refuses the whole load and the tables stay as they were.
//
// A kind is described by its grade record alone: a field table (the JSON members, in order) and a
// view table (what each shown number is, a SimKit::FieldTable of EffectView items), see EffectView.
// GradedEffectSettings does the rest.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/SimAsset.h"
#include "sim/schema/components/AuraTarget.h"

namespace Halvrek::Systems {

// One shown number of a grade: its value, whether the next grade changes it, and by how much.
struct ParameterForView {
    SimKit::FixedPoint Value;
    bool CanGrade = false;
    SimKit::FixedPoint DeltaGrade;
};

// How a grade's values are shown, computed on raw values (raw 65536 is 1.0).
namespace EffectView {

enum class Rule {
    Plain,         // the value itself
    Percent,       // x * 100
    AddedPercent,  // (x - 1) * 100: a multiplier as the percent it adds
    TakenPercent,  // (1 - x) * 100: a multiplier as the percent it takes away
    Count,         // an integer n as n * 1.0
    RunningProduct // one per multiplier: the product of the multipliers up to it, * 100
};

template <Rule R, class G, class M>
struct Item {
    M G::*Member;
};
struct ZeroItem {};  // a fixed zero in that position

template <class G, class M> constexpr Item<Rule::Plain, G, M> Plain(M G::*m) { return {m}; }
template <class G> constexpr Item<Rule::Percent, G, SimKit::FixedPoint> Percent(SimKit::FixedPoint G::*m) { return {m}; }
template <class G> constexpr Item<Rule::AddedPercent, G, SimKit::FixedPoint> AddedPercent(SimKit::FixedPoint G::*m) { return {m}; }
template <class G> constexpr Item<Rule::TakenPercent, G, SimKit::FixedPoint> TakenPercent(SimKit::FixedPoint G::*m) { return {m}; }
template <class G> constexpr Item<Rule::Count, G, int32_t> Count(int32_t G::*m) { return {m}; }
template <class G>
constexpr Item<Rule::RunningProduct, G, std::vector<SimKit::FixedPoint>> RunningProduct(std::vector<SimKit::FixedPoint> G::*m) {
    return {m};
}
constexpr ZeroItem Zero() { return {}; }

// Two's-complement wrapping, so no table value can make the view arithmetic undefined.
constexpr int64_t Times100(int64_t raw) { return static_cast<int64_t>(static_cast<uint64_t>(raw) * 100u); }
constexpr int64_t Minus(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b)); }

template <class G>
void Append(const G& /*grade*/, ZeroItem, std::vector<SimKit::FixedPoint>& out) {
    out.push_back(SimKit::FixedPoint{});
}
template <Rule R, class G, class M>
void Append(const G& grade, Item<R, G, M> item, std::vector<SimKit::FixedPoint>& out) {
    const M& value = grade.*(item.Member);
    using SimKit::FixedPoint;
    if constexpr (R == Rule::RunningProduct) {
        FixedPoint product = FixedPoint::FromRaw(FixedPoint::OneRaw);
        for (FixedPoint m : value) {
            product = product * m;
            out.push_back(FixedPoint::FromRaw(Times100(product.RawValue)));
        }
    } else if constexpr (R == Rule::Count) {
        out.push_back(FixedPoint::FromInt(value));
    } else if constexpr (R == Rule::Plain) {
        if constexpr (std::is_same_v<M, FixedPoint>) {
            out.push_back(value);
        } else {
            out.push_back(FixedPoint::FromInt(value));
        }
    } else if constexpr (R == Rule::Percent) {
        out.push_back(FixedPoint::FromRaw(Times100(value.RawValue)));
    } else if constexpr (R == Rule::AddedPercent) {
        out.push_back(FixedPoint::FromRaw(Minus(Times100(value.RawValue), 100 * FixedPoint::OneRaw)));
    } else {
        out.push_back(FixedPoint::FromRaw(Times100(Minus(FixedPoint::OneRaw, value.RawValue))));
    }
}

// The grade's shown numbers, from its Views table (a kind without one shows nothing).
template <class G>
std::vector<SimKit::FixedPoint> Parameters(const G& grade) {
    std::vector<SimKit::FixedPoint> out;
    if constexpr (requires { G::Views; }) {
        SimKit::ApplyFields([&](const auto&... items) { (Append(grade, items, out), ...); }, G::Views);
    }
    return out;
}

}  // namespace EffectView

class EffectSettings : public SimKit::AssetBase<EffectSettings> {
public:
    static constexpr std::string_view ClassName = "EffectSettings";

    std::string Code;                        // the base code of the kind; the groups find the asset by it
    Systems::AuraTarget Targets = AuraTarget::Any;  // read by the aura system only

    // The shown numbers of a grade; the base has none and succeeds.
    virtual bool TryGetParametersForView(std::string_view code, int32_t idGrade,
                                         std::vector<ParameterForView>& parametersForView) const;
    [[nodiscard]] virtual int32_t GetSettingsVariantIndex(std::string_view code) const = 0;
    [[nodiscard]] virtual std::string GetSettingsCodeByVariantIndex(int32_t variantIndex) const = 0;
    // The squad cards the effect brings into a battle; the base adds none.
    virtual void GetPerkDependentSquads(std::string_view code, std::vector<std::string>& unitList) const;
    // Replaces the grade tables from one JSON text per variant; false with the failing text, grade
    // and member in error, the tables then unchanged. The base has no tables and accepts anything.
    virtual bool SetJSONData(const std::vector<std::string>& json, std::string& error);

    // The variant part of an effect key ("default" when the key is not of the two-part form).
    [[nodiscard]] static std::string VariantOf(std::string_view code);

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &EffectSettings::Code},
        SimKit::Field{"Targets", &EffectSettings::Targets},
    };
};

// One variant's grade table; the position is the grade index.
template <class TGrade>
struct BaseGradesWithKey {
    std::string Key;
    std::vector<TGrade> Grades;

    // idGrade clamped into the table; none when the table is empty.
    [[nodiscard]] const TGrade* GetGrade(int32_t idGrade) const {
        if (Grades.empty()) return nullptr;
        if (idGrade < 0) return &Grades.front();
        if (static_cast<size_t>(idGrade) >= Grades.size()) return &Grades.back();
        return &Grades[static_cast<size_t>(idGrade)];
    }
    // Each shown number of the grade, compared with the next grade (at the last grade, itself).
    [[nodiscard]] std::vector<ParameterForView> GetParametersForView(int32_t idGrade) const {
        std::vector<ParameterForView> out;
        const TGrade* grade = GetGrade(idGrade);
        if (grade == nullptr) return out;
        const TGrade* next = GetGrade(idGrade == INT32_MAX ? idGrade : idGrade + 1);
        const std::vector<SimKit::FixedPoint> p = EffectView::Parameters(*grade);
        const std::vector<SimKit::FixedPoint> n = EffectView::Parameters(*next);
        out.reserve(p.size());
        for (size_t i = 0; i < p.size(); ++i) {
            const SimKit::FixedPoint nv = i < n.size() ? n[i] : p[i];
            out.push_back({p[i], p[i].RawValue != nv.RawValue, SimKit::FixedPoint::FromRaw(EffectView::Minus(nv.RawValue, p[i].RawValue))});
        }
        return out;
    }
};

template <class TGrade>
struct BaseContainer {
    std::vector<BaseGradesWithKey<TGrade>> GradesWithKeys;  // in the order their texts came
};

namespace EffectSettingsDetail {
// Reads one variant text into key and grade objects; false with the reason.
bool SplitVariantText(const std::string& text, std::string& key, std::vector<std::string>& grades, std::string& error);
// Reads one grade object through the grade's field table (defined per grade type in a .cpp).
template <class TGrade>
bool ReadGrade(const std::string& gradeJson, TGrade& grade, std::string& error);
}  // namespace EffectSettingsDetail

// A kind with grade tables. TRecord is the value record handed to the simulation; a kind whose record
// differs from its grade gives a static CopyToRecord(grade, idGrade, settings, record).
template <class Self, class TGrade, class TRecord = TGrade>
class GradedEffectSettings : public SimKit::AssetBase<Self, EffectSettings> {
public:
    using Grade = TGrade;
    using Record = TRecord;

    BaseContainer<TGrade> Container;

    [[nodiscard]] const BaseGradesWithKey<TGrade>* TryGetGrades(std::string_view code) const {
        const std::string variant = EffectSettings::VariantOf(code);
        for (const auto& g : Container.GradesWithKeys) {
            if (g.Key == variant) return &g;
        }
        return nullptr;
    }
    [[nodiscard]] const TGrade* TryGetGrade(std::string_view code, int32_t idGrade) const {
        const auto* grades = TryGetGrades(code);
        return grades == nullptr ? nullptr : grades->GetGrade(idGrade);
    }
    // One grade as a value record; false (record zero and empty) when the variant or its grades are missing.
    bool TryGetGradeContainer(std::string_view code, int32_t idGrade, TRecord& container) const {
        container = TRecord{};
        const TGrade* grade = TryGetGrade(code, idGrade);
        if (grade == nullptr) return false;
        if constexpr (std::is_same_v<TGrade, TRecord>) {
            container = *grade;
        } else {
            Self::CopyToRecord(*grade, idGrade, static_cast<const Self&>(*this), container);
        }
        return true;
    }

    bool TryGetParametersForView(std::string_view code, int32_t idGrade,
                                 std::vector<ParameterForView>& parametersForView) const override;
    [[nodiscard]] int32_t GetSettingsVariantIndex(std::string_view code) const override;
    [[nodiscard]] std::string GetSettingsCodeByVariantIndex(int32_t variantIndex) const override;
    bool SetJSONData(const std::vector<std::string>& json, std::string& error) override;
};

// The virtual members are defined outside the class: each kind's header declares its base
// `extern template`, and the file that registers the kind instantiates it once.
template <class Self, class TGrade, class TRecord>
bool GradedEffectSettings<Self, TGrade, TRecord>::TryGetParametersForView(std::string_view code, int32_t idGrade,
                                                                          std::vector<ParameterForView>& parametersForView) const {
    parametersForView.clear();
    const auto* grades = TryGetGrades(code);
    if (grades == nullptr) return false;
    parametersForView = grades->GetParametersForView(idGrade);
    return true;
}

template <class Self, class TGrade, class TRecord>
int32_t GradedEffectSettings<Self, TGrade, TRecord>::GetSettingsVariantIndex(std::string_view code) const {
    const std::string variant = EffectSettings::VariantOf(code);
    for (size_t i = 0; i < Container.GradesWithKeys.size(); ++i) {
        if (Container.GradesWithKeys[i].Key == variant) return static_cast<int32_t>(i);
    }
    return 0;
}

template <class Self, class TGrade, class TRecord>
std::string GradedEffectSettings<Self, TGrade, TRecord>::GetSettingsCodeByVariantIndex(int32_t variantIndex) const {
    const auto& variants = Container.GradesWithKeys;
    if (variants.empty()) return this->Code + "_default";
    const size_t index = variantIndex >= 0 && static_cast<size_t>(variantIndex) < variants.size() ? static_cast<size_t>(variantIndex) : 0;
    return this->Code + "_" + variants[index].Key;
}

template <class Self, class TGrade, class TRecord>
bool GradedEffectSettings<Self, TGrade, TRecord>::SetJSONData(const std::vector<std::string>& json, std::string& error) {
    std::vector<BaseGradesWithKey<TGrade>> variants;
    for (size_t t = 0; t < json.size(); ++t) {
        std::string key;
        std::vector<std::string> grades;
        std::string inner;
        if (!EffectSettingsDetail::SplitVariantText(json[t], key, grades, inner)) {
            error = "variant #" + std::to_string(t) + ": " + inner;
            return false;
        }
        BaseGradesWithKey<TGrade> variant;
        variant.Key = key;
        for (size_t g = 0; g < grades.size(); ++g) {
            TGrade grade{};
            if (!EffectSettingsDetail::ReadGrade(grades[g], grade, inner)) {
                error = "variant #" + std::to_string(t) + " \"" + key + "\": Grades[" + std::to_string(g) + "]: " + inner;
                return false;
            }
            variant.Grades.push_back(std::move(grade));
        }
        variants.push_back(std::move(variant));
    }
    Container.GradesWithKeys = std::move(variants);
    return true;
}

// A kind without grade tables: variant index 0, empty key, no view numbers.
template <class Self>
class UngradedEffectSettings : public SimKit::AssetBase<Self, EffectSettings> {
public:
    [[nodiscard]] int32_t GetSettingsVariantIndex(std::string_view /*code*/) const override { return 0; }
    [[nodiscard]] std::string GetSettingsCodeByVariantIndex(int32_t /*variantIndex*/) const override { return {}; }
};

}  // namespace Halvrek::Systems
