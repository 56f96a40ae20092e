// The game settings and the battle hold one set of card values: every card of the battle's cards
// group (each card a deck can hold, the computer's too) is in the game settings with the same
// rarity, and its game-settings cost is the mana the battle charges for it; the card and perk rarity
// tables (upgrade copies and gold, start and top grades, base experience, perk upgrades and the
// grades that open perk slots) are the same in both.
#include <gtest/gtest.h>

#include <string>

#include "DefaultBattle.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/settings/MetaSettings.h"

namespace Halvrek::App {
namespace {

TEST(CardAgreement, TheGameSettingsHoldEveryBattleCardWithItsRarityAndMana) {
    std::string error;
    const auto assets = DefaultBattle::Assets(error);
    ASSERT_NE(assets, nullptr) << error;
    const auto loaded = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(loaded.Settings && loaded.Settings->CardsSettings);
    const auto& settings = *loaded.Settings->CardsSettings;
    const auto* group = assets->Find<Systems::CardsGroupAsset>(Systems::DefaultContent::Cards);
    ASSERT_NE(group, nullptr);
    ASSERT_GE(group->Cards.size(), 16u) << "squads, spells and buildings";
    for (const auto& ref : group->Cards) {
        const auto* card = assets->Find<Systems::CardSettings>(ref.Id);
        ASSERT_NE(card, nullptr) << ref.Id.Value;
        const SharedLogic::Source::GameSettings::CardsSettings::CardSettings* meta = nullptr;
        if (!settings.TryGetCard(card->Code, meta)) {
            ADD_FAILURE() << card->Code << " is missing from the game settings";
            continue;
        }
        EXPECT_EQ(static_cast<int>(meta->Rarity), static_cast<int>(card->Rarity)) << card->Code;
        EXPECT_EQ(meta->Cost, card->Mana) << card->Code;
    }
}

TEST(CardAgreement, TheGameSettingsAndTheBattleHoldOneSetOfRarityTables) {
    std::string error;
    const auto assets = DefaultBattle::Assets(error);
    ASSERT_NE(assets, nullptr) << error;
    const auto loaded = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(loaded.Settings && loaded.Settings->CardsMetaSettings && loaded.Settings->PerksMetaSettings);
    const auto* battle = assets->Find<Systems::MetaSettings>(Systems::DefaultContent::Meta);
    ASSERT_NE(battle, nullptr);
    const auto ints = [](const std::optional<std::vector<int32_t>>& v) { return v.value_or(std::vector<int32_t>{}); };

    const auto& cards = *loaded.Settings->CardsMetaSettings;
    EXPECT_EQ(ints(cards.BaseCardExperience), battle->Cards.BaseCardExperience);
    ASSERT_EQ(cards.CardRarities ? cards.CardRarities->size() : 0u, battle->Cards.CardRarities.size());
    for (size_t i = 0; i < battle->Cards.CardRarities.size(); ++i) {
        const auto& meta = *(*cards.CardRarities)[i];
        const auto& own = battle->Cards.CardRarities[i];
        EXPECT_EQ(static_cast<int>(meta.Rarity), static_cast<int>(own.Rarity)) << "card rarity row " << i;
        EXPECT_EQ(ints(meta.CopiesForUpgrade), own.CopiesForUpgrade) << "card rarity row " << i;
        EXPECT_EQ(ints(meta.GoldForUpgrade), own.GoldForUpgrade) << "card rarity row " << i;
        EXPECT_EQ(meta.StartGrade, own.StartGrade) << "card rarity row " << i;
        EXPECT_EQ(meta.MaxGrade, own.MaxGrade) << "card rarity row " << i;
    }
    const auto& perks = *loaded.Settings->PerksMetaSettings;
    ASSERT_EQ(perks.PerkRarities ? perks.PerkRarities->size() : 0u, battle->Perks.PerkRarities.size());
    for (size_t i = 0; i < battle->Perks.PerkRarities.size(); ++i) {
        const auto& meta = *(*perks.PerkRarities)[i];
        const auto& own = battle->Perks.PerkRarities[i];
        EXPECT_EQ(static_cast<int>(meta.Rarity), static_cast<int>(own.Rarity)) << "perk rarity row " << i;
        EXPECT_EQ(ints(meta.RunesForUpgrade), own.RunesForUpgrade) << "perk rarity row " << i;
        EXPECT_EQ(ints(meta.ExperienceForUpgrade), own.ExperienceForUpgrade) << "perk rarity row " << i;
        EXPECT_EQ(ints(meta.UnlockSlotAtCardGrade), own.UnlockSlotAtCardGrade) << "perk rarity row " << i;
    }
}

// The tables are indexed by the grade reached: one that stops short of the top grade leaves every card of
// that rarity stuck at its end (the rules refuse the upgrade; the collection shows no copies goal).
TEST(CardAgreement, EveryCardRarityCanBeUpgradedFromItsStartToItsTopGrade) {
    const auto loaded = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(loaded.Settings && loaded.Settings->CardsMetaSettings && loaded.Settings->CardsMetaSettings->CardRarities);
    for (const auto& rarity : *loaded.Settings->CardsMetaSettings->CardRarities) {
        ASSERT_TRUE(rarity && rarity->CopiesForUpgrade && rarity->GoldForUpgrade);
        const auto& copies = *rarity->CopiesForUpgrade;
        const auto& gold = *rarity->GoldForUpgrade;
        const int r = static_cast<int>(rarity->Rarity);
        ASSERT_LT(rarity->StartGrade, rarity->MaxGrade) << "rarity " << r;
        ASSERT_EQ(copies.size(), static_cast<size_t>(rarity->MaxGrade) + 1) << "rarity " << r;
        ASSERT_EQ(gold.size(), static_cast<size_t>(rarity->MaxGrade) + 1) << "rarity " << r;
        for (int32_t g = rarity->StartGrade + 1; g <= rarity->MaxGrade; ++g) {
            EXPECT_GT(copies[static_cast<size_t>(g)], 0) << "rarity " << r << " grade " << g;
            EXPECT_GT(gold[static_cast<size_t>(g)], 0) << "rarity " << r << " grade " << g;
        }
    }
}

}  // namespace
}  // namespace Halvrek::App
