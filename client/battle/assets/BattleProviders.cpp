/*
 * Warms the pools for a deck's battle: card codes are resolved through the settings into resource
 * keys, the loads are started, and instances are made once each load is done. Each WarmDecks
 * follows that path for its own kind of object, be it unit bodies, projectiles and their hits,
 * effects or auras. The order is start, wait, then warm; AwaitLoad only polls and starts nothing
 * itself.
 */
#include "client/battle/assets/BattleProviders.h"

#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Battle {

using Extensions::StringExtensions::SplitComplexKey;

// code is taken by value so that it lives in the coroutine's frame, as the polling lambda refers
// to it across suspensions. A code without a container ends the wait at once instead of blocking
// it.
Tasks::Task<void> BattleDeckProvider::AwaitLoad(std::string code) {
    // Looked up on every poll: the other deck may add containers meanwhile.
    co_await loop_.WaitUntil([this, &code] {
        const ResourceContainer* container = GetContainerByCode(code);
        return container == nullptr || container->IsDone();
    });
}

Tasks::Task<void> BattleDeckProvider::WarmList(std::vector<std::string> codes, int32_t count, std::optional<int32_t> amount) {
    // All loads are started before the first wait, so they can run side by side instead of one
    // after another.
    for (const std::string& code : codes) StartWarmingResource(code, count, "");
    for (const std::string& code : codes) {
        co_await AwaitLoad(code);
        // A given amount replaces the container's own MaxInstanceCount; the projectile lists pass
        // none, the effect and aura lists pass 1.
        WarmInstances(code, amount ? *amount : GetContainerByCode(code)->MaxInstanceCount);
    }
}

void BattleDeckProvider::GatherSquads(const std::vector<Systems::DeckSlot>& deckSlots, std::vector<std::string>& squads) const {
    for (const Systems::DeckSlot& slot : deckSlots) GetSquadsByCardCode(slot.Code, squads);
}

void BattleDeckProvider::GatherSpells(const std::vector<Systems::DeckSlot>& deckSlots, std::vector<std::string>& spells) const {
    for (const Systems::DeckSlot& slot : deckSlots) GetSpellsByCardCode(slot.Code, spells);
}

// ---- units ----

Tasks::Task<void> BattleUnitProvider::WarmDecks(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots) {
    std::vector<std::string> squads;
    GatherSquads(deckSlots, squads);
    for (const std::string& squad : squads) {
        // Each unit code of the squad gets the full count: a formation of 3 positions asks for 3 *
        // CardToWarmCount of every unit in it.
        const int32_t count = settings_.FormationPositionsCount(squad) * CardToWarmCount;
        for (const std::string& unitCode : settings_.AllUnitCodes(squad)) StartWarmingResource(unitCode, count, TemplateSuffix);
    }
    // This second walk goes over the same codes and only waits and warms, so that no load is held
    // back by an earlier one.
    for (const std::string& squad : squads) {
        for (const std::string& unitCode : settings_.AllUnitCodes(squad)) {
            co_await AwaitLoad(unitCode);
            WarmInstances(unitCode, GetContainerByCode(unitCode)->MaxInstanceCount);
        }
    }
    if (battleMode != Systems::BattleMode::EndlessDeck) co_return;
    // The loop suspends between entries, so it walks a copy held in the coroutine's frame.
    const std::map<std::string, int32_t> endless = EndlessDeckResources;
    for (const auto& [key, count] : endless) {
        StartWarmingResource(key, count, "");
        co_await AwaitLoad(key);
        WarmInstances(key, GetContainerByCode(key)->MaxInstanceCount);
    }
}

void BattleUnitProvider::ReleaseResources() {
    // The base class releases its resources first, then the extra bodies listed here are
    // destroyed; a reference whose object has already gone is skipped.
    BattleResourceProvider::ReleaseResources();
    for (auto& body : instancesToDeleteOnReleasingResources)
        if (Engine::GameObject* object = body.Get()) object->world().Destroy(*object);
    instancesToDeleteOnReleasingResources.clear();
}

// ---- projectiles ----

Tasks::Task<void> BattleProjectileProvider::WarmDecks(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots) {
    std::vector<std::string> cardCodes;
    for (const Systems::DeckSlot& slot : deckSlots) cardCodes.push_back(slot.Code);
    // The tower's card code joins the deck's own and takes the same path through the loop.
    if (battleMode == Systems::BattleMode::EndlessDeck) cardCodes.emplace_back(TowerCode);
    std::vector<std::string> projectiles, effects;
    for (const std::string& code : cardCodes) {
        const std::optional<ProviderCardKind> kind = settings_.CardKind(code);
        if (!kind) continue;
        // A spell's body and hit codes are checked separately, so either may be missing without
        // dropping the other.
        if (*kind == ProviderCardKind::Spell) {
            const RangedAttackCodes spell = settings_.SpellProjectile(code);
            if (!spell.ProjectileBodyCode.empty()) projectiles.push_back(spell.ProjectileBodyCode);
            if (!spell.ProjectileHitCode.empty()) effects.push_back(spell.ProjectileHitCode);
            continue;
        }
        if (*kind != ProviderCardKind::Squad && *kind != ProviderCardKind::Tower) continue;
        const std::optional<RangedAttackCodes> attack = settings_.RangedAttack(code);
        if (!attack) continue;
        // An empty body code would be a load that can only fail and keep the deck from ever being warmed.
        if (!attack->ProjectileBodyCode.empty()) projectiles.push_back(attack->ProjectileBodyCode);
        if (!attack->ProjectileHitCode.empty()) effects.push_back(attack->ProjectileHitCode);
    }
    // Hit effects start loading only after the projectile bodies are warmed.
    co_await WarmList(std::move(projectiles), 1, std::nullopt);
    co_await WarmList(std::move(effects), 1, std::nullopt);
}

// ---- unit and spell effects ----

Tasks::Task<void> BattleVfxProvider::WarmDecks(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots) {
    std::vector<std::string> squads, spells;
    GatherSquads(deckSlots, squads);
    GatherSpells(deckSlots, spells);
    // Whatever has its effects looked up as a unit's goes here: squad units, the endless mode's
    // keys and the views of trap damage spells.
    std::vector<std::string> unitRecords;
    for (const std::string& squad : squads)
        for (const std::string& unitCode : settings_.AllUnitCodes(squad)) unitRecords.push_back(unitCode);
    if (battleMode == Systems::BattleMode::EndlessDeck)
        for (const auto& [key, count] : EndlessDeckResources) unitRecords.push_back(key);
    std::vector<std::string> spellEffects;
    for (const std::string& spell : spells) {
        if (settings_.IsTrapDamageSpell(spell)) unitRecords.push_back(settings_.SpellViewCode(spell));
        AddStringToList(settings_.SpellApplyEffect(spell), spellEffects);
        for (const std::string& key : settings_.SpellAdditionalEffects(spell)) AddStringToList(key, spellEffects);
    }
    std::vector<std::string> unitEffects;
    for (const std::string& unitCode : unitRecords) {
        for (const std::string& key : settings_.UnitEffectKeys(unitCode)) AddStringToList(key, unitEffects);
        for (const std::string& key : settings_.GroundFootprints(unitCode)) AddStringToList(key, unitEffects);
    }
    co_await WarmList(std::move(unitEffects), 0, 1);
    co_await WarmList(std::move(spellEffects), 0, 1);
}

bool BattleVfxProvider::TryGetLoadedTemplate(const std::string& code, const Engine::GameObject*& loaded) {
    // Cleared first, so every false return leaves the caller with null. An empty code fails
    // silently, while the two later failures are logged.
    loaded = nullptr;
    if (code.empty()) return false;
    const ResourceContainer* container = GetContainerByCode(code);
    if (container == nullptr) {
        Logger::Log("Effect " + code + " was not warmed");
        return false;
    }
    if (!container->IsReady()) {
        Logger::Log("Effect " + code + " is not warmed yet");
        return false;
    }
    loaded = container->Handle->Template;
    return true;
}

// ---- auras ----

void BattleAuraProvider::AddAuraOfEffect(const std::string& effectKey, std::vector<std::string>& auras) const {
    std::string baseCode, dataKey;
    SplitComplexKey(effectKey, baseCode, dataKey);
    const std::optional<SquadEffectInfo> effect = settings_.SquadEffect(baseCode);
    if (!effect) return;
    if (effect->EffectType == SquadEffectInfo::Type::Aura) {
        // The whole key is stored, data part included, because WarmDecks splits it again to find
        // the aura's view.
        AddStringToList(effectKey, auras);
        return;
    }
    if (!effect->AuraSpawnGroups) return;
    // The first group whose Key equals the data key decides, and the search ends there even when
    // it names no aura: with groups A and B and data key B, A is passed over and only B's code is
    // added.
    for (const SquadEffectInfo::GradeGroup& group : *effect->AuraSpawnGroups) {
        if (group.Key != dataKey) continue;
        if (group.FirstGradeAuraCode) AddStringToList(*group.FirstGradeAuraCode, auras);
        return;
    }
}

Tasks::Task<void> BattleAuraProvider::WarmDecks(Systems::BattleMode, std::vector<Systems::DeckSlot> deckSlots) {
    std::vector<std::string> squads, spells;
    GatherSquads(deckSlots, squads);
    GatherSpells(deckSlots, spells);
    std::vector<std::string> auras;
    for (const std::string& squad : squads) {
        if (const auto staticEffect = settings_.StaticEffect(squad)) AddAuraOfEffect(*staticEffect, auras);
        for (const std::string& slot : settings_.EffectSlots(squad)) AddAuraOfEffect(slot, auras);
    }
    for (const std::string& spell : spells)
        if (const auto aura = settings_.SpellAura(spell)) AddStringToList(*aura, auras);
    // A location without map settings has no neutral auras.
    if (const auto neutral = settings_.CurrentMapNeutralAuras())
        for (const std::string& aura : *neutral) AddStringToList(aura, auras);
    std::vector<std::string> effectKeys;
    // Auras are not warmed themselves; each is turned into the effect keys of its view, and one
    // without a view adds nothing.
    for (const std::string& aura : auras) {
        std::string baseCode, dataKey;
        SplitComplexKey(aura, baseCode, dataKey);
        const std::optional<SquadAuraView> view = settings_.SquadAura(baseCode);
        if (!view) continue;
        AddStringToList(view->EffectKey, effectKeys);
        for (const std::string& key : view->SpecificEffectKeys) AddStringToList(key, effectKeys);
    }
    co_await WarmList(std::move(effectKeys), 0, 1);
}

}  // namespace Halvrek::Client::Battle
