#include <gtest/gtest.h>

#include <set>

#include "client/shell/settings/ClientSettingsJson.h"
#include "client/shell/util/LocalizationTable.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/log/EngineLog.h"
#include "sim/rules/settings/MeleeAttackSettings.h"
#include "sim/rules/settings/RangeAttackSettings.h"
#include "tests/client/shell/settings/SettingsTestSupport.h"

namespace Halvrek::Client {
namespace {

using Systems::BattleMode;

// Resources written by hand, so each lookup's edge case has exactly the entries it needs.
struct LookupRig : Testing::SettingsRig {
    Log::ScopedLogCapture quiet; // hand-made resources have no audio settings
    Engine::Resources r;
    std::unique_ptr<Engine::ContentCatalog> catalog;
    std::unique_ptr<SettingsProvider> provider;

    template <class THolder, class TSettings>
    std::shared_ptr<TSettings> Hold(const std::string& path, std::shared_ptr<THolder> holder = std::make_shared<THolder>()) {
        auto settings = std::make_shared<TSettings>();
        holder->Settings = settings;
        r.Register<THolder>(path, holder);
        return settings;
    }
    void Tutorial(const std::string& name, const char* code, BattleMode mode, bool isDefault) {
        auto s = Hold<TutorialSettingsAsset, Systems::TutorialSettings>(std::string(SimResourcePaths::Tutorials) + "/" + name);
        s->Code = code;
        s->BattleMode = mode;
        s->IsDefault = isDefault;
    }
    template <class TAttack>
    void Attack(std::string_view folder, const std::string& name, int64_t id, const char* kind) {
        auto s = Hold<AttackSettingsAsset, TAttack>(std::string(folder) + "/" + name, std::make_shared<AttackSettingsAsset>(kind));
        s->Id = SimKit::SimAssetId{id};
    }
    SettingsProvider& Make() {
        WriteCatalog(nullptr);
        catalog = std::make_unique<Engine::ContentCatalog>(loop, root);
        (void)catalog->Initialize();
        provider = std::make_unique<SettingsProvider>(hub, r, *catalog, loop);
        return *provider;
    }
};

TEST(SettingsLookups, BattleTutorialTakesTheModeThenTheDefault) {
    LookupRig rig;
    rig.Tutorial("t1", "first", BattleMode::WinPoints, false);
    rig.Tutorial("t2", "first", BattleMode::FlagCapture, true);
    const SettingsProvider& p = rig.Make();
    struct Case {
        const char* code;
        BattleMode mode;
        const char* expected; // the path's tutorial, or none
    };
    const auto first = p.BattleTutorialSettings()[0], second = p.BattleTutorialSettings()[1];
    for (const Case& c : {Case{"first", BattleMode::WinPoints, "t1"}, Case{"first", BattleMode::EndlessDeck, "t2"},
                          Case{"first", BattleMode::FlagCapture, "t2"}, Case{"other", BattleMode::WinPoints, nullptr}}) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(static_cast<int>(c.mode)));
        SettingsProvider::Ptr<TutorialSettingsAsset> found = first; // must be reset before the search
        const bool ok = p.TryGetBattleTutorialSettingsAsset(c.code, c.mode, found);
        EXPECT_EQ(ok, c.expected != nullptr);
        EXPECT_EQ(found, c.expected == nullptr ? nullptr : std::string(c.expected) == "t1" ? first : second);
    }
}

TEST(SettingsLookups, StaticDeckIndexMatchesModeAndBattleCount) {
    LookupRig rig;
    auto decks = rig.Hold<BotStaticDecksSettingsAsset, Systems::BotStaticDecksSettings>(std::string(SimResourcePaths::BotStaticDecks));
    for (auto [mode, count] : {std::pair{BattleMode::FlagCapture, 1}, {BattleMode::FlagCapture, 2}, {BattleMode::WinPoints, 1}}) {
        Systems::BotStaticDecksSettings::Deck d;
        d.BattleMode = mode;
        d.BattleCount = count;
        decks->Container.Decks.push_back(d);
    }
    const SettingsProvider& p = rig.Make();
    struct Case {
        BattleMode mode;
        int32_t count;
        bool found;
        int32_t index;
    };
    for (const Case& c : {Case{BattleMode::FlagCapture, 2, true, 1}, Case{BattleMode::WinPoints, 2, false, -1},
                          Case{BattleMode::WinPoints, 1, true, 2}, Case{BattleMode::FlagCapture, 0, false, -1}}) {
        int32_t index = 7;
        EXPECT_EQ(p.TryGetBotStaticDeckIndex(c.mode, c.count, index), c.found);
        EXPECT_EQ(index, c.index);
    }
}

TEST(SettingsLookups, SquadAttackWalksRegularThenTutorialAttacksAndRefusesForeignKinds) {
    LookupRig rig;
    rig.Attack<Systems::MeleeAttackSettings>(SimResourcePaths::TutorialAttacks, "t", 30, "MeleeAttackSettingsAsset");
    rig.Attack<Systems::MeleeAttackSettings>(SimResourcePaths::Attacks, "b", 20, "MeleeAttackSettingsAsset");
    rig.Attack<Systems::RangeAttackSettings>(SimResourcePaths::Attacks, "a", 10, "RangeAttackSettingsAsset");
    const SettingsProvider& p = rig.Make();
    std::vector<int64_t> ids;
    for (const auto& h : p.SquadAttackAssets()) ids.push_back(h->Settings->Id.Value);
    EXPECT_EQ(ids, (std::vector<int64_t>{10, 20, 30}));
    ASSERT_NE(p.GetSquadAttackSettings(Systems::AssetRefAttackSettings{SimKit::SimAssetId{30}}), nullptr);
    EXPECT_EQ(p.GetSquadAttackSettings(Systems::AssetRefAttackSettings{SimKit::SimAssetId{30}})->Id.Value, 30);
    EXPECT_EQ(p.GetSquadAttackSettings(Systems::AssetRefAttackSettings{SimKit::SimAssetId{99}}), nullptr);

    // A foreign holder before the match stops the walk; the match before it is still found.
    LookupRig foreign;
    foreign.Attack<Systems::MeleeAttackSettings>(SimResourcePaths::Attacks, "a", 10, "MeleeAttackSettingsAsset");
    foreign.Attack<Systems::MeleeAttackSettings>(SimResourcePaths::Attacks, "b", 20, "SpellAttackSettingsAsset");
    foreign.Attack<Systems::MeleeAttackSettings>(SimResourcePaths::Attacks, "c", 30, "MeleeAttackSettingsAsset");
    const SettingsProvider& q = foreign.Make();
    EXPECT_NE(q.GetSquadAttackSettings(Systems::AssetRefAttackSettings{SimKit::SimAssetId{10}}), nullptr);
    try {
        (void)q.GetSquadAttackSettings(Systems::AssetRefAttackSettings{SimKit::SimAssetId{30}});
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("'asset'"), std::string::npos);
    }
}

TEST(SettingsLookups, ModesMapsAndCodesOnTheBuiltInContent) {
    Testing::SettingsRig rig;
    Engine::Resources r;
    std::string error;
    ASSERT_TRUE(RegisterDefaultBuiltInResources(r, error)) << error;
    rig.WriteCatalog(nullptr);
    Engine::ContentCatalog catalog(rig.loop, rig.root);
    (void)catalog.Initialize();
    SettingsProvider p(rig.hub, r, catalog, rig.loop);

    SettingsProvider::Ptr<Systems::BattleSettings> battle;
    ASSERT_TRUE(p.TryGetBattleSettings(BattleMode::WinPoints, battle));
    EXPECT_EQ(battle->Id.Value, 4002);
    Systems::AssetRefBattleSettings battleRef{SimKit::SimAssetId{5}};
    EXPECT_TRUE(p.TryGetBattleSettingsAsset(BattleMode::AutoBattle, battleRef));
    EXPECT_EQ(battleRef.Id.Value, 4006);
    EXPECT_FALSE(p.TryGetBattleSettingsAsset(static_cast<BattleMode>(9), battleRef));
    EXPECT_EQ(battleRef.Id.Value, 0);
    Systems::AssetRefBotBattleSettings botRef;
    EXPECT_TRUE(p.TryGetBotBattleSettingsAsset(BattleMode::EndlessDeck, botRef));
    EXPECT_EQ(botRef.Id.Value, 8004);
    SettingsProvider::Ptr<Systems::BotBattleSettings> bot;
    EXPECT_FALSE(p.TryGetBotBattleSettings(static_cast<BattleMode>(9), bot));
    EXPECT_EQ(bot, nullptr);

    SettingsProvider::Ptr<MapAsset> map;
    EXPECT_TRUE(p.TryGetMap("meadow", map));
    EXPECT_FALSE(p.TryGetMap("Meadow", map)); // exact, case-sensitive
    EXPECT_EQ(map, nullptr);
    SettingsProvider::Ptr<MapSettingsAsset> mapSettings;
    EXPECT_TRUE(p.TryGetMapSettings("meadow", mapSettings));
    SettingsProvider::Ptr<BotMapSettingsAsset> botMap;
    const BattleMode botMapMode = p.BotMapsSettings().at(0)->Settings->BattleMode;
    EXPECT_TRUE(p.TryGetBotMapSettings("meadow", botMapMode, botMap));
    EXPECT_FALSE(p.TryGetBotMapSettings("meadow", static_cast<BattleMode>(static_cast<int>(botMapMode) + 1), botMap));
    EXPECT_EQ(botMap, nullptr);

    SettingsProvider::Ptr<LobbyTutorialSettingsSO> lobbyTutorial;
    EXPECT_TRUE(p.TryGetLobbyTutorialSettings("first_chest", lobbyTutorial));
    EXPECT_EQ(lobbyTutorial->_code, "first_chest");
    EXPECT_FALSE(p.TryGetLobbyTutorialSettings("none", lobbyTutorial));

    SettingsProvider::Ptr<TutorialSettingsAsset> tutorial;
    EXPECT_TRUE(p.TryGetBattleTutorialSettingsAsset("first_battle", BattleMode::FlagCapture, tutorial)); // by IsDefault

    // Random picks stay inside their lists.
    const std::set<std::string> real(p.PlayerNames()->_realNames.begin(), p.PlayerNames()->_realNames.end());
    const std::set<std::string> male(p.PlayerNames()->_maleNames.begin(), p.PlayerNames()->_maleNames.end());
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(real.count(p.GetRandomPlayerNameReal()));
        EXPECT_TRUE(male.count(p.GetRandomPlayerNameRome()));
        EXPECT_EQ(p.GetRandomBotEmojiReactionSettingsAsset(), p.BotEmojiReactionSettingsAssets()[0]);
    }
}

TEST(SettingsLookups, GameSettingsAndDatabaseLookups) {
    Testing::SettingsRig rig;
    Engine::Resources r;
    std::string error;
    ASSERT_TRUE(RegisterDefaultBuiltInResources(r, error)) << error;
    const std::string db = Testing::EmbeddedFile("client/downloadable/ClientSettingsDatabase.json");
    rig.WriteCatalog(&db);
    Engine::ContentCatalog catalog(rig.loop, rig.root);
    ASSERT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
    SettingsProvider p(rig.hub, r, catalog, rig.loop);

    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>();
    settings->BattleVariants = SharedLogic::GameSettingsModels::BattleVariantsSettings{};
    settings->BattleVariants->Variants.emplace();
    SharedLogic::GameSettingsModels::BattleVariantSettings variant;
    variant.BattleMode = SharedLogic::PlayerData::CardsData::BattleMode::WinPoints;
    settings->BattleVariants->Variants->push_back(variant);
    p.SetGameSettings(settings);
    ASSERT_NE(p.GetBattleVariant(BattleMode::WinPoints), nullptr);
    EXPECT_EQ(p.GetBattleVariant(BattleMode::WinPoints), &*settings->BattleVariants->Variants->at(0));
    EXPECT_EQ(p.GetBattleVariant(BattleMode::KingOfTheHill), nullptr);

    auto load = p.LoadDatabase();
    rig.Finish(load);
    ASSERT_TRUE(load.IsCompletedSuccessfully());

    std::shared_ptr<const EffectData> effect;
    std::shared_ptr<const AuraData> aura;
    EXPECT_TRUE(p.TryGetSquadEffect("shield", effect));
    EXPECT_EQ(effect->Type(), EffectType::Perk);
    EXPECT_FALSE(p.TryGetSquadAura("shield", aura)); // a perk's code
    EXPECT_EQ(aura, nullptr);
    EXPECT_TRUE(p.TryGetSquadAura("hawkeye", aura));
    EXPECT_EQ(aura->settingsAsset->HolderClassName(), "HawkEyeAuraSettingsAsset");
    EXPECT_FALSE(p.TryGetSquadEffect("unknown", effect));
    EXPECT_EQ(effect, nullptr);

    SettingsProvider::Ptr<ChestViewSO> chest;
    EXPECT_TRUE(p.TryGetChest("silver", chest));
    EXPECT_EQ(chest->_code, "silver");
    EXPECT_FALSE(p.TryGetChest("gold", chest));
    EXPECT_EQ(chest, nullptr);

    EXPECT_EQ(p.GetUnitEffects("knight").effectKeys, (std::vector<std::string>{"hit-spark"}));
    try {
        (void)p.GetUnitEffects("archer");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "UnitEffectsDataSO not found for unit archer");
    }

    LocalizationTable::Current().Clear();
    EXPECT_EQ(p.GetTrainerName(), "John");
    LocalizationTable::Current().SetToken("Rank", "Centurion");
    LocalizationTable::Current().SetText("BattleTutorial/TrainerName", "{Rank} Varro");
    EXPECT_EQ(p.GetTrainerName(), "Centurion Varro");
    LocalizationTable::Current().Clear();
}

TEST(SettingsLookups, RandomPicksRefuseAnEmptyList) {
    LookupRig rig;
    auto names = std::make_shared<PlayerNamesSO>();
    rig.r.Register<PlayerNamesSO>(std::string(BuiltInPaths::PlayerNames), names);
    const SettingsProvider& p = rig.Make();
    EXPECT_THROW((void)p.GetRandomPlayerNameReal(), std::out_of_range);
    EXPECT_THROW((void)p.GetRandomBotEmojiReactionSettingsAsset(), std::out_of_range);
}

} // namespace
} // namespace Halvrek::Client
