// The card details' figures of a squad and a spell, converted from the built-in battle content the
// settings provider holds at the card's current and next grade, and the squads' perk slots as their
// effects' views mark them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/services/Card.h"
#include "client/services/CardsDirector.h"
#include "client/app/composition/BattleScopeAdapters.h"
#include "client/app/composition/SettingsCardKinds.h"
#include "client/shell/util/StringExtensions.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "client/shell/util/LocalizationTable.h"
#include "tests/client/app/composition/BattleScopeFixture.h"
#include "tests/client/app/composition/CardKindsFixture.h"

namespace Halvrek::Client {
namespace {

class NoSpending final : public Cards::IPlayerResourceChecks {
public:
    [[nodiscard]] bool CanSpendGold(int32_t) const override { return true; }
    [[nodiscard]] bool CanSpendRunes(int32_t, Cards::Rarity, Cards::Nation) const override { return true; }
};

struct CardKindsTest : Testing::SettingsLoadedApplicationTest {
    // The player's card of that code at the grade, with 1000 experience.
    std::unique_ptr<Cards::Card> Owned(const std::string& code, int32_t grade, std::vector<int32_t> perks = {}) {
        player.Own(code, grade, std::move(perks));
        const Cards::CardSettingsGroup* group = App().Resolve<Cards::CardsDirector>()->TryGetCardSettingsGroup(code);
        if (!group) return nullptr;
        Cards::CatalogueCard entry;
        entry.Code = code;
        return std::make_unique<Cards::Card>(entry, *group, 0, *App().Hub(), spending, player, player.Settings());
    }
    void ForgetCards() { player.ForgetCards(); }
    NoSpending spending;
    Testing::CommonTablePlayer player;
};

// At grade 8 the content's numbers show unscaled; grade 9 scales them by 1.1 (raw 72089) rounded half
// to even, the growth is next minus current, and the next rate is a whole number.
TEST_F(CardKindsTest, ASquadsFiguresAreItsContentsValuesAtItsGrade) {
    SettingsCardKinds kinds(*App().Resolve<SettingsProvider>());
    struct Row {
        int32_t grade;
        float health, healthGrowth, melee, meleeGrowth, dps, dpsGrowth;
    };
    // knight: health 120, melee 12 every 1.0 s; at grade 9: 132 and 13.
    for (const Row& row : {Row{8, 120, 12, 12, 1, 12, 1}, Row{9, 132, 13, 13, 2, 13, 2}}) {
        SCOPED_TRACE(row.grade);
        auto card = Owned("knight", row.grade);
        ASSERT_NE(card, nullptr);
        const Collection::SquadCard* squad = kinds.Squad(*card);
        ASSERT_NE(squad, nullptr);
        EXPECT_EQ(squad->CurrentHealth(), row.health);
        EXPECT_EQ(squad->ImprovementGradeHealth(), row.healthGrowth);
        EXPECT_EQ(squad->MeleeDamage(), row.melee);
        EXPECT_EQ(squad->ImprovementGradeMeleeDamage(), row.meleeGrowth);
        EXPECT_EQ(squad->MeleeDps(), row.dps);
        EXPECT_EQ(squad->ImprovementGradeMeleeDps(), row.dpsGrowth);
        // Not graded.
        EXPECT_NEAR(squad->CurrentArmorPercentDamage() * 100, 20, 0.01);
        EXPECT_FLOAT_EQ(squad->MoveSpeed(), 2.5f);
        EXPECT_FLOAT_EQ(squad->MeleeHitSpeed(), 1);
        EXPECT_EQ(squad->FormationPositions(), 6);
        EXPECT_TRUE(squad->MeleeAttackEnabled());
        EXPECT_FALSE(squad->RangeAttackEnabled());
        EXPECT_EQ(squad->RangeDamage(), 0);
        EXPECT_EQ(squad->Range(), 0);
        EXPECT_EQ(squad->CurrentShield(), 0);
        ForgetCards();
    }
    // The last grade has nothing to grow by.
    auto last = Owned("knight", 14);
    const Collection::SquadCard* squad = kinds.Squad(*last);
    ASSERT_NE(squad, nullptr);
    EXPECT_GT(squad->CurrentHealth(), 132);
    EXPECT_EQ(squad->ImprovementGradeHealth(), 0);
    EXPECT_EQ(squad->ImprovementGradeMeleeDamage(), 0);
    EXPECT_EQ(squad->ImprovementGradeMeleeDps(), 0);
    EXPECT_EQ(kinds.Spell(*last), nullptr);
}

// The archer's bow: 8 damage every 1.5 s (5.3 a second), a reach of 16; its dagger is the melee attack.
TEST_F(CardKindsTest, ARangedSquadShowsItsBowAndItsReach) {
    SettingsCardKinds kinds(*App().Resolve<SettingsProvider>());
    auto card = Owned("archer", 8);
    ASSERT_NE(card, nullptr);
    const Collection::SquadCard* squad = kinds.Squad(*card);
    ASSERT_NE(squad, nullptr);
    EXPECT_TRUE(squad->RangeAttackEnabled());
    EXPECT_TRUE(squad->MeleeAttackEnabled());
    EXPECT_EQ(squad->RangeDamage(), 8);
    EXPECT_FLOAT_EQ(squad->RangeDps(), 5.3f);
    EXPECT_FLOAT_EQ(squad->RangeHitSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(squad->Range(), 16);
    EXPECT_EQ(squad->MeleeDamage(), 4);
    EXPECT_EQ(squad->FormationPositions(), 5);
}

// The fireball: 150 damage over an area of 2.5.
TEST_F(CardKindsTest, ASpellsFiguresAreItsContentsValuesAtItsGrade) {
    SettingsCardKinds kinds(*App().Resolve<SettingsProvider>());
    struct Row {
        int32_t grade;
        float damage, growth;
    };
    for (const Row& row : {Row{8, 150, 15}, Row{9, 165, 16}}) {
        SCOPED_TRACE(row.grade);
        auto card = Owned("fireball", row.grade);
        ASSERT_NE(card, nullptr);
        const Collection::SpellCard* spell = kinds.Spell(*card);
        ASSERT_NE(spell, nullptr);
        EXPECT_EQ(spell->CurrentDamage(), row.damage);
        EXPECT_EQ(spell->ImprovementGradeDamage(), row.growth);
        EXPECT_FLOAT_EQ(spell->Area(), 2.5f);
        EXPECT_EQ(spell->CurrentHealth(), 0);
        EXPECT_EQ(spell->Shots(), 1);
        EXPECT_EQ(kinds.Squad(*card), nullptr);
        ForgetCards();
    }
}

// Each perk slot with effect data gives one entry with the effect's texts; a key with a variant and no
// texts of its own reads its base code's.
TEST_F(CardKindsTest, ASquadsPerksCarryTheirEffectsTexts) {
    auto& texts = LocalizationTable::Current();
    texts.SetText("Perk/firststrike/Name", "First strike");
    texts.SetText("Perk/shield_default/Name", "Shield");
    texts.SetText("Perk/shield_default/Description", "Blocks blows");
    SettingsCardKinds kinds(*App().Resolve<SettingsProvider>());
    auto card = Owned("knight", 8, {0});
    ASSERT_NE(card, nullptr);
    const Collection::SquadCard* squad = kinds.Squad(*card);
    ASSERT_NE(squad, nullptr);
    const auto perks = squad->GetEffectsInfo(false);
    ASSERT_EQ(perks.size(), 3u);
    EXPECT_EQ(perks[0].name, "First strike");
    EXPECT_EQ(perks[1].name, "Shield");
    EXPECT_TRUE(perks[0].isPerk);
    std::string name, description;
    squad->GetInfoForPerkGrade(1, 0, false, name, description);
    EXPECT_EQ(name, "Shield");
    EXPECT_EQ(description, "Blocks blows");
    squad->GetInfoForPerkGrade(7, 0, false, name, description);
    EXPECT_EQ(name, "");
    texts.Clear();
}

// A squad's perk slot is upgradable when its effect's view allows it: the knight's first strike can be
// bought with the card's experience and runes; a slot past the squad's slots and a spell's never.
TEST_F(CardKindsTest, APerkSlotWithAnUpgradableEffectCanBeBought) {
    auto knight = Owned("knight", 8, {0, 0});
    ASSERT_NE(knight, nullptr);
    EXPECT_FALSE(knight->IsEffectNotUpgradable(0));
    EXPECT_FALSE(knight->IsEffectNotUpgradable(1));
    EXPECT_TRUE(knight->CanBuyPerkGrade(0));
    EXPECT_TRUE(knight->IsEffectNotUpgradable(3));
    EXPECT_FALSE(knight->CanBuyPerkGrade(3));
    auto fireball = Owned("fireball", 8);
    ASSERT_NE(fireball, nullptr);
    EXPECT_TRUE(fireball->IsEffectNotUpgradable(0));
}

// Every effect slot of the built-in squads with perks shows in the card details with its kind's own picture: the
// details list as many perks as the squad has slots, each with its icon from the perks' or the auras' pictures
// (none borrowed from a card or a control), and no two kinds share one.
TEST_F(CardKindsTest, EveryPerkAndAuraKindOfTheSquadsHasAPictureOfItsOwn) {
    SettingsCardKinds kinds(*App().Resolve<SettingsProvider>());
    const SettingsProvider& provider = *App().Resolve<SettingsProvider>();
    std::map<std::string, std::string> iconOfKind;
    for (const char* code : {"knight", "spearman", "archer", "mortar", "guard-1", "guard-2", "guard-3",
                             "guard-4", "guard-5", "guard-6", "guard-7", "guard-8", "marksman-1", "marksman-2", "banner-1", "banner-2"}) {
        SCOPED_TRACE(code);
        const Systems::CardSettings* settings = FindCardSettings(provider, code);
        ASSERT_NE(settings, nullptr);
        auto card = Owned(code, 8, std::vector<int32_t>(settings->EffectSlots.size(), 0));
        ASSERT_NE(card, nullptr);
        const Collection::SquadCard* squad = kinds.Squad(*card);
        ASSERT_NE(squad, nullptr);
        const auto perks = squad->GetEffectsInfo(false);
        ASSERT_EQ(perks.size(), settings->EffectSlots.size());
        for (size_t i = 0; i < perks.size(); ++i) {
            const std::string kind = Extensions::StringExtensions::BasePartOfComplexKey(settings->EffectSlots[i]);
            EXPECT_TRUE(perks[i].iconSprite.starts_with(perks[i].isPerk ? "perks/" : "auras/")) << kind << ": " << perks[i].iconSprite;
            const auto [at, added] = iconOfKind.emplace(kind, perks[i].iconSprite);
            EXPECT_EQ(at->second, perks[i].iconSprite) << kind;
        }
    }
    std::map<std::string, std::string> kindOfIcon;
    for (const auto& [kind, icon] : iconOfKind) {
        const auto [at, added] = kindOfIcon.emplace(icon, kind);
        EXPECT_TRUE(added) << kind << " and " << at->second << " share " << icon;
    }
    EXPECT_GE(iconOfKind.size(), 40u) << "the catalogue's kinds are among them";
}

} // namespace
} // namespace Halvrek::Client
