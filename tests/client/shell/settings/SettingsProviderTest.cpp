#include <gtest/gtest.h>

#include "client/shell/settings/ClientSettingsJson.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/log/EngineLog.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/rules/settings/PerkSettings.h"
#include "tests/client/shell/settings/SettingsTestSupport.h"

namespace Halvrek::Client {
namespace {

using Testing::EmbeddedFile;
using Testing::SettingsRig;

constexpr const char* DatabaseFile = "client/downloadable/ClientSettingsDatabase.json";

// The built-in content with the client resource at `dropPath` left out.
std::vector<Systems::ContentFile> ContentWithout(const std::string& dropPath) {
    std::vector<Systems::ContentFile> files = Systems::BattleContent::EmbeddedFiles();
    for (Systems::ContentFile& file : files) {
        if (file.Path != "client/resources.json") continue;
        nlohmann::json root = nlohmann::json::parse(file.Text);
        auto& list = root["resources"];
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)["path"] == dropPath) {
                list.erase(it);
                break;
            }
        }
        file.Text = root.dump();
    }
    return files;
}

struct ProviderRig : SettingsRig {
    std::shared_ptr<const SimKit::AssetDatabase> battle;
    Engine::Resources resources;
    std::unique_ptr<Engine::ContentCatalog> catalog;
    std::unique_ptr<SettingsProvider> provider;

    explicit ProviderRig(const std::vector<Systems::ContentFile>& files = Systems::BattleContent::EmbeddedFiles()) {
        std::string error;
        battle = LoadDefaultBattleContent(error);
        EXPECT_TRUE(RegisterBuiltInResources(resources, battle, files, error)) << error;
        const std::string db = EmbeddedFile(DatabaseFile);
        WriteCatalog(&db);
        catalog = std::make_unique<Engine::ContentCatalog>(loop, root);
        EXPECT_EQ(catalog->Initialize().kind, Engine::CatalogErrorKind::None);
    }
    SettingsProvider& Make() {
        provider = std::make_unique<SettingsProvider>(hub, resources, *catalog, loop);
        return *provider;
    }
    // Assets of the class in the battle content.
    template <class T>
    size_t CountOf() const {
        size_t n = 0;
        for (const SimKit::SimAsset* a : battle->All()) n += a->Class().IsA(T::StaticClass()) ? 1 : 0;
        return n;
    }
};

TEST(SettingsProvider, BuiltInContentFillsEveryProperty) {
    ProviderRig rig;
    Log::ScopedLogCapture log;
    SettingsProvider& p = rig.Make();
    EXPECT_EQ(log.Count(Log::LogLevel::Error), 0u);

    ASSERT_TRUE(p.ShopProducts() && p.ShopProducts()->Container() && p.ShopProducts()->Container()->has_value());
    EXPECT_TRUE(p.BattleMarksSettings() && p.BattleSceneUI() && p.LobbySoftTipsSettings() && p.LobbyReward());
    ASSERT_TRUE(p.ClientSettings());
    EXPECT_FLOAT_EQ(p.ClientSettings()->_container._control._radiusFindAllySquad, 2.5f);
    EXPECT_FLOAT_EQ(p.ClientSettings()->_container._control._radiusFindOpponentSquad, 3.0f);
    EXPECT_TRUE(p.AmbientSettings());
    ASSERT_TRUE(p.ServerSettings());
    EXPECT_EQ(p.ServerSettings()->port, 5055);
    ASSERT_TRUE(p.RuntimeConfig());
    EXPECT_EQ(p.RuntimeConfig()->BattleSettings.Value, 4002);
    EXPECT_EQ(p.RuntimeConfig()->BotStaticDeckIndex, -1); // untouched default
    ASSERT_TRUE(p.SessionSettings());
    EXPECT_EQ(p.SessionSettings()->InputDelay, 2);
    EXPECT_TRUE(p.OstrelSettings() && p.AmplitudeSettings());
    EXPECT_EQ(p.ReleaseVersion(), "0.14.0");

    ASSERT_EQ(p.Maps().size(), 1u);
    EXPECT_EQ(p.Maps()[0]->Settings->SceneName, "meadow");
    EXPECT_EQ(p.Maps()[0]->Settings->NavMesh.Value, 5101);
    EXPECT_EQ(p.MapsSettings().size(), 1u);
    EXPECT_EQ(p.BotMapsSettings().size(), 1u);
    EXPECT_EQ(p.BattleSettingsAssets().size(), 6u);
    EXPECT_EQ(p.BotBattleSettingsAssets().size(), 6u);
    ASSERT_TRUE(p.BotStaticDecksSettingsAsset());
    EXPECT_EQ(p.BotStaticDecksSettingsAsset()->Settings->Id.Value, 8501);
    EXPECT_EQ(p.BotEmojiReactionSettingsAssets().size(), 1u);
    EXPECT_EQ(p.BattleTutorialSettings().size(), 1u);
    EXPECT_EQ(p.SquadAttackAssets().size(), rig.CountOf<Systems::AttackSettings>());
    EXPECT_GE(p.SquadAttackAssets().size(), 9u);
    for (const auto& attack : p.SquadAttackAssets()) EXPECT_TRUE(IsAttackHolderKind(attack->HolderClassName())) << attack->HolderClassName();
    ASSERT_TRUE(p.PlayerNames());
    EXPECT_EQ(p.PlayerNames()->_realNames.size(), 4u);
    EXPECT_TRUE(p.BattleVariantViews());
    ASSERT_TRUE(p.BattleLocationViews());
    EXPECT_EQ(p.BattleLocationViews()->_views.at(0)._code, "meadow");
    EXPECT_EQ(p.CardsSOs().size(), 2u);
    EXPECT_EQ(p.EmojiSOs().size(), 1u);
    EXPECT_TRUE(p.EmojiSettingsSOs());
    EXPECT_EQ(p.CardsSettingsAssets().size(), rig.CountOf<Systems::CardSettings>());
    EXPECT_GE(p.CardsSettingsAssets().size(), 16u);
    ASSERT_TRUE(p.SimulationMetaSettingsAsset());
    EXPECT_EQ(p.SimulationMetaSettingsAsset()->Settings->Id.Value, 6001);
    EXPECT_TRUE(p.BattleAnimalsSO() && p.GroundTypeSettings());
    ASSERT_TRUE(p.AudioSettingsSO());
    EXPECT_EQ(p.AudioSettingsSO()->GetMixerGroup(MixerGroup::UI), "UI");

    // Nothing of the server or the database yet.
    EXPECT_FALSE(p.GameSettings());
    EXPECT_FALSE(p.ClientSettingsLoaded());
    EXPECT_TRUE(p.SquadEffects().empty());
    EXPECT_EQ(rig.clientSettingsSignals, 0);

    // Static loaders read afresh and answer the same assets.
    const Engine::Resources& r = rig.resources;
    EXPECT_TRUE(SettingsProvider::LoadResoucesURLsSettings(r));
    EXPECT_EQ(SettingsProvider::LoadClientSettings(r), p.ClientSettings());
    EXPECT_EQ(SettingsProvider::LoadBotCardsSettingsAsset(r)->Settings->Id.Value, 8401);
    EXPECT_EQ(SettingsProvider::LoadBotEmojisSettingsAsset(r)->Settings->Id.Value, 8601);
    EXPECT_EQ(SettingsProvider::LoadAttackSettingsAssets(r).size(), p.SquadAttackAssets().size()); // no tutorial attacks
    EXPECT_EQ(SettingsProvider::LoadBattleTutorialSettings(r).size(), 2u);
    auto graphics = SettingsProvider::LoadAndroidGraphicsQualitySettings(r);
    ASSERT_TRUE(graphics);
    EXPECT_EQ(graphics->_defaultLevelSettings._default, GraphicsQualityLevel::Medium);
    ASSERT_EQ(graphics->_autoLevelSettings._levelsByCurrentLevels.size(), 2u);
    EXPECT_FLOAT_EQ(graphics->_autoLevelSettings._levelsByCurrentLevels[0]._levelsFPS[1].y, 14.99f);
    ASSERT_EQ(graphics->_levelSettings.size(), 4u);
    EXPECT_EQ(graphics->_levelSettings[2]._textureQuality, TextureQuality::Quarter);
    EXPECT_FLOAT_EQ(graphics->_levelSettings[1]._battleSettings._resolutionFactors[1].minHeight, 1080);
    EXPECT_FALSE(SettingsProvider::LoadIOSGraphicsQualitySettings(r)); // this client ships for one platform
}

TEST(SettingsProvider, AMissingAssetLeavesOnlyItsPropertyEmpty) {
    struct Case {
        const char* path;
        std::function<bool(const SettingsProvider&)> empty;
        size_t errors;
    };
    const std::vector<Case> cases{
        {"Audio/AudioSettingsSO", [](const SettingsProvider& p) { return !p.AudioSettingsSO(); }, 1},
        {"RuntimeConfigSO", [](const SettingsProvider& p) { return !p.RuntimeConfig().has_value(); }, 0},
        {"DeterministicConfig", [](const SettingsProvider& p) { return !p.SessionSettings().has_value(); }, 0},
        {"ReleaseVersion", [](const SettingsProvider& p) { return p.ReleaseVersion().empty(); }, 0},
        {"Data/PlayerNames", [](const SettingsProvider& p) { return !p.PlayerNames(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ProviderRig rig(ContentWithout(c.path));
        Log::ScopedLogCapture log;
        const SettingsProvider& p = rig.Make();
        EXPECT_TRUE(c.empty(p));
        ASSERT_EQ(log.Count(Log::LogLevel::Error), c.errors);
        if (c.errors) {
            EXPECT_EQ(log.Entries().back().text, SettingsProvider::MissingAudioSettingsLine);
        }
        // Everything else is still there.
        EXPECT_TRUE(p.ClientSettings());
        EXPECT_EQ(p.BattleSettingsAssets().size(), 6u);
        EXPECT_EQ(static_cast<bool>(p.AudioSettingsSO()), std::string(c.path) != "Audio/AudioSettingsSO");
    }
}

TEST(SettingsProvider, SetGameSettingsAliasesTheShopListAndFiresOnce) {
    ProviderRig rig;
    SettingsProvider& p = rig.Make();
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>();
    settings->shopProducts.emplace();
    settings->shopProducts->push_back(SharedLogic::Box<SharedLogic::Shop::PurchasableProduct>(SharedLogic::Shop::PurchasableProduct{}));
    settings->shopProducts->back()->productId = "gems_small";

    p.SetGameSettings(settings);
    EXPECT_EQ(p.GameSettings(), settings);
    EXPECT_EQ(p.ShopProducts()->Container().get(), &settings->shopProducts);
    EXPECT_EQ(rig.gameSettingsSignals, 1);
    EXPECT_EQ(rig.lastGameSettings, settings);
    // Every reader of the shared asset sees the server's list, later changes included.
    settings->shopProducts->push_back(SharedLogic::Box<SharedLogic::Shop::PurchasableProduct>(SharedLogic::Shop::PurchasableProduct{}));
    EXPECT_EQ(SettingsProvider::LoadClientSettings(rig.resources), p.ClientSettings());
    EXPECT_EQ(rig.resources.LoadAll<ShopProductsSO>("Settings").front()->Container()->value().size(), 2u);

    auto other = std::make_shared<ShopProductList>(std::vector<SharedLogic::Box<SharedLogic::Shop::PurchasableProduct>>{});
    p.SetShopSettings(other);
    EXPECT_EQ(p.ShopProducts()->Container(), other);
    EXPECT_EQ(rig.gameSettingsSignals, 1);
}

TEST(SettingsProvider, LoadDatabaseBuildsSquadEffectsAurasFirstAndSignalsEachLoad) {
    ProviderRig rig;
    SettingsProvider& p = rig.Make();
    auto task = p.LoadDatabase();
    EXPECT_FALSE(task.IsCompleted()); // the content loads on the frame loop
    EXPECT_FALSE(p.ClientSettingsLoaded());
    EXPECT_EQ(rig.clientSettingsSignals, 0);
    rig.Finish(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(p.ClientSettingsLoaded());
    EXPECT_EQ(rig.clientSettingsSignals, 1);

    std::vector<std::string> codes;
    for (const auto& e : p.SquadEffects()) codes.push_back(e->Code() + (e->Type() == EffectType::Aura ? "/aura" : "/perk"));
    EXPECT_EQ(codes, (std::vector<std::string>{"hawkeye/aura", "charge/perk", "doubleshot/perk", "firststrike/perk",
                                                "reinforcedarmor/perk", "shield/perk", "stun/perk"}));
    ASSERT_TRUE(p.UIAudioSO() && p.SquadAudioSO() && p.BackgroundAudioSO() && p.EffectsAudioSO() && p.EmojiView() && p.DebugColorsSo());
    EXPECT_EQ(p.BackgroundAudioSO()->_battleBackgroundSounds.at(0)._sceneName, "meadow");
    EXPECT_EQ(p.DebugColorsSo()->SquadRadiusColor(), (Mathf::Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(p.Chests().size(), 2u);

    const auto first = p.SquadEffects();
    auto again = p.LoadDatabase();
    rig.Finish(again);
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(rig.clientSettingsSignals, 2);
    ASSERT_EQ(p.SquadEffects().size(), first.size());
    EXPECT_NE(p.SquadEffects()[0], first[0]); // rebuilt as new entries
}

TEST(SettingsProvider, AFailedDatabaseLoadFiresNothingAndFailsTheTask) {
    struct Case {
        const char* name;
        std::optional<std::string> database; // none: the key is not in the content
    };
    for (const Case& c : {Case{"missing key", std::nullopt}, Case{"not a database", std::string(R"({"chests": []})")},
                          Case{"wrong member form", std::string(R"({"database": {"chests": {"_code": 1}}})")}}) {
        SCOPED_TRACE(c.name);
        ProviderRig rig;
        rig.WriteCatalog(c.database ? &*c.database : nullptr);
        rig.catalog = std::make_unique<Engine::ContentCatalog>(rig.loop, rig.root);
        ASSERT_EQ(rig.catalog->Initialize().kind, Engine::CatalogErrorKind::None);
        SettingsProvider& p = rig.Make();
        auto task = p.LoadDatabase();
        rig.Finish(task);
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_FALSE(p.ClientSettingsLoaded());
        EXPECT_EQ(rig.clientSettingsSignals, 0);
        EXPECT_TRUE(p.SquadEffects().empty());
    }
}

// Hand-made holders: two aura views and three perk views that all match, plus holders to be left out.
TEST(SettingsProvider, SquadEffectsKeepKnownKindsWithViews) {
    Engine::Resources r;
    auto effect = [&](const std::string& folder, const std::string& name, const std::string& kind,
                      std::shared_ptr<Systems::EffectSettings> settings, const std::string& code) {
        auto holder = std::make_shared<EffectSettingsAsset>(kind);
        if (settings) settings->Code = code;
        holder->Settings = settings;
        r.Register<EffectSettingsAsset>(folder + "/" + name, holder);
    };
    const std::string auras(SimResourcePaths::Auras), perks(SimResourcePaths::Perks);
    effect(auras, "a1", "HealAuraSettingsAsset", std::make_shared<Systems::HealAuraSettings>(), "heal");
    effect(auras, "a2", "PoisonAuraSettingsAsset", std::make_shared<Systems::PoisonAuraSettings>(), "poison");
    effect(auras, "a3", "HidingAuraSettingsAsset", std::make_shared<Systems::HidingAuraSettings>(), "no-view");
    effect(auras, "a4", "ShieldPerkSettingsAsset", std::make_shared<Systems::ShieldPerkSettings>(), "heal"); // a perk among auras
    effect(auras, "a5", "HealAuraSettingsAsset", nullptr, "");
    effect(perks, "p1", "ShieldPerkSettingsAsset", std::make_shared<Systems::ShieldPerkSettings>(), "shield");
    effect(perks, "p2", "StunPerkSettingsAsset", std::make_shared<Systems::StunPerkSettings>(), "stun");
    effect(perks, "p3", "BlankPerkSettingsAsset", std::make_shared<Systems::BlankPerkSettings>(), "heal");

    ClientSettingsDatabase db;
    for (const char* code : {"heal", "poison"}) {
        auto v = std::make_shared<AuraViewSO>();
        v->_code = code;
        db.auraViews.push_back(v);
    }
    for (const char* code : {"shield", "stun", "heal"}) {
        auto v = std::make_shared<PerkViewSO>();
        v->_code = code;
        db.perkViews.push_back(v);
    }
    Log::ScopedLogCapture log;
    const auto a = SettingsProvider::LoadAuras(r, db);
    const auto pk = SettingsProvider::LoadPerks(r, db);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0]->Code(), "heal");
    EXPECT_EQ(a[1]->Code(), "poison");
    ASSERT_EQ(pk.size(), 3u);
    EXPECT_EQ(pk[2]->Code(), "heal");
    // Only the perk holder in the aura folder is reported; the aura without a view is left out silently.
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, Log::LogLevel::Info);
    EXPECT_NE(entries[0].text.find("Unknown aura type!"), std::string::npos);
}

TEST(ClientResources, ARefusedFileNamesTheEntryAndRegistersNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases{
        {R"({"resources": [{"path": "A", "class": "ReleaseVersionSO"}, {"path": "B", "class": "Nope"}]})",
         "f.json: resource #1 (B): unknown class Nope"},
        {R"({"resources": [{"path": "A", "class": "ReleaseVersionSO"}, {"path": "A", "class": "ReleaseVersionSO"}]})",
         "f.json: resource #1: path A used twice"},
        {R"({"resources": [{"path": "A", "class": "ReleaseVersionSO"}, {"path": "C", "class": "ClientSettingsSO",
            "data": {"_container": {"_control": {"_radiusFindAllySquad": "far"}}}}]})",
         "f.json: resource #1 (ClientSettingsSO 'C'): _container._control._radiusFindAllySquad: expected a number"},
        {R"({"assets": []})", "f.json: expected an object with a \"resources\" array"},
    };
    for (const Case& c : cases) {
        Engine::Resources r;
        std::string error;
        EXPECT_FALSE(RegisterClientResources(r, {"f.json", c.text}, error));
        EXPECT_EQ(error, c.message);
        EXPECT_FALSE(r.Load<ReleaseVersionSO>("A"));
    }
}

} // namespace
} // namespace Halvrek::Client

namespace Halvrek::Client {
namespace {

TEST(BattleLocationsTest, ViewsAreFoundByTheirExactCodeAndTheFirstWins) {
    const char* text = R"({"resources": [
        {"path": "Data/BattleLocationsView", "class": "BattleLocationsSO", "data": {"_views": [
            {"_code": "meadow", "_averageZHeight": 0.25, "_mapBorderKey": "Main/MeadowBorder",
             "_mapNameColor": [1, 0.5, 0, 1],
             "_battleObjetPositions": [{"_portalBannerPosition": {"_offset": [0, 1, 2], "_position": [3, 4, 5], "_rotation": [0, 90, 0]}},
                                       {"_towerBannerPosition": {"_offset": [1, 1, 1]}}]},
            {"_code": "meadow", "_averageZHeight": 9},
            {"_code": "desert"}]}},
        {"path": "Battle/BattleSceneUI", "class": "BattleSceneUISO", "data": {"OrderTrajectoryKey": "Main/OrderArrow",
            "TapEffectKey": "Main/Tap", "ReserveTargetPointKey": "Main/Reserve",
            "_tutorial": {"_squadViewRadiusPrefixKey": "Tutorial/ViewRadius_", "_flagHighlightKey": "Tutorial/Flag"}}}]})";
    Engine::Resources r;
    std::string error;
    ASSERT_TRUE(RegisterClientResources(r, {"f.json", text}, error)) << error;
    const auto locations = r.Load<BattleLocationsSO>("Data/BattleLocationsView");
    ASSERT_TRUE(locations);
    const BattleLocationView* view = nullptr;
    ASSERT_TRUE(locations->TryGetLocationView("meadow", view));
    EXPECT_EQ(view->_averageZHeight, 0.25f);
    EXPECT_EQ(view->_mapBorderKey, "Main/MeadowBorder");
    EXPECT_EQ(view->_mapNameColor.g, 0.5f);
    ASSERT_EQ(view->_battleObjetPositions.size(), 2u);
    EXPECT_EQ(view->_battleObjetPositions[0]._portalBannerPosition._position.y, 4);
    EXPECT_EQ(view->_battleObjetPositions[0]._portalBannerPosition._rotation.y, 90);
    EXPECT_EQ(view->_battleObjetPositions[1]._towerBannerPosition._offset.z, 1);
    EXPECT_FALSE(locations->TryGetLocationView("Meadow", view));
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(locations->GetLocationView("forest"), nullptr);
    ASSERT_NE(locations->GetLocationView("desert"), nullptr);

    const auto sceneUI = r.Load<BattleSceneUISO>("Battle/BattleSceneUI");
    ASSERT_TRUE(sceneUI);
    EXPECT_EQ(sceneUI->OrderTrajectoryKey, "Main/OrderArrow");
    EXPECT_EQ(sceneUI->ReserveTargetPointKey, "Main/Reserve");
    EXPECT_EQ(sceneUI->_tutorial._squadViewRadiusPrefixKey, "Tutorial/ViewRadius_");
    EXPECT_EQ(sceneUI->_tutorial._buildingHighlightKey, "");
}

} // namespace
} // namespace Halvrek::Client
