// The settings lookups over the game settings and the database.
#include <gtest/gtest.h>

#include "client/shell/settings/ClientSettingsJson.h"
#include "client/shell/util/LocalizationTable.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/shell/settings/SettingsLookupRig.h"

namespace Halvrek::Client {
namespace {

using Systems::BattleMode;

TEST(SettingsLookups, GameSettingsAndDatabaseLookups) {
    Testing::SettingsRig rig;
    Engine::Resources r;
    std::string error;
    ASSERT_TRUE(RegisterDefaultBuiltInResources(r, error)) << error;
    // The database text comes from the client's own downloadable file, so the codes used below,
    // such as "silver" and "knight", must stay in that file.
    const std::string db = Testing::EmbeddedFile("client/downloadable/ClientSettingsDatabase.json");
    rig.WriteCatalog(&db);
    Engine::ContentCatalog catalog(rig.loop, rig.root);
    ASSERT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
    SettingsProvider p(rig.hub, r, catalog, rig.loop);

    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>();
    settings->BattleVariants = SharedLogic::GameSettingsModels::BattleVariantsSettings{};
    // The list of variants is optional and has to be created before anything can be added to it.
    settings->BattleVariants->Variants.emplace();
    SharedLogic::GameSettingsModels::BattleVariantSettings variant;
    variant.BattleMode = SharedLogic::PlayerData::CardsData::BattleMode::WinPoints;
    settings->BattleVariants->Variants->push_back(variant);
    p.SetGameSettings(settings);
    ASSERT_NE(p.GetBattleVariant(BattleMode::WinPoints), nullptr);
    // The addresses are compared, so the lookup must point into the settings that were handed over
    // and not at a copy.
    EXPECT_EQ(p.GetBattleVariant(BattleMode::WinPoints), &*settings->BattleVariants->Variants->at(0));
    EXPECT_EQ(p.GetBattleVariant(BattleMode::KingOfTheHill), nullptr);

    // The lookups from here on search what the database load produced, so the load has to be
    // finished first.
    auto load = p.LoadDatabase();
    rig.Finish(load);
    ASSERT_TRUE(load.IsCompletedSuccessfully());

    std::shared_ptr<const EffectData> effect;
    std::shared_ptr<const AuraData> aura;
    EXPECT_TRUE(p.TryGetSquadEffect("shield", effect));
    EXPECT_EQ(effect->Type(), EffectType::Perk);
    // The same code was just found among all effects. The aura lookup must refuse it because of
    // its kind, and leave the result null.
    EXPECT_FALSE(p.TryGetSquadAura("shield", aura)); // a perk's code
    EXPECT_EQ(aura, nullptr);
    EXPECT_TRUE(p.TryGetSquadAura("hawkeye", aura));
    EXPECT_EQ(aura->settingsAsset->HolderClassName(), "HawkEyeAuraSettingsAsset");
    EXPECT_FALSE(p.TryGetSquadEffect("unknown", effect));
    EXPECT_EQ(effect, nullptr);

    SettingsProvider::Ptr<ChestViewSO> chest;
    EXPECT_TRUE(p.TryGetChest("silver", chest));
    EXPECT_EQ(chest->_code, "silver");
    // The result still points at the silver chest, so null afterwards shows that the miss reset
    // it.
    EXPECT_FALSE(p.TryGetChest("gold", chest));
    EXPECT_EQ(chest, nullptr);

    EXPECT_EQ(p.GetUnitEffects("knight").effectKeys, (std::vector<std::string>{"hit-spark"}));
    try {
        (void)p.GetUnitEffects("trebuchet");  // a unit code no record names
        // Reached only if nothing was thrown. Without it a lookup that returned quietly would pass
        // the test.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "UnitEffectsDataSO not found for unit trebuchet");
    }

    // The localization table is shared through Current(), so it is emptied first to reach the
    // fallback name, and again at the end so that no text leaks into later tests.
    LocalizationTable::Current().Clear();
    EXPECT_EQ(p.GetTrainerName(), "John");
    LocalizationTable::Current().SetToken("Rank", "Centurion");
    LocalizationTable::Current().SetText("BattleTutorial/TrainerName", "{Rank} Varro");
    // The text "{Rank} Varro" has its token replaced by "Centurion", which gives "Centurion
    // Varro".
    EXPECT_EQ(p.GetTrainerName(), "Centurion Varro");
    LocalizationTable::Current().Clear();
}

} // namespace
} // namespace Halvrek::Client
