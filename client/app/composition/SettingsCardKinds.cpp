/*
 * Works out the numbers and texts shown for a card from its grade and its settings. Squad and
 * Spell pick a figures object by card code, make it on first use and bind it to the card; only a
 * successful bind hands it out. Figures are then computed when asked for: raw fixed-point settings
 * become floats, and health, shield and damage are multiplied by the grade's multiplier and
 * rounded. Growth is the next grade's figure less the current one. Effect texts come from the
 * localization table, with the effect's parameters filled in.
 */
#include "client/app/composition/SettingsCardKinds.h"

#include <algorithm>
#include <cmath>

#include "client/collection/CardParametersUI.h"
#include "client/services/Card.h"
#include "client/app/composition/BattleScopeAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/MathExtended.h"
#include "client/shell/util/StringExtensions.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/rules/settings/EffectSettings.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/rules/settings/SquadCardSettings.h"

namespace Halvrek::Client {

namespace {

using SimKit::FixedPoint;

// Settings values are raw fixed-point numbers: raw x 2^-16 as a float.
float F(FixedPoint x) { return static_cast<float>(x.RawValue) * (1.0f / 65536.0f); }
// The whole number nearest, halves to the even neighbour.
float R(float v) { return std::nearbyint(v); }
float R1(float v) { return MathExtended::Round(v, 2); }
// Not negative, so a next grade equal to the current one shows no growth: 126 against 114 gives
// 12, 114 against 114 gives 0.
float Growth(float next, float current) { return std::max(0.0f, next - current); }
float Multiplier(int32_t grade) { return F(Systems::GradeHelper::GetGradeMultiplier(grade)); }

std::string Localized(const std::string& key) { return LocalizationTable::Current().Text(key).value_or(std::string()); }

// The coloured numbers of an effect's description: parameter i replaces "{i}".
std::string DescriptionWithParameters(std::string description, bool showNext,
                                      const std::vector<Systems::ParameterForView>& parameters) {
    for (size_t i = 0; i < parameters.size(); ++i) {
        const auto& p = parameters[i];
        // A raw value of 98304 becomes 98304 / 65536 = 1.5 before it is rounded and formatted.
        std::string value = "<color=#06FF00>" + Collection::FormatNumber(MathExtended::Round(F(p.Value), 3), '.') + "</color>";
        if (showNext && p.CanGrade)
            value += " <color=#46FAFA>(+" + Collection::FormatNumber(MathExtended::Round(F(p.DeltaGrade), 3), '.') + ")</color>";
        // The closing brace is part of the search text, so the search for parameter 1 does not hit
        // the placeholder of parameter 10.
        const std::string placeholder = "{" + std::to_string(i) + "}";
        // Replaces every occurrence and goes on behind the inserted text, so that what was just
        // put in is not searched again.
        for (size_t at = description.find(placeholder); at != std::string::npos; at = description.find(placeholder, at + value.size()))
            description.replace(at, placeholder.size(), value);
    }
    return description;
}

// An effect's name and description at a grade; a key with a variant falls back to its base code's texts.
void EffectTexts(const EffectData& effect, const std::string& code, int32_t grade, bool showNext, std::string& name,
                 std::string& description) {
    const std::string type = effect.Type() == EffectType::Perk ? "Perk" : "Aura";
    std::string key = code;
    // The name alone decides: when the full code has no name text, both name and description are
    // read under its base part.
    if (!LocalizationTable::Current().Text(type + "/" + key + "/Name")) key = Extensions::StringExtensions::BasePartOfComplexKey(code);
    name = Localized(type + "/" + key + "/Name");
    description = Localized(type + "/" + key + "/Description");
    std::vector<Systems::ParameterForView> parameters;
    // When the settings are missing or give no parameters, the description keeps its placeholders
    // as they stand.
    if (effect.settings && effect.settings->TryGetParametersForView(code, grade, parameters))
        description = DescriptionWithParameters(std::move(description), showNext, parameters);
}

// Effect data is looked up by base code, so the variant part of a slot's key is cut off first.
// Null when the provider finds no such effect.
std::shared_ptr<const EffectData> EffectOf(const SettingsProvider& provider, const std::string& key) {
    std::shared_ptr<const EffectData> effect;
    if (!provider.TryGetSquadEffect(Extensions::StringExtensions::BasePartOfComplexKey(key), effect)) return nullptr;
    return effect;
}

}  // namespace

// Keeps plain pointers to the card bound last and to its settings, so both must outlive the use of
// the figures. The figure methods rely on the settings being set, which is why Squad hands the
// object out only after Bind has succeeded.
class SettingsCardKinds::SquadFigures final : public Collection::SquadCard {
public:
    explicit SquadFigures(const SettingsProvider& provider) : provider_(provider) {}

    // Points the figures at the card and its current settings; false when the card has no squad settings.
    bool Bind(const Cards::Card& card) {
        card_ = &card;
        // The cast gives null both when no settings were found and when they are of another kind;
        // either way Bind fails.
        settings_ = dynamic_cast<const Systems::SquadCardSettings*>(FindCardSettings(provider_, card.Code()));
        if (!settings_) return false;
        melee_ = AttackOf(settings_->MeleeAttack);
        range_ = AttackOf(settings_->RangeAttack);
        return true;
    }

    [[nodiscard]] float CurrentHealth() const override { return R(Current() * F(settings_->Health)); }
    [[nodiscard]] float CurrentShield() const override { return R(Current() * F(settings_->Shield)); }
    // Both values are rounded before the subtraction, so the shown health plus the shown growth is
    // the next grade's health. With 104 health and multipliers of 1.1 and 1.21 that is 126 - 114 =
    // 12, where rounding the plain difference of 11.44 would give 11.
    [[nodiscard]] float ImprovementGradeHealth() const override {
        return Growth(R(Next() * F(settings_->Health)), CurrentHealth());
    }
    [[nodiscard]] float ImprovementGradeShield() const override {
        return Growth(R(Next() * F(settings_->Shield)), CurrentShield());
    }
    // Read without the grade multiplier, so a card's grade does not change it.
    [[nodiscard]] float CurrentArmorPercentDamage() const override { return F(settings_->Armor); }

    [[nodiscard]] float MeleeDamage() const override { return Damage(melee_, Current()); }
    [[nodiscard]] float RangeDamage() const override { return Damage(range_, Current()); }
    [[nodiscard]] float ImprovementGradeMeleeDamage() const override { return Growth(Damage(melee_, Next()), MeleeDamage()); }
    [[nodiscard]] float ImprovementGradeRangeDamage() const override { return Growth(Damage(range_, Next()), RangeDamage()); }
    // Starts from the damage already rounded: 114 damage with an attack length of 1.5 gives 76.
    [[nodiscard]] float MeleeDps() const override { return R1(PerSecond(melee_, MeleeDamage())); }
    [[nodiscard]] float RangeDps() const override { return R1(PerSecond(range_, RangeDamage())); }
    [[nodiscard]] float ImprovementGradeMeleeDps() const override {
        return Growth(R(PerSecond(melee_, Damage(melee_, Next()))), MeleeDps());
    }
    [[nodiscard]] float ImprovementGradeRangeDps() const override {
        return Growth(R(PerSecond(range_, Damage(range_, Next()))), RangeDps());
    }
    [[nodiscard]] float MeleeHitSpeed() const override { return melee_ ? F(melee_->GetSettings().AttackLength) : 0.0f; }
    [[nodiscard]] float RangeHitSpeed() const override { return range_ ? F(range_->GetSettings().AttackLength) : 0.0f; }
    [[nodiscard]] float Range() const override { return range_ ? R1(F(range_->GetSettings().MaxDistance)) : 0.0f; }
    [[nodiscard]] float MoveSpeed() const override { return F(settings_->MoveSpeed); }
    [[nodiscard]] bool MeleeAttackEnabled() const override { return melee_ != nullptr; }
    [[nodiscard]] bool RangeAttackEnabled() const override { return range_ != nullptr; }
    [[nodiscard]] std::string GetMainAttackName() const override {
        return Localized("Range/" + card_->View()._container._mainAttackKey);
    }
    [[nodiscard]] int32_t FormationPositions() const override { return static_cast<int32_t>(settings_->FormationPositions.size()); }

    // One entry per perk slot that has effect data, in slot order.
    [[nodiscard]] std::vector<Collection::EffectInfo> GetEffectsInfo(bool showUpgrade) const override {
        std::vector<Collection::EffectInfo> infos;
        const auto& slots = settings_->EffectSlots;
        for (size_t i = 0; i < slots.size(); ++i) {
            const auto effect = EffectOf(provider_, slots[i]);
            // A skipped slot shortens the list, but the perk grade below is asked for by slot
            // index, so the grades do not shift.
            if (!effect) continue;
            Collection::EffectInfo info;
            EffectTexts(*effect, slots[i], card_->GetPerkGrade(static_cast<int32_t>(i)), showUpgrade, info.name, info.description);
            if (effect->view) info.iconSprite = effect->view->GetIcon(slots[i]);
            info.isPerk = effect->Type() == EffectType::Perk;
            infos.push_back(std::move(info));
        }
        return infos;
    }
    void GetInfoForPerkGrade(int32_t slot, int32_t grade, bool showUpgrade, std::string& name,
                             std::string& description) const override {
        // Cleared first, so a slot out of range or without effect data gives empty texts and
        // nothing left from an earlier call.
        name.clear();
        description.clear();
        const auto& slots = settings_->EffectSlots;
        if (slot < 0 || slot >= static_cast<int32_t>(slots.size())) return;
        const std::string& key = slots[static_cast<size_t>(slot)];
        // Uses the caller's grade in place of the card's own, so other grades of the perk can be
        // described too.
        if (const auto effect = EffectOf(provider_, key)) EffectTexts(*effect, key, grade, showUpgrade, name, description);
    }

private:
    [[nodiscard]] const Systems::AttackSettings* AttackOf(Systems::AssetRefAttackSettings reference) const {
        // An id of 0 stands for no attack; the null then reads as a disabled attack whose figures
        // are 0.
        return reference.Id.Value == 0 ? nullptr : provider_.GetSquadAttackSettings(reference);
    }
    [[nodiscard]] float Current() const { return Multiplier(card_->ClampedIdGrade()); }
    [[nodiscard]] float Next() const { return Multiplier(card_->ClampedNextIdGrade()); }
    [[nodiscard]] static float Damage(const Systems::AttackSettings* attack, float multiplier) {
        return attack ? R(multiplier * F(attack->GetSettings().Damage)) : 0.0f;
    }
    // An attack of no length has no rate to show.
    [[nodiscard]] static float PerSecond(const Systems::AttackSettings* attack, float damage) {
        const float length = attack ? F(attack->GetSettings().AttackLength) : 0.0f;
        return length > 0 ? damage / length : 0.0f;
    }

    const SettingsProvider& provider_;
    const Cards::Card* card_ = nullptr;
    const Systems::SquadCardSettings* settings_ = nullptr;
    const Systems::AttackSettings* melee_ = nullptr;
    const Systems::AttackSettings* range_ = nullptr;
};

// Works like SquadFigures, and likewise needs a successful Bind first. Only damage and health
// follow the grade; area, shots, hit speed and duration are the settings' own values.
class SettingsCardKinds::SpellFigures final : public Collection::SpellCard {
public:
    explicit SpellFigures(const SettingsProvider& provider) : provider_(provider) {}

    bool Bind(const Cards::Card& card) {
        card_ = &card;
        settings_ = dynamic_cast<const Systems::BaseSpellCardSettings*>(FindCardSettings(provider_, card.Code()));
        return settings_ != nullptr;
    }

    [[nodiscard]] float CurrentDamage() const override { return R(Current() * F(settings_->Damage())); }
    [[nodiscard]] float CurrentHealth() const override { return R(Current() * F(settings_->Health())); }
    [[nodiscard]] float ImprovementGradeDamage() const override {
        return Growth(R(Next() * F(settings_->Damage())), CurrentDamage());
    }
    [[nodiscard]] float ImprovementGradeHealth() const override {
        return Growth(R(Next() * F(settings_->Health())), CurrentHealth());
    }
    [[nodiscard]] float Area() const override { return F(settings_->Area); }
    [[nodiscard]] int32_t Shots() const override { return settings_->AmountShots(); }
    [[nodiscard]] float HitSpeed() const override { return F(settings_->HitSpeed()); }
    [[nodiscard]] float Duration() const override { return F(settings_->Duration()); }

private:
    [[nodiscard]] float Current() const { return Multiplier(card_->ClampedIdGrade()); }
    [[nodiscard]] float Next() const { return Multiplier(card_->ClampedNextIdGrade()); }

    const SettingsProvider& provider_;
    const Cards::Card* card_ = nullptr;
    const Systems::BaseSpellCardSettings* settings_ = nullptr;
};

SettingsCardKinds::SettingsCardKinds(const SettingsProvider& provider) : provider_(provider) {}
// Defined here, where the nested figure classes are complete, because unique_ptr needs their full
// definition to delete them.
SettingsCardKinds::~SettingsCardKinds() = default;

// There is one object per card code, so repeated calls for a code return the same pointer. Binding
// another card with that code changes what earlier callers see through it, so read a result before
// the next such call.
const Collection::SquadCard* SettingsCardKinds::Squad(const Cards::Card& card) const {
    if (card.PrototypeType() != Cards::CardPrototypeType::Squad) return nullptr;
    auto& figures = squads_[card.Code()];
    if (!figures) figures = std::make_unique<SquadFigures>(provider_);
    return figures->Bind(card) ? figures.get() : nullptr;
}

// A failed bind returns null but leaves the object in the map, and the next call for the same code
// binds it again.
const Collection::SpellCard* SettingsCardKinds::Spell(const Cards::Card& card) const {
    if (card.PrototypeType() != Cards::CardPrototypeType::Spell) return nullptr;
    auto& figures = spells_[card.Code()];
    if (!figures) figures = std::make_unique<SpellFigures>(provider_);
    return figures->Bind(card) ? figures.get() : nullptr;
}

} // namespace Halvrek::Client
