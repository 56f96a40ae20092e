// The unit, projectile, effect and aura providers: which codes a deck warms, how many instances each
// gets, and how two decks share the containers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "client/battle/assets/BattleProviders.h"
#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"
#include "platform/tasks/Clocks.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// A template source under the test's control: a load stays pending until Finish ends it. The
// requests are kept in order, so tests can check both the order of loading and that a shared key
// is asked for once.
struct Templates final : IBattleTemplateSource {
    std::shared_ptr<TemplateLoad> LoadTemplateAsync(const std::string& key) override {
        auto load = std::make_shared<TemplateLoad>();
        // The list and the caller share one load object, so what Finish writes here is what the
        // waiting provider sees.
        loads.emplace_back(key, load);
        return load;
    }
    void Release(const std::shared_ptr<TemplateLoad>&) override {}
    // Every pending load ends; keys without a template fail.
    void Finish(const UI::TemplateStore& store) {
        for (auto& [key, load] : loads) {
            // Finished loads are skipped, so repeated calls settle only what was requested since
            // the last one.
            if (load->Done) continue;
            load->Done = true;
            load->Template = store.Get(key);
            load->Failed = load->Template == nullptr;
        }
    }
    [[nodiscard]] std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, load] : loads) keys.push_back(key);
        return keys;
    }
    std::vector<std::pair<std::string, std::shared_ptr<TemplateLoad>>> loads;
};

// The necromancer is the one card that brings another squad along. The sets are open to change, so
// a test can turn an otherwise unknown code into a squad.
struct Cards final : IBattleCardLookup {
    bool IsSquadCard(const std::string& code) const override { return squads.count(code) != 0; }
    bool IsSpellCard(const std::string& code) const override { return spells.count(code) != 0; }
    std::vector<std::string> GetDependentSquads(const std::string& code) const override {
        return code == "necromancer" ? std::vector<std::string>{"skeleton"} : std::vector<std::string>{};
    }
    std::set<std::string> squads{"legion", "archers", "slingers", "necromancer", "skeleton", "shaman"};
    std::set<std::string> spells{"fireball", "poison", "trap"};
};

// Canned answers in which each code stands for one case: "legion" has several units, "slingers" a
// shot without a hit effect, "ghost" missing effect data, "shaman" squad effects and "poison" an
// aura.
struct Settings final : IProviderSettings {
    std::optional<ProviderCardKind> CardKind(const std::string& code) const override {
        if (code == "tower") return ProviderCardKind::Tower;
        if (code == "banner") return ProviderCardKind::Other;
        // A fresh Cards is asked here, not the rig's own, so a squad that a test adds to the rig's
        // cards stays unknown to this lookup.
        if (Cards{}.IsSpellCard(code)) return ProviderCardKind::Spell;
        if (Cards{}.IsSquadCard(code)) return ProviderCardKind::Squad;
        return std::nullopt;
    }
    int32_t FormationPositionsCount(const std::string& squad) const override { return squad == "legion" ? 6 : 3; }
    std::vector<std::string> AllUnitCodes(const std::string& squad) const override {
        if (squad == "legion") return {"legionary", "signifer"};
        return {squad};
    }
    std::optional<std::string> StaticEffect(const std::string& squad) const override {
        return squad == "shaman" ? std::optional<std::string>("rage") : std::nullopt;
    }
    std::vector<std::string> EffectSlots(const std::string& squad) const override {
        // A slot joins an effect's base name and a grade. "spawner_big" leads through the perk's
        // "big" group to the aura "storm", "spawner_small" finds no group, and "unknown" has no
        // squad effect at all.
        if (squad == "shaman") return {"spawner_big", "spawner_small", "rage", "unknown"};
        return {};
    }
    std::optional<RangedAttackCodes> RangedAttack(const std::string& code) const override {
        if (code == "archers") return RangedAttackCodes{"arrow", "arrow_hit"};
        if (code == "slingers") return RangedAttackCodes{"arrow", ""};
        if (code == "tower") return RangedAttackCodes{"bolt", "bolt_hit"};
        return std::nullopt;  // melee, or a reference whose settings are not ranged
    }
    RangedAttackCodes SpellProjectile(const std::string& spell) const override {
        return spell == "fireball" ? RangedAttackCodes{"fire_ball", ""} : RangedAttackCodes{};
    }
    bool IsTrapDamageSpell(const std::string& spell) const override { return spell == "trap"; }
    std::string SpellViewCode(const std::string& spell) const override { return spell + "_view"; }
    std::string SpellApplyEffect(const std::string& spell) const override { return spell == "poison" ? "" : spell + "_apply"; }
    std::vector<std::string> SpellAdditionalEffects(const std::string& spell) const override {
        // "fireball_apply" repeats the spell's own apply effect, so a provider has to recognise
        // the duplicate to load it once.
        return spell == "fireball" ? std::vector<std::string>{"scorch", "fireball_apply"} : std::vector<std::string>{};
    }
    std::optional<std::string> SpellAura(const std::string& spell) const override {
        return spell == "poison" ? std::optional<std::string>("poison_cloud") : std::nullopt;
    }
    std::vector<std::string> UnitEffectKeys(const std::string& unit) const override {
        // The exception stands for a unit without effect data; a provider meets it in the middle
        // of warming.
        if (unit == "ghost") throw std::runtime_error("no unit effects for ghost");
        if (unit == "trap_view") return {"spring"};
        // Each ordinary unit has a death effect of its own, shares "dust" with the others and ends
        // with an empty key, which must not become a load.
        return {unit + "_death", "dust", ""};
    }
    std::vector<std::string> GroundFootprints(const std::string& unit) const override {
        return unit == "legionary" ? std::vector<std::string>{"mud_step", "dust"} : std::vector<std::string>{};
    }
    std::optional<SquadEffectInfo> SquadEffect(const std::string& base) const override {
        if (base == "rage") return SquadEffectInfo{SquadEffectInfo::Type::Aura, std::nullopt};
        if (base == "spawner") return SquadEffectInfo{SquadEffectInfo::Type::Perk, std::vector<SquadEffectInfo::GradeGroup>{{"big", "storm"}}};
        return std::nullopt;
    }
    std::optional<SquadAuraView> SquadAura(const std::string& base) const override {
        if (base == "rage") return SquadAuraView{"rage_fx", {"rage_fx_big", ""}};
        if (base == "storm") return SquadAuraView{"storm_fx", {}};
        // Poison's extra effect is the rage aura's main one, so a deck with both asks for
        // "rage_fx" twice.
        if (base == "poison") return SquadAuraView{"poison_fx", {"rage_fx"}};
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> CurrentMapNeutralAuras() const override { return neutral; }
    // "heal_zone" has no entry in SquadAura, so the map's aura adds no effect. An absent list,
    // unlike an empty one, stands for a location without map settings.
    std::optional<std::vector<std::string>> neutral = std::vector<std::string>{"heal_zone"};
};

struct EffectMarker final : Engine::Cloneable<EffectMarker> {};

// The members depend on those above them: the loop takes the clocks, the world and container take
// the loop, and the factory takes container, world and store. Their order of declaration is
// therefore also the order in which they must be built.
struct Rig {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    DI::DiContainer container{loop, "Battle"};
    UI::TemplateStore store{world};
    TemplatesFactory factory{container, world, store};
    Templates templates;
    Cards cards;
    Settings settings;
    Rig() {
        container.InstallSignalHub();
        EXPECT_TRUE(container.Start().empty());
    }
    void Add(std::initializer_list<const char*> keys) {
        // Every template is a root with only a marker component. A key that a test leaves out has
        // no template, so Finish marks its load as failed.
        for (const char* key : keys) store.Add(key, UI::TemplateSource::Downloadable, [](Engine::GameObject& root) { root.AddComponent<EffectMarker>(); });
    }
    // Runs both warmings to their end.
    void Run(Tasks::Task<void>& a, Tasks::Task<void>* b = nullptr) {
        // Each round ends the pending loads and then runs a frame, in which the warmings can go on
        // and ask for more. Four rounds are the limit; a warming that needs longer fails the
        // checks below.
        for (int i = 0; i < 4; ++i) {
            templates.Finish(store);
            loop.RunFrame(0.016);
        }
        EXPECT_TRUE(a.IsCompleted());
        if (b) {
            EXPECT_TRUE(b->IsCompleted());
        }
    }
};

using Counts = std::map<std::string, std::pair<int32_t, size_t>>;  // code: (count, instances)
Counts CountsOf(const BattleResourceProvider& provider) {
    Counts counts;
    // The map sorts by code, so comparisons do not depend on the order of the containers.
    for (const ResourceContainer& c : provider.Containers()) counts[c.Code] = {c.MaxInstanceCount, c.Instances.size()};
    return counts;
}
// The parsed result is dereferenced at once, so the text has to be a valid deck: slots separated
// by semicolons, each starting with a card code.
std::vector<Systems::DeckSlot> Deck(const char* text) { return *Systems::DeckSlot::TryParseText(text, false); }

TEST(BattleUnitProviderTest, TwoInstancesPerFormationPositionSummedOverBothDecksAndTheEndlessBodies) {
    Rig rig;
    rig.Add({"legionary_prefab", "signifer_prefab", "necromancer_prefab", "skeleton_prefab", "base-portal_prefab", "base-tower_prefab"});
    BattleUnitProvider units("BattleUnitProvider", rig.loop, rig.factory, rig.templates, rig.cards, rig.settings);
    auto local = units.WarmDecks(Systems::BattleMode::EndlessDeck, Deck("legion,1,1,;fireball,1,1,"));
    auto enemy = units.WarmDecks(Systems::BattleMode::EndlessDeck, Deck("legion,1,1,;necromancer,1,1,"));
    rig.Run(local, &enemy);
    ASSERT_TRUE(local.IsCompletedSuccessfully());
    ASSERT_TRUE(enemy.IsCompletedSuccessfully());
    // Legion has 6 positions, so each deck needs 6 * 2 = 12 of both its units, and two decks need
    // 24. The necromancer and its dependent skeleton have 3 positions each: 3 * 2 = 6. Fireball is
    // a spell and adds no unit.
    EXPECT_EQ(CountsOf(units), (Counts{{"legionary", {24, 24}},
                                       {"signifer", {24, 24}},
                                       {"necromancer", {6, 6}},
                                       {"skeleton", {6, 6}},
                                       {"base-portal_prefab", {4, 4}},
                                       {"base-tower_prefab", {8, 8}}}));
    // Both decks hold the legion, yet its two templates are requested once.
    EXPECT_EQ(rig.templates.Keys(), (std::vector<std::string>{"legionary_prefab", "signifer_prefab", "necromancer_prefab",
                                                              "skeleton_prefab", "base-portal_prefab", "base-tower_prefab"}));

    Engine::GameObject* body = nullptr;
    ASSERT_TRUE(units.GetInstanceByCode("legionary", nullptr, body));
    // The body has been handed out and is marked to be kept, so this shows that releasing the
    // resources destroys such a body too, not only those still waiting in a container.
    units.KeepInstanceUntilReleasingResources(*body);
    units.ReleaseResources();
    EXPECT_TRUE(body->IsDestroyed());
    EXPECT_TRUE(units.Containers().empty());
}

TEST(BattleUnitProviderTest, OutsideEndlessBattlesNoBodiesAreAddedAndAFailedLoadFailsTheDeck) {
    Rig rig;
    rig.Add({"legionary_prefab"});  // no template for signifer
    BattleUnitProvider units("BattleUnitProvider", rig.loop, rig.factory, rig.templates, rig.cards, rig.settings);
    auto deck = units.WarmDecks(Systems::BattleMode::WinPoints, Deck("legion,1,1,"));
    rig.Run(deck);
    EXPECT_TRUE(deck.IsFaulted());
    // The missing signifer template was still requested, and the list ends there: a win-points
    // battle asks for neither the portal nor the tower.
    EXPECT_EQ(rig.templates.Keys(), (std::vector<std::string>{"legionary_prefab", "signifer_prefab"}));
}

TEST(BattleProjectileProviderTest, RangedSquadsSpellsAndTheEndlessTowerAddTheirProjectilesAsOftenAsTheyOccur) {
    Rig rig;
    rig.Add({"arrow", "arrow_hit", "fire_ball", "bolt", "bolt_hit"});
    BattleProjectileProvider projectiles("BattleProjectileProvider", rig.loop, rig.factory, rig.templates, rig.cards, rig.settings);
    // unknown card, melee squad, other card kind: nothing; an empty hit or spell effect: no effect
    auto local = projectiles.WarmDecks(Systems::BattleMode::WinPoints,
                                       Deck("archers,1,1,;slingers,1,1,;fireball,1,1,;legion,1,1,;banner,1,1,;ghost,1,1,"));
    // Only this deck is for an endless battle, so the tower's bolt and its hit effect are expected
    // once.
    auto enemy = projectiles.WarmDecks(Systems::BattleMode::EndlessDeck, Deck("archers,1,1,"));
    rig.Run(local, &enemy);
    ASSERT_TRUE(local.IsCompletedSuccessfully());
    ASSERT_TRUE(enemy.IsCompletedSuccessfully());
    // The arrow is counted for the first deck's archers and slingers and the second deck's
    // archers, 3 in all. Slingers name no hit effect, so "arrow_hit" stays at 2.
    EXPECT_EQ(CountsOf(projectiles),
              (Counts{{"arrow", {3, 3}}, {"arrow_hit", {2, 2}}, {"fire_ball", {1, 1}}, {"bolt", {1, 1}}, {"bolt_hit", {1, 1}}}));
}

TEST(BattleVfxProviderTest, UnitSpellAndGroundEffectsGetOneInstanceEachAndTemplatesAreLent) {
    Rig rig;
    rig.Add({"legionary_death", "dust", "signifer_death", "mud_step", "spring", "fireball_apply", "scorch", "trap_apply",
             "base-portal_prefab_death", "base-tower_prefab_death"});
    BattleVfxProvider effects("BattleVfxProvider", rig.loop, rig.factory, rig.templates, rig.cards, rig.settings);
    auto local = effects.WarmDecks(Systems::BattleMode::WinPoints, Deck("legion,1,1,;fireball,1,1,;trap,1,1,"));
    // Poison has no apply effect and no additional ones, so this deck's own new loads are the
    // death effects of the portal and the tower.
    auto enemy = effects.WarmDecks(Systems::BattleMode::EndlessDeck, Deck("legion,1,1,;poison,1,1,"));
    rig.Run(local, &enemy);
    ASSERT_TRUE(local.IsCompletedSuccessfully());
    ASSERT_TRUE(enemy.IsCompletedSuccessfully());
    // The first deck's unit effects, the second deck's, then the first deck's spell effects.
    EXPECT_EQ(rig.templates.Keys(), (std::vector<std::string>{"legionary_death", "dust", "mud_step", "signifer_death", "spring",
                                                              "base-portal_prefab_death", "base-tower_prefab_death", "fireball_apply",
                                                              "scorch", "trap_apply"}));
    // The legion's effects occur in both decks, but here an effect gets one instance however often
    // it is named.
    for (const auto& [code, count] : CountsOf(effects)) EXPECT_EQ(count.second, 1u) << code;

    Log::ScopedLogCapture log;
    EffectMarker* lent = nullptr;
    EXPECT_FALSE(effects.GetTemplateByCode(std::string(), lent));
    EXPECT_FALSE(effects.GetTemplateByCode("smoke", lent));
    // Two lookups failed but one entry was logged: the empty code is refused silently, the unknown
    // "smoke" with a message.
    EXPECT_EQ(log.Entries().size(), 1u);
    ASSERT_TRUE(effects.GetTemplateByCode("dust", lent));
    // The pointers are equal, so the provider lends the store's own component and not a clone of
    // it.
    EXPECT_EQ(lent, rig.store.Get("dust")->GetComponent<EffectMarker>());
    // Neither Finish nor a frame runs after this, so the load stays pending. The lookup has to
    // fail and log once more, just as for an unknown code.
    effects.StartWarmingResource("smoke", 0);  // still loading
    EXPECT_FALSE(effects.GetTemplateByCode("smoke", lent));
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST(BattleVfxProviderTest, AUnitWithoutEffectDataEndsThatDecksWarming) {
    Rig rig;
    BattleVfxProvider effects("BattleVfxProvider", rig.loop, rig.factory, rig.templates, rig.cards, rig.settings);
    // The provider was given the rig's cards earlier, so the test relies on it seeing a squad
    // inserted afterwards. The settings then throw for this unit's effects.
    rig.cards.squads.insert("ghost");
    auto deck = effects.WarmDecks(Systems::BattleMode::WinPoints, Deck("ghost,1,1,"));
    rig.Run(deck);
    // The exception has to end up in the deck's task; it must not escape from WarmDecks or from
    // the frames that Run drives.
    EXPECT_TRUE(deck.IsFaulted());
}

TEST(BattleAuraProviderTest, AurasOfEffectSlotsPerksSpellsAndTheMapBringTheirViewEffectsOnce) {
    Rig rig;
    rig.Add({"rage_fx", "rage_fx_big", "storm_fx", "poison_fx"});
    BattleAuraProvider auras("BattleAuraProvider", rig.loop, rig.factory, rig.templates, rig.cards, rig.settings);
    // spawner_small names no grade group: no aura; heal_zone has no aura view
    auto local = auras.WarmDecks(Systems::BattleMode::WinPoints, Deck("shaman,1,1,;poison,1,1,"));
    auto enemy = auras.WarmDecks(Systems::BattleMode::WinPoints, Deck("shaman,1,1,"));
    rig.Run(local, &enemy);
    ASSERT_TRUE(local.IsCompletedSuccessfully());
    ASSERT_TRUE(enemy.IsCompletedSuccessfully());
    // Rage is reached through the shaman's static effect, its slot and the second deck, and
    // "rage_fx" also through poison, yet each effect is loaded once. The empty extra key of the
    // rage aura is left out.
    EXPECT_EQ(rig.templates.Keys(), (std::vector<std::string>{"rage_fx", "rage_fx_big", "storm_fx", "poison_fx"}));
    // Auras have one instance each with a maximum count of 0, unlike units and projectiles, where
    // the two numbers agree.
    for (const auto& [code, count] : CountsOf(auras)) EXPECT_EQ(count, (std::pair<int32_t, size_t>{0, 1})) << code;

    Rig bare;
    // Without the neutral list the warming still has to succeed on the shaman's auras alone. The
    // deck has no poison, so no template is added for that effect.
    bare.settings.neutral.reset();  // a location without map settings
    bare.Add({"storm_fx", "rage_fx", "rage_fx_big"});
    BattleAuraProvider noMap("BattleAuraProvider", bare.loop, bare.factory, bare.templates, bare.cards, bare.settings);
    auto deck = noMap.WarmDecks(Systems::BattleMode::WinPoints, Deck("shaman,1,1,"));
    bare.Run(deck);
    EXPECT_TRUE(deck.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
