// The asset providers' settings in the application scope, read from the built-in battle content, the
// client settings database and the cards director.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/room/GameDirector.h"
#include "client/app/composition/ProviderSettingsAdapter.h"
#include "tests/client/app/composition/BattleScopeFixture.h"

namespace Halvrek::Client {
namespace {

using ProviderSettingsTest = Testing::SettingsLoadedApplicationTest;
using Battle::ProviderCardKind;
using Codes = std::vector<std::string>;

TEST_F(ProviderSettingsTest, CardKindsComeFromTheCardsDirectorsGroups) {
    auto settings = App().Resolve<Battle::IProviderSettings>();
    const std::vector<std::pair<const char*, std::optional<ProviderCardKind>>> cases{
        {"knight", ProviderCardKind::Squad}, {"archer", ProviderCardKind::Squad}, {"fireball", ProviderCardKind::Spell},
        {"horseman", std::nullopt},  // battle settings but no client view
        {"no-such-card", std::nullopt}};
    for (const auto& [code, kind] : cases) EXPECT_EQ(settings->CardKind(code), kind) << code;
}

TEST_F(ProviderSettingsTest, SquadSettingsGiveFormationsUnitsAndEffectSlots) {
    auto settings = App().Resolve<Battle::IProviderSettings>();
    EXPECT_EQ(settings->FormationPositionsCount("knight"), 6);
    EXPECT_EQ(settings->FormationPositionsCount("archer"), 5);
    EXPECT_EQ(settings->FormationPositionsCount("fireball"), 0);  // not a squad
    EXPECT_EQ(settings->AllUnitCodes("knight"), Codes{"knight"});
    EXPECT_EQ(settings->AllUnitCodes("fireball"), Codes{});
    EXPECT_EQ(settings->StaticEffect("knight"), std::optional<std::string>("roshambo_knight"));  // the counter perk
    EXPECT_EQ(settings->StaticEffect("fireball"), std::nullopt);                             // not a squad
    EXPECT_EQ(settings->EffectSlots("knight"), (Codes{"firststrike_default", "shield_default", "stun_default"}));
    EXPECT_EQ(settings->EffectSlots("spearman"), (Codes{"reinforcedarmor_default", "charge"}));
}

// Squads read their ranged attack, towers their attack; melee squads and spells have none.
TEST_F(ProviderSettingsTest, RangedAttacksAndSpellProjectilesGiveTheirCodes) {
    auto settings = App().Resolve<Battle::IProviderSettings>();
    struct Case {
        const char* code;
        std::optional<std::pair<std::string, std::string>> ranged;
    };
    for (const Case& c : {Case{"archer", std::pair<std::string, std::string>{"arrow", "arrow_hit"}},
                          Case{"tower", std::pair<std::string, std::string>{"arrow", "arrow_hit"}}, Case{"knight", std::nullopt},
                          Case{"fireball", std::nullopt}, Case{"no-such-card", std::nullopt}}) {
        const auto attack = settings->RangedAttack(c.code);
        ASSERT_EQ(attack.has_value(), c.ranged.has_value()) << c.code;
        if (attack) {
            EXPECT_EQ(std::pair(attack->ProjectileBodyCode, attack->ProjectileHitCode), *c.ranged) << c.code;
        }
    }
    const auto fireball = settings->SpellProjectile("fireball");
    EXPECT_EQ(fireball.ProjectileBodyCode, "fireball");
    EXPECT_EQ(fireball.ProjectileHitCode, "fireball_hit");
    const auto none = settings->SpellProjectile("poison");
    EXPECT_EQ(none.ProjectileBodyCode + none.ProjectileHitCode, "");
}

TEST_F(ProviderSettingsTest, SpellKindsTellTrapsAndAuras) {
    auto settings = App().Resolve<Battle::IProviderSettings>();
    EXPECT_TRUE(settings->IsTrapDamageSpell("trap"));
    EXPECT_FALSE(settings->IsTrapDamageSpell("fireball"));
    EXPECT_EQ(settings->SpellAura("poison"), std::optional<std::string>("poison"));
    EXPECT_EQ(settings->SpellAura("fear"), std::optional<std::string>("fear"));
    EXPECT_EQ(settings->SpellAura("fireball"), std::nullopt);
    EXPECT_EQ(settings->SpellViewCode("fireball"), "fireball");
    EXPECT_EQ(settings->SpellViewCode("trap"), "trap");
    EXPECT_EQ(settings->SpellViewCode("poison"), "");  // no client view
}

// A unit without an effect record is an error the warming stops at, not an empty list.
TEST_F(ProviderSettingsTest, UnitEffectsComeFromTheDatabaseAndAMissingRecordThrows) {
    auto settings = App().Resolve<Battle::IProviderSettings>();
    // The knight's record authors no keys of its own: it gives the record's default keys, spawn first.
    const Codes knight = settings->UnitEffectKeys("knight");
    ASSERT_FALSE(knight.empty());
    EXPECT_EQ(knight.front(), "spawn");
    EXPECT_NE(std::find(knight.begin(), knight.end(), "aura-on-unit-hawk-eye"), knight.end());
    // A unit code that no record names.
    EXPECT_THROW((void)settings->UnitEffectKeys("trebuchet"), std::runtime_error);
    EXPECT_THROW((void)settings->GroundFootprints("trebuchet"), std::runtime_error);
}

TEST_F(ProviderSettingsTest, SquadEffectsAndAurasByBaseCode) {
    auto settings = App().Resolve<Battle::IProviderSettings>();
    const auto perk = settings->SquadEffect("firststrike");
    ASSERT_TRUE(perk.has_value());
    EXPECT_EQ(perk->EffectType, Battle::SquadEffectInfo::Type::Perk);
    EXPECT_FALSE(perk->AuraSpawnGroups.has_value());  // not an aura-spawn perk
    const auto aura = settings->SquadEffect("hawkeye");
    ASSERT_TRUE(aura.has_value());
    EXPECT_EQ(aura->EffectType, Battle::SquadEffectInfo::Type::Aura);
    EXPECT_TRUE(settings->SquadAura("hawkeye").has_value());
    EXPECT_FALSE(settings->SquadAura("firststrike").has_value());
    EXPECT_FALSE(settings->SquadEffect("no-such-effect").has_value());
}

// The neutral auras follow the game director's battle location: none without map settings.
TEST_F(ProviderSettingsTest, NeutralAurasFollowTheBattleLocation) {
    auto settings = App().Resolve<Battle::IProviderSettings>();
    auto game = App().Resolve<GameDirector>();
    game->CurrentBattleLocationCode = "no-such-map";
    EXPECT_EQ(settings->CurrentMapNeutralAuras(), std::nullopt);
    game->CurrentBattleLocationCode = "meadow";
    EXPECT_EQ(settings->CurrentMapNeutralAuras(), std::optional<Codes>(Codes{}));
}

}  // namespace
}  // namespace Halvrek::Client
