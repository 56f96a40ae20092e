/*
 * Answers the battle's questions about cards, units, effects and maps by looking each code up in
 * the application's services at the time of the call. Card kinds and spell views come from the
 * cards director, and the remaining settings come from the settings provider, where a checked cast
 * picks the concrete settings class. Nothing is cached between calls, so the map-dependent answers
 * follow the game director and the world as they stand. A failed lookup is reported as an empty
 * optional, an empty container, zero or default codes, depending on the return type.
 */
#include "client/app/composition/ProviderSettingsAdapter.h"

#include <typeinfo>

#include "client/battlefield/scene/GroundDirector.h"
#include "client/room/GameDirector.h"
#include "client/services/CardsDirector.h"
#include "client/app/composition/BattleScopeAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/rules/settings/FearSpellCardSettings.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/PerkSettings.h"
#include "sim/rules/settings/PoisonSpellCardSettings.h"
#include "sim/rules/settings/RangeAttackSettingsContainer.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/settings/TowerCardSettings.h"
#include "sim/rules/settings/TrapDamageSpellCardSettings.h"

namespace Halvrek::Client {

namespace {

// Finds a card's settings and narrows them to T. The result is null both when the lookup gives
// null and when the card is of another kind, so callers need a single check. Classes derived from
// T match too: asking for BaseSpellCardSettings accepts every kind of spell derived from it.
template <class T>
const T* SettingsAs(const SettingsProvider& provider, const std::string& code) {
    return dynamic_cast<const T*>(FindCardSettings(provider, code));
}

// The pointer leads into the director's own group, so callers copy what they need out of it and do
// not store it.
const Cards::CardViewSO* ViewOf(const Cards::CardsDirector& cards, const std::string& code) {
    const Cards::CardSettingsGroup* group = cards.TryGetCardSettingsGroup(code);
    return group != nullptr ? &group->View : nullptr;
}

}  // namespace

// An unknown code gives an empty optional, while a known card that is neither squad, spell nor
// tower gives Other. Callers can thus tell a missing card from an unusual one.
std::optional<Battle::ProviderCardKind> SettingsProviderBattleSettings::CardKind(const std::string& code) const {
    const Cards::CardSettingsGroup* group = s_.cards->TryGetCardSettingsGroup(code);
    if (group == nullptr) return std::nullopt;
    switch (group->PrototypeType) {
        case Cards::CardPrototypeType::Squad: return Battle::ProviderCardKind::Squad;
        case Cards::CardPrototypeType::Spell: return Battle::ProviderCardKind::Spell;
        case Cards::CardPrototypeType::Tower: return Battle::ProviderCardKind::Tower;
        default: return Battle::ProviderCardKind::Other;
    }
}

// Zero means either that the code is not a squad or that the squad has no formation positions; a
// squad with five positions gives 5.
int32_t SettingsProviderBattleSettings::FormationPositionsCount(const std::string& squadCode) const {
    const auto* squad = SettingsAs<Systems::SquadCardSettings>(*s_.settings, squadCode);
    return squad != nullptr ? static_cast<int32_t>(squad->FormationPositions.size()) : 0;
}

std::vector<std::string> SettingsProviderBattleSettings::AllUnitCodes(const std::string& squadCode) const {
    std::vector<std::string> codes;
    if (const auto* squad = SettingsAs<Systems::SquadCardSettings>(*s_.settings, squadCode)) squad->GetAllUnitCodes(codes);
    return codes;
}

std::optional<std::string> SettingsProviderBattleSettings::StaticEffect(const std::string& squadCode) const {
    const auto* squad = SettingsAs<Systems::SquadCardSettings>(*s_.settings, squadCode);
    // An empty slot name counts as no effect, so a caller that gets a value can use it without
    // checking for an empty string.
    if (squad == nullptr || squad->StaticEffectSlot.empty()) return std::nullopt;
    return squad->StaticEffectSlot;
}

std::vector<std::string> SettingsProviderBattleSettings::EffectSlots(const std::string& squadCode) const {
    const auto* squad = SettingsAs<Systems::SquadCardSettings>(*s_.settings, squadCode);
    return squad != nullptr ? squad->EffectSlots : std::vector<std::string>{};
}

// Works in two stages: the card gives an attack reference, then the reference gives the attack's
// settings. A tower whose attack has id 7 fails the squad cast, passes the tower cast and has
// attack 7 looked up; if that is ranged, its body and hit codes are returned, otherwise the result
// is empty.
std::optional<Battle::RangedAttackCodes> SettingsProviderBattleSettings::RangedAttack(const std::string& cardCode) const {
    Systems::AssetRefAttackSettings reference;
    if (const auto* squad = SettingsAs<Systems::SquadCardSettings>(*s_.settings, cardCode))
        reference = squad->RangeAttack;
    else if (const auto* tower = SettingsAs<Systems::TowerCardSettings>(*s_.settings, cardCode))
        reference = tower->Attack;
    // Id zero stands for no attack. A card that is neither squad nor tower leaves the reference as
    // it was constructed, and this check comes before the provider is asked.
    if (reference.Id.Value == 0) return std::nullopt;
    const Systems::AttackSettings* attack = s_.settings->GetSquadAttackSettings(reference);
    if (attack == nullptr || !attack->IsRanged()) return std::nullopt;
    // IsRanged alone does not give access to the projectile codes; they are members of the
    // container class, so the cast has to succeed as well.
    const auto* ranged = dynamic_cast<const Systems::RangeAttackSettingsContainer*>(&attack->GetSettings());
    if (ranged == nullptr) return std::nullopt;
    return Battle::RangedAttackCodes{ranged->ProjectileBodyCode, ranged->ProjectileHitCode};
}

// Unlike RangedAttack, this has no empty optional to return: a code that is not a spell yields
// default codes, which the caller has to recognise.
Battle::RangedAttackCodes SettingsProviderBattleSettings::SpellProjectile(const std::string& spellCode) const {
    Battle::RangedAttackCodes codes;
    if (const auto* spell = SettingsAs<Systems::BaseSpellCardSettings>(*s_.settings, spellCode))
        spell->GetProjectile(codes.ProjectileBodyCode, codes.ProjectileHitCode);
    return codes;
}

bool SettingsProviderBattleSettings::IsTrapDamageSpell(const std::string& spellCode) const {
    return SettingsAs<Systems::TrapDamageSpellCardSettings>(*s_.settings, spellCode) != nullptr;
}

std::string SettingsProviderBattleSettings::SpellViewCode(const std::string& spellCode) const {
    const Cards::CardViewSO* view = ViewOf(*s_.cards, spellCode);
    return view != nullptr ? view->_code : std::string();
}

std::string SettingsProviderBattleSettings::SpellApplyEffect(const std::string& spellCode) const {
    const Cards::CardViewSO* view = ViewOf(*s_.cards, spellCode);
    return view != nullptr ? view->_applyEffectKey : std::string();
}

std::vector<std::string> SettingsProviderBattleSettings::SpellAdditionalEffects(const std::string& spellCode) const {
    const Cards::CardViewSO* view = ViewOf(*s_.cards, spellCode);
    return view != nullptr ? view->_additionalEffectsKey : std::vector<std::string>{};
}

// Only poison and fear spells are asked for an aura; other cards give an empty optional. A new
// spell kind with an aura needs its own line here. The stored value is returned as it is, without
// the empty check that StaticEffect makes.
std::optional<std::string> SettingsProviderBattleSettings::SpellAura(const std::string& spellCode) const {
    if (const auto* poison = SettingsAs<Systems::PoisonSpellCardSettings>(*s_.settings, spellCode)) return poison->Parameters.Aura;
    if (const auto* fear = SettingsAs<Systems::FearSpellCardSettings>(*s_.settings, spellCode)) return fear->Parameters.Aura;
    return std::nullopt;
}

std::vector<std::string> SettingsProviderBattleSettings::UnitEffectKeys(const std::string& unitCode) const {
    std::vector<std::string> keys;
    s_.settings->GetUnitEffects(unitCode).GetAllEffects(keys);
    return keys;
}

std::vector<std::string> SettingsProviderBattleSettings::GroundFootprints(const std::string& unitCode) const {
    std::vector<std::string> keys;
    // A ground director is made for each call from the current world, so the footprints cannot be
    // left over from an earlier battle's map.
    Battle::GroundDirector ground(*s_.world, s_.settings->GroundTypeSettings());
    ground.GetUnitEffectsByCurrentMap(s_.settings->GetUnitEffects(unitCode), keys);
    return keys;
}

std::optional<Battle::SquadEffectInfo> SettingsProviderBattleSettings::SquadEffect(const std::string& baseCode) const {
    std::shared_ptr<const EffectData> effect;
    // Both conditions are needed: the lookup may fail, or it may succeed and still hand back a
    // null pointer.
    if (!s_.settings->TryGetSquadEffect(baseCode, effect) || !effect) return std::nullopt;
    Battle::SquadEffectInfo info;
    // Whatever is not an aura is reported as a perk, so a further effect type would also arrive as
    // Perk until it is given a case.
    info.EffectType = effect->Type() == EffectType::Aura ? Battle::SquadEffectInfo::Type::Aura : Battle::SquadEffectInfo::Type::Perk;
    // Only settings of exactly the aura-spawn kind spawn auras.
    if (const auto* perk = effect->settings.get(); perk && typeid(*perk) == typeid(Systems::AuraSpawnPerkSettings)) {
        // The check above compares the exact class, so a class derived from AuraSpawnPerkSettings
        // does not enter, and the static cast is valid. Its null test must come first, because
        // typeid on a dereferenced null pointer throws.
        const auto& spawn = static_cast<const Systems::AuraSpawnPerkSettings&>(*effect->settings);
        // Each group contributes its key and the aura of its first grade. A group with grades A
        // and B yields A, and one without grades yields an empty optional but keeps its place in
        // the list.
        std::vector<Battle::SquadEffectInfo::GradeGroup> groups;
        for (const auto& group : spawn.Container.GradesWithKeys)
            groups.push_back({group.Key, group.Grades.empty() ? std::nullopt : std::optional<std::string>(group.Grades.front().AuraCode)});
        // Set only in this branch, even if the container has no groups; for other settings the
        // field keeps its default.
        info.AuraSpawnGroups = std::move(groups);
    }
    return info;
}

std::optional<Battle::SquadAuraView> SettingsProviderBattleSettings::SquadAura(const std::string& baseCode) const {
    std::shared_ptr<const AuraData> aura;
    if (!s_.settings->TryGetSquadAura(baseCode, aura) || !aura || aura->View() == nullptr) return std::nullopt;
    Battle::SquadAuraView view{aura->View()->_effectKey, {}};
    // The order of the entries is kept, and no entries leave the list empty while the main effect
    // key is still returned.
    for (const auto& entry : aura->View()->_specificEffectsPerKeys) view.SpecificEffectKeys.push_back(entry.EffectKey);
    return view;
}

// An empty optional means that the current location has no usable map settings; an empty list
// means that the map was found and has no neutral auras. The location is read from the game
// director at each call.
std::optional<std::vector<std::string>> SettingsProviderBattleSettings::CurrentMapNeutralAuras() const {
    SettingsProvider::Ptr<MapSettingsAsset> map;
    if (!s_.settings->TryGetMapSettings(s_.game->CurrentBattleLocationCode, map) || !map || !map->Settings) return std::nullopt;
    std::vector<std::string> auras;
    for (const auto& aura : map->Settings->Auras) auras.push_back(aura.Code);
    return auras;
}

}  // namespace Halvrek::Client
